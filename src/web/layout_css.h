#pragma once
// The page's style sheet for the main window's layout, made from the layout's
// table (main_window/layout.h): one rule per control, by its element's id.

#include <string>

namespace web {

// The rules "#id { left: ..; top: ..; ... }", one line each, in the layout's order.
std::string layoutStyleSheet();

}  // namespace web
