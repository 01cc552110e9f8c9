#include "desktop/original_controls.h"

#include <iterator>

namespace {

using main_window::Control;
using I = MainMenuItem;

struct OriginalControl {
    std::string_view name;
    Control control;
};

// In the order of the layout's table, which is the order the controls are made in.
constexpr OriginalControl kOriginalControls[] = {
    {"Bevel3", Control::MenuRule},
    {"Bevel1", Control::TitleFrame},
    {"Label1", Control::Title1},
    {"Label2", Control::Title2},
    {"Label9", Control::PanelCaption},
    {"GroupBox2", Control::BiasGroup},
    {"RadioButton3", Control::ForwardBias},
    {"RadioButton4", Control::ReverseBias},
    {"GroupBox3", Control::RelationGroup},
    {"RadioButton5", Control::MetalAbove},
    {"RadioButton6", Control::MetalBelow},
    {"Bevel2", Control::PanelFrame},
    {"Panel", Control::Panel},
    {"Bevel7", Control::ParameterFrame},
    {"Label3", Control::AreaLabel},
    {"Edit1", Control::Area},
    {"Label11", Control::AreaUnit},
    {"Label4", Control::PermittivityLabel},
    {"Edit2", Control::Permittivity},
    {"Label5", Control::DiffusionPotentialLabel},
    {"Edit3", Control::DiffusionPotential},
    {"Label12", Control::DiffusionPotentialUnit},
    {"Label6", Control::DonorDensityLabel},
    {"Edit4", Control::DonorDensity},
    {"Label13", Control::DonorDensityUnit},
    {"Label7", Control::AcceptorDensityLabel},
    {"Edit5", Control::AcceptorDensity},
    {"Label14", Control::AcceptorDensityUnit},
    {"Label10", Control::VoltageLabel},
    {"Edit6", Control::Voltage},
    {"Label15", Control::VoltageUnit},
    {"Button3", Control::Equilibrium},
    {"Button1", Control::ApplyVoltage},
    {"Button2", Control::Erase},
    {"Bevel6", Control::ResultFrame},
    {"Label19", Control::NSideOf},
    {"Label20", Control::NWidthLabel},
    {"Edit7", Control::NWidth},
    {"Label23", Control::NWidthUnit},
    {"Label21", Control::PSideOf},
    {"Label22", Control::PWidthLabel},
    {"Edit8", Control::PWidth},
    {"Label24", Control::PWidthUnit},
    {"Label8", Control::WidthLabel},
    {"Edit9", Control::Width},
    {"Label17", Control::WidthUnit},
    {"Label16", Control::CapacitanceLabel},
    {"Edit10", Control::Capacitance},
    {"Label18", Control::CapacitanceUnit},
};
constexpr bool inControlOrder()
{
    for (int i = 0; i < main_window::kControlCount; ++i)
        if (static_cast<int>(kOriginalControls[i].control) != i) return false;
    return true;
}
static_assert(std::size(kOriginalControls) == main_window::kControlCount && inControlOrder(),
              "every control of the layout, once, in the order of the layout's table");

struct OriginalMenuItem {
    std::string_view name;
    MainMenuItem item;
};

// The menu bar ("MainMenu1") and its items, in the order of MainMenuItem.
constexpr OriginalMenuItem kOriginalMenuItems[] = {
    {"N1", I::Kinds},
    {"N2", I::Schottky},
    {"N4", I::SchottkyP},
    {"N5", I::SchottkyN},
    {"N3", I::Pn},
    {"Characteristics1", I::Characteristics},
    {"Share1", I::Share},
    {"CopyLink1", I::CopyLink},
    {"SaveSetUp1", I::SaveSetUp},
    {"OpenSetUp1", I::OpenSetUp},
    {"Print1", I::Print},
    {"Practice1", I::Practice},
    {"View1", I::View},
    {"FitToScreen1", I::FitToScreen},
    {"Help1", I::Help},
    {"Tutorial1", I::Tutorial},
    {"Guide1", I::Guide},
    {"Language1", I::Language},
    {"Japanese1", I::Japanese},
    {"English1", I::English},
    {"About1", I::About},
};
constexpr bool inMenuOrder()
{
    for (int i = 0; i < kMainMenuItemCount; ++i)
        if (static_cast<int>(kOriginalMenuItems[i].item) != i) return false;
    return true;
}
static_assert(std::size(kOriginalMenuItems) == kMainMenuItemCount && inMenuOrder(),
              "every menu item once, in the order of MainMenuItem");

}  // namespace

std::string_view originalName(Control control)
{
    return kOriginalControls[static_cast<std::size_t>(control)].name;
}

std::string_view originalName(MainMenuItem item)
{
    return kOriginalMenuItems[static_cast<std::size_t>(item)].name;
}
