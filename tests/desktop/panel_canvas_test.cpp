// The canvas over the panel picture, read back pixel by pixel. Every test works at
// whatever device pixel ratio the run has (ctest also runs this program at 2 and
// 1.5), reading logical pixels through pixelAt and device pixels from the image.

#include "desktop/toolkit/panel_canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/panel_picture.h"

namespace {

constexpr int kLeft = 304;
constexpr int kTop = 96;
constexpr int kSize = 441;
constexpr int kRight = kLeft + kSize;  // exclusive
constexpr int kBottom = kTop + kSize;  // exclusive
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = -kMax;
constexpr int kLowest = std::numeric_limits<int>::min();

using Pixel = std::pair<int, int>;  // client x, y

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// The ratio this run was started with: QT_SCALE_FACTOR when ctest sets it.
qreal expectedRatio()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

class PanelCanvasTest : public ::testing::Test {
protected:
    QWidget window;  // stands for the main window's client area
    PanelPicture picture{&window, QRect(kLeft, kTop, kSize, kSize)};
    PanelCanvas canvas{picture, gothicFont(12)};

    QColor at(int x, int y) const { return picture.pixelAt(x, y); }

    // Every logical pixel of the panel that is not transparent.
    std::set<Pixel> drawnPixels() const
    {
        std::set<Pixel> drawn;
        for (int y = kTop; y < kBottom; ++y) {
            for (int x = kLeft; x < kRight; ++x) {
                if (at(x, y).alpha() != 0) drawn.insert({x, y});
            }
        }
        return drawn;
    }

    void line(int x0, int y0, int x1, int y1)
    {
        canvas.moveTo(x0, y0);
        canvas.lineTo(x1, y1);
    }

    void blankWhite()
    {
        canvas.setBrushColor(diagram::colour::white);
        canvas.setPenColor(diagram::colour::black);
        canvas.rectangle(kLeft, kTop, kRight, kBottom);
    }
};

// The pixels inside the panel of the line from (x0, y0) to (x1, y1), end pixel left
// out, straight from the definition: one pixel per step i along the major axis,
// the minor coordinate the exact i * dminor / dmajor rounded half away from the
// start. Only the steps whose major coordinate lies in the panel are evaluated,
// so any 32-bit end points are fine (i * dminor < 2^64).
std::set<Pixel> referenceLine(int x0, int y0, int x1, int y1)
{
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t majorStart = xMajor ? x0 : y0;
    const std::int64_t minorStart = xMajor ? y0 : x0;
    const std::int64_t majorDelta = xMajor ? dx : dy;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const auto major = static_cast<std::uint64_t>(std::llabs(majorDelta));
    const auto minor = static_cast<std::uint64_t>(std::llabs(minorDelta));
    const int panelLow = xMajor ? kLeft : kTop;

    std::set<Pixel> pixels;
    for (std::int64_t position = panelLow; position < panelLow + kSize; ++position) {
        const std::int64_t step = majorDelta > 0 ? position - majorStart : majorStart - position;
        if (step < 0 || static_cast<std::uint64_t>(step) >= major) continue;
        const std::uint64_t exact = static_cast<std::uint64_t>(step) * minor;
        const std::uint64_t rounded = exact / major + (2 * (exact % major) >= major ? 1 : 0);
        const std::int64_t offset = static_cast<std::int64_t>(rounded);
        const std::int64_t other = minorDelta >= 0 ? minorStart + offset : minorStart - offset;
        const std::int64_t x = xMajor ? position : other;
        const std::int64_t y = xMajor ? other : position;
        if (x >= kLeft && x < kRight && y >= kTop && y < kBottom) {
            pixels.insert({static_cast<int>(x), static_cast<int>(y)});
        }
    }
    return pixels;
}

TEST_F(PanelCanvasTest, PictureIsTransparentPanelSizedAtTheScreenRatio)
{
    const qreal ratio = expectedRatio();
    const int deviceSize = static_cast<int>(std::lround(kSize * ratio));
    EXPECT_DOUBLE_EQ(picture.imageDevicePixelRatio(), ratio);
    EXPECT_EQ(picture.image().size(), QSize(deviceSize, deviceSize));
    EXPECT_EQ(picture.image().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(picture.geometry(), QRect(kLeft, kTop, kSize, kSize));
    EXPECT_EQ(picture.focusPolicy(), Qt::NoFocus);

    const QImage& image = picture.image();
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) != 0;
    }
    EXPECT_EQ(opaque, 0);
}

