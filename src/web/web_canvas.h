#pragma once
// The canvas of the browser edition: the diagram's drawing operations turned
// into fills of whole pixels and texts on the page's panel, clipped to the panel
// in exact integer arithmetic (so coordinates anywhere in the 32-bit range cost
// only what is visible). Colours, pen style and pen position persist between
// handlers, as on the desktop.
//
// What reaches the surface is in panel pixels (0..440 both ways, right and
// bottom exclusive): a one-pixel line becomes runs of pixels in a row or a
// column, never an antialiased stroke.

#include <cstdint>
#include <string>

#include "diagram/canvas.h"

namespace web {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// What the page draws on: rectangles of whole panel pixels and texts.
class PanelSurface {
public:
    virtual ~PanelSurface() = default;
    // Fills the panel pixels left <= x < right, top <= y < bottom (inside the panel).
    virtual void fill(int left, int top, int right, int bottom, diagram::Colour color) = 0;
    // Draws the text with the top-left corner of its box at (x, y) in panel
    // pixels, which may lie far outside; the surface clips glyphs to the panel.
    virtual void drawText(double x, double y, const std::string& text, diagram::Colour color) = 0;
    // The text's advance width and the font's height, in pixels.
    virtual int textWidth(const std::string& text) = 0;
    virtual int fontHeight() = 0;
    // Every panel pixel transparent again, as before anything was drawn.
    virtual void clear() = 0;
};

class WebCanvas : public diagram::Canvas {
public:
    explicit WebCanvas(PanelSurface& surface) : surface_(surface) {}

    void setBrushColor(diagram::Colour color) override { brush_ = color; }
    void setPenColor(diagram::Colour color) override { pen_ = color; }
    // The panel's drawings use solid lines only, as the desktop's panel draws them.
    void setPenStyle(diagram::PenStyle) override {}
    void setFontColor(diagram::Colour color) override { fontColor_ = color; }
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override { penPos_ = {x, y}; }
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const std::string& text) override;
    void clear() override;
    // Where the pen stands: the end of the last line, or past the last text.
    Point penPos() const { return penPos_; }

private:
    // A rectangle in client coordinates, right and bottom exclusive, wide enough
    // for any sum of 32-bit coordinates.
    struct Area {
        std::int64_t left, top, right, bottom;
    };
    // Fills the part of the area inside the panel; false when none is.
    bool fill(Area area, diagram::Colour color);

    PanelSurface& surface_;
    diagram::Colour brush_ = diagram::colour::buttonFace;
    diagram::Colour pen_ = diagram::colour::black;
    diagram::Colour fontColor_ = diagram::colour::windowText;
    Point penPos_{};
};

}  // namespace web
