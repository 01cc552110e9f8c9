#pragma once
// The calls of the steps every diagram and command shares, as a recording canvas
// records them: what the program draws for a blank panel and for the legend.

#include <vector>

#include "support/recording_canvas.h"

namespace diagram::testing {

// A white panel with a black outline, (304,96)-(745,537) right and bottom
// exclusive; leaves brush white, pen black solid, font black.
inline const std::vector<Call> kBlankPanel{
    rec::brush(diagram::colour::white), rec::pen(diagram::colour::black), rec::font(diagram::colour::black),
    rec::style(diagram::PenStyle::Solid), rec::rect(304, 96, 745, 537)};

// The three legend lines in red, black and blue, 15 pixels apart.
inline const std::vector<Call> kLegend{
    rec::font(diagram::colour::red),   rec::text(320, 110, "赤い実線は概要図を表しています。"),
    rec::font(diagram::colour::black), rec::text(320, 125, "黒い実線は熱平衡状態を表しています。"),
    rec::font(diagram::colour::blue),  rec::text(320, 140, "青い実線は電圧印加状態を表しています。"),
};

}  // namespace diagram::testing