TEST_F(PanelCanvasTest, StartsWithTheWindowsSettings)
{
    EXPECT_EQ(canvas.brushColor(), diagram::colour::buttonFace);
    EXPECT_EQ(canvas.penColor(), diagram::colour::black);
    EXPECT_EQ(canvas.fontColor(), diagram::colour::windowText);
    // The pen starts at the origin: a first line runs from there.
    canvas.lineTo(320, 320);
    EXPECT_EQ(at(310, 310), QColor(0, 0, 0));
    EXPECT_EQ(at(310, 311).alpha(), 0);
}

TEST_F(PanelCanvasTest, BlankCoversThePanelWithRightAndBottomExclusive)
{
    blankWhite();
    for (int i = 0; i < kSize; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(at(kLeft, kTop + i), kBlack);
        EXPECT_EQ(at(744, kTop + i), kBlack);
        EXPECT_EQ(at(kLeft + i, kTop), kBlack);
        EXPECT_EQ(at(kLeft + i, 536), kBlack);
    }
    EXPECT_EQ(at(305, 97), kWhite);
    EXPECT_EQ(at(743, 535), kWhite);
    EXPECT_EQ(at(500, 300), kWhite);
    // Right and bottom exclusive: the image ends with the outline.
    const QImage& image = picture.image();
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() / 2), kBlack);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 1), kBlack);
}

