// The characteristics window on the offscreen platform: opened from the main
// window's menu, driven through its boxes and slider, following the main
// window, exporting, and its pixels.

#include "desktop/characteristics_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "characteristics/plots.h"
#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/plot_picture.h"
#include "desktop/toolkit/plot_picture_canvas.h"
#include "main_window_fixture.h"
#include "numbers/number_text.h"
#include "physics/physics_model.h"
#include "support/recording_canvas.h"

namespace {

class CharacteristicsWindowTest : public MainWindowTest {
protected:
    // The main window with a device kind, bias and voltage; then 特性グラフ.
    CharacteristicsWindow& open(QAction* device, bool reverse, const char* voltage)
    {
        device->trigger();
        if (reverse) mainWindow->RadioButton4->click();
        mainWindow->Edit6->setText(QString::fromUtf8(voltage));
        mainWindow->Characteristics1->trigger();
        QApplication::processEvents();
        return *mainWindow->characteristicsWindow();
    }

    static std::vector<QString> operatingTexts(const CharacteristicsWindow& w)
    {
        std::vector<QString> texts;
        for (const QLabel* label : w.OperatingValues) texts.push_back(label->text());
        return texts;
    }

    // What the physics model gives at V for the main window's pn presets, as
    // the window writes it: V, dn, da, d (nm), C (pF).
    static std::vector<QString> pnPresetsAt(double V)
    {
        junction::Parameters p;
        p.S = 0.1e-6, p.er = 11.8, p.Vd = 0.6, p.Nd = 1e21, p.Na = 1e24;
        const junction::Solution s =
            junction::solve(junction::Device::Pn, junction::Relation::MetalAbove, p, V);
        const auto text = [](double v, long double scale) {
            return QString::fromStdString(numbers::numberText(static_cast<double>(v * scale)));
        };
        return {QString::fromStdString(numbers::numberText(V)), text(s.dn, 1e9L), text(s.da, 1e9L),
                text(s.d, 1e9L), text(s.C, 1e12L)};
    }

    static bool isBlueish(QRgb pixel) { return qBlue(pixel) > 120 && qBlue(pixel) > qRed(pixel) + 60; }

    static int count(const QImage& image, bool (*which)(QRgb))
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += which(image.pixel(x, y)) ? 1 : 0;
        return n;
    }
};

TEST_F(CharacteristicsWindowTest, OpensFromTheMenuAtTheMainWindowsVoltageAndComesToTheFrontAgain)
{
    EXPECT_EQ(mainWindow->characteristicsWindow(), nullptr) << "made when first opened";
    CharacteristicsWindow& w = open(mainWindow->N3, true, "5");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("特性グラフ"));
    EXPECT_EQ(w.VoltageBox->text(), "-5");
    EXPECT_EQ(operatingTexts(w), pnPresetsAt(-5));
    EXPECT_EQ(w.VoltageSlider->value(), 0) << "the lower end of the default range, -5 V";
    EXPECT_EQ(w.LowerBox->text(), "-5");
    EXPECT_EQ(w.UpperBox->text(), "0.6");
    EXPECT_EQ(w.StatusLabel->text(), "");
    EXPECT_TRUE(messages.boxes().empty());

    w.VoltageBox->setText("0.25");
    mainWindow->Characteristics1->trigger();  // again: the same window, as it was
    EXPECT_EQ(mainWindow->characteristicsWindow(), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.VoltageBox->text(), "0.25");
    w.close();  // hidden, kept
    EXPECT_FALSE(w.isVisible());
    mainWindow->Characteristics1->trigger();  // reopened: at the main window's voltage again
    EXPECT_EQ(mainWindow->characteristicsWindow(), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.VoltageBox->text(), "-5");
}

