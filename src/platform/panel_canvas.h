#pragma once
// The canvas of the main window over the panel's picture. Coordinates are the
// window's client coordinates; drawing lands in the picture, clipped to the
// panel. Colours, pen style and the pen position persist between handlers.

#include <QFont>

#include "diagram/canvas.h"

class PanelPicture;

class PanelCanvas : public diagram::Canvas {
public:
    // font: the window's font ("ＭＳ Ｐゴシック" with its fallbacks, 12 px).
    PanelCanvas(PanelPicture& picture, const QFont& font);

    void setBrushColor(TColor color) override;
    void setPenColor(TColor color) override;
    void setPenStyle(TPenStyle style) override;
    void setFontColor(TColor color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const std::string& text) override;
    diagram::Point penPos() const override;

    TColor brushColor() const { return brush_; }
    TColor penColor() const { return pen_; }
    TColor fontColor() const { return fontColor_; }

private:
    PanelPicture& picture_;
    QFont font_;
    TColor brush_ = clBtnFace;
    TColor pen_ = clBlack;
    TPenStyle penStyle_ = psSolid;
    TColor fontColor_ = clWindowText;
    diagram::Point pen_pos_{};
};
