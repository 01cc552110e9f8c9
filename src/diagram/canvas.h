#pragma once
// The drawing surface as the diagrams see it: exactly the operations they use.
// Coordinates are the main window's client coordinates (origin below the menu
// bar, x right, y down). The settings persist between calls.

#include <string>

#include "diagram/colors.h"
#include "texts/catalogue.h"

namespace diagram {

// The roles in which the diagrams draw captions of the catalogue; each has its
// slot in CaptionSlots (diagram/captions.h).
enum class CaptionSlot {
    PnMinus,
    PnPlus,
    SchottkyLeft,
    SchottkyRight,
    Ec,
    Ev,
    Ef,
    LegendRed,
    LegendBlack,
    LegendBlue
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setBrushColor(diagram::Colour color) = 0;  // fills rectangles and text boxes
    virtual void setPenColor(diagram::Colour color) = 0;    // lines and rectangle outlines
    virtual void setPenStyle(diagram::PenStyle style) = 0;
    virtual void setFontColor(diagram::Colour color) = 0;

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
    // A caption of the catalogue, `text` being the identifier's text in the
    // slot's role: drawn exactly as textOut draws it. A canvas that keeps what
    // was drawn, to draw it again in another language, takes note of which
    // caption it was; any other canvas just draws the text.
    virtual void captionOut(int x, int y, const std::string& text, CaptionSlot /*slot*/, texts::TextId /*id*/)
    {
        textOut(x, y, text);
    }

    // The panel as it was before anything was drawn on it (nothing drawn: what
    // lies behind shows through), with the colours and the pen position it
    // had then. The window model draws the panel anew from here in another
    // language.
    virtual void clear() = 0;
};

}  // namespace diagram