TEST_F(CharacteristicsWindowTest, TheVoltageBoxAndTheSliderMoveTheOperatingPointTogether)
{
    CharacteristicsWindow& w = open(mainWindow->N3, true, "5");
    const QImage before = w.Picture->image();

    w.VoltageBox->selectAll();
    QTest::keyClicks(w.VoltageBox, "0.3");
    EXPECT_EQ(operatingTexts(w), pnPresetsAt(0.3));
    const int position = w.VoltageSlider->value();
    EXPECT_NEAR(w.model().sliderVoltage(position), 0.3, 0.006) << "the slider went along";
    EXPECT_NE(w.Picture->image(), before) << "the marks moved";

    w.VoltageSlider->setValue(w.VoltageSlider->maximum());  // as far as it goes: short of Vd
    const double top = w.model().sliderVoltage(w.VoltageSlider->maximum());
    EXPECT_LT(top, 0.6);
    EXPECT_EQ(w.VoltageBox->text(), QString::fromStdString(numbers::numberText(top)));
    EXPECT_EQ(operatingTexts(w), pnPresetsAt(top));

    w.VoltageBox->setText("0.6");  // typed up to Vd: no layer, said in one line
    EXPECT_EQ(w.StatusLabel->text(),
              QStringLiteral("Ｖ≧Ｖｄ: 順方向電圧が拡散電位に達し、空乏層はありません"));
    EXPECT_EQ(w.OperatingValues[4]->text(), QStringLiteral("－"));
    EXPECT_EQ(w.VoltageSlider->value(), w.VoltageSlider->maximum());
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(CharacteristicsWindowTest, FollowsEveryChangeOfTheMainWindow)
{
    CharacteristicsWindow& w = open(mainWindow->N3, false, "0");
    const std::vector<QString> atPresets = operatingTexts(w);

    mainWindow->Edit4->setText("2E15");  // a parameter box as it is typed
    EXPECT_NE(operatingTexts(w)[1], atPresets[1]) << "dn follows Nd";

    mainWindow->Edit3->setText("0.8");
    EXPECT_EQ(w.UpperBox->text(), "0.8") << "the default range follows Vd";
    EXPECT_EQ(w.LowerBox->text(), "-10");

    mainWindow->N4->trigger();  // Schottky on p-type, φm>φs: an ohmic contact
    EXPECT_EQ(w.StatusLabel->text(),
              QStringLiteral(
                  "オーム性接触です（ｐ型でφm>φs、ｎ型でφm<φs）：電圧によって変わる空乏層はありません。"));
    EXPECT_EQ(count(w.Picture->image(), isBlueish), 0) << "no curve, not even a flat one";
    EXPECT_FALSE(w.SaveCsvButton->isEnabled());

    mainWindow->RadioButton6->click();  // φm<φs: a barrier
    EXPECT_EQ(w.StatusLabel->text(), "");
    EXPECT_GT(count(w.Picture->image(), isBlueish), 200);
    mainWindow->Edit6->setText("3");  // the main window's voltage, then its bias
    EXPECT_EQ(w.VoltageBox->text(), "3");
    mainWindow->RadioButton4->click();
    EXPECT_EQ(w.VoltageBox->text(), "-3");
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(CharacteristicsWindowTest, ABadBoxIsOneLineOverGreyPlotsAndNoMessageBox)
{
    CharacteristicsWindow& w = open(mainWindow->N5, true, "2");
    const std::vector<QString> before = operatingTexts(w);
    mainWindow->Edit4->setText("1E16x");
    EXPECT_EQ(w.StatusLabel->text(), QStringLiteral("ドナー密度Ｎｄ: 数値ではありません"));
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(operatingTexts(w), before) << "kept, greyed";
    EXPECT_FALSE(w.OperatingValues[4]->isEnabled());
    EXPECT_EQ(count(w.Picture->image(), isBlueish), 0) << "the curves are grey";
    EXPECT_GT(count(w.Picture->image(), [](QRgb p) { return p == qRgb(0xA0, 0xA0, 0xA0); }), 200);

    mainWindow->Button1->click();  // the main window reports the box as it always did
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_TRUE(messages.boxes()[0].text.contains("1E16x"));

    mainWindow->Edit4->setText("1E16");
    EXPECT_EQ(w.StatusLabel->text(), "");
    EXPECT_TRUE(w.OperatingValues[4]->isEnabled());
}

TEST_F(CharacteristicsWindowTest, ExportsTheSweepAndThePlotsAndCopiesThePlots)
{
    CharacteristicsWindow& w = open(mainWindow->N3, true, "1");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const QString csvPath = dir.filePath("sweep.csv");
    ASSERT_TRUE(w.exportCsv(csvPath));
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_GE(lines.size(), 403);
    EXPECT_TRUE(lines[0].startsWith("# material=Si; T_K=300; "));
    EXPECT_EQ(lines[1], "V_V,dn_nm,da_nm,d_nm,C_pF,inv_C2_per_pF2,Emax_MV_per_m");
    EXPECT_EQ(lines.size() - 3, static_cast<qsizetype>(w.model().rows().size()));  // and the empty end
    const QList<QByteArray> first = lines[2].split(',');  // -5 V, as the window shows it there
    const std::vector<QString> at = pnPresetsAt(-5);
    ASSERT_EQ(first.size(), 7);
    EXPECT_EQ(QString(first[0]), at[0]);
    EXPECT_EQ(QString(first[1]), at[1]);
    EXPECT_EQ(QString(first[4]), at[4]);

    const QString pngPath = dir.filePath("plots.png");
    ASSERT_TRUE(w.exportImage(pngPath));
    const QImage png(pngPath);
    EXPECT_EQ(png.size(), w.Picture->size());
    EXPECT_GT(count(png, isBlueish), 200);

    w.activateWindow();
    w.Picture->setFocus();
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), w.Picture->size());
    EXPECT_GT(count(copied, isBlueish), 200);

    EXPECT_FALSE(w.exportCsv(dir.filePath("no/such/folder/sweep.csv")));
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_TRUE(messages.boxes()[0].text.endsWith(QStringLiteral(" に保存できませんでした")));
}

