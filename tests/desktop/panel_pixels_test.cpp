// What the user sees in the diagram panel, read from its picture after real
// clicks and menu choices: colours of the legend and the band lines, labels that
// follow the bias, and drawings far beyond the panel that stay inside it.

#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <ostream>
#include <vector>

#include "desktop/toolkit/language.h"
#include "desktop/toolkit/panel_canvas.h"
#include "main_window_fixture.h"
#include "support/panel_sequences.h"
#include "support/recording_canvas.h"

using main_window::Control;

namespace {

using PanelPixelsTest = MainWindowTest;

bool isRed(QColor c)
{
    return c.red() > 200 && c.green() < 90 && c.blue() < 90;
}
bool isBlue(QColor c)
{
    return c.blue() > 200 && c.red() < 90 && c.green() < 90;
}
bool isDark(QColor c)
{
    return c.red() < 90 && c.green() < 90 && c.blue() < 90 && c.alpha() == 255;
}

// Whether some pixel of the client-coordinate area satisfies the test.
template <class Test>
bool anyPixel(const PanelPicture& panel, const QRect& area, Test test)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(panel.pixelAt(x, y))) return true;
    return false;
}

TEST_F(PanelPixelsTest, EraseLeavesAWhitePanelWithABlackOutlineAndTheThreeLegendLines)
{
    mainWindow->button(Control::Erase)->click();
    EXPECT_EQ(mainWindow->panel()->pixelAt(304, 96), QColor(Qt::black));
    EXPECT_EQ(mainWindow->panel()->pixelAt(744, 536), QColor(Qt::black));
    EXPECT_EQ(mainWindow->panel()->pixelAt(305, 97), QColor(Qt::white));
    EXPECT_EQ(mainWindow->panel()->pixelAt(600, 400), QColor(Qt::white));
    // The legend lines, 15 pixels apart from y = 110, in red, black and blue.
    EXPECT_TRUE(anyPixel(*mainWindow->panel(), QRect(320, 110, 200, 13), isRed));
    EXPECT_TRUE(anyPixel(*mainWindow->panel(), QRect(320, 125, 200, 13), isDark));
    EXPECT_TRUE(anyPixel(*mainWindow->panel(), QRect(320, 140, 200, 13), isBlue));
    EXPECT_FALSE(anyPixel(*mainWindow->panel(), QRect(320, 125, 200, 13), isRed));
}

