#pragma once
// The plot canvas of the browser edition: what the characteristics window's
// plots draw, turned into fills of whole picture pixels, smoothed curves,
// markers and texts on the page's plot surface. The one-pixel lines and the
// rectangles are made here, pixel for pixel as the desktop's plot canvas makes
// them (the same clipping, the same dashes and dots counted from a line's first
// pixel); the page only paints what it is given.

#include <string>
#include <vector>

#include "diagram/pen_state_canvas.h"

namespace web {

// What the page draws the plots on, in picture pixels (right and bottom exclusive).
class PlotSurface {
public:
    virtual ~PlotSurface() = default;
    // Fills the pixels left <= x < right, top <= y < bottom (inside the picture).
    virtual void fill(int left, int top, int right, int bottom, diagram::Colour color) = 0;
    // A smoothed line through the points, a point being the centre of its pixel.
    virtual void polyline(const std::vector<diagram::PointF>& points, diagram::Colour color, int width,
                          diagram::PenStyle style) = 0;
    // The ellipse inscribed in the box, filled with `brush`, outlined with `pen`.
    virtual void ellipse(int left, int top, int right, int bottom, diagram::Colour pen,
                         diagram::Colour brush) = 0;
    // One such ellipse of radius `radius` around each centre (whole pixels).
    virtual void markers(const std::vector<diagram::PointF>& centres, int radius, diagram::Colour pen,
                         diagram::Colour brush)
    {
        for (const diagram::PointF& c : centres) {
            const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
            ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1, pen, brush);
        }
    }
    // The text with the top-left corner of its box at (x, y); its box is filled already.
    virtual void drawText(int x, int y, const std::string& text, diagram::Colour color) = 0;
    virtual int textWidth(const std::string& text) = 0;
    virtual int textHeight() = 0;
    // Every pixel transparent again.
    virtual void clear() = 0;
};

class WebPlotCanvas : public diagram::PenStateCanvas {
public:
    WebPlotCanvas(PlotSurface& surface, int width, int height)
        : surface_(surface), width_(width), height_(height)
    {
    }

    void rectangle(int x1, int y1, int x2, int y2) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const std::string& text) override;
    void clear() override;

    void polyline(const std::vector<diagram::PointF>& points) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    // Handed to the page in one call (thousands of measured points).
    void markers(const std::vector<diagram::PointF>& centres, int radius) override
    {
        if (!centres.empty() && radius > 0) surface_.markers(centres, radius, pen_, brush_);
    }
    int textWidth(const std::string& text) override { return surface_.textWidth(text); }
    int textHeight() override { return surface_.textHeight(); }

private:
    // Fills the part inside the picture; coordinates wide enough for any sum of ints.
    void fill(long long left, long long top, long long right, long long bottom, diagram::Colour color);

    PlotSurface& surface_;
    int width_;
    int height_;
};

}  // namespace web
