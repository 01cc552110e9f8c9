#pragma once
// The few things a plot draws, each leaving the canvas's pen as a plot expects
// it (solid, one pixel wide), so that one call's style never leaks into the
// next: a text on white, a one-pixel line, a curve clipped to its frame and
// simplified, a round marker at a point of a curve.

#include <string>
#include <vector>

#include "diagram/colors.h"
#include "diagram/plot_canvas.h"
#include "plot/box.h"

namespace plot {

inline constexpr int kCurveWidth = 2;
inline constexpr int kMarkerRadius = 4;
// How far a drawn curve may stray from the computed points, in pixels.
inline constexpr double kCurveTolerance = 0.2;

// The text with its top-left corner at (x, y), on a white box.
void text(diagram::PlotCanvas& c, int x, int y, const std::string& s,
          diagram::Colour colour = diagram::colour::black);

// A one-pixel line from (x1, y1) to (x2, y2), end pixel left out.
void line(diagram::PlotCanvas& c, int x1, int y1, int x2, int y2, diagram::Colour colour,
          diagram::PenStyle style = diagram::PenStyle::Solid);

// A one-pixel vertical line at x across the inside of the frame, its outline
// left clear: the mark of a voltage or a position.
void verticalLine(diagram::PlotCanvas& c, const Box& frame, int x, diagram::Colour colour,
                  diagram::PenStyle style = diagram::PenStyle::Solid);

// The points (pixels of the picture) as a line `width` pixels wide, clipped to
// the frame (clip.h) and simplified to kCurveTolerance (simplify.h).
void curve(diagram::PlotCanvas& c, const std::vector<diagram::PointF>& points, const Box& frame,
           diagram::Colour colour, diagram::PenStyle style, int width = kCurveWidth);

// A disc of kMarkerRadius around the nearest pixel to (x, y); nothing when the
// point is not finite or lies outside the frame.
void marker(diagram::PlotCanvas& c, double x, double y, const Box& frame, diagram::Colour fill,
            diagram::Colour outline);

// The nearest whole pixel of a coordinate that has been checked against a frame
// (it lies within the picture, so it fits an int).
int pixelOf(double v);

}  // namespace plot
