#pragma once
// A frame with its axes: the outline, a light grid at the ticks, the ticks
// outside the frame and their labels, and the axes' titles. Labels that would
// crowd each other are thinned to every n-th tick; a label is never drawn left
// of the plot's cell or, at the x axis's ends, beyond the room right of the
// frame.

#include <cstddef>
#include <string>

#include "diagram/colors.h"
#include "diagram/plot_canvas.h"
#include "plot/axis.h"
#include "plot/box.h"

namespace plot {

// The colour of the grid inside a frame.
inline constexpr diagram::Colour kGridColour = 0xE4E4E4;

// Every how many ticks a label fits, `room` pixels each: 1 when the ticks are
// that far apart, the tick count when they lie closer than a pixel (an axis of
// the double range's extremes).
int labelEvery(const Axis& axis, int room);

// Whether the i-th tick has a label when only every `every`-th has one: on a
// linear axis the multiples of `every` steps, so that zero keeps its label.
bool labelled(const Axis& axis, std::size_t i, int every);

// Grid, frame outline, ticks and labels of one frame; the y axis's title over
// the frame's left edge; the x labels and title only where xTitle is given (the
// last of frames stacked on one x axis). No label begins left of minLabelX.
void drawAxes(diagram::PlotCanvas& c, const Box& frame, const Axis& x, const Axis& y,
              const std::string& yTitle, const std::string* xTitle, int minLabelX,
              const std::string& separator);

}  // namespace plot
