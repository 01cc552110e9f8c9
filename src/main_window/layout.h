#pragma once
// The main window's client area, written once: every control with its job, its
// kind, its place in the desktop's pixels at 96 dpi, its caption and the id of
// its element on the page. The desktop view builds its controls from this
// table, and the page's style sheet for the same layout is made from it.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "diagram/colors.h"
#include "texts/catalogue.h"

namespace main_window {

// Each control of the client area, named by what it is for, in the order of the
// layout, top to bottom (the order the desktop view creates them in).
enum class Control {
    MenuRule,
    TitleFrame,
    Title1,
    Title2,
    PanelCaption,
    BiasGroup,
    ForwardBias,
    ReverseBias,
    RelationGroup,
    MetalAbove,
    MetalBelow,
    PanelFrame,
    Panel,
    ParameterFrame,
    AreaLabel,
    Area,
    AreaUnit,
    PermittivityLabel,
    Permittivity,
    DiffusionPotentialLabel,
    DiffusionPotential,
    DiffusionPotentialUnit,
    DonorDensityLabel,
    DonorDensity,
    DonorDensityUnit,
    AcceptorDensityLabel,
    AcceptorDensity,
    AcceptorDensityUnit,
    VoltageLabel,
    Voltage,
    VoltageUnit,
    Equilibrium,
    ApplyVoltage,
    Erase,
    ResultFrame,
    NSideOf,
    NWidthLabel,
    NWidth,
    NWidthUnit,
    PSideOf,
    PWidthLabel,
    PWidth,
    PWidthUnit,
    WidthLabel,
    Width,
    WidthUnit,
    CapacitanceLabel,
    Capacitance,
    CapacitanceUnit,
};
inline constexpr int kControlCount = static_cast<int>(Control::CapacitanceUnit) + 1;

enum class ControlKind {
    Bevel,
    Label,
    EditBox,
    Button,
    GroupBox,
    RadioButton,  // inside its group box, which it is placed in
    Panel,        // the diagram's picture
};

// The three bevels of the layout: a line sunk into the window, a raised box, and
// an etched outline (a dark line with a light one below and right of it).
enum class BevelStyle { Lowered, Raised, Etched };

// The fonts of the labels, all the layout's gothic: regular or bold, in pixels.
enum class LabelFont { Regular12, Regular13, Bold13, Bold16 };
inline constexpr int pixelSizeOf(LabelFont font)
{
    switch (font) {
        case LabelFont::Regular12:
            return 12;
        case LabelFont::Regular13:
        case LabelFont::Bold13:
            return 13;
        case LabelFont::Bold16:
            return 16;
    }
    return 12;
}
inline constexpr bool isBold(LabelFont font)
{
    return font == LabelFont::Bold13 || font == LabelFont::Bold16;
}

// A rectangle in whole pixels: its top-left corner and its size.
struct Rect {
    int x;
    int y;
    int width;
    int height;
};

struct ControlLayout {
    Control control;
    ControlKind kind;
    // In client coordinates; a radio button's in its group box's. A label's and a
    // radio button's are the least they take: they grow to fit their text.
    Rect place;
    std::optional<texts::TextId> caption;  // none for a bevel, an edit box, the panel
    // The id of the control's element on the page (a radio button's box wraps
    // it as "<id>-box", a group box's title is "<id>-title").
    std::string_view elementId;
    // The frame, bevel or group box that the control lies inside, the only
    // control it may overlap; a radio button's is its group box.
    std::optional<Control> inside = std::nullopt;
    BevelStyle bevel = BevelStyle::Lowered;                // a bevel's
    LabelFont font = LabelFont::Regular12;                 // a label's
    diagram::Colour colour = diagram::colour::windowText;  // a label's text
};

// Every control of the client area, in the order of Control.
std::span<const ControlLayout, kControlCount> mainWindowLayout();

// The entry of one control.
const ControlLayout& layoutOf(Control control);

}  // namespace main_window
