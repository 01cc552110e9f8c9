#pragma once
// The canvas of the plots: the panel's canvas and what a plot needs beyond it —
// lines of any width and pen style through fractional points, round markers,
// and the size of a text, so that labels can be centred or aligned right.
// Coordinates are the picture's own (origin at its top-left corner, x right,
// y down). The pen style (diagram::PenStyle::Solid, diagram::PenStyle::Dash, diagram::PenStyle::Dot) applies
// to lineTo() and polyline() alike.

#include <string>
#include <vector>

#include "diagram/canvas.h"

namespace diagram {

struct PointF {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

class PlotCanvas : public Canvas {
public:
    // The width in pixels of the lines polyline() draws; lineTo() stays one pixel.
    virtual void setPenWidth(int width) = 0;
    // A line through the points in order, with the pen's colour, style and width,
    // smoothed where the canvas can. The pen position stays where it was.
    virtual void polyline(const std::vector<PointF>& points) = 0;
    // The ellipse inscribed in the box (right and bottom exclusive), filled with
    // the brush and outlined with the pen.
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    // One such ellipse of radius `radius` around each centre (whole pixels:
    // the box from x − radius to x + radius + 1), with the pen and brush as
    // they are. A canvas that hands its drawing on may pass them in one piece.
    virtual void markers(const std::vector<PointF>& centres, int radius)
    {
        for (const PointF& c : centres) {
            const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
            ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
        }
    }
    // The width that textOut() gives the text, and the height of its box.
    virtual int textWidth(const std::string& text) = 0;
    virtual int textHeight() = 0;
};

}  // namespace diagram
