#include "web/layout_css.h"

#include "main_window/layout.h"

namespace web {

namespace {

using main_window::BevelStyle;
using main_window::ControlKind;
using main_window::ControlLayout;

// A length in CSS pixels; a zero has no unit.
std::string length(int pixels)
{
    return pixels == 0 ? "0" : std::to_string(pixels) + "px";
}

void property(std::string& rule, const char* name, int pixels)
{
    rule += ' ';
    rule += name;
    rule += ": ";
    rule += length(pixels);
    rule += ';';
}

// The rule of one control. What the page's classes fix is left to them: an edit
// box's height (.edit), a radio button's (.radio) and the panel's size (.panel).
std::string ruleOf(const ControlLayout& entry)
{
    const main_window::Rect& place = entry.place;
    std::string rule = "#";
    rule += entry.elementId;
    if (entry.kind == ControlKind::RadioButton)
        rule += "-box";  // the label that wraps the button and its text
    rule += " {";
    property(rule, "left", place.x);
    property(rule, "top", place.y);
    switch (entry.kind) {
        case ControlKind::Bevel:
            if (entry.bevel == BevelStyle::Etched) {
                // The etched outline's light line lies outside its box (a shadow of
                // one pixel below and right), so the box is a pixel smaller each way.
                property(rule, "width", place.width - 1);
                property(rule, "height", place.height - 1);
            } else {
                property(rule, "width", place.width);
                property(rule, "height", place.height);
            }
            break;
        case ControlKind::Label:
            // At least the layout's size; it grows with its text, as the desktop's does.
            property(rule, "min-width", place.width);
            property(rule, "min-height", place.height);
            break;
        case ControlKind::RadioButton:
            property(rule, "min-width", place.width);
            break;
        case ControlKind::EditBox:
            property(rule, "width", place.width);
            break;
        case ControlKind::Button:
        case ControlKind::GroupBox:
            property(rule, "width", place.width);
            property(rule, "height", place.height);
            break;
        case ControlKind::Panel:
            break;
    }
    rule += " }\n";
    return rule;
}

}  // namespace

std::string layoutStyleSheet()
{
    std::string sheet =
        "/* The main window's controls at their client positions, in the desktop's pixels at 96 dpi.\n"
        "   Made from the layout's table (src/main_window/layout.cpp): do not edit. */\n";
    for (const ControlLayout& entry : main_window::mainWindowLayout()) sheet += ruleOf(entry);
    return sheet;
}

}  // namespace web