// After a diagram, "消去" leaves the panel exactly as the blank panel and the
// legend draw it on a fresh picture: no pixel of the diagram stays.
TEST_F(PanelPixelsTest, EraseAfterADiagramShowsExactlyTheBlankPanelAndTheLegend)
{
    mainWindow->menuItem(MainMenuItem::Pn)->trigger();
    mainWindow->button(Control::ApplyVoltage)->click();
    mainWindow->button(Control::Erase)->click();
    ASSERT_TRUE(messages.boxes().empty());

    QWidget host;
    PanelPicture expected(&host, mainWindow->panel()->clientRect());
    PanelCanvas canvas(expected, mainWindow->font());
    std::vector<diagram::testing::Call> calls = diagram::testing::kBlankPanel;
    calls.insert(calls.end(), diagram::testing::kLegend.begin(), diagram::testing::kLegend.end());
    diagram::testing::replay(calls, canvas);

    const QRect panel = mainWindow->panel()->clientRect();
    int differing = 0;
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        for (int x = panel.left(); x <= panel.right(); ++x)
            differing += mainWindow->panel()->pixelAt(x, y) != expected.pixelAt(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(PanelPixelsTest, ThePnSchematicDrawsItsBandEdgesInRed)
{
    mainWindow->menuItem(MainMenuItem::Pn)->trigger();
    EXPECT_TRUE(isRed(mainWindow->panel()->pixelAt(400, 350)));  // upper edge, left level
    EXPECT_TRUE(isRed(mainWindow->panel()->pixelAt(600, 300)));  // upper edge, right level
    EXPECT_TRUE(isRed(mainWindow->panel()->pixelAt(400, 480)));  // lower edge
    EXPECT_EQ(mainWindow->panel()->pixelAt(400, 351), QColor(Qt::white));
}

TEST_F(PanelPixelsTest, AtZeroVoltsTheBlueEdgesCoverTheBlackOnesRightOfTheSlopeFoot)
{
    mainWindow->menuItem(MainMenuItem::Pn)->trigger();
    mainWindow->button(Control::ApplyVoltage)->click();
    ASSERT_TRUE(messages.boxes().empty());
    // Presets: the slope ends at (511,340) and (511,470).
    EXPECT_TRUE(isDark(mainWindow->panel()->pixelAt(400, 350)));  // black left level, not redrawn
    EXPECT_TRUE(isBlue(mainWindow->panel()->pixelAt(600, 340)));
    EXPECT_TRUE(isBlue(mainWindow->panel()->pixelAt(600, 470)));
    EXPECT_TRUE(isBlue(mainWindow->panel()->pixelAt(450, 350)));  // foot of the slope
}

// In either language: a label drawn over the other must leave nothing of it,
// not even the faint edge of a glyph that reaches beyond its box, which each
// drawing darkens (the English labels are narrower than the Japanese ones).
TEST_F(PanelPixelsTest, TheBiasButtonsSwapThePolarityLabelsOverTheDrawing)
{
    for (const texts::Language language : {texts::Language::Japanese, texts::Language::English}) {
        SCOPED_TRACE(texts::languageCode(language).data());
        // Windows made in the language; the pn schematic drawn with the bias
        // checked beforehand, as a freshly drawn panel of that state.
        const auto freshPanel = [&](Control bias) {
            MainWindowTest::TearDown();
            useLanguage(language);
            MainWindowTest::SetUp();
            mainWindow->radioButton(bias)->click();
            mainWindow->menuItem(MainMenuItem::Pn)->trigger();
            return mainWindow->panel()->image();
        };
        const QImage freshReverse = freshPanel(Control::ReverseBias);
        const QImage freshForward = freshPanel(Control::ForwardBias);  // "（－）" left, "（＋）" right

        // The right label runs into the panel's edge at x = 745: compare the part of
        // each label that both places show.
        const QRect left(320, 300, 30, 12);
        const QRect right(710, 300, 30, 12);
        auto region = [this](const QRect& r) {
            QImage out(r.size(), QImage::Format_ARGB32);
            for (int y = 0; y < r.height(); ++y)
                for (int x = 0; x < r.width(); ++x)
                    out.setPixel(x, y, mainWindow->panel()->pixelAt(r.x() + x, r.y() + y).rgba());
            return out;
        };
        const QImage forwardLeft = region(left);
        const QImage forwardRight = region(right);
        ASSERT_NE(forwardLeft, forwardRight);

        for (int round = 0; round < 2; ++round) {
            mainWindow->radioButton(Control::ReverseBias)->click();
            EXPECT_EQ(region(left), forwardRight);
            EXPECT_EQ(region(right), forwardLeft);
            EXPECT_TRUE(isRed(mainWindow->panel()->pixelAt(400, 350)));  // the band lines stay
            EXPECT_EQ(mainWindow->panel()->image(), freshReverse);

            mainWindow->radioButton(Control::ForwardBias)->click();
            EXPECT_EQ(region(left), forwardLeft);
            EXPECT_EQ(mainWindow->panel()->image(), freshForward);
        }
    }
    MainWindowTest::TearDown();
    useLanguage(texts::Language::Japanese);
    MainWindowTest::SetUp();
}

// Parameters whose coordinates land far beyond the panel: near ±2^31 after the
// low 32 bits are taken, or beyond 2^63 (the invalid-operation failure).
struct FarCase {
    const char* name;
    int box;  // index of the parameter box (0..5) given the text
    const char* text;
    bool reverse;
    friend void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }
};

class FarBeyondThePanel : public MainWindowTest, public ::testing::WithParamInterface<FarCase> {};

TEST_P(FarBeyondThePanel, DrawsOnlyInsideThePanelAndLeavesTheWindowUsable)
{
    const FarCase& c = GetParam();
    for (QAction* kind :
         {mainWindow->menuItem(MainMenuItem::Pn), mainWindow->menuItem(MainMenuItem::SchottkyP),
          mainWindow->menuItem(MainMenuItem::SchottkyN)}) {
        kind->trigger();
        if (c.reverse) mainWindow->radioButton(Control::ReverseBias)->click();
        const std::array<QLineEdit*, 6> parameters{mainWindow->editBox(Control::Area),
                                                   mainWindow->editBox(Control::Permittivity),
                                                   mainWindow->editBox(Control::DiffusionPotential),
                                                   mainWindow->editBox(Control::DonorDensity),
                                                   mainWindow->editBox(Control::AcceptorDensity),
                                                   mainWindow->editBox(Control::Voltage)};
        // Put the density into whichever box the device kind reads.
        parameters[static_cast<size_t>(c.box)]->setText(QString::fromUtf8(c.text));
        if (c.box == 3 && kind == mainWindow->menuItem(MainMenuItem::SchottkyP))
            mainWindow->editBox(Control::AcceptorDensity)->setText(QString::fromUtf8(c.text));
        if (c.box == 4 && kind == mainWindow->menuItem(MainMenuItem::SchottkyN))
            mainWindow->editBox(Control::DonorDensity)->setText(QString::fromUtf8(c.text));

        const QImage before = mainWindow->grab().toImage();
        for (QPushButton* command :
             {mainWindow->button(Control::Equilibrium), mainWindow->button(Control::ApplyVoltage)})
            command->click();
        const QImage after = mainWindow->grab().toImage();

        // Every message is one of the program's own.
        for (const RecordedMessageBox& box : messages.boxes())
            EXPECT_TRUE(box.text == QStringLiteral("不正な浮動小数点数演算命令.") ||
                        box.text == QStringLiteral("浮動小数点数のオーバーフロー.") ||
                        box.text.endsWith(QStringLiteral(": DOMAIN error")))
                << box.text.toStdString();
        messages.boxes().clear();

        // Outside the panel (in window pixels) nothing changed but the result boxes.
        const QPoint origin = mainWindow->clientArea()->mapTo(mainWindow, QPoint(0, 0));
        const QRect panel = QRect(304, 96, 441, 441).translated(origin);
        const QRect results = QRect(112, 416, 129, 116).translated(origin);
        ASSERT_EQ(before.size(), after.size());
        const qreal ratio = before.devicePixelRatio();
        int changedOutside = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const QPoint logical(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
                if (panel.contains(logical) || results.contains(logical)) continue;
                if (before.pixel(x, y) != after.pixel(x, y)) ++changedOutside;
            }
        EXPECT_EQ(changedOutside, 0) << c.name;

        // Still usable: a sound command after it works without any message.
        kind->trigger();
        mainWindow->button(Control::Equilibrium)->click();
        EXPECT_TRUE(messages.boxes().empty()) << c.name;
        messages.boxes().clear();
        mainWindow->radioButton(Control::ForwardBias)->click();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, FarBeyondThePanel,
    ::testing::Values(FarCase{"TinyDensity", 3, "1E-20", false},            // widths beyond 2^63 pixels
                      FarCase{"HugeDiffusionPotential", 2, "1E12", false},  // bends near 2^31..2^63
                      FarCase{"BendJustPast2To31", 2, "13.5", true},
                      FarCase{"HugeReverseVoltage", 5, "1E9", true},
                      FarCase{"WidthJustBelow2To31", 3, "1.2E-2", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
