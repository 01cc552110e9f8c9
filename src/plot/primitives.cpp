#include "plot/primitives.h"

#include <cmath>

#include "plot/clip.h"
#include "plot/simplify.h"

namespace plot {

void text(diagram::PlotCanvas& c, int x, int y, const std::string& s, diagram::Colour colour)
{
    c.setBrushColor(diagram::colour::white);
    c.setFontColor(colour);
    c.textOut(x, y, s);
}

void line(diagram::PlotCanvas& c, int x1, int y1, int x2, int y2, diagram::Colour colour,
          diagram::PenStyle style)
{
    c.setPenColor(colour);
    c.setPenStyle(style);
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
    c.setPenStyle(diagram::PenStyle::Solid);
}

void verticalLine(diagram::PlotCanvas& c, const Box& frame, int x, diagram::Colour colour,
                  diagram::PenStyle style)
{
    line(c, x, frame.top + 1, x, frame.bottom - 1, colour, style);
}

void curve(diagram::PlotCanvas& c, const std::vector<diagram::PointF>& points, const Box& frame,
           diagram::Colour colour, diagram::PenStyle style, int width)
{
    c.setPenColor(colour);
    c.setPenStyle(style);
    c.setPenWidth(width);
    for (const auto& run : clipped(points, frame)) c.polyline(simplified(run, kCurveTolerance));
    c.setPenWidth(1);
    c.setPenStyle(diagram::PenStyle::Solid);
}

void marker(diagram::PlotCanvas& c, double x, double y, const Box& frame, diagram::Colour fill,
            diagram::Colour outline)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !frame.contains(x, y)) return;
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    c.setBrushColor(fill);
    c.setPenColor(outline);
    c.ellipse(cx - kMarkerRadius, cy - kMarkerRadius, cx + kMarkerRadius + 1, cy + kMarkerRadius + 1);
}

int pixelOf(double v)
{
    return static_cast<int>(std::lround(v));
}

}  // namespace plot
