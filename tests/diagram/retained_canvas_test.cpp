// The retained canvas: what it keeps of the panel and how it draws it again in
// another language. (The GUI tests compare the redrawn pixels with a window
// that drew in that language from the start.)

#include "diagram/retained_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "diagram/drawings.h"
#include "numbers/failure.h"
#include "support/recording_canvas.h"

namespace diagram {
namespace {

using testing::Call;
using testing::Op;
using testing::RecordingCanvas;
namespace rec = testing::rec;

// A language whose every text is its identifier's name.
struct NameCatalogue : texts::Catalogue {
    std::string_view text(texts::TextId id) const override { return texts::nameOf(id); }
} const kNames;

physics::JunctionState pixels(double width, double bending)
{
    physics::JunctionState s;
    s.d0Px = s.dPx = width;
    s.Eb0Px = s.EbPx = bending;
    return s;
}

// What the calls leave to be seen on the panel, in order, each with the
// settings it uses: the setting calls themselves (and their order) make no
// picture, a rectangle over the whole panel hides all before it, and a text
// drawn again at the same place hides the first.
struct Drawn {
    Op op;
    int x1, y1, x2, y2;
    std::string text;
    diagram::Colour fill, line;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};
std::ostream& operator<<(std::ostream& os, const Drawn& d)
{
    return os << static_cast<int>(d.op) << ' ' << d.x1 << ',' << d.y1 << ',' << d.x2 << ',' << d.y2 << " \""
              << d.text << "\" " << d.fill << ' ' << d.line;
}

std::vector<Drawn> drawn(const std::vector<Call>& calls)
{
    std::vector<Drawn> out;
    diagram::Colour brush = diagram::colour::buttonFace, pen = diagram::colour::black,
                    font = diagram::colour::windowText;
    struct {
        int x = 0;
        int y = 0;
    } at;
    for (const Call& c : calls) {
        switch (c.op) {
            case Op::BrushColor:
                brush = c.color;
                break;
            case Op::PenColor:
                pen = c.color;
                break;
            case Op::FontColor:
                font = c.color;
                break;
            case Op::Rectangle:
                if (c.x1 <= kPanelLeft && c.y1 <= kPanelTop && c.x2 >= kPanelRight && c.y2 >= kPanelBottom)
                    out.clear();
                out.push_back({c.op, c.x1, c.y1, c.x2, c.y2, {}, brush, pen});
                break;
            case Op::MoveTo:
                at.x = c.x1;
                at.y = c.y1;
                break;
            case Op::LineTo:
                out.push_back({c.op, at.x, at.y, c.x1, c.y1, {}, 0, pen});
                at.x = c.x1;
                at.y = c.y1;
                break;
            case Op::TextOut:
                std::erase_if(out, [&](const Drawn& d) {
                    return d.op == Op::TextOut && d.x1 == c.x1 && d.y1 == c.y1 && d.text == c.text;
                });
                out.push_back({c.op, c.x1, c.y1, 0, 0, c.text, brush, font});
                at.x = at.y = -1;  // where a text ends depends on its font
                break;
            case Op::Clear:
                out.clear();
                brush = diagram::colour::buttonFace, pen = diagram::colour::black,
                font = diagram::colour::windowText;
                at.x = at.y = 0;
                break;
            case Op::PenStyle:
            case Op::Mark:
            case Op::PenWidth:  // the plot canvas's, which the panel does not use
            case Op::Polyline:
            case Op::Ellipse:
                break;
        }
    }
    return out;
}

using Drawing = std::function<void(Canvas&, CaptionSlots&)>;

// The drawing in Japanese on a retained canvas, then redrawn in the names'
// language, against the same drawing in that language from the start.
void expectRedrawnAsIfDrawnInTheNewLanguage(const Drawing& draw)
{
    RecordingCanvas first;
    RetainedCanvas retained(first);
    CaptionSlots slots;
    try {
        draw(retained, slots);
    } catch (const numbers::Failure&) {  // what was drawn before the failure stays
    }
    slots.texts = &kNames;
    retained.redraw(slots);  // on `first`, after what it drew before
    ASSERT_FALSE(first.calls.empty());

    RecordingCanvas fresh;
    CaptionSlots freshSlots;
    freshSlots.texts = &kNames;
    try {
        draw(fresh, freshSlots);
    } catch (const numbers::Failure&) {
    }
    const auto redraw = std::find(first.calls.begin(), first.calls.end(), rec::clear());
    ASSERT_NE(redraw, first.calls.end());
    EXPECT_EQ(drawn({redraw, first.calls.end()}), drawn(fresh.calls));
}

TEST(RetainedCanvas, RedrawsThePictureWithItsCaptionsInTheNewLanguage)
{
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<const char*, Drawing>> cases = {
        {"pn applied and legend",
         [](Canvas& c, CaptionSlots& s) {
             drawPnApplied(c, s, Bias::Reverse, pixels(40, 30));
             drawLegend(c, s);
         }},
        {"n-type applied, then the labels of the other bias",
         [](Canvas& c, CaptionSlots& s) {
             drawSchottkyApplied(c, s, Device::SchottkyN, Bias::Forward, Relation::MetalBelow, pixels(40, 30),
                                 [] {});
             c.setFontColor(diagram::colour::black);
             drawPolarityLabels(c, s, Device::SchottkyN, Bias::Reverse);
         }},
        {"a legend before anything blanked the panel",
         [](Canvas& c, CaptionSlots& s) {
             drawLegend(c, s);
             drawLegend(c, s);
         }},
        {"a second diagram over the first",
         [](Canvas& c, CaptionSlots& s) {
             drawPnSchematic(c, s, Bias::Forward);
             drawSchottkySchematic(c, s, Device::SchottkyP, Bias::Reverse, Relation::MetalAbove);
         }},
        {"a line from where a text drawn before the panel was blanked ended",
         [](Canvas& c, CaptionSlots& s) {
             drawLegend(c, s);
             blankPanel(c);
             c.lineTo(500, 500);
         }},
        {"a diagram that a not-a-number width ends",
         [nan](Canvas& c, CaptionSlots& s) { drawPnEquilibrium(c, s, Bias::Forward, pixels(nan, 30)); }},
    };
    for (const auto& [name, draw] : cases) {
        SCOPED_TRACE(name);
        expectRedrawnAsIfDrawnInTheNewLanguage(draw);
    }
}

TEST(RetainedCanvas, NothingDrawnNothingRedrawn)
{
    RecordingCanvas target;
    RetainedCanvas retained(target);
    CaptionSlots slots;
    retained.redraw(slots);
    EXPECT_TRUE(target.calls.empty());
}

// The bias buttons draw their labels over the diagram again and again: what
// is kept stops growing, and the redrawn labels are the last ones drawn.
TEST(RetainedCanvas, KeepsNoMoreThanAFewThousandCallsForLabelsDrawnAgainAndAgain)
{
    RecordingCanvas target;
    RetainedCanvas retained(target);
    CaptionSlots slots;
    drawPnSchematic(retained, slots, Bias::Forward);
    drawLegend(retained, slots);
    std::size_t most = 0;
    for (int i = 0; i < 5000; ++i) {
        for (const Bias bias : {Bias::Reverse, Bias::Forward}) {
            retained.setFontColor(diagram::colour::black);
            drawPolarityLabels(retained, slots, Device::Pn, bias);
            most = std::max(most, retained.keptCalls());
        }
    }
    EXPECT_LT(most, 5000u);
    target.calls.clear();
    retained.redraw(slots);
    const auto lastAt = [&](int x) {
        const auto last = std::find_if(target.calls.rbegin(), target.calls.rend(), [x](const Call& c) {
            return c.op == Op::TextOut && c.x1 == x && c.y1 == 300;
        });
        return last == target.calls.rend() ? std::string() : last->text;
    };
    EXPECT_EQ(lastAt(320), "（－）");  // forward bias: n side negative
    EXPECT_EQ(lastAt(710), "（＋）");
    EXPECT_EQ(std::count(target.calls.begin(), target.calls.end(), rec::text(340, 350, "Ｅｃ")), 1);
}

// When what is kept is made smaller, a text drawn again at the same place hides
// the first, unless a line starts where the first one left the pen.
TEST(RetainedCanvas, DropsACoveredTextOnlyWhenNoLineStartsAtItsEnd)
{
    for (const bool moveFirst : {true, false}) {
        RecordingCanvas target;
        RetainedCanvas retained(target);
        retained.textOut(320, 200, "A");
        if (moveFirst) retained.moveTo(400, 400);
        retained.lineTo(500, 500);
        retained.textOut(320, 200, "A");
        for (int i = 0; i < 5000; ++i) retained.textOut(320, 400, "B");  // enough to make it compact
        target.calls.clear();
        CaptionSlots slots;
        retained.redraw(slots);
        const auto texts = std::count(target.calls.begin(), target.calls.end(), rec::text(320, 200, "A"));
        EXPECT_EQ(texts, moveFirst ? 1 : 2) << moveFirst;
        EXPECT_LT(std::count(target.calls.begin(), target.calls.end(), rec::text(320, 400, "B")), 5000);
    }
}

}  // namespace
}  // namespace diagram
