#pragma once
// A plot canvas that writes what is drawn on it as an SVG document: the plots
// as vector graphics for slides and worksheets. Every call becomes an element
// (one-pixel lines as <line>, curves as <polyline>, rectangles as <rect>, texts as
// <text> over their filled box, markers as <circle>), in the order drawn, so
// later elements cover earlier ones as on a picture. Numbers are written with
// two decimals from integers, without any locale, so the same drawing gives the
// same text in every build.
//
// The plots measure their labels through the canvas; the view that knows the
// font passes its measure (the desktop's font metrics, the browser's
// measureText), else each character is taken as wide as an estimate from the
// font's size.

#include <functional>
#include <string>
#include <vector>

#include "diagram/pen_state_canvas.h"

namespace plot {

struct SvgFont {
    std::string family = "IPAPGothic, sans-serif";  // as CSS's font-family lists it
    int pixelSize = 12;
    int height = 15;  // the height of a text's box, as textHeight() gives it
    int ascent = 12;  // from the box's top to the baseline
};

class SvgCanvas : public diagram::PenStateCanvas {
public:
    using Measure = std::function<int(const std::string& text)>;

    SvgCanvas(int width, int height, SvgFont font = {}, Measure measure = {});

    // The whole document: the picture's size in pixels, its elements in order.
    std::string document() const;

    void rectangle(int x1, int y1, int x2, int y2) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const std::string& text) override;
    // Nothing drawn, and the settings as at the start.
    void clear() override;

    void polyline(const std::vector<diagram::PointF>& points) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void markers(const std::vector<diagram::PointF>& centres, int radius) override;
    int textWidth(const std::string& text) override;
    int textHeight() override { return font_.height; }

private:
    void stroke(diagram::Colour color, int width, diagram::PenStyle style);

    int width_;
    int height_;
    SvgFont font_;
    Measure measure_;
    std::string elements_;
};

}  // namespace plot