TEST_F(PanelCanvasTest, RectangleFillsOutlinesAndClips)
{
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        std::set<Pixel> outline;  // expected black pixels
        std::set<Pixel> inside;   // expected white pixels
    };
    const std::vector<Case> cases = {
        {"small",
         400,
         200,
         404,
         203,
         {{400, 200},
          {401, 200},
          {402, 200},
          {403, 200},
          {400, 201},
          {403, 201},
          {400, 202},
          {401, 202},
          {402, 202},
          {403, 202}},
         {{401, 201}, {402, 201}}},
        {"corners exchanged",
         404,
         203,
         400,
         200,
         {{400, 200},
          {401, 200},
          {402, 200},
          {403, 200},
          {400, 201},
          {403, 201},
          {400, 202},
          {401, 202},
          {402, 202},
          {403, 202}},
         {{401, 201}, {402, 201}}},
        {"one pixel", 500, 300, 501, 301, {{500, 300}}, {}},
        {"empty", 500, 300, 500, 310, {}, {}},
        // Beyond the panel's top-left corner: only the right and bottom outline show.
        {"over the corner", kMin, kMin, 306, 98, {{305, 96}, {305, 97}, {304, 97}}, {{304, 96}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelPicture fresh(&window, QRect(kLeft, kTop, kSize, kSize));
        PanelCanvas pad(fresh, gothicFont(12));
        pad.setBrushColor(diagram::colour::white);
        pad.setPenColor(diagram::colour::black);
        pad.rectangle(c.x1, c.y1, c.x2, c.y2);
        std::set<Pixel> black;
        std::set<Pixel> white;
        for (int y = kTop; y < kBottom; ++y) {
            for (int x = kLeft; x < kRight; ++x) {
                const QColor color = fresh.pixelAt(x, y);
                if (color == kBlack)
                    black.insert({x, y});
                else if (color == kWhite)
                    white.insert({x, y});
                else
                    EXPECT_EQ(color.alpha(), 0) << x << "," << y;
            }
        }
        EXPECT_EQ(black, c.outline);
        EXPECT_EQ(white, c.inside);
    }
}

TEST_F(PanelCanvasTest, LineToDrawsTheStartLeavesTheEndAndMovesThePen)
{
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        std::set<Pixel> expected;
    };
    const std::vector<Case> cases = {
        {"rightward", 400, 200, 405, 200, {{400, 200}, {401, 200}, {402, 200}, {403, 200}, {404, 200}}},
        {"upward", 400, 205, 400, 200, {{400, 205}, {400, 204}, {400, 203}, {400, 202}, {400, 201}}},
        {"diagonal down-left", 400, 200, 397, 203, {{400, 200}, {399, 201}, {398, 202}}},
        // Halves round away from the start: step 1 of 4 over 2 lands on 201.
        {"shallow", 400, 200, 404, 202, {{400, 200}, {401, 201}, {402, 201}, {403, 202}}},
        {"steep", 400, 200, 401, 204, {{400, 200}, {400, 201}, {401, 202}, {401, 203}}},
        {"steep upward", 400, 204, 399, 200, {{400, 204}, {400, 203}, {399, 202}, {399, 201}}},
        {"one step", 400, 200, 401, 200, {{400, 200}}},
        {"no length", 400, 200, 400, 200, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelPicture fresh(&window, QRect(kLeft, kTop, kSize, kSize));
        PanelCanvas pad(fresh, gothicFont(12));
        pad.moveTo(c.x0, c.y0);
        pad.lineTo(c.x1, c.y1);
        std::set<Pixel> drawn;
        for (int y = 190; y < 215; ++y) {
            for (int x = 390; x < 415; ++x) {
                const QColor color = fresh.pixelAt(x, y);
                if (color.alpha() == 0) continue;
                EXPECT_EQ(color, kBlack);
                drawn.insert({x, y});
            }
        }
        EXPECT_EQ(drawn, c.expected);
        EXPECT_EQ(c.expected, referenceLine(c.x0, c.y0, c.x1, c.y1));
    }
}

TEST_F(PanelCanvasTest, ConsecutiveLinesContinueFromThePen)
{
    canvas.setPenColor(diagram::colour::red);
    canvas.moveTo(400, 200);
    canvas.lineTo(410, 200);
    canvas.lineTo(410, 190);
    EXPECT_EQ(at(409, 200), QColor(255, 0, 0));
    EXPECT_EQ(at(410, 200), QColor(255, 0, 0));  // the second line's start
    EXPECT_EQ(at(410, 191), QColor(255, 0, 0));
    EXPECT_EQ(at(410, 190).alpha(), 0);
    canvas.lineTo(400, 190);
    EXPECT_EQ(at(410, 190), QColor(255, 0, 0));  // the third line's start: the second's end
}

// Lines of every direction and length, many reaching far beyond the panel, some
// to the ends of the 32-bit range: inside the panel they have exactly the pixels
// of the whole line, and nothing else is drawn.
TEST_F(PanelCanvasTest, LinesBeyondThePanelDrawExactlyTheirInsidePixels)
{
    struct Case {
        int x0, y0, x1, y1;
    };
    const std::vector<Case> cases = {
        {320, 500, 710, 120},
        {-100000, 100, 100000, 500},
        {100000, 500, -100000, 100},
        {500, -100000, 300, 100000},
        {-100000, -99000, 100000, 101000},
        {kMin, 5, kMax, 400},
        {kMax, 400, kMin, 5},
        {kMin, kMin, kMax, kMax},
        {kMin, kMin + 1000, kMax, kMax},
        {kMin, kMax, kMax, kMin + 7},
        {-2000000000, 96, 2000000000, 97},
        {kMin, 300, kMin + 3, 300},  // wholly outside
        {kMin, 536, 744, 536},       // along the bottom row, ends inside
        {744, kMin, 744, kMax},      // along the right column
        {300, kMax, 330, kMin},      // steep, crossing the left edge
        {kMax, -1000000000, -1000000000, kMax},
        {kLowest, kLowest, kMax, kMax},
        {kMax, kLowest, kLowest, kMax - 1},
        {kLowest, 400, kMax, kLowest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        PanelPicture fresh(&window, QRect(kLeft, kTop, kSize, kSize));
        PanelCanvas pad(fresh, gothicFont(12));
        pad.moveTo(c.x0, c.y0);
        pad.lineTo(c.x1, c.y1);
        std::set<Pixel> drawn;
        for (int y = kTop; y < kBottom; ++y) {
            for (int x = kLeft; x < kRight; ++x) {
                if (fresh.pixelAt(x, y).alpha() != 0) drawn.insert({x, y});
            }
        }
        EXPECT_EQ(drawn, referenceLine(c.x0, c.y0, c.x1, c.y1));
    }
}

TEST_F(PanelCanvasTest, ScaledLineMatchesItsModerateTwin)
{
    // The same slope at a thousand times the length: the pixels near the middle of
    // both are the same, since the exact positions coincide at every step.
    line(-100000, 100, 100000, 500);
    const std::set<Pixel> moderate = drawnPixels();
    PanelPicture fresh(&window, QRect(kLeft, kTop, kSize, kSize));
    PanelCanvas pad(fresh, gothicFont(12));
    pad.moveTo(-100000000, -199700);
    pad.lineTo(100000000, 200300);
    std::set<Pixel> far;
    for (int y = kTop; y < kBottom; ++y) {
        for (int x = kLeft; x < kRight; ++x) {
            if (fresh.pixelAt(x, y).alpha() != 0) far.insert({x, y});
        }
    }
    EXPECT_FALSE(moderate.empty());
    EXPECT_EQ(far, moderate);
}

TEST_F(PanelCanvasTest, PixelsAreSolidDeviceBlocksAtAnyRatio)
{
    blankWhite();
    line(320, 500, 710, 121);
    line(330, 120, 331, 520);
    const QImage& image = picture.image();
    const qreal ratio = picture.imageDevicePixelRatio();
    // Only the two colours, no blending anywhere.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_TRUE(pixel == qRgb(255, 255, 255) || pixel == qRgb(0, 0, 0)) << x << "," << y;
        }
    }
    // A logical pixel of the line is its whole block of device pixels.
    const auto edge = [ratio](int logical) { return static_cast<int>(std::lround(logical * ratio)); };
    for (const Pixel& p : referenceLine(320, 500, 710, 121)) {
        const int lx = p.first - kLeft;
        const int ly = p.second - kTop;
        for (int y = edge(ly); y < edge(ly + 1); ++y) {
            for (int x = edge(lx); x < edge(lx + 1); ++x) {
                ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << p.first << "," << p.second;
            }
        }
    }
}

