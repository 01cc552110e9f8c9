#pragma once
// A set-up from the state of the models, and back: applying one replays it
// through the handlers a user's clicks and typing run, in the language already
// in use, so that the panel, the boxes and the plots are what the user would
// have made by hand.

#include "characteristics/characteristics_model.h"
#include "main_window/main_window_model.h"
#include "setup/setup.h"

namespace setup {

// What applying needs of the view beyond the main window's model: the
// characteristics window, which the view owns and opens when the main
// window's handler asks it to.
class CharacteristicsAccess {
public:
    virtual ~CharacteristicsAccess() = default;
    // The open window's model; null while the window is closed.
    virtual characteristics::CharacteristicsModel* openCharacteristics() = 0;
    virtual void closeCharacteristics() = 0;
};

// The state of both windows; `characteristics` is the open window's model,
// null when it is closed (its boxes are then left out).
SetUp capture(const main_window::MainWindowModel& mainWindow,
              const characteristics::CharacteristicsModel* characteristics);

// In the order a user would go: the device kind through its menu handler
// (which writes its presets and draws its schematic), the relation and the
// bias through their radio buttons, each parameter box as typed, the command
// pressed last, then the characteristics window through the main window's
// handler and its boxes through its model's setters. A field the set-up does
// not hold stays as it is; so does the device kind when none is recorded (no
// handler takes a choice back). The view mirrors both models afterwards.
void apply(const SetUp& setUp, main_window::MainWindowModel& mainWindow, CharacteristicsAccess& access);

}  // namespace setup
