#pragma once
// The program's settings, in the user's configuration folder
// (~/.config/depletion/depletion.conf on Linux): the language and whether the
// windows are fitted to the screen.

#include <QSettings>

QSettings userSettings();
