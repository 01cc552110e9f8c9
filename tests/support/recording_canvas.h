#pragma once
// A canvas that records every call in order (operation, colour, coordinates,
// text), so that tests compare whole drawing sequences with tables of expected
// calls. Events from outside the canvas (such as the pixel step of a Schottky
// diagram) can be put into the same record with mark(), and replay() draws a
// sequence of calls on a real canvas.

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "diagram/plot_canvas.h"

namespace diagram::testing {

enum class Op {
    BrushColor,
    PenColor,
    PenStyle,
    FontColor,
    Rectangle,
    MoveTo,
    LineTo,
    TextOut,
    Clear,  // back to the start
    Mark,
    PenWidth,  // of a plot canvas
    Polyline,
    Ellipse,
};

struct Call {
    Op op = Op::Mark;
    diagram::Colour color = 0;
    diagram::PenStyle style = diagram::PenStyle::Solid;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::string text;            // the drawn text, or the name of a mark
    int width = 0;               // a pen width
    std::vector<PointF> points;  // of a polyline
    friend bool operator==(const Call&, const Call&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Call& c)
{
    const auto colour = [&] { os << "0x" << std::hex << c.color << std::dec; };
    switch (c.op) {
        case Op::BrushColor:
            os << "brush ";
            colour();
            break;
        case Op::PenColor:
            os << "pen ";
            colour();
            break;
        case Op::FontColor:
            os << "font ";
            colour();
            break;
        case Op::PenStyle:
            os << "style " << static_cast<int>(c.style);
            break;
        case Op::Rectangle:
            os << "rect " << c.x1 << ',' << c.y1 << ',' << c.x2 << ',' << c.y2;
            break;
        case Op::MoveTo:
            os << "move " << c.x1 << ',' << c.y1;
            break;
        case Op::LineTo:
            os << "line " << c.x1 << ',' << c.y1;
            break;
        case Op::TextOut:
            os << "text " << c.x1 << ',' << c.y1 << " \"" << c.text << '"';
            break;
        case Op::Clear:
            os << "clear";
            break;
        case Op::Mark:
            os << "mark " << c.text;
            break;
        case Op::PenWidth:
            os << "width " << c.width;
            break;
        case Op::Polyline:
            os << "polyline of " << c.points.size() << " points";
            if (!c.points.empty()) os << " from " << c.points.front().x << ',' << c.points.front().y;
            break;
        case Op::Ellipse:
            os << "ellipse " << c.x1 << ',' << c.y1 << ',' << c.x2 << ',' << c.y2;
            break;
    }
    return os;
}

// GoogleTest prints calls with this in its failure messages.
inline void PrintTo(const Call& c, std::ostream* os)
{
    *os << c;
}

// Builders of expected calls, named like the canvas operations.
namespace rec {
inline Call call(Op op)
{
    Call c;
    c.op = op;
    return c;
}
inline Call colour(Op op, diagram::Colour colour)
{
    Call c = call(op);
    c.color = colour;
    return c;
}
inline Call at(Op op, int x, int y)
{
    Call c = call(op);
    c.x1 = x;
    c.y1 = y;
    return c;
}
inline Call brush(diagram::Colour c)
{
    return colour(Op::BrushColor, c);
}
inline Call pen(diagram::Colour c)
{
    return colour(Op::PenColor, c);
}
inline Call font(diagram::Colour c)
{
    return colour(Op::FontColor, c);
}
inline Call style(diagram::PenStyle s)
{
    Call c = call(Op::PenStyle);
    c.style = s;
    return c;
}
inline Call rect(int x1, int y1, int x2, int y2)
{
    Call c = at(Op::Rectangle, x1, y1);
    c.x2 = x2;
    c.y2 = y2;
    return c;
}
inline Call move(int x, int y)
{
    return at(Op::MoveTo, x, y);
}
inline Call line(int x, int y)
{
    return at(Op::LineTo, x, y);
}
inline Call text(int x, int y, std::string t)
{
    Call c = at(Op::TextOut, x, y);
    c.text = std::move(t);
    return c;
}
inline Call clear()
{
    return call(Op::Clear);
}
inline Call mark(std::string what)
{
    Call c = call(Op::Mark);
    c.text = std::move(what);
    return c;
}
}  // namespace rec

// Also a plot canvas; its texts are one line of 12 pixels.
class RecordingCanvas : public PlotCanvas {
public:
    std::vector<Call> calls;
    // Where each drawn text lived when textOut received it, in the order drawn.
    std::vector<const std::string*> textSources;

