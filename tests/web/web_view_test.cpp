// The browser edition's view without a browser: the canvas geometry that the
// page's painter receives (whole pixels, clipped to the panel) and the session's
// queue of requests and state as JSON.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "diagram/line_clip.h"
#include "web/web_canvas.h"
#include "web/web_session.h"

namespace web {
namespace {

struct Fill {
    int left, top, right, bottom;
    diagram::Colour color;
    friend bool operator==(const Fill&, const Fill&) = default;
};

struct Text {
    double x, y;
    std::string text;
    diagram::Colour color;
    friend bool operator==(const Text&, const Text&) = default;
};

class RecordingSurface : public PanelSurface {
public:
    std::vector<Fill> fills;
    std::vector<Text> texts;
    void fill(int left, int top, int right, int bottom, diagram::Colour color) override
    {
        fills.push_back({left, top, right, bottom, color});
    }
    void drawText(double x, double y, const std::string& text, diagram::Colour color) override
    {
        texts.push_back({x, y, text, color});
    }
    int textWidth(const std::string& text) override { return 6 * static_cast<int>(text.size()); }
    int fontHeight() override { return 12; }
    int clears = 0;
    void clear() override
    {
        ++clears;
        fills.clear();
        texts.clear();
    }
};

using Pixel = std::pair<std::int64_t, std::int64_t>;  // client coordinates

// A line comes to the surface as runs of whole pixels in a row or a column:
// together exactly the pixels the exact clipped line has inside the panel, each
// once, in the pen's colour. Lines from random points of the whole 32-bit range
// and from near the panel.
TEST(WebCanvas, ALineIsTheRunsOfExactlyItsVisiblePixels)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> anywhere(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<std::int32_t> near(200, 850);
    for (int i = 0; i < 3000; ++i) {
        const bool far = i % 3 == 0;
        const std::int32_t x0 = far ? anywhere(random) : near(random);
        const std::int32_t y0 = far ? anywhere(random) : near(random) - 100;
        const std::int32_t x1 = i % 2 ? anywhere(random) : near(random);
        const std::int32_t y1 = i % 2 ? anywhere(random) : near(random) - 100;

        RecordingSurface surface;
        WebCanvas canvas(surface);
        canvas.setPenColor(diagram::colour::blue);
        canvas.moveTo(x0, y0);
        canvas.lineTo(x1, y1);
        EXPECT_EQ(canvas.penPos(), (Point{x1, y1}));

        std::set<Pixel> expected;
        for (lineclip::LineWalk walk = lineclip::clipLine(x0, y0, x1, y1, {304, 96, 441, 441});
             walk.count > 0; walk.advance())
            expected.insert({walk.x, walk.y});

        std::set<Pixel> drawn;
        for (const Fill& f : surface.fills) {
            ASSERT_EQ(f.color, diagram::colour::blue);
            ASSERT_TRUE(f.right - f.left == 1 || f.bottom - f.top == 1) << "a run is one row or one column";
            ASSERT_TRUE(f.left >= 0 && f.top >= 0 && f.right <= 441 && f.bottom <= 441);
            for (int y = f.top; y < f.bottom; ++y)
                for (int x = f.left; x < f.right; ++x)
                    ASSERT_TRUE(drawn.insert({x + 304, y + 96}).second) << "a pixel filled twice";
        }
        ASSERT_EQ(drawn, expected) << x0 << "," << y0 << " to " << x1 << "," << y1;
    }
}

TEST(WebCanvas, AHorizontalLineIsOneRunWithoutItsEndPixel)
{
    RecordingSurface surface;
    WebCanvas canvas(surface);
    canvas.moveTo(350, 350);
    canvas.lineTo(450, 350);
    canvas.lineTo(450, 300);
    EXPECT_EQ(surface.fills, (std::vector<Fill>{{46, 254, 146, 255, diagram::colour::black},
                                                {146, 205, 147, 255, diagram::colour::black}}));
}

TEST(WebCanvas, RectanglesAreFilledWithTheBrushAndOutlinedWithThePenInsideThePanel)
{
    RecordingSurface surface;
    WebCanvas canvas(surface);
    canvas.setBrushColor(diagram::colour::white);
    canvas.setPenColor(diagram::colour::red);
    canvas.rectangle(745, 537, 304, 96);  // the whole panel, corners swapped
    EXPECT_EQ(surface.fills, (std::vector<Fill>{{0, 0, 441, 441, diagram::colour::white},
                                                {0, 0, 441, 1, diagram::colour::red},
                                                {0, 440, 441, 441, diagram::colour::red},
                                                {0, 0, 1, 441, diagram::colour::red},
                                                {440, 0, 441, 441, diagram::colour::red}}));

    surface.fills.clear();
    canvas.rectangle(INT32_MIN, 500, INT32_MAX, 600);  // only its top edge and fill show
    EXPECT_EQ(surface.fills, (std::vector<Fill>{{0, 404, 441, 441, diagram::colour::white},
                                                {0, 404, 441, 405, diagram::colour::red}}));

    surface.fills.clear();
    canvas.rectangle(400, 200, 400, 300);  // empty
    canvas.rectangle(0, 0, 100, 100);      // outside
    EXPECT_TRUE(surface.fills.empty());
}

TEST(WebCanvas, TextFillsItsBoxWithTheBrushAndMovesThePenPastIt)
{
    RecordingSurface surface;
    WebCanvas canvas(surface);
    canvas.setBrushColor(diagram::colour::white);
    canvas.setFontColor(diagram::colour::red);
    canvas.textOut(320, 110, "abc");
    EXPECT_EQ(surface.fills, (std::vector<Fill>{{16, 14, 34, 26, diagram::colour::white}}));
    EXPECT_EQ(surface.texts, (std::vector<Text>{{16, 14, "abc", diagram::colour::red}}));
    EXPECT_EQ(canvas.penPos(), (Point{338, 110}));

    // A box wholly outside draws nothing; the pen still moves, wrapping at 2^32
    // as the old platform's did.
    surface.fills.clear();
    surface.texts.clear();
    canvas.textOut(INT32_MAX - 5, 300, "abc");
    EXPECT_TRUE(surface.fills.empty());
    EXPECT_TRUE(surface.texts.empty());
    EXPECT_EQ(canvas.penPos(), (Point{INT32_MIN + 12, 300}));

    // Partly inside: the visible part of the box, the text at its true place.
    canvas.textOut(740, 530, "abc");
    EXPECT_EQ(surface.fills, (std::vector<Fill>{{436, 434, 441, 441, diagram::colour::white}}));
    EXPECT_EQ(surface.texts, (std::vector<Text>{{436, 434, "abc", diagram::colour::red}}));
}

// --- Session ----------------------------------------------------------------------

struct SessionFixture {
    RecordingSurface surface;
    WebCanvas canvas{surface};
    Session session{canvas, "."};
};

// The window model clears the canvas to draw the panel anew in another language.
TEST(WebCanvas, ClearEmptiesThePanelAndPutsBackTheStartingColoursAndPen)
{
    RecordingSurface surface;
    WebCanvas canvas(surface);
    canvas.setBrushColor(diagram::colour::white);
    canvas.setPenColor(diagram::colour::red);
    canvas.moveTo(400, 400);
    canvas.clear();
    EXPECT_EQ(surface.clears, 1);
    EXPECT_EQ(canvas.penPos(), (Point{0, 0}));
    canvas.rectangle(310, 100, 320, 110);
    ASSERT_EQ(surface.fills.size(), 5u);
    EXPECT_EQ(surface.fills[0].color, diagram::colour::buttonFace);
    EXPECT_EQ(surface.fills[1].color, diagram::colour::black);
}

TEST(WebSession, DomainErrorsWaitInOrderThenTheFailureThatEndedTheHandler)
{
    SessionFixture f;
    ASSERT_TRUE(f.session.handle("start"));
    ASSERT_TRUE(f.session.handle("choosePn"));
    ASSERT_TRUE(f.session.setBoxText(5, "1"));  // a forward voltage above the diffusion potential
    ASSERT_TRUE(f.session.handle("applyVoltage"));
    const std::string domain = R"({"kind":"domainError","title":"depletion","text":"pow: DOMAIN error"})";
    EXPECT_EQ(f.session.takeRequestsJson(),
              "[" + domain + "," + domain + "," + domain +
                  R"(,{"kind":"failureReport","title":"Depletion","text":"不正な浮動小数点数演算命令."}])");
    EXPECT_EQ(f.session.takeRequestsJson(), "[]");

    // In another language both boxes take the application's title.
    ASSERT_TRUE(f.session.setLanguage("en", R"({"MenuKinds":"Device"})"));
    ASSERT_TRUE(f.session.handle("applyVoltage"));
    const std::string requests = f.session.takeRequestsJson();
    EXPECT_EQ(requests.rfind(R"([{"kind":"domainError","title":"Depletion","text":"pow: DOMAIN error"},)", 0),
              0u)
        << requests;
    EXPECT_EQ(requests.find(R"("title":"depletion")"), std::string::npos) << requests;
}

TEST(WebSession, ABadBoxTextIsQuotedWholeInTheReport)
{
    SessionFixture f;
    f.session.handle("chooseSchottkyP");
    f.session.setBoxText(1, "1,5\"\\\n");
    f.session.handle("showEquilibrium");
    EXPECT_EQ(
        f.session.takeRequestsJson(),
        R"([{"kind":"failureReport","title":"Depletion","text":"'1,5\"\\\u000a' は浮動小数点数ではありません."}])");
    EXPECT_EQ(f.session.model().boxText(main_window::Box::Area), "0.1") << "the other boxes stay";
}

TEST(WebSession, EventsByNameAndTheStateTheyLeave)
{
    SessionFixture f;
    EXPECT_FALSE(f.session.handle("applyVoltageClick"));
    EXPECT_FALSE(f.session.handle("checkForward"));
    EXPECT_FALSE(f.session.handle("check"));
    EXPECT_FALSE(f.session.setBoxText(10, "x"));
    EXPECT_FALSE(f.session.setBoxText(-1, "x"));

    f.session.handle("start");
    f.session.handle("chooseSchottkyN");
    f.session.handle("checkMetalBelow");
    f.session.handle("checkReverseBias");
    f.session.setBoxText(9, "typed");
    EXPECT_EQ(f.session.stateJson(),
              R"({"boxes":["0.1","11.8","0.6","1E16","0","0","0","0","0","typed"],)"
              R"("checked":{"schottkyMenu":true,"pn":false,"schottkyP":false,"schottkyN":true},)"
              R"("radioButtons":{"forwardBias":{"checked":false,"enabled":true},)"
              R"("reverseBias":{"checked":true,"enabled":true},)"
              R"("metalAbove":{"checked":false,"enabled":true},)"
              R"("metalBelow":{"checked":true,"enabled":true}}})");

    f.session.handle("showHelp");
    f.session.handle("showVersion");
    f.session.handle("showCharacteristics");
    EXPECT_EQ(f.session.takeRequestsJson(),
              R"([{"kind":"helpWindow"},{"kind":"versionWindow"},{"kind":"characteristicsWindow"}])");
}

// The page hands the session a language's table; the messages, the help and
// the panel's captions then come in it, and a table it cannot read changes nothing.
TEST(WebSession, TheLanguageComesFromItsTableAndABadTableKeepsTheOneInUse)
{
    SessionFixture f;
    f.session.handle("start");
    f.session.handle("choosePn");
    f.session.handle("showEquilibrium");  // the legend is drawn in Japanese
    const std::string table = R"({"MenuKinds":"Device","ConversionError":"'%1' is not a number",)"
                              R"("LegendRed":"Red: the schematic","HelpHeading":"How to use"})";

    for (const char* unreadable : {"", "{", R"({"NoSuchText":"x"})", R"({"MenuKinds":1})"}) {
        EXPECT_FALSE(f.session.setLanguage("en", unreadable)) << unreadable;
        EXPECT_EQ(f.session.text("MenuKinds"), "種類選択") << unreadable;
    }

    f.surface.texts.clear();
    ASSERT_TRUE(f.session.setLanguage("en", table));
    EXPECT_EQ(f.session.text("MenuKinds"), "Device");
    EXPECT_EQ(f.session.text("MenuHelp"), "ヘルプ") << "a text the table lacks stays Japanese";
    EXPECT_EQ(f.session.text("NoSuchText"), "");
    EXPECT_EQ(f.session.helpText().substr(0, 10), "How to use");
    std::set<std::string> drawn;
    for (const Text& t : f.surface.texts) drawn.insert(t.text);
    EXPECT_TRUE(drawn.count("Red: the schematic")) << "the panel is drawn again in the language";

    f.session.setBoxText(0, "x");
    f.session.handle("showEquilibrium");
    EXPECT_EQ(f.session.takeRequestsJson(),
              R"([{"kind":"failureReport","title":"Depletion","text":"'x' is not a number."}])");

    ASSERT_TRUE(f.session.setLanguage("en", "not read again: the table is kept"));
    EXPECT_EQ(f.session.text("MenuKinds"), "Device");
    ASSERT_TRUE(f.session.setLanguage("ja", ""));
    EXPECT_EQ(f.session.text("MenuKinds"), "種類選択");
    EXPECT_EQ(f.session.helpText().rfind("☆このアプリケーションの使い方☆", 0), 0u);
}

TEST(WebSession, JsonStringsEscapeQuotesBackslashesAndControlCharacters)
{
    EXPECT_EQ(jsonString(""), R"("")");
    EXPECT_EQ(jsonString("a\"b\\c"), R"("a\"b\\c")");
    EXPECT_EQ(jsonString(std::string("\0\x1f\x7f", 3)), "\"\\u0000\\u001f\x7f\"");
    EXPECT_EQ(jsonString("φm>φs"), "\"φm>φs\"");
}

// --- Set-ups --------------------------------------------------------------------------

// What the page mirrors of both windows, without the count of the plots' changes.
std::string shownState(Session& session)
{
    std::string chart = session.characteristics().stateJson();
    const std::size_t at = chart.find("\"revision\":");
    if (at != std::string::npos) chart.erase(at, chart.find(',', at) + 1 - at);
    return session.stateJson() + chart;
}

TEST(SessionSetUp, ALinkOpensBothWindowsAsTheyWereAndABadOneIsOneMessageThatChangesNothing)
{
    SessionFixture original;
    for (const char* event : {"start", "chooseSchottkyP", "checkMetalBelow", "checkReverseBias"})
        ASSERT_TRUE(original.session.handle(event));
    ASSERT_TRUE(original.session.setBoxText(5, "2"));
    ASSERT_TRUE(original.session.handle("applyVoltage"));
    ASSERT_TRUE(original.session.handle("showCharacteristics"));
    ASSERT_TRUE(original.session.characteristics().handle("LogCheck", "true"));
    ASSERT_TRUE(original.session.characteristics().handle("VoltageBox", "-1"));
    original.session.takeRequestsJson();

    for (const bool fragment : {true, false}) {
        SessionFixture copy;
        copy.session.handle("start");
        const std::string setUp = fragment ? original.session.setUpFragment() : original.session.setUpText();
        EXPECT_TRUE(copy.session.applySetUp(setUp, fragment));
        EXPECT_EQ(shownState(copy.session), shownState(original.session));
        EXPECT_EQ(copy.session.takeRequestsJson(), R"([{"kind":"characteristicsWindow"}])");
        EXPECT_EQ(copy.session.setUpText(), original.session.setUpText());
        EXPECT_EQ(copy.surface.fills, original.surface.fills);
    }

    SessionFixture untouched;
    untouched.session.handle("start");
    untouched.session.takeRequestsJson();
    const std::string before = shownState(untouched.session);
    EXPECT_FALSE(untouched.session.applySetUp("#device=pn&bias=sideways", true));
    EXPECT_FALSE(untouched.session.applySetUp("device=npn\n", false, "lesson.depletion"));
    EXPECT_EQ(
        untouched.session.takeRequestsJson(),
        R"([{"kind":"failureReport","title":"Depletion","text":"設定「bias」の値「sideways」は使えません"},)"
        R"({"kind":"failureReport","title":"Depletion","text":"lesson.depletion: 設定「device」の値「npn」は使えません"}])");
    EXPECT_EQ(shownState(untouched.session), before);
}

}  // namespace
}  // namespace web
