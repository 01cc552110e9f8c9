#pragma once
// "特性グラフで見る": a problem's device set up in the main window as a user
// would set it (the device's menu item, the radio buttons, the parameter boxes
// typed), and its material and temperature in the characteristics window.

#include "practice/problem.h"

namespace main_window {
class MainWindowModel;
}
namespace characteristics {
class CharacteristicsModel;
}

namespace practice {

// Chooses the device (its menu handler, which fills in the example values),
// checks the rectifying relation and the bias, then types the six parameter
// boxes: S (mm²), εr, Vd (V), Nd and Na (cm⁻³, "0" for a side the device does
// not have) and the bias's magnitude (V), in the model's decimal separator.
void setUpMainWindow(const Setup& setup, main_window::MainWindowModel& model);

// The semiconductor and the temperature of the characteristics window.
void setUpCharacteristics(const Setup& setup, characteristics::CharacteristicsModel& model);

}  // namespace practice
