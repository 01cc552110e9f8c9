#pragma once
// The page's markup of the main window's client area, written from the layout's
// table (main_window/layout.h) and the controls' jobs (control_jobs.h): each
// control's element with its id, class, caption and event. page_maker puts it
// into index.html at build time.

#include <string>

namespace web {

// The elements in the order Tab goes through them, one a line (the last
// without its line's end): the bevels
// first (beneath everything), the title, the two group boxes with their radio
// buttons, the panel, the parameter boxes with their labels, the buttons, the
// result boxes; a blank line between these blocks. Texts, box texts and radio
// buttons' states are page_maker's placeholders ({{text:AreaLabel}},
// {{box:area}}, {{checked:forward-bias}}), filled in as the rest of the page's.
std::string clientMarkup();

}  // namespace web
