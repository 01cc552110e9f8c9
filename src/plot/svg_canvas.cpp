#include "plot/svg_canvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "texts/markup.h"

namespace plot {

namespace {

// Far beyond any picture, and well inside a long long once multiplied by 100.
constexpr double kFarthest = 1e12;

void appendInteger(std::string& out, long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// A coordinate with at most two decimals and no trailing zeros ("12", "-0.5",
// "3.25"): rounded to hundredths as an integer, so no locale and no
// floating-point formatting of the library is involved.
void appendNumber(std::string& out, double value)
{
    if (!std::isfinite(value)) value = 0;
    value = std::clamp(value, -kFarthest, kFarthest);
    long long hundredths = std::llround(value * 100);
    if (hundredths < 0) {
        out += '-';
        hundredths = -hundredths;
    }
    appendInteger(out, hundredths / 100);
    const long long fraction = hundredths % 100;
    if (fraction == 0) return;
    out += '.';
    out += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
}

// "#rrggbb"; the system colours as the classic light scheme has them.
std::string colourText(diagram::Colour color)
{
    if (color == diagram::colour::buttonFace) color = 0xF0F0F0;
    if (diagram::isSystemColour(color)) color = diagram::colour::black;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    for (const int part : {diagram::redOf(color), diagram::greenOf(color), diagram::blueOf(color)}) {
        text += kHex[part >> 4];
        text += kHex[part & 15];
    }
    return text;
}

void attribute(std::string& out, const char* name, double value)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendNumber(out, value);
    out += '"';
}

void attribute(std::string& out, const char* name, const std::string& value)
{
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

// The code points of a UTF-8 text, each as wide as a Latin letter or a
// full-width character of the font.
int estimatedWidth(const std::string& text, int pixelSize)
{
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        width += byte < 0x80 ? 0.55 * pixelSize : (byte >= 0xE0 ? 1.0 : 0.6) * pixelSize;
    }
    return static_cast<int>(std::ceil(width));
}

}  // namespace

SvgCanvas::SvgCanvas(int width, int height, SvgFont font, Measure measure)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      font_(std::move(font)),
      measure_(std::move(measure))
{
}

std::string SvgCanvas::document() const
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
    attribute(out, "width", width_);
    attribute(out, "height", height_);
    out += " viewBox=\"0 0 ";
    appendInteger(out, width_);
    out += ' ';
    appendInteger(out, height_);
    out += "\"";
    attribute(out, "font-family", texts::markupEscaped(font_.family));
    attribute(out, "font-size", font_.pixelSize);
    out += ">\n";
    out += elements_;
    out += "</svg>\n";
    return out;
}

void SvgCanvas::stroke(diagram::Colour color, int width, diagram::PenStyle style)
{
    attribute(elements_, "fill", std::string("none"));
    attribute(elements_, "stroke", colourText(color));
    attribute(elements_, "stroke-width", std::max(width, 1));
    if (style == diagram::PenStyle::Dash) attribute(elements_, "stroke-dasharray", std::string("4 3"));
    if (style == diagram::PenStyle::Dot) attribute(elements_, "stroke-dasharray", std::string("1 2"));
}

void SvgCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom) return;
    // The fill covers the pixels; the one-pixel outline runs through the
    // centres of the outermost ones.
    elements_ += "<rect";
    attribute(elements_, "x", left);
    attribute(elements_, "y", top);
    attribute(elements_, "width", right - left);
    attribute(elements_, "height", bottom - top);
    attribute(elements_, "fill", colourText(brush_));
    elements_ += "/>\n";
    if (right - left < 2 || bottom - top < 2) return;
    elements_ += "<rect";
    attribute(elements_, "x", left + 0.5);
    attribute(elements_, "y", top + 0.5);
    attribute(elements_, "width", right - left - 1);
    attribute(elements_, "height", bottom - top - 1);
    stroke(pen_, 1, diagram::PenStyle::Solid);
    elements_ += "/>\n";
}

void SvgCanvas::lineTo(int x, int y)
{
    const int fromX = penX_, fromY = penY_;
    penX_ = x;
    penY_ = y;
    if (fromX == x && fromY == y) return;
    // Through the pixels' centres; the end pixel is left out as on a picture.
    const double dx = static_cast<double>(x) - fromX, dy = static_cast<double>(y) - fromY;
    const double length = std::max(std::abs(dx), std::abs(dy));
    elements_ += "<line";
    attribute(elements_, "x1", fromX + 0.5);
    attribute(elements_, "y1", fromY + 0.5);
    attribute(elements_, "x2", x - dx / length + 0.5);
    attribute(elements_, "y2", y - dy / length + 0.5);
    stroke(pen_, 1, penStyle_);
    attribute(elements_, "stroke-linecap", std::string("square"));
    elements_ += "/>\n";
}

void SvgCanvas::textOut(int x, int y, const std::string& text)
{
    const int width = textWidth(text);
    penX_ = static_cast<int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(x) + width));
    penY_ = y;
    if (width > 0) {
        elements_ += "<rect";
        attribute(elements_, "x", x);
        attribute(elements_, "y", y);
        attribute(elements_, "width", width);
        attribute(elements_, "height", font_.height);
        attribute(elements_, "fill", colourText(brush_));
        elements_ += "/>\n";
    }
    elements_ += "<text";
    attribute(elements_, "x", x);
    attribute(elements_, "y", static_cast<double>(y) + font_.ascent);
    attribute(elements_, "fill", colourText(fontColor_));
    attribute(elements_, "xml:space", std::string("preserve"));
    elements_ += '>';
    elements_ += texts::markupEscaped(text);
    elements_ += "</text>\n";
}

void SvgCanvas::clear()
{
    elements_.clear();
    resetPen();
}

void SvgCanvas::polyline(const std::vector<diagram::PointF>& points)
{
    if (points.size() < 2) return;
    elements_ += "<polyline points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) elements_ += ' ';
        appendNumber(elements_, points[i].x);
        elements_ += ',';
        appendNumber(elements_, points[i].y);
    }
    elements_ += '"';
    stroke(pen_, penWidth_, penStyle_);
    attribute(elements_, "stroke-linejoin", std::string("round"));
    elements_ += "/>\n";
}

void SvgCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (right - left < 2 || bottom - top < 2) return;
    elements_ += "<ellipse";
    attribute(elements_, "cx", (left + right) / 2);
    attribute(elements_, "cy", (top + bottom) / 2);
    attribute(elements_, "rx", (right - left - 1) / 2);
    attribute(elements_, "ry", (bottom - top - 1) / 2);
    attribute(elements_, "fill", colourText(brush_));
    attribute(elements_, "stroke", colourText(pen_));
    elements_ += "/>\n";
}

void SvgCanvas::markers(const std::vector<diagram::PointF>& centres, int radius)
{
    if (radius <= 0) return;
    // Whole pixels as on a picture: the box from x − radius to x + radius + 1.
    const std::string fill = colourText(brush_), outline = colourText(pen_);
    for (const diagram::PointF& c : centres) {
        elements_ += "<circle";
        attribute(elements_, "cx", std::floor(c.x) + 0.5);
        attribute(elements_, "cy", std::floor(c.y) + 0.5);
        attribute(elements_, "r", radius);
        attribute(elements_, "fill", fill);
        attribute(elements_, "stroke", outline);
        elements_ += "/>\n";
    }
}

int SvgCanvas::textWidth(const std::string& text)
{
    return measure_ ? measure_(text) : estimatedWidth(text, font_.pixelSize);
}

}  // namespace plot
