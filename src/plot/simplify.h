#pragma once
// A polyline reduced to the points that show at the picture's resolution. A
// sweep has many points to a pixel near Vd and few pixels of curvature
// elsewhere; the canvas then strokes only what shows, and a dashed or dotted
// pen keeps its pattern instead of restarting on every tiny segment.

#include <vector>

#include "diagram/plot_canvas.h"

namespace plot {

// The points of a line that keep every left-out point within `tolerance`
// pixels of the line through the kept ones, first and last always kept
// (Douglas–Peucker: keep the point farthest from the chord of a span when it
// lies farther than the tolerance, and split the span there; the distance of e
// from the chord a → b is |(e − a) × (b − a)| / |b − a|, or |e − a| when a = b).
std::vector<diagram::PointF> simplified(const std::vector<diagram::PointF>& points, double tolerance);

}  // namespace plot
