#include "web/client_markup.h"

#include <optional>
#include <string_view>

#include "main_window/control_jobs.h"
#include "main_window/layout.h"
#include "texts/catalogue.h"
#include "web/web_session.h"

namespace web {

namespace {

using main_window::Control;
using main_window::ControlKind;
using main_window::ControlLayout;
using main_window::layoutOf;

std::string idOf(Control control)
{
    return std::string(layoutOf(control).elementId);
}

std::string textPlaceholder(texts::TextId id)
{
    return "{{text:" + std::string(texts::nameOf(id)) + "}}";
}

// A caption as the page shows it: the catalogue's text, and which text it is
// (the language switch writes the element's text anew from it).
std::string dataText(const ControlLayout& entry)
{
    return " data-text=\"" + std::string(texts::nameOf(*entry.caption)) + "\">" +
           textPlaceholder(*entry.caption);
}

std::string fontClass(main_window::LabelFont font)
{
    using main_window::LabelFont;
    switch (font) {
        case LabelFont::Regular12:
            return "r12";
        case LabelFont::Regular13:
            return "r13";
        case LabelFont::Bold13:
            return "b13";
        case LabelFont::Bold16:
            break;
    }
    return "b16";
}

std::string bevelClass(main_window::BevelStyle style)
{
    using main_window::BevelStyle;
    switch (style) {
        case BevelStyle::Lowered:
            return "lowered";
        case BevelStyle::Raised:
            return "raised";
        case BevelStyle::Etched:
            break;
    }
    return "etched";
}

std::string labelClass(const ControlLayout& entry)
{
    std::string classes = "label " + fontClass(entry.font);
    if (entry.colour == diagram::colour::red) classes += " red";
    return classes;
}

// The box a label is the caption beside (a <label> for it), unless the box's
// caption takes two lines: then both lines name the box through its
// aria-labelledby, and neither is a <label>.
std::optional<Control> boxCaptioned(Control label)
{
    for (int i = 0; i < main_window::kBoxCount; ++i) {
        const main_window::BoxCaptions& captions = main_window::captionsOf(static_cast<main_window::Box>(i));
        if (captions.caption == label && !captions.upperLine) return captions.box;
    }
    return std::nullopt;
}

std::string label(const ControlLayout& entry)
{
    const std::string id = idOf(entry.control);
    if (const std::optional<Control> box = boxCaptioned(entry.control))
        return "<label id=\"" + id + "\" class=\"" + labelClass(entry) + "\" for=\"" + idOf(*box) + "\"" +
               dataText(entry) + "</label>";
    return "<span id=\"" + id + "\" class=\"" + labelClass(entry) + "\"" + dataText(entry) + "</span>";
}

std::string editBox(const ControlLayout& entry)
{
    const main_window::Box box = *main_window::boxOf(entry.control);
    const main_window::BoxCaptions& captions = main_window::captionsOf(box);
    const std::string id = idOf(entry.control);
    const bool result = static_cast<int>(box) >= main_window::kParameterBoxCount;
    std::string markup = "<input id=\"" + id + "\" class=\"edit" + (result ? " wide" : "") +
                         "\" type=\"text\" value=\"{{box:" + id + "}}\"";
    if (captions.upperLine)
        markup += " aria-labelledby=\"" + idOf(*captions.upperLine) + " " + idOf(captions.caption) + "\"";
    if (captions.unit) markup += " aria-describedby=\"" + idOf(*captions.unit) + "\"";
    return markup + " maxlength=\"32767\" autocomplete=\"off\" spellcheck=\"false\">";
}

std::string button(const ControlLayout& entry)
{
    const std::string_view event = eventOf(*main_window::handlerOf(entry.control));
    return "<button type=\"button\" id=\"" + idOf(entry.control) + "\" class=\"button r12\" data-event=\"" +
           std::string(event) + "\"" + dataText(entry) + "</button>";
}

// A group box's radio buttons share its name: its id without "-group".
std::string groupBox(const ControlLayout& group)
{
    const std::string id = idOf(group.control);
    const std::string name = id.substr(0, id.rfind("-group"));
    std::string markup = "<div id=\"" + id + "\" class=\"group\" role=\"radiogroup\" aria-labelledby=\"" +
                         id + "-title\">\n    <span class=\"group-title-row\"><span id=\"" + id +
                         "-title\" class=\"group-title r12\"" + dataText(group) + "</span></span>\n";
    for (const ControlLayout& entry : main_window::mainWindowLayout()) {
        if (entry.kind != ControlKind::RadioButton || entry.inside != group.control) continue;
        const std::string button = idOf(entry.control);
        const std::string_view event = checkEventOf(*main_window::radioButtonOf(entry.control));
        markup += "    <label id=\"" + button + "-box\" class=\"radio " + fontClass(entry.font) +
                  "\"><input type=\"radio\" name=\"" + name + "\" id=\"" + button + "\" data-event=\"" +
                  std::string(event) + "\" {{checked:" + button + "}} {{disabled:" + button + "}}><span" +
                  dataText(entry) + "</span></label>\n";
    }
    return markup + "  </div>";
}

// The panel is a picture for a screen reader, named by the label above it.
std::string panel(const ControlLayout& entry)
{
    const ControlLayout& namedBy = layoutOf(main_window::kPanelNamedBy);
    const std::string textName(texts::nameOf(*namedBy.caption));
    return "<canvas id=\"" + idOf(entry.control) + "\" class=\"panel r12\" width=\"" +
           std::to_string(entry.place.width) + "\" height=\"" + std::to_string(entry.place.height) +
           "\" role=\"img\" aria-label=\"" + textPlaceholder(*namedBy.caption) +
           "\" data-text-aria-label=\"" + textName + "\"></canvas>";
}

// The blocks of the window that the markup keeps apart by a blank line: the
// controls of one frame, the group boxes, the buttons; the title and the
// labels outside any frame are the heading.
enum class Block { Heading, Groups, Panel, Buttons, Frame };

struct Place {
    Block block;
    std::optional<Control> frame;
    bool operator==(const Place&) const = default;
};

Place placeOf(const ControlLayout& entry)
{
    switch (entry.kind) {
        case ControlKind::GroupBox:
            return {Block::Groups, std::nullopt};
        case ControlKind::Panel:
            return {Block::Panel, std::nullopt};
        case ControlKind::Button:
            return {Block::Buttons, std::nullopt};
        default:
            break;
    }
    if (!entry.inside || entry.inside == Control::TitleFrame) return {Block::Heading, std::nullopt};
    return {Block::Frame, entry.inside};
}

}  // namespace

std::string clientMarkup()
{
    std::string markup;
    for (const ControlLayout& entry : main_window::mainWindowLayout())
        if (entry.kind == ControlKind::Bevel)
            markup += "  <div id=\"" + idOf(entry.control) + "\" class=\"bevel " + bevelClass(entry.bevel) +
                      "\"></div>\n";

    // The title's lines are one heading.
    markup += "  <h1 class=\"title\">";
    for (const ControlLayout& entry : main_window::mainWindowLayout())
        if (entry.kind == ControlKind::Label && entry.inside == Control::TitleFrame) markup += label(entry);
    markup += "</h1>\n";

    std::optional<Place> last;
    for (const ControlLayout& entry : main_window::mainWindowLayout()) {
        if (entry.kind == ControlKind::Bevel || entry.kind == ControlKind::RadioButton ||
            entry.inside == Control::TitleFrame)
            continue;
        const Place place = placeOf(entry);
        if (last && *last != place) markup += "\n";
        last = place;
        markup += "  ";
        switch (entry.kind) {
            case ControlKind::Label:
                markup += label(entry);
                break;
            case ControlKind::EditBox:
                markup += editBox(entry);
                break;
            case ControlKind::Button:
                markup += button(entry);
                break;
            case ControlKind::GroupBox:
                markup += groupBox(entry);
                break;
            case ControlKind::Panel:
                markup += panel(entry);
                break;
            case ControlKind::Bevel:
            case ControlKind::RadioButton:
                break;
        }
        markup += "\n";
    }
    markup.pop_back();  // the page's template ends the last line
    return markup;
}

}  // namespace web