TEST_F(PanelCanvasTest, TextOutFillsItsBoxAndMovesThePenToTheRightEnd)
{
    blankWhite();
    canvas.setPenColor(diagram::colour::blue);  // lines only: the box has no outline
    canvas.setFontColor(diagram::colour::red);
    const std::string text = "黒い実線は熱平衡状態を表しています。";
    const QFontMetrics metrics(gothicFont(12));
    const int width = metrics.horizontalAdvance(QString::fromStdString(text));
    const int height = metrics.height();
    ASSERT_GT(width, 100);

    canvas.textOut(320, 125, text);
    int reddish = 0;
    for (int y = 125; y < 125 + height; ++y) {
        for (int x = 320; x < 320 + width; ++x) {
            const QColor c = at(x, y);
            ASSERT_EQ(c.alpha(), 255) << x << "," << y;
            ASSERT_TRUE(c.green() == c.blue() && c.red() >= c.green()) << x << "," << y;  // red over white
            reddish += c.red() == 255 && c.green() < 128;
        }
    }
    EXPECT_GT(reddish, 50);  // the glyphs are there
    // The box ends where the pen stands; the panel around it stays white.
    for (int y = 120; y < 125 + height + 5; ++y) {
        EXPECT_EQ(at(315, y), kWhite);
        EXPECT_EQ(at(320 + width + 2, y), kWhite);
    }
    EXPECT_EQ(at(400, 124), kWhite);
    EXPECT_EQ(at(400, 125 + height), kWhite);

    // A line right after the text starts at the right end of its top edge.
    canvas.lineTo(320 + width + 5, 125);
    EXPECT_EQ(at(320 + width, 125), QColor(0, 0, 255));
}

