#include "main_window/layout.h"

namespace main_window {

namespace {

using texts::TextId;
using K = ControlKind;
using C = Control;

constexpr ControlLayout bevel(Control control, Rect place, BevelStyle style, std::string_view elementId)
{
    return {control, K::Bevel, place, std::nullopt, elementId, std::nullopt, style};
}

constexpr ControlLayout label(Control control, Rect place, TextId caption, LabelFont font,
                              std::string_view elementId, std::optional<Control> inside,
                              diagram::Colour colour = diagram::colour::windowText)
{
    return {control, K::Label, place, caption, elementId, inside, BevelStyle::Lowered, font, colour};
}

constexpr ControlLayout editBox(Control control, Rect place, std::string_view elementId, Control inside)
{
    return {control, K::EditBox, place, std::nullopt, elementId, inside};
}

constexpr ControlLayout button(Control control, Rect place, TextId caption, std::string_view elementId)
{
    return {control, K::Button, place, caption, elementId};
}

constexpr ControlLayout groupBox(Control control, Rect place, TextId caption, std::string_view elementId)
{
    return {control, K::GroupBox, place, caption, elementId};
}

constexpr ControlLayout radioButton(Control control, Control group, Rect place, TextId caption,
                                    std::string_view elementId)
{
    return {control, K::RadioButton, place, caption, elementId, group};
}

constexpr auto R12 = LabelFont::Regular12;
constexpr auto R13 = LabelFont::Regular13;
constexpr auto B13 = LabelFont::Bold13;
constexpr auto B16 = LabelFont::Bold16;

// The places were measured on the original window at 96 dpi.
constexpr std::array<ControlLayout, kControlCount> kLayout = {{
    bevel(C::MenuRule, {0, 0, 729, 1}, BevelStyle::Lowered, "menu-rule"),
    bevel(C::TitleFrame, {32, 8, 681, 57}, BevelStyle::Raised, "title-frame"),
    label(C::Title1, {40, 16, 668, 16}, TextId::Title1, B16, "title-1", C::TitleFrame, diagram::colour::red),
    label(C::Title2, {40, 40, 513, 16}, TextId::Title2, B16, "title-2", C::TitleFrame, diagram::colour::red),
    label(C::PanelCaption, {368, 72, 97, 13}, TextId::PanelCaption, B13, "panel-caption", std::nullopt),

    groupBox(C::BiasGroup, {0, 96, 201, 57}, TextId::BiasGroup, "bias-group"),
    radioButton(C::ForwardBias, C::BiasGroup, {24, 16, 113, 17}, TextId::ForwardBias, "forward-bias"),
    radioButton(C::ReverseBias, C::BiasGroup, {24, 32, 113, 17}, TextId::ReverseBias, "reverse-bias"),
    groupBox(C::RelationGroup, {208, 96, 89, 57}, TextId::WorkFunctionGroup, "relation-group"),
    radioButton(C::MetalAbove, C::RelationGroup, {8, 16, 73, 17}, TextId::MetalAbove, "metal-above"),
    radioButton(C::MetalBelow, C::RelationGroup, {8, 32, 65, 17}, TextId::MetalBelow, "metal-below"),

    bevel(C::PanelFrame, {304, 96, 441, 441}, BevelStyle::Etched, "panel-frame"),
    {C::Panel, K::Panel, {304, 96, 441, 441}, std::nullopt, "panel", C::PanelFrame},

    bevel(C::ParameterFrame, {0, 160, 297, 153}, BevelStyle::Etched, "parameter-frame"),
    label(C::AreaLabel, {40, 168, 69, 12}, TextId::AreaLabel, R12, "area-label", C::ParameterFrame),
    editBox(C::Area, {112, 168, 121, 20}, "area", C::ParameterFrame),
    label(C::AreaUnit, {240, 168, 46, 13}, TextId::AreaUnit, B13, "area-unit", C::ParameterFrame),
    label(C::PermittivityLabel, {32, 192, 76, 12}, TextId::PermittivityLabel, R12, "permittivity-label",
          C::ParameterFrame),
    editBox(C::Permittivity, {112, 192, 121, 20}, "permittivity", C::ParameterFrame),
    label(C::DiffusionPotentialLabel, {32, 216, 76, 12}, TextId::DiffusionLabel, R12,
          "diffusion-potential-label", C::ParameterFrame),
    editBox(C::DiffusionPotential, {112, 216, 121, 20}, "diffusion-potential", C::ParameterFrame),
    label(C::DiffusionPotentialUnit, {240, 216, 19, 13}, TextId::VoltUnit, B13, "diffusion-potential-unit",
          C::ParameterFrame),
    label(C::DonorDensityLabel, {24, 240, 83, 12}, TextId::DonorLabel, R12, "donor-density-label",
          C::ParameterFrame),
    editBox(C::DonorDensity, {112, 240, 121, 20}, "donor-density", C::ParameterFrame),
    label(C::DonorDensityUnit, {240, 240, 51, 13}, TextId::DensityUnit, B13, "donor-density-unit",
          C::ParameterFrame),
    label(C::AcceptorDensityLabel, {8, 264, 104, 12}, TextId::AcceptorLabel, R12, "acceptor-density-label",
          C::ParameterFrame),
    editBox(C::AcceptorDensity, {112, 264, 121, 20}, "acceptor-density", C::ParameterFrame),
    label(C::AcceptorDensityUnit, {240, 264, 51, 13}, TextId::DensityUnit, B13, "acceptor-density-unit",
          C::ParameterFrame),
    label(C::VoltageLabel, {40, 288, 69, 12}, TextId::VoltageLabel, R12, "voltage-label", C::ParameterFrame),
    editBox(C::Voltage, {112, 288, 121, 20}, "voltage", C::ParameterFrame),
    label(C::VoltageUnit, {240, 288, 19, 13}, TextId::VoltUnit, B13, "voltage-unit", C::ParameterFrame),

    button(C::Equilibrium, {24, 344, 75, 25}, TextId::EquilibriumButton, "equilibrium"),
    button(C::ApplyVoltage, {112, 344, 75, 25}, TextId::ApplyButton, "apply-voltage"),
    button(C::Erase, {200, 344, 75, 25}, TextId::EraseButton, "erase"),

    bevel(C::ResultFrame, {8, 400, 289, 137}, BevelStyle::Etched, "result-frame"),
    label(C::NSideOf, {16, 408, 67, 12}, TextId::NSideOf, R12, "n-side-of", C::ResultFrame),
    label(C::NWidthLabel, {32, 424, 74, 12}, TextId::NWidthLabel, R12, "n-width-label", C::ResultFrame),
    editBox(C::NWidth, {112, 416, 129, 20}, "n-width", C::ResultFrame),
    label(C::NWidthUnit, {248, 416, 38, 13}, TextId::NanometreUnit, B13, "n-width-unit", C::ResultFrame),
    label(C::PSideOf, {16, 440, 67, 12}, TextId::PSideOf, R12, "p-side-of", C::ResultFrame),
    label(C::PWidthLabel, {32, 456, 73, 12}, TextId::PWidthLabel, R12, "p-width-label", C::ResultFrame),
    editBox(C::PWidth, {112, 448, 129, 20}, "p-width", C::ResultFrame),
    label(C::PWidthUnit, {248, 448, 38, 13}, TextId::NanometreUnit, B13, "p-width-unit", C::ResultFrame),
    label(C::WidthLabel, {16, 480, 95, 13}, TextId::TotalWidthLabel, R13, "width-label", C::ResultFrame),
    editBox(C::Width, {112, 480, 129, 20}, "width", C::ResultFrame),
    label(C::WidthUnit, {248, 480, 38, 13}, TextId::NanometreUnit, B13, "width-unit", C::ResultFrame),
    label(C::CapacitanceLabel, {32, 512, 69, 12}, TextId::CapacitanceLabel, R12, "capacitance-label",
          C::ResultFrame),
    editBox(C::Capacitance, {112, 512, 129, 20}, "capacitance", C::ResultFrame),
    label(C::CapacitanceUnit, {248, 512, 34, 13}, TextId::PicofaradUnit, B13, "capacitance-unit",
          C::ResultFrame),
}};

// The table is indexed by Control: each entry must sit at its own index.
constexpr bool inControlOrder()
{
    for (int i = 0; i < kControlCount; ++i)
        if (static_cast<int>(kLayout[static_cast<std::size_t>(i)].control) != i) return false;
    return true;
}
static_assert(inControlOrder(), "the layout lists every control once, in the order of Control");

}  // namespace

std::span<const ControlLayout, kControlCount> mainWindowLayout()
{
    return kLayout;
}

const ControlLayout& layoutOf(Control control)
{
    return kLayout[static_cast<std::size_t>(control)];
}

}  // namespace main_window
