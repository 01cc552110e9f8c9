#include "practice/explore.h"

#include "characteristics/characteristics_model.h"
#include "main_window/main_window_model.h"
#include "numbers/number_text.h"
#include "numbers/significant_text.h"

namespace practice {

using main_window::Box;
using main_window::RadioButton;

void setUpMainWindow(const Setup& s, main_window::MainWindowModel& model)
{
    switch (s.device) {
        case physics::Device::Pn:
            model.choosePn();
            break;
        case physics::Device::SchottkyP:
            model.chooseSchottkyP();
            break;
        case physics::Device::SchottkyN:
            model.chooseSchottkyN();
            break;
    }
    if (s.device != physics::Device::Pn)
        model.checkRadioButton(s.relation == physics::Relation::MetalAbove ? RadioButton::MetalAbove
                                                                            : RadioButton::MetalBelow);
    model.checkRadioButton(s.reverse ? RadioButton::ReverseBias : RadioButton::ForwardBias);
    const std::string& separator = model.decimalSeparator();
    model.setBoxText(Box::Area, numbers::numberText(s.areaMm2, separator));
    model.setBoxText(Box::RelativePermittivity, numbers::numberText(s.permittivity, separator));
    model.setBoxText(Box::DiffusionPotential,
                     numbers::numberText(numbers::roundedToSignificant(s.diffusionPotential), separator));
    model.setBoxText(Box::DonorDensity, numbers::numberText(s.donorsCm3, separator));
    model.setBoxText(Box::AcceptorDensity, numbers::numberText(s.acceptorsCm3, separator));
    model.setBoxText(Box::Voltage, numbers::numberText(s.voltage, separator));
}

void setUpCharacteristics(const Setup& s, characteristics::CharacteristicsModel& model)
{
    model.setSemiconductor(s.material);
    model.setTemperatureText(numbers::integerText(static_cast<long long>(s.kelvin)));
}

}  // namespace practice