TEST_F(PanelCanvasTest, SystemColoursComeFromThePicturesPaletteWhenDrawing)
{
    // A legend before any blank: the box takes the start brush, the button face.
    const QColor buttonFace = picture.palette().color(QPalette::Active, QPalette::Button);
    canvas.textOut(320, 110, "赤い実線は概要図を表しています。");
    EXPECT_EQ(at(320, 110), buttonFace);

    QPalette changed = picture.palette();
    changed.setColor(QPalette::Button, QColor(12, 34, 56));
    changed.setColor(QPalette::WindowText, QColor(200, 10, 20));
    picture.setPalette(changed);
    canvas.textOut(320, 200, "（－）");
    EXPECT_EQ(at(320, 200), QColor(12, 34, 56));
    bool textColourSeen = false;  // the default window text is black, never this red
    for (int y = 200; y < 215; ++y) {
        for (int x = 320; x < 340; ++x) textColourSeen |= at(x, y).red() >= 150;
    }
    EXPECT_TRUE(textColourSeen);
    EXPECT_EQ(at(320, 110), buttonFace);  // what was drawn before stays
}

TEST_F(PanelCanvasTest, TextOutLeavesThePenAtTheRightEndOfItsBox)
{
    blankWhite();
    canvas.setPenColor(diagram::colour::blue);
    const std::string text = "Ｅｃ";
    const int width = QFontMetrics(gothicFont(12)).horizontalAdvance(QString::fromStdString(text));
    canvas.textOut(400, 200, text);
    canvas.lineTo(400 + width, 230);  // straight down from the pen
    EXPECT_EQ(at(400 + width, 200), QColor(0, 0, 255));
    EXPECT_EQ(at(400 + width, 229), QColor(0, 0, 255));
    EXPECT_EQ(at(400 + width - 1, 229), QColor(255, 255, 255));

    // Off the panel the pen moves as 32-bit coordinates do: past the largest x it
    // wraps to the far left, so a line back to the panel comes in from the left.
    canvas.textOut(kMax - 5, 300, text);
    canvas.lineTo(400, 300);
    EXPECT_EQ(at(350, 300), QColor(0, 0, 255));
    EXPECT_EQ(at(500, 300), QColor(255, 255, 255));
}

TEST_F(PanelCanvasTest, TextIsClippedToThePanelAndThePenStillMoves)
{
    const QFontMetrics metrics(gothicFont(12));
    const std::string text = "（＋）（＋）（＋）";
    const int width = metrics.horizontalAdvance(QString::fromStdString(text));
    canvas.setBrushColor(diagram::colour::white);

    canvas.textOut(710, 530, text);  // runs over the right and bottom edges
    EXPECT_GT(710 + width, kRight);
    EXPECT_EQ(at(744, 536).alpha(), 255);
    EXPECT_EQ(at(709, 536).alpha(), 0);

    canvas.textOut(kMax - 5, 300, text);  // nothing of these is in the panel
    canvas.textOut(kMin, kMin, text);

    std::set<Pixel> expected;
    for (int y = 530; y < kBottom; ++y) {
        for (int x = 710; x < kRight; ++x) expected.insert({x, y});
    }
    EXPECT_EQ(drawnPixels(), expected);
}

TEST_F(PanelCanvasTest, RepaintShowsThePictureOverTheWindow)
{
    window.resize(800, 600);
    window.setAutoFillBackground(true);
    QPalette background = window.palette();
    background.setColor(QPalette::Window, QColor(0, 128, 0));
    window.setPalette(background);

    canvas.setBrushColor(diagram::colour::white);
    canvas.setPenColor(diagram::colour::red);
    canvas.rectangle(400, 200, 420, 220);

    const QImage shot = window.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const auto device = [ratio](int logical) {
        return static_cast<int>(std::floor((logical + 0.5) * ratio));
    };
    EXPECT_EQ(shot.pixelColor(device(410), device(210)), kWhite);
    EXPECT_EQ(shot.pixelColor(device(400), device(210)), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(device(350), device(150)), QColor(0, 128, 0));  // transparent: window shows
    EXPECT_EQ(shot.pixelColor(device(100), device(100)), QColor(0, 128, 0));  // outside the panel
}

}  // namespace
