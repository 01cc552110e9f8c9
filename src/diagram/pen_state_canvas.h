#pragma once
// The settings every plot canvas keeps between calls: the brush, the pen's
// colour, style, width and position, and the font's colour, set through the
// canvas's setters and put back as a canvas starts by resetPen(). The canvases
// (the desktop's picture, the page's, the SVG writer) differ only in what they
// draw with them.

#include "diagram/plot_canvas.h"

namespace diagram {

class PenStateCanvas : public PlotCanvas {
public:
    void setBrushColor(Colour color) override { brush_ = color; }
    void setPenColor(Colour color) override { pen_ = color; }
    void setPenStyle(PenStyle style) override { penStyle_ = style; }
    void setFontColor(Colour color) override { fontColor_ = color; }
    void setPenWidth(int width) override { penWidth_ = width; }
    void moveTo(int x, int y) override { penX_ = x, penY_ = y; }

protected:
    void resetPen()
    {
        brush_ = colour::white;
        pen_ = colour::black;
        penStyle_ = PenStyle::Solid;
        fontColor_ = colour::black;
        penWidth_ = 1;
        penX_ = penY_ = 0;
    }

    Colour brush_ = colour::white;
    Colour pen_ = colour::black;
    PenStyle penStyle_ = PenStyle::Solid;
    Colour fontColor_ = colour::black;
    int penWidth_ = 1;
    int penX_ = 0;  // where moveTo, lineTo and textOut leave the pen
    int penY_ = 0;
};

}  // namespace diagram
