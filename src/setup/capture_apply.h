#pragma once
// A set-up from the state of the models, and back: applying one replays it
// through the handlers a user's clicks and typing run, in the language already
// in use, so that the panel, the boxes and the plots are what the user would
// have made by hand.

#include <cstdint>
#include <optional>

#include "characteristics/characteristics_model.h"
#include "main_window/main_window_model.h"
#include "setup/setup.h"

namespace setup {

// What applying needs of the view beyond the main window's model: the
// characteristics window, which the view owns and opens when the main
// window's handler asks it to, and the practice window.
class WindowAccess {
public:
    virtual ~WindowAccess() = default;
    // The open characteristics window's model; null while the window is closed.
    virtual characteristics::CharacteristicsModel* openCharacteristics() = 0;
    virtual void closeCharacteristics() = 0;
    // Opens the practice window (or brings it forward) at problem `number`.
    virtual void showProblem(std::uint32_t number) = 0;
};

// The state of the windows; `characteristics` is the open window's model,
// null when it is closed (its boxes are then left out); `problem` the number
// of the problem in the open practice window.
SetUp capture(const main_window::MainWindowModel& mainWindow,
              const characteristics::CharacteristicsModel* characteristics,
              std::optional<std::uint32_t> problem = std::nullopt);

// In the order a user would go: the device kind through its menu handler
// (which writes its presets and draws its schematic), the relation and the
// bias through their radio buttons, each parameter box as typed, the command
// pressed last, then the characteristics window through the main window's
// handler and its boxes through its model's setters, last the practice
// problem. "消去" runs before the boxes are typed, since it empties them. A
// field the set-up does not hold stays as it is; so does the device kind when
// none is recorded (no handler takes a choice back). The view mirrors the
// models afterwards.
void apply(const SetUp& setUp, main_window::MainWindowModel& mainWindow, WindowAccess& access);

}  // namespace setup
