#pragma once
// A polyline clipped to a frame before it is stroked, so that a curve that runs
// off its axes (C near Vd, a straight line on to the voltage axis) stops at the
// frame and never reaches a neighbouring plot.
//
// Why a second clipper beside diagram/line_clip.h: the two have different
// contracts. This one cuts a polyline of fractional points, in double
// precision, to the pixel centres of a frame, and hands the visible runs to the
// canvas, which strokes them wide, dashed and smoothed. line_clip finds the
// exact set of whole pixels a one-pixel line from one 32-bit point to another
// has inside a box, pixel for pixel as if the whole line were drawn, which is
// what the Qt and web canvases need so that both draw the same pixels. Neither
// can stand in for the other without changing what is drawn.

#include <vector>

#include "diagram/plot_canvas.h"
#include "plot/box.h"

namespace plot {

// The visible parts of a polyline inside the box (pixel centres from left to
// right - 1, top to bottom - 1), each of at least two points; a point that is not
// finite breaks the line. Each segment p → q is cut by Liang–Barsky: with
// d = q − p, the part p + t d, t0 <= t <= t1, that satisfies every
//     −dx t <= px − xmin,  dx t <= xmax − px,  −dy t <= py − ymin,  dy t <= ymax − py,
// where t0 is the largest entering and t1 the smallest leaving t in 0 .. 1.
std::vector<std::vector<diagram::PointF>> clipped(const std::vector<diagram::PointF>& points, const Box& box);

}  // namespace plot
