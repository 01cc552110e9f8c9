#pragma once
// The legend of a plot with more than one curve: a short sample of each curve's
// line (its colour, pen style and width, since the curves of one plot differ
// in style as well as colour), or of its marker for points drawn one by one,
// and its name, stacked in the frame's top right.

#include <string>
#include <vector>

#include "diagram/colors.h"
#include "diagram/plot_canvas.h"
#include "plot/box.h"

namespace plot {

struct LegendEntry {
    std::string label;
    diagram::Colour colour;
    diagram::PenStyle style;
    int width;
    // Points, not a line: the sample is one marker (a dot of radius
    // kLegendMarkerRadius in the colour) in the middle of the sample's length.
    bool marker = false;
};

inline constexpr int kLegendMarkerRadius = 2;

// The length of the sample line before each label.
inline constexpr int kLegendSample = 22;

// The entries stacked from the top of the frame, their right edge at `right`
// (left of whatever marks the frame's right part). An entry that would reach
// the frame's bottom is left out, and so is the whole legend when it would not
// fit between the frame's left edge and `right`: a legend must not cover the
// labels it belongs to.
void legend(diagram::PlotCanvas& c, const Box& frame, int right, const std::vector<LegendEntry>& entries);

}  // namespace plot
