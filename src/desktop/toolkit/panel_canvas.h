#pragma once
// The canvas of the main window over the panel's picture. Coordinates are the
// window's client coordinates; drawing lands in the picture, clipped to the
// panel. Colours and the pen position persist between handlers; every line is
// solid, the only pen style the panel's drawings use.

#include <QFont>
#include <QFontMetrics>
#include <QRgb>
#include <QStaticText>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "diagram/canvas.h"

class PanelPicture;
class QImage;

class PanelCanvas : public diagram::Canvas {
public:
    // font: the window's font ("ＭＳ Ｐゴシック" with its fallbacks, 12 px).
    PanelCanvas(PanelPicture& picture, const QFont& font);

    void setBrushColor(diagram::Colour color) override;
    void setPenColor(diagram::Colour color) override;
    void setPenStyle(diagram::PenStyle style) override;
    void setFontColor(diagram::Colour color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const std::string& text) override;
    void clear() override;

    diagram::Colour brushColor() const { return brush_; }
    diagram::Colour penColor() const { return pen_; }
    diagram::Colour fontColor() const { return fontColor_; }

private:
    // A rectangle in client coordinates, right and bottom exclusive, wide enough
    // for any sum of 32-bit coordinates.
    struct Area {
        std::int64_t left, top, right, bottom;
    };

    // A text as drawn: its advance width and its laid-out glyphs. The program
    // draws the same few captions on every command; measuring and shaping them
    // once makes a text-out mostly the cost of its pixels.
    struct Caption {
        int width;
        QStaticText layout;
    };
    const Caption& caption(const std::string& text);  // after preparedImage(): laid out at its ratio

    // The picture at its current ratio, with the device edges of its pixels known.
    QImage& preparedImage();
    // Fills the part of the area inside the panel with one pixel value, as whole
    // device blocks of the logical pixels; returns that part (empty if none).
    Area fill(QImage& image, Area area, QRgb pixel) const;
    QRgb devicePixel(diagram::Colour color) const;  // premultiplied, system colours resolved
    void markDirty(const Area& area) const;

    PanelPicture& picture_;
    QFont font_;
    QFontMetrics metrics_;
    std::unordered_map<std::string, Caption> captions_;
    // Logical column x of the panel covers device columns
    // [columnEdges_[x], columnEdges_[x + 1]); rows likewise. Rounded edges keep
    // every logical pixel a solid block at any ratio, integer or not.
    std::vector<int> columnEdges_;
    std::vector<int> rowEdges_;
    qreal edgesRatio_ = 0;

    // As the old platform's canvas started.
    static constexpr diagram::Colour kStartBrush = diagram::colour::buttonFace;
    static constexpr diagram::Colour kStartPen = diagram::colour::black;
    static constexpr diagram::Colour kStartFont = diagram::colour::windowText;
    diagram::Colour brush_ = kStartBrush;
    diagram::Colour pen_ = kStartPen;
    diagram::Colour fontColor_ = kStartFont;
    // Where the next lineTo starts: the end of the last line, a moveTo, or the
    // right end of the last text's box.
    int penX_ = 0;
    int penY_ = 0;
};
