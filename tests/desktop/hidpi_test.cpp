// The main window on a screen of device pixel ratio 2 (ctest runs this program
// with QT_SCALE_FACTOR=2): the whole window, fonts and controls included, is
// twice as large in device pixels, and the diagram is drawn at the screen's
// resolution, its lines solid blocks of device pixels at twice their coordinates.
// Set DEPLETION_SCREENSHOT to a file name to keep the picture the test looks at.

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <optional>

#include "desktop/main_window.h"
#include "desktop/toolkit/panel_picture.h"
#include "program_windows.h"
#include "recording_message_boxes.h"

using main_window::Control;

namespace {

constexpr int kRatio = 2;
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// The rows of `image` within `area` that hold a pixel darker than mid grey: the
// top and bottom of the ink of a dark text on a light background.
std::optional<std::pair<int, int>> inkRows(const QImage& image, const QRect& area)
{
    std::optional<std::pair<int, int>> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                rows = rows ? std::pair{rows->first, y} : std::pair{y, y};
                break;
            }
    return rows;
}

class HiDpiTest : public ProgramWindowsTest {
protected:
    void SetUp() override
    {
        ProgramWindowsTest::SetUp();
        mainWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
        ASSERT_EQ(mainWindow->devicePixelRatioF(), kRatio) << "run with QT_SCALE_FACTOR=2";
        mainWindow->menuItem(MainMenuItem::Pn)->trigger();  // "ｐｎ接合ダイオード": its red schematic
        shot = mainWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QByteArray keep = qgetenv("DEPLETION_SCREENSHOT");
        if (!keep.isEmpty()) shot.save(QString::fromLocal8Bit(keep));
    }

    // The device pixel at which the logical pixel (x, y) of the client area begins.
    QPoint device(int clientX, int clientY)
    {
        return mainWindow->clientArea()->mapTo(mainWindow, QPoint(clientX, clientY)) * kRatio;
    }

    QRgb at(QPoint devicePixel) const { return shot.pixel(devicePixel); }

    ScopedMessageBoxRecorder messages;
    QImage shot;  // the whole window, in device pixels
};

TEST_F(HiDpiTest, WindowKeepsItsLayoutInLogicalPixelsAndGrabsAtTwiceThat)
{
    EXPECT_EQ(mainWindow->frameGeometry(), QRect(225, 125, 773, 600));
    EXPECT_EQ(shot.size(), mainWindow->size() * kRatio);
    EXPECT_EQ(mainWindow->editBox(Control::Area)->geometry(), QRect(112, 168, 121, 20));
    EXPECT_TRUE(messages.boxes().empty());
}

// The level of the upper band edge, (350,350) to (450,350), and the one it climbs
// to, (550,300) to (700,300), each exactly two device rows of pure red with white
// above and below, beginning and ending at twice their coordinates.
TEST_F(HiDpiTest, SchematicLinesAreTwoDevicePixelsThickAndUnblurredAtTwiceTheirCoordinates)
{
    struct Level {
        int y;
        int from;  // past the label box that covers the start of the lower level
        int to;    // the end point, which the line leaves out
    };
    for (const Level level : {Level{350, 370, 450}, Level{300, 560, 700}}) {
        SCOPED_TRACE(level.y);
        for (int x = level.from; x < level.to - 1; ++x) {
            const QPoint p = device(x, level.y);
            ASSERT_EQ(at(p + QPoint(0, -1)), kWhite) << x;
            for (int dx = 0; dx < kRatio; ++dx)
                for (int dy = 0; dy < kRatio; ++dy) ASSERT_EQ(at(p + QPoint(dx, dy)), kRed) << x;
            ASSERT_EQ(at(p + QPoint(0, kRatio)), kWhite) << x;
        }
    }
    // The upper level ends where the slope up starts at (450,350); this one at 700.
    EXPECT_EQ(at(device(699, 300) + QPoint(kRatio - 1, 0)), kRed);
    EXPECT_EQ(at(device(700, 300)), kWhite);
}

// Lines are solid 2 x 2 blocks either way; text shows whether the picture has the
// screen's resolution. A picture kept at ratio 1 and scaled up would give every
// glyph of "Ｅｃ" edges on even device pixels only.
TEST_F(HiDpiTest, PanelPictureHasTheScreensResolutionSoItsTextIsSharp)
{
    const QImage& picture = mainWindow->panel()->image();
    EXPECT_EQ(picture.devicePixelRatio(), kRatio);
    EXPECT_EQ(picture.size(), QSize(441, 441) * kRatio);

    // "Ｅｃ" is written at (340,350), in the window's 12 pixel font.
    const QSize text = QFontMetrics(mainWindow->font()).size(0, QStringLiteral("Ｅｃ"));
    int mixedBlocks = 0;
    int inkedBlocks = 0;
    for (int y = 350; y < 350 + text.height(); ++y) {
        for (int x = 340; x < 340 + text.width(); ++x) {
            const QPoint p = device(x, y);
            const QRgb first = at(p);
            bool mixed = false;
            bool inked = false;
            for (int dy = 0; dy < kRatio; ++dy)
                for (int dx = 0; dx < kRatio; ++dx) {
                    const QRgb pixel = at(p + QPoint(dx, dy));
                    mixed = mixed || pixel != first;
                    inked = inked || qGray(pixel) < 128;
                }
            mixedBlocks += mixed ? 1 : 0;
            inkedBlocks += inked ? 1 : 0;
        }
    }
    EXPECT_GT(inkedBlocks, 10);  // the caption is there
    EXPECT_GT(mixedBlocks, inkedBlocks / 4) << mixedBlocks << " of " << inkedBlocks;
}

TEST_F(HiDpiTest, ControlsAndTheirTextsAreTwiceAsLargeInDevicePixels)
{
    // The white inside of the area box spans its logical width, less its frame, twice over.
    const QRect box = mainWindow->editBox(Control::Area)->geometry();
    const int row = device(box.left(), box.center().y()).y();
    int left = device(box.left(), 0).x();
    while (shot.pixel(left, row) != kWhite) ++left;
    int right = device(box.right(), 0).x() + kRatio - 1;
    while (shot.pixel(right, row) != kWhite) --right;
    const int inside = right - left + 1;
    EXPECT_GE(inside, (box.width() - 4) * kRatio);
    EXPECT_LE(inside, box.width() * kRatio);

    // The ink of "接合面積Ｓ＝" is about twice as tall as the same text drawn at
    // ratio 1 in the same font.
    const QLabel* label = mainWindow->label(Control::AreaLabel);
    QImage plain(label->size(), QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        QPainter painter(&plain);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(plain.rect(), Qt::AlignLeft | Qt::AlignTop, label->text());
    }
    const auto plainInk = inkRows(plain, plain.rect());
    const QRect labelArea(device(label->x(), label->y()), label->size() * kRatio);
    const auto scaledInk = inkRows(shot, labelArea);
    ASSERT_TRUE(plainInk && scaledInk);
    const double plainHeight = plainInk->second - plainInk->first + 1;
    const double scaledHeight = scaledInk->second - scaledInk->first + 1;
    // Hinting rounds each size on its own, by a pixel or so.
    EXPECT_NEAR(scaledHeight / plainHeight, kRatio, 0.2) << plainHeight << " " << scaledHeight;
}

}  // namespace
