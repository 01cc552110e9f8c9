#pragma once
// Where the frames of a plot go inside its cell. A plot's cell holds its title,
// then one or more frames stacked on a shared x axis, each under the title of
// its y axis, with room on the left for the y labels and below the last frame
// for the x labels and the x axis's title. The room depends on the font, so it
// is measured through the canvas.

#include <string>
#include <vector>

#include "diagram/plot_canvas.h"
#include "plot/axis.h"
#include "plot/box.h"

namespace plot {

// The length of a tick outside the frame.
inline constexpr int kTickLength = 4;
// Room right of a frame for half of the last x label.
inline constexpr int kFrameRightRoom = 16;

// The height of the plot's title row.
int titleRow(diagram::PlotCanvas& c);

// `count` frames of equal height (at least 10 pixels) stacked in the cell, the
// first below the title row, `yLabelWidth` pixels left of them for the labels.
std::vector<Box> stackedFrames(diagram::PlotCanvas& c, const Box& cell, int count, int yLabelWidth);

// The width of the widest tick label of the axis.
int labelWidth(diagram::PlotCanvas& c, const Axis& axis, const std::string& separator);

}  // namespace plot