// The plots as pixels: the C–V curve runs through the marked operating point,
// and nothing lies outside the four plot boxes.
TEST_F(CharacteristicsWindowTest, TheCurvePassesThroughTheMarkerAndNothingIsDrawnOutsideThePlots)
{
    for (QAction* device : {mainWindow->N3, mainWindow->N5})
        for (const char* V : {"-3.3", "0.2"}) {
            SCOPED_TRACE(V);
            CharacteristicsWindow& w = open(device, false, V);
            const QImage image = w.Picture->image().convertToFormat(QImage::Format_RGB32);
            const QSize size = w.Picture->size();
            ASSERT_EQ(image.size(), size);

            // Where the model puts the marker: the same drawing on a recording
            // canvas that measures texts in the picture's font.
            struct MeasuringCanvas : diagram::testing::RecordingCanvas {
                PlotPictureCanvas measure{gothicFont(12), QPalette()};
                int textWidth(const std::string& t) override { return measure.textWidth(t); }
                int textHeight() override { return measure.textHeight(); }
            } canvas;
            w.model().draw(canvas, {size.width(), size.height()});
            const characteristics::Box cv = characteristics::plotBoxes({size.width(), size.height()})[0];
            int cx = -1, cy = -1;
            for (const auto& call : canvas.calls)
                if (call.op == diagram::testing::Op::Ellipse && call.x1 >= cv.left && call.x2 <= cv.right &&
                    call.y1 >= cv.top && call.y2 <= cv.bottom) {
                    cx = (call.x1 + call.x2 - 1) / 2;
                    cy = (call.y1 + call.y2 - 1) / 2;
                    break;
                }
            ASSERT_GE(cx, 0) << "a marker on the C–V plot";
            EXPECT_TRUE(isBlueish(image.pixel(cx, cy))) << "filled with the curve's colour";
            // Beyond the marker's ring, the curve on both sides.
            const auto curveAt = [&](int from, int to) {
                for (int x = from; x <= to; ++x)
                    for (int y = cy - 12; y <= cy + 12; ++y)
                        if (isBlueish(image.pixel(x, y))) return true;
                return false;
            };
            EXPECT_TRUE(curveAt(cx - 9, cx - 6));
            EXPECT_TRUE(curveAt(cx + 6, cx + 9));

            const auto boxes = characteristics::plotBoxes({size.width(), size.height()});
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    bool inBox = false;
                    for (const characteristics::Box& b : boxes)
                        inBox = inBox || (x >= b.left && x < b.right + 1 && y >= b.top && y < b.bottom + 1);
                    if (!inBox) {
                        ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
                    }
                }
            w.close();
        }
}

TEST_F(CharacteristicsWindowTest, EveryBoxAndTheSliderAreNamedByTheirCaption)
{
    CharacteristicsWindow& w = open(mainWindow->N3, false, "0");
    const std::pair<QWidget*, QString> named[] = {
        {w.VoltageBox, QStringLiteral("印加電圧Ｖ＝")},     {w.VoltageSlider, QStringLiteral("印加電圧Ｖ＝")},
        {w.LowerBox, QStringLiteral("掃引範囲の下限＝")},   {w.UpperBox, QStringLiteral("掃引範囲の上限＝")},
        {w.LogCheck, QStringLiteral("Ｃを対数目盛で表示")}, {w.SaveCsvButton, QStringLiteral("CSV保存…")},
        {w.SaveImageButton, QStringLiteral("画像保存…")},
    };
    for (const auto& [widget, name] : named)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    // The operating point and the read-back are text a screen reader reads.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.OperatingValues[4])->text(QAccessible::Name),
              w.OperatingValues[4]->text());
    EXPECT_TRUE(w.FitLines[4]->text().startsWith(QStringLiteral("傾きからＮ、切片からＶｄが求まります")));
}

}  // namespace
