// Makes the page from its template at build time (run by Node.js): the main
// window's controls are written from the layout's table, their texts come from
// the catalogue and the state of every control from the main window after
// start, so that the page's first frame already shows the whole window as the
// script will find it.
//
// Placeholders: {{layout:client}} the main window's controls (client_markup.h),
// put in first, with placeholders of their own; {{text:Name}} a catalogue text
// by its identifier's name; {{box:id}} the text of the box of that element id ("area"); {{checked:id}} and
// {{disabled:id}} the attribute or nothing for a radio button ("forward-bias");
// {{menu:id}} "true" or "false" for a menu item's check mark ("pn"). Any other
// placeholder fails the build.
//
// Usage: depletion_page_maker <template> <page>

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "main_window/control_jobs.h"
#include "main_window/layout.h"
#include "texts/catalogue.h"
#include "texts/markup.h"
#include "web/client_markup.h"
#include "web/web_canvas.h"
#include "web/web_session.h"

namespace {

// start draws nothing; a surface is needed all the same.
class NoSurface : public web::PanelSurface {
public:
    void fill(int, int, int, int, diagram::Colour) override {}
    void drawText(double, double, const std::string&, diagram::Colour) override {}
    int textWidth(const std::string&) override { return 0; }
    int fontHeight() override { return 0; }
    void clear() override {}
};

// The page's element ids of the checked menu items, in the order of the model's
// enumeration; the boxes' and radio buttons' ids are the layout's.
constexpr std::array<std::string_view, 4> kMenuItemIds = {"schottky-menu", "pn", "schottky-p", "schottky-n"};

template <std::size_t N>
std::optional<int> indexOf(const std::array<std::string_view, N>& ids, std::string_view id)
{
    for (std::size_t i = 0; i < N; ++i)
        if (ids[i] == id) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<main_window::Control> controlWithId(std::string_view id)
{
    for (const main_window::ControlLayout& entry : main_window::mainWindowLayout())
        if (entry.elementId == id) return entry.control;
    return std::nullopt;
}

std::optional<std::string> replacement(const main_window::MainWindowModel& model, std::string_view key)
{
    const std::size_t colon = key.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view kind = key.substr(0, colon);
    const std::string_view name = key.substr(colon + 1);
    if (kind == "text") {
        const std::optional<texts::TextId> id = texts::textIdNamed(name);
        if (!id) return std::nullopt;
        return texts::markupEscaped(model.catalogue().text(*id));
    }
    if (kind == "box") {
        const std::optional<main_window::Control> control = controlWithId(name);
        const std::optional<main_window::Box> box = control ? main_window::boxOf(*control) : std::nullopt;
        if (!box) return std::nullopt;
        return texts::markupEscaped(model.boxText(*box));
    }
    if (kind == "checked" || kind == "disabled") {
        const std::optional<main_window::Control> control = controlWithId(name);
        const std::optional<main_window::RadioButton> button =
            control ? main_window::radioButtonOf(*control) : std::nullopt;
        if (!button) return std::nullopt;
        const main_window::RadioButtonState state = model.radioButton(*button);
        if (kind == "checked") return std::string(state.checked ? "checked" : "");
        return std::string(state.enabled ? "" : "disabled");
    }
    if (kind == "menu") {
        const std::optional<int> item = indexOf(kMenuItemIds, name);
        if (!item) return std::nullopt;
        return std::string(model.isChecked(static_cast<main_window::MenuItem>(*item)) ? "true" : "false");
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: depletion_page_maker <template> <page>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string_view clientPlaceholder = "{{layout:client}}";
    const std::size_t client = page.find(clientPlaceholder);
    if (client == std::string::npos) {
        std::cerr << "the template has no {{layout:client}}\n";
        return 1;
    }
    page.replace(client, clientPlaceholder.size(), web::clientMarkup());

    NoSurface surface;
    web::WebCanvas canvas(surface);
    web::Session session(canvas, ".");
    session.handle("start");
    if (session.takeRequestsJson() != "[]") {
        std::cerr << "start made a request; the page cannot show it at build time\n";
        return 1;
    }

    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = page.find("{{", pos);
        if (open == std::string::npos) break;
        const std::size_t close = page.find("}}", open);
        if (close == std::string::npos) {
            std::cerr << "unclosed placeholder at byte " << open << '\n';
            return 1;
        }
        const std::string_view key(page.data() + open + 2, close - open - 2);
        const std::optional<std::string> value = replacement(session.model(), key);
        if (!value) {
            std::cerr << "unknown placeholder {{" << key << "}}\n";
            return 1;
        }
        out.append(page, pos, open - pos);
        out += *value;
        pos = close + 2;
    }
    out.append(page, pos, std::string::npos);

    std::ofstream file(argv[2], std::ios::binary);
    file << out;
    return file ? 0 : 1;
}
