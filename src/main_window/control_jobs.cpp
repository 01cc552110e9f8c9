#include "main_window/control_jobs.h"

#include <array>

namespace main_window {

namespace {

using C = Control;

// The edit boxes of the layout, in its order, are the model's boxes in their
// order; so are the radio buttons.
template <std::size_t Count>
std::array<Control, Count> controlsOfKind(ControlKind kind)
{
    std::array<Control, Count> controls{};
    std::size_t found = 0;
    for (const ControlLayout& entry : mainWindowLayout())
        if (entry.kind == kind && found < Count) controls[found++] = entry.control;
    return controls;
}

constexpr std::array<BoxCaptions, kBoxCount> kBoxCaptions = {{
    {C::Area, std::nullopt, C::AreaLabel, C::AreaUnit},
    {C::Permittivity, std::nullopt, C::PermittivityLabel, std::nullopt},
    {C::DiffusionPotential, std::nullopt, C::DiffusionPotentialLabel, C::DiffusionPotentialUnit},
    {C::DonorDensity, std::nullopt, C::DonorDensityLabel, C::DonorDensityUnit},
    {C::AcceptorDensity, std::nullopt, C::AcceptorDensityLabel, C::AcceptorDensityUnit},
    {C::Voltage, std::nullopt, C::VoltageLabel, C::VoltageUnit},
    {C::NWidth, C::NSideOf, C::NWidthLabel, C::NWidthUnit},
    {C::PWidth, C::PSideOf, C::PWidthLabel, C::PWidthUnit},
    {C::Width, std::nullopt, C::WidthLabel, C::WidthUnit},
    {C::Capacitance, std::nullopt, C::CapacitanceLabel, C::CapacitanceUnit},
}};

template <class Job, std::size_t Count>
std::optional<Job> jobOf(const std::array<Control, Count>& controls, Control control)
{
    for (std::size_t i = 0; i < Count; ++i)
        if (controls[i] == control) return static_cast<Job>(i);
    return std::nullopt;
}

const std::array<Control, kBoxCount>& boxControls()
{
    static const auto controls = controlsOfKind<kBoxCount>(ControlKind::EditBox);
    return controls;
}

const std::array<Control, 4>& radioButtonControls()
{
    static const auto controls = controlsOfKind<4>(ControlKind::RadioButton);
    return controls;
}

}  // namespace

std::optional<Box> boxOf(Control control)
{
    return jobOf<Box>(boxControls(), control);
}

std::optional<RadioButton> radioButtonOf(Control control)
{
    return jobOf<RadioButton>(radioButtonControls(), control);
}

std::optional<Handler> handlerOf(Control control)
{
    switch (control) {
        case C::Equilibrium:
            return &MainWindowModel::showEquilibrium;
        case C::ApplyVoltage:
            return &MainWindowModel::applyVoltage;
        case C::Erase:
            return &MainWindowModel::erase;
        default:
            return std::nullopt;
    }
}

Control controlOf(Box box)
{
    return boxControls()[static_cast<std::size_t>(box)];
}

Control controlOf(RadioButton button)
{
    return radioButtonControls()[static_cast<std::size_t>(button)];
}

const BoxCaptions& captionsOf(Box box)
{
    return kBoxCaptions[static_cast<std::size_t>(box)];
}

bool takesFocus(ControlKind kind)
{
    return kind == ControlKind::EditBox || kind == ControlKind::Button || kind == ControlKind::RadioButton;
}

std::vector<Control> tabOrder()
{
    std::vector<Control> order;
    for (const ControlLayout& entry : mainWindowLayout())
        if (takesFocus(entry.kind)) order.push_back(entry.control);
    return order;
}

}  // namespace main_window
