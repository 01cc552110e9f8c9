#include "plot/simplify.h"

#include <cmath>
#include <utility>

namespace plot {

using diagram::PointF;

std::vector<PointF> simplified(const std::vector<PointF>& points, double tolerance)
{
    if (points.size() < 3) return points;
    std::vector<char> keep(points.size(), 0);
    keep.front() = keep.back() = 1;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const PointF a = points[first], b = points[last];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        double farthest = -1;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double ex = points[i].x - a.x, ey = points[i].y - a.y;
            const double distance = length > 0 ? std::fabs(ex * dy - ey * dx) / length : std::hypot(ex, ey);
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (farthest > tolerance) {
            keep[at] = 1;
            if (at - first > 1) spans.emplace_back(first, at);
            if (last - at > 1) spans.emplace_back(at, last);
        }
    }
    std::vector<PointF> out;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i]) out.push_back(points[i]);
    return out;
}

}  // namespace plot
