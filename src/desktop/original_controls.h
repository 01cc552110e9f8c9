#pragma once
// The edge of the desktop view: each control and menu item of the main window
// by its name in the original layout ("Edit4", "N3"), so that a reader of that
// layout finds every control here by the job it does (main_window::Control,
// MainMenuItem). The names go nowhere else: the widgets carry them as their
// object names, and the code reaches them by their jobs.

#include <string_view>

#include "desktop/main_menu.h"
#include "main_window/layout.h"

std::string_view originalName(main_window::Control control);
std::string_view originalName(MainMenuItem item);

// The menu bar's.
inline constexpr std::string_view kOriginalMenuBarName = "MainMenu1";
