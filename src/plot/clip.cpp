#include "plot/clip.h"

#include <algorithm>
#include <cmath>

namespace plot {

using diagram::PointF;

std::vector<std::vector<PointF>> clipped(const std::vector<PointF>& points, const Box& box)
{
    const double xmin = box.left, xmax = box.right - 1, ymin = box.top, ymax = box.bottom - 1;
    std::vector<std::vector<PointF>> runs(1);
    const auto finish = [&runs] {
        if (runs.back().size() >= 2)
            runs.emplace_back();
        else
            runs.back().clear();
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PointF p = points[i - 1], q = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y)) {
            finish();
            continue;
        }
        // Liang–Barsky: the part t0 .. t1 of p + t (q - p) inside the box.
        const double dx = q.x - p.x, dy = q.y - p.y;
        double t0 = 0, t1 = 1;
        const double edges[4][2] = {{-dx, p.x - xmin}, {dx, xmax - p.x}, {-dy, p.y - ymin}, {dy, ymax - p.y}};
        bool visible = true;
        for (const auto& [a, b] : edges) {
            if (a == 0) {
                if (b < 0) visible = false;
            } else {
                const double t = b / a;
                if (a < 0)
                    t0 = std::max(t0, t);
                else
                    t1 = std::min(t1, t);
            }
        }
        if (!visible || t0 > t1) {
            finish();
            continue;
        }
        const PointF from{p.x + t0 * dx, p.y + t0 * dy};
        const PointF to{p.x + t1 * dx, p.y + t1 * dy};
        std::vector<PointF>& run = runs.back();
        if (run.empty() || t0 > 0) {
            if (!run.empty()) finish();
            runs.back().push_back(from);
        }
        runs.back().push_back(to);
        if (t1 < 1) finish();
    }
    if (runs.back().size() < 2) runs.pop_back();
    return runs;
}

}  // namespace plot
