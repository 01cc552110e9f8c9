#pragma once
// The drawing surface as the diagrams see it: exactly the operations they use.
// Coordinates are the main window's client coordinates (origin below the menu
// bar, x right, y down). The settings persist between calls.

#include <string>

#include "diagram/colors.h"

namespace diagram {

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setBrushColor(TColor color) = 0;  // fills rectangles and text boxes
    virtual void setPenColor(TColor color) = 0;    // lines and rectangle outlines
    virtual void setPenStyle(TPenStyle style) = 0;
    virtual void setFontColor(TColor color) = 0;

    // Fills with the brush and outlines with the pen; right and bottom exclusive.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void moveTo(int x, int y) = 0;
    // A one-pixel line from the pen position to (x, y), leaving out the end
    // pixel; the pen then stands at (x, y).
    virtual void lineTo(int x, int y) = 0;
    // Fills the text's box (its width, the font's height) with the brush, draws
    // the UTF-8 text with its top-left corner at (x, y), and leaves the pen at
    // (x + width, y).
    virtual void textOut(int x, int y, const std::string& text) = 0;
};

}  // namespace diagram