    void mark(std::string what) { calls.push_back(rec::mark(std::move(what))); }

    void setBrushColor(diagram::Colour color) override { calls.push_back(rec::brush(color)); }
    void setPenColor(diagram::Colour color) override { calls.push_back(rec::pen(color)); }
    void setPenStyle(diagram::PenStyle style) override { calls.push_back(rec::style(style)); }
    void setFontColor(diagram::Colour color) override { calls.push_back(rec::font(color)); }
    void rectangle(int x1, int y1, int x2, int y2) override { calls.push_back(rec::rect(x1, y1, x2, y2)); }
    void moveTo(int x, int y) override { calls.push_back(rec::move(x, y)); }
    void lineTo(int x, int y) override { calls.push_back(rec::line(x, y)); }
    void textOut(int x, int y, const std::string& text) override
    {
        calls.push_back(rec::text(x, y, text));
        textSources.push_back(&text);
    }
    void setPenWidth(int width) override
    {
        Call c = rec::call(Op::PenWidth);
        c.width = width;
        calls.push_back(c);
    }
    void polyline(const std::vector<PointF>& points) override
    {
        Call c = rec::call(Op::Polyline);
        c.points = points;
        calls.push_back(c);
    }
    void ellipse(int x1, int y1, int x2, int y2) override
    {
        Call c = rec::rect(x1, y1, x2, y2);
        c.op = Op::Ellipse;
        calls.push_back(c);
    }
    int textWidth(const std::string& text) override { return kCharWidth * codePoints(text); }
    int textHeight() override { return kCharWidth; }
    void clear() override { calls.push_back(rec::clear()); }

private:
    // A stand-in text width: every character (full-width ones included) 12 pixels.
    static constexpr int kCharWidth = 12;
    static int codePoints(const std::string& s)
    {
        int n = 0;
        for (const unsigned char ch : s) n += (ch & 0xC0) != 0x80 ? 1 : 0;
        return n;
    }
};

// Plays calls on another canvas, marks left out: an expected sequence drawn for
// real, to compare with what the program drew.
inline void replay(const std::vector<Call>& calls, Canvas& canvas)
{
    for (const Call& c : calls) {
        switch (c.op) {
            case Op::BrushColor:
                canvas.setBrushColor(c.color);
                break;
            case Op::PenColor:
                canvas.setPenColor(c.color);
                break;
            case Op::PenStyle:
                canvas.setPenStyle(c.style);
                break;
            case Op::FontColor:
                canvas.setFontColor(c.color);
                break;
            case Op::Rectangle:
                canvas.rectangle(c.x1, c.y1, c.x2, c.y2);
                break;
            case Op::MoveTo:
                canvas.moveTo(c.x1, c.y1);
                break;
            case Op::LineTo:
                canvas.lineTo(c.x1, c.y1);
                break;
            case Op::TextOut:
                canvas.textOut(c.x1, c.y1, c.text);
                break;
            case Op::Clear:
                canvas.clear();
                break;
            case Op::Mark:
                break;
            case Op::PenWidth:
            case Op::Polyline:
            case Op::Ellipse:
                // Only a plot canvas draws these.
                if (auto* plot = dynamic_cast<PlotCanvas*>(&canvas)) {
                    if (c.op == Op::PenWidth) plot->setPenWidth(c.width);
                    if (c.op == Op::Polyline) plot->polyline(c.points);
                    if (c.op == Op::Ellipse) plot->ellipse(c.x1, c.y1, c.x2, c.y2);
                }
                break;
        }
    }
}

}  // namespace diagram::testing
