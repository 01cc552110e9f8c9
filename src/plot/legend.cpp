#include "plot/legend.h"

#include <algorithm>

#include "plot/primitives.h"

namespace plot {

void legend(diagram::PlotCanvas& c, const Box& frame, int right, const std::vector<LegendEntry>& entries)
{
    const int h = c.textHeight();
    int widest = 0;
    for (const auto& e : entries) widest = std::max(widest, c.textWidth(e.label));
    const int left = right - 4 - widest - 4 - kLegendSample;
    if (left <= frame.left + 2) return;
    int y = frame.top + 4;
    for (const auto& e : entries) {
        if (y + h >= frame.bottom) return;
        const double mid = y + h / 2;
        c.setPenColor(e.colour);
        if (e.marker) {
            const int cx = left + kLegendSample / 2, cy = static_cast<int>(mid), r = kLegendMarkerRadius;
            c.setPenStyle(diagram::PenStyle::Solid);
            c.setPenWidth(1);
            c.setBrushColor(e.colour);  // a solid dot, as the measured points are drawn
            c.ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
        } else {
            c.setPenStyle(e.style);
            c.setPenWidth(e.width);
            c.polyline({{static_cast<double>(left), mid}, {static_cast<double>(left + kLegendSample), mid}});
        }
        c.setPenWidth(1);
        c.setPenStyle(diagram::PenStyle::Solid);
        text(c, left + kLegendSample + 4, y, e.label);
        y += h + 2;
    }
}

}  // namespace plot
