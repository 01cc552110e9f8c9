// The three windows on the offscreen platform, created as the program entry
// creates them, driven through their controls; message boxes are recorded.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGlyphRun>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "desktop/help_window.h"
#include "desktop/main_window.h"
#include "desktop/toolkit/message_box.h"
#include "desktop/toolkit/panel_picture.h"
#include "desktop/version_window.h"
#include "main_window_fixture.h"
#include "physics/presets.h"
#include "recording_message_boxes.h"

// The icon lives in the windows library; its resources are registered by name,
// which works only outside any namespace.
static void registerResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

using WindowsTest = MainWindowTest;

// --- Start-up ----------------------------------------------------------------

TEST_F(WindowsTest, StartsWithZerosForwardBiasNoDeviceKindAndAnEmptyPanel)
{
    for (const QString& text : boxTexts()) EXPECT_EQ(text, "0");
    EXPECT_TRUE(Form1->RadioButton3->isChecked());
    EXPECT_FALSE(Form1->RadioButton4->isChecked());
    for (QRadioButton* relation : {Form1->RadioButton5, Form1->RadioButton6}) {
        EXPECT_FALSE(relation->isChecked());
        EXPECT_FALSE(relation->isEnabled());
    }
    for (QAction* item : {Form1->N1, Form1->N2, Form1->N3, Form1->N4, Form1->N5, Form1->Help1,
                          Form1->Tutorial1, Form1->About1})
        EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(messages.boxes().empty());

    // Nothing drawn: the frame bevel and the background show through.
    const QImage& picture = Form1->Panel->image();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ASSERT_EQ(qAlpha(picture.pixel(x, y)), 0) << x << "," << y;
}

TEST_F(WindowsTest, WindowsHaveTheirCaptionsFrameAndFont)
{
    struct Row {
        FixedWindow* window;
        const char* caption;
        QPoint outerPos;
        QSize outerSize;
    };
    const Row rows[] = {
        {Form1, "Form1", {225, 125}, {773, 600}},
        {Form2, "Form2", {286, 164}, {696, 480}},
        {Form3, "Form3", {398, 244}, {293, 197}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(row.window->windowTitle(), row.caption);
        EXPECT_EQ(row.window->pos(), row.outerPos);
        // The offscreen platform reports no frame: 4 px borders and a 19 px title bar are assumed.
        EXPECT_EQ(row.window->size(), row.outerSize - QSize(8, 27));
        EXPECT_EQ(row.window->font().pixelSize(), 12);
        EXPECT_EQ(row.window->palette().color(QPalette::Window),
                  row.window->palette().color(QPalette::Button));
        EXPECT_TRUE(row.window->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
        EXPECT_TRUE(row.window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    }
    // Once shown, the frame that the platform reports replaces the assumed one.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        row.window->show();
        QCoreApplication::processEvents();
        ASSERT_FALSE(row.window->windowHandle()->frameMargins().isNull()) << "the platform reports a frame";
        EXPECT_EQ(row.window->frameGeometry(), QRect(row.outerPos, row.outerSize));
    }
    // The client area of the main window begins under the menu bar.
    EXPECT_EQ(Form1->clientArea()->mapTo(Form1, QPoint(0, 0)), QPoint(0, Form1->MainMenu1->height()));
}

// The window's font lists only the gothic families that are installed; text in a
// script that font lacks must still be drawn, with glyphs of another font.
TEST_F(WindowsTest, TextInAScriptTheGothicFontLacksIsDrawnWithAFallbackFont)
{
    const QString hebrew = QStringLiteral("שלום");
    const QFont font = Form1->Edit1->font();
    if (QFontDatabase::families(QFontDatabase::Hebrew).isEmpty()) GTEST_SKIP() << "no Hebrew font installed";
    if (QRawFont::fromFont(font).supportsCharacter(hebrew.front()))
        GTEST_SKIP() << "the gothic font itself has Hebrew: nothing falls back";

    QTextLayout layout(hebrew, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_FALSE(runs.isEmpty());
    for (const QGlyphRun& run : runs) {
        SCOPED_TRACE(run.rawFont().familyName().toStdString());
        EXPECT_NE(run.rawFont().familyName(), QFontInfo(font).family()) << "drawn with a fallback font";
        for (quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << "no missing-glyph boxes";
    }
}

// --- The main window's layout ---------------------------------------------------

TEST_F(WindowsTest, MainWindowControlsSitWhereTheLayoutPutsThem)
{
    const QColor windowText = Form1->palette().color(QPalette::WindowText);
    const QColor red(255, 0, 0);
    struct Row {
        QWidget* control;
        QRect place;
        QString text;
        int pixelSize;
        bool bold;
        QColor color;
    };
    MainWindow& f = *Form1;
    f.show();  // lays out the client area and applies the styles
    const Row rows[] = {
        {f.Bevel3, {0, 0, 729, 1}, "", 12, false, windowText},
        {f.Bevel1, {32, 8, 681, 57}, "", 12, false, windowText},
        {f.Label1,
         {40, 16, 668, 16},
         "ショットキー障壁ダイオード、またはｐｎ接合ダイオードに印加した電圧と空乏層幅・静電容量の",
         16,
         true,
         red},
        {f.Label2,
         {40, 40, 513, 16},
         "関係を計算し空乏層幅の変化をグラフィカルに表示するアプリケーション",
         16,
         true,
         red},
        {f.Label9, {368, 72, 97, 13}, "グラフィカル表示", 13, true, windowText},
        {f.GroupBox2, {0, 96, 201, 57}, "バイアス", 12, false, windowText},
        {f.RadioButton3, {24, 16, 113, 17}, "順バイアス", 12, false, windowText},
        {f.RadioButton4, {24, 32, 113, 17}, "逆バイアス", 12, false, windowText},
        {f.GroupBox3, {208, 96, 89, 57}, "仕事関数", 12, false, windowText},
        {f.RadioButton5, {8, 16, 73, 17}, "φm>φs", 12, false, windowText},
        {f.RadioButton6, {8, 32, 65, 17}, "φm<φs", 12, false, windowText},
        {f.Bevel2, {304, 96, 441, 441}, "", 12, false, windowText},
        {f.Panel, {304, 96, 441, 441}, "", 12, false, windowText},
        {f.Bevel7, {0, 160, 297, 153}, "", 12, false, windowText},
        {f.Label3, {40, 168, 69, 12}, "接合面積Ｓ＝", 12, false, windowText},
        {f.Edit1, {112, 168, 121, 20}, "0", 12, false, windowText},
        {f.Label11, {240, 168, 46, 13}, "(mm^2)", 13, true, windowText},
        {f.Label4, {32, 192, 76, 12}, "比誘電率εr＝", 12, false, windowText},
        {f.Edit2, {112, 192, 121, 20}, "0", 12, false, windowText},
        {f.Label5, {32, 216, 76, 12}, "拡散電位Ｖｄ＝", 12, false, windowText},
        {f.Edit3, {112, 216, 121, 20}, "0", 12, false, windowText},
        {f.Label12, {240, 216, 19, 13}, "(V)", 13, true, windowText},
        {f.Label6, {24, 240, 83, 12}, "ドナー密度Ｎｄ＝", 12, false, windowText},
        {f.Edit4, {112, 240, 121, 20}, "0", 12, false, windowText},
        {f.Label13, {240, 240, 51, 13}, "(cm^-3)", 13, true, windowText},
        {f.Label7, {8, 264, 104, 12}, "アクセプタ密度Ｎａ＝", 12, false, windowText},
        {f.Edit5, {112, 264, 121, 20}, "0", 12, false, windowText},
        {f.Label14, {240, 264, 51, 13}, "(cm^-3)", 13, true, windowText},
        {f.Label10, {40, 288, 69, 12}, "印加電圧Ｖ＝", 12, false, windowText},
        {f.Edit6, {112, 288, 121, 20}, "0", 12, false, windowText},
        {f.Label15, {240, 288, 19, 13}, "(V)", 13, true, windowText},
        {f.Button3, {24, 344, 75, 25}, "熱平衡状態", 12, false, windowText},
        {f.Button1, {112, 344, 75, 25}, "電圧印加", 12, false, windowText},
        {f.Button2, {200, 344, 75, 25}, "消去", 12, false, windowText},
        {f.Bevel6, {8, 400, 289, 137}, "", 12, false, windowText},
        {f.Label19, {16, 408, 67, 12}, "ｎ型半導体の", 12, false, windowText},
        {f.Label20, {32, 424, 74, 12}, "空乏層幅ｄｎ＝", 12, false, windowText},
        {f.Edit7, {112, 416, 129, 20}, "0", 12, false, windowText},
        {f.Label23, {248, 416, 38, 13}, "（ｎｍ）", 13, true, windowText},
        {f.Label21, {16, 440, 67, 12}, "ｐ型半導体の", 12, false, windowText},
        {f.Label22, {32, 456, 73, 12}, "空乏層幅ｄa＝", 12, false, windowText},
        {f.Edit8, {112, 448, 129, 20}, "0", 12, false, windowText},
        {f.Label24, {248, 448, 38, 13}, "（ｎｍ）", 13, true, windowText},
        {f.Label8, {16, 480, 95, 13}, "全空乏層幅ｄ＝　", 13, false, windowText},
        {f.Edit9, {112, 480, 129, 20}, "0", 12, false, windowText},
        {f.Label17, {248, 480, 38, 13}, "（ｎｍ）", 13, true, windowText},
        {f.Label16, {32, 512, 69, 12}, "静電容量Ｃ＝", 12, false, windowText},
        {f.Edit10, {112, 512, 129, 20}, "0", 12, false, windowText},
        {f.Label18, {248, 512, 34, 13}, "（ｐＦ）", 13, true, windowText},
    };

    for (const Row& row : rows) {
        QString text;
        bool sizedToText = false;
        if (auto* label = dynamic_cast<QLabel*>(row.control)) {
            text = label->text();
            sizedToText = true;
            EXPECT_TRUE(label->autoFillBackground()) << "labels are not transparent";
            EXPECT_EQ(label->palette().color(QPalette::WindowText), row.color);
        } else if (auto* radio = dynamic_cast<QRadioButton*>(row.control)) {
            text = radio->text();
            EXPECT_EQ(radio->pos(), row.place.topLeft());
            EXPECT_EQ(radio->height(), row.place.height());
            EXPECT_GE(radio->width(), std::max(row.place.width(), radio->sizeHint().width()));
            EXPECT_LE(radio->geometry().right(), radio->parentWidget()->width()) << "inside its group box";
        } else if (auto* button = dynamic_cast<QAbstractButton*>(row.control)) {
            text = button->text();
        } else if (auto* edit = dynamic_cast<QLineEdit*>(row.control)) {
            text = edit->text();
            EXPECT_FALSE(edit->isReadOnly());
        } else if (auto* box = dynamic_cast<QGroupBox*>(row.control)) {
            text = box->title();
        }
        SCOPED_TRACE(text.isEmpty() ? std::to_string(row.place.x()) + "," + std::to_string(row.place.y())
                                    : text.toStdString());
        EXPECT_EQ(text, row.text);
        EXPECT_EQ(row.control->font().pixelSize(), row.pixelSize);
        EXPECT_EQ(row.control->font().bold(), row.bold);
        if (dynamic_cast<QRadioButton*>(row.control) != nullptr) {
            // placed above
        } else if (sizedToText) {
            // Never smaller than the layout's size nor than its text.
            EXPECT_EQ(row.control->pos(), row.place.topLeft());
            EXPECT_GE(row.control->width(), row.place.width());
            EXPECT_GE(row.control->height(), row.place.height());
            const QSize textSize = row.control->fontMetrics().size(Qt::TextSingleLine, text);
            EXPECT_GE(row.control->width(), textSize.width());
            EXPECT_GE(row.control->height(), textSize.height());
            // The label measures its text itself; it must still have the room
            // QLabel would ask for.
            EXPECT_GE(row.control->width(), row.control->sizeHint().width());
            EXPECT_GE(row.control->height(), row.control->sizeHint().height());
        } else {
            EXPECT_EQ(row.control->geometry(), row.place);
        }
    }

    // The two pairs of radio buttons are independent of each other.
    EXPECT_EQ(f.RadioButton3->parentWidget(), f.GroupBox2);
    EXPECT_EQ(f.RadioButton5->parentWidget(), f.GroupBox3);
    // Bevels lie beneath the labels that they frame, the panel above its frame
    // (children are listed from the bottom of the stack up).
    EXPECT_EQ(f.clientArea()->childAt(f.Label1->geometry().center()), f.Label1);
    EXPECT_EQ(f.clientArea()->childAt(f.Label19->geometry().center()), f.Label19);
    const QObjectList stack = f.clientArea()->children();
    EXPECT_LT(stack.indexOf(f.Bevel2), stack.indexOf(f.Panel));
}

// The buttons sit 16 px below the top of their box: the frame begins half a line
// down, and the title sits on its top edge with a gap in the line around it.
TEST_F(WindowsTest, GroupBoxesDrawTheirFrameHalfALineDownUnderTheTitle)
{
    for (QGroupBox* box : {Form1->GroupBox2, Form1->GroupBox3}) {
        SCOPED_TRACE(box->title().toStdString());
        const QImage picture = box->grab().toImage();
        ASSERT_EQ(picture.size(), box->size());
        const QRgb background = box->palette().color(QPalette::Window).rgb();
        const auto drawn = [&](int x, int y) { return picture.pixel(x, y) != background; };
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        const int titleEnd = 8 + box->fontMetrics().horizontalAdvance(box->title());

        for (int y = 0; y < 6; ++y) EXPECT_FALSE(drawn(2, y)) << "above the frame at y " << y;
        for (int x : {0, 3, titleEnd + 3, right - 2}) EXPECT_TRUE(drawn(x, 6)) << "top line at x " << x;
        for (int x : {7, titleEnd + 1}) EXPECT_FALSE(drawn(x, 6)) << "gap around the title at x " << x;
        for (int y : {8, 30, bottom - 2}) {
            EXPECT_TRUE(drawn(0, y)) << "left side at y " << y;
            EXPECT_TRUE(drawn(right, y)) << "right side at y " << y;
        }
        EXPECT_TRUE(drawn(right / 2, bottom)) << "bottom line";

        int titlePixels = 0;
        for (int y = 0; y < box->fontMetrics().height(); ++y)
            for (int x = 8; x < titleEnd; ++x) titlePixels += drawn(x, y) ? 1 : 0;
        EXPECT_GT(titlePixels, 20) << "the title's text";
    }
}

TEST_F(WindowsTest, ControlsKeepTheirPlacesWhenTheWindowIsResized)
{
    const QRect edit = Form1->Edit10->geometry();
    const QRect panel = Form1->Panel->geometry();
    for (QSize size : {QSize(1200, 900), QSize(300, 200)}) {
        Form1->resize(size);
        EXPECT_EQ(Form1->Edit10->geometry(), edit);
        EXPECT_EQ(Form1->Panel->geometry(), panel);
    }
}

TEST_F(WindowsTest, MenuHoldsTheItemsInTheirSubmenus)
{
    EXPECT_EQ(Form1->MainMenu1->actions(),
              (QList<QAction*>{Form1->N1, Form1->Characteristics1, Form1->Help1, Form1->About1}));
    EXPECT_EQ(Form1->Characteristics1->menu(), nullptr) << "an item of the menu bar itself";
    EXPECT_EQ(Form1->About1->menu(), nullptr) << "an item of the menu bar itself";

    ASSERT_NE(Form1->N1->menu(), nullptr);
    EXPECT_EQ(Form1->N1->menu()->actions(), (QList<QAction*>{Form1->N2, Form1->N3}));
    ASSERT_NE(Form1->N2->menu(), nullptr);
    EXPECT_EQ(Form1->N2->menu()->actions(), (QList<QAction*>{Form1->N4, Form1->N5}));
    EXPECT_TRUE(Form1->N2->isCheckable());
    ASSERT_NE(Form1->Help1->menu(), nullptr);
    EXPECT_EQ(Form1->Help1->menu()->actions(), (QList<QAction*>{Form1->Tutorial1, Form1->Language1}));
    ASSERT_NE(Form1->Language1->menu(), nullptr);
    EXPECT_EQ(Form1->Language1->menu()->actions(), (QList<QAction*>{Form1->Japanese1, Form1->English1}));
    EXPECT_TRUE(Form1->Japanese1->isChecked());
    EXPECT_FALSE(Form1->English1->isChecked());

    const std::pair<QAction*, const char*> captions[] = {
        {Form1->N1, "種類選択"},
        {Form1->N2, "ショットキー障壁ダイオード"},
        {Form1->N3, "ｐｎ接合ダイオード"},
        {Form1->N4, "ｐ型半導体"},
        {Form1->N5, "ｎ型半導体"},
        {Form1->Help1, "ヘルプ"},
        {Form1->Tutorial1, "使い方"},
        {Form1->About1, "バージョン情報"},
        {Form1->Language1, "Language / 言語"},
        {Form1->Japanese1, "日本語"},
        {Form1->English1, "English"},
    };
    for (const auto& [item, caption] : captions) EXPECT_EQ(item->text(), QString::fromUtf8(caption));
    EXPECT_EQ(Form1->Characteristics1->text(), QStringLiteral("特性グラフ"));
}

// --- Help and version windows ------------------------------------------------------

TEST_F(WindowsTest, HelpWindowShowsItsThirteenLinesInAnEditableWrappingMemo)
{
    Form2->ensureBuilt();  // the memo is made on first showing, which this test skips
    const QStringList lines = Form2->Memo1->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], "☆このアプリケーションの使い方☆");
    EXPECT_EQ(lines[8], "４．加える電圧の正負を「順バイアス」「逆バイアス」のボタンで選択してください。　");
    EXPECT_TRUE(lines[8].endsWith(u'\u3000'));
    EXPECT_EQ(lines[12], "６．加える電圧によって変化する空乏層幅や静電容量が下に表示されます。");
    for (int empty : {1, 3, 5, 7, 9, 11}) EXPECT_TRUE(lines[empty].isEmpty()) << empty;

    EXPECT_EQ(Form2->Memo1->geometry(), QRect(8, 8, 673, 441));
    EXPECT_FALSE(Form2->Memo1->isReadOnly());
    EXPECT_EQ(Form2->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(Form2->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Form2->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(WindowsTest, VersionWindowShowsItsThreeLabels)
{
    Form3->ensureBuilt();  // the labels are made on first showing, which this test skips
    struct Row {
        QLabel* label;
        QRect place;
        const char* text;
        int pixelSize;
        QColor color;
    };
    const Row rows[] = {
        {Form3->Label1, {16, 16, 231, 27}, "", 27, QColor(255, 0, 0)},
        {Form3->Label2, {16, 64, 263, 27}, "更新日：２００１/９/２９", 27, QColor(0, 0, 128)},
        {Form3->Label3, {16, 112, 231, 33}, "バージョン：１．１", 32, QColor(128, 128, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.label->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(row.label->font().pixelSize(), row.pixelSize);
        EXPECT_TRUE(row.label->font().bold());
        EXPECT_EQ(row.label->palette().color(QPalette::WindowText), row.color);
        EXPECT_EQ(row.label->pos(), row.place.topLeft());
        EXPECT_GE(row.label->width(), row.label->fontMetrics().horizontalAdvance(row.label->text()));
        EXPECT_GE(row.label->width(), row.label->sizeHint().width());
        EXPECT_GE(row.label->height(), row.label->sizeHint().height());
    }
}

// The controls of these two windows are made when the window is first shown;
// they must come up with it, not stay hidden behind an empty window.
TEST_F(WindowsTest, HelpAndVersionWindowsShowTheirControlsOnFirstShowing)
{
    Form1->Tutorial1->trigger();
    Form1->About1->trigger();
    ASSERT_NE(Form2->Memo1, nullptr);
    EXPECT_TRUE(Form2->Memo1->isVisible());
    EXPECT_EQ(Form2->Memo1->toPlainText().split(u'\n').size(), 13);
    for (QLabel* label : {Form3->Label1, Form3->Label2, Form3->Label3}) {
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
    }
    EXPECT_EQ(Form3->Label3->text(), "バージョン：１．１");
}

TEST_F(WindowsTest, HelpAndVersionItemsShowTheirWindowsModelessAndBringThemToTheFront)
{
    Form1->show();
    Form1->Tutorial1->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form2->isModal());
    EXPECT_EQ(QApplication::activeWindow(), Form2);

    Form1->About1->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), Form3);
    EXPECT_TRUE(Form1->isEnabled()) << "the main window stays usable";

    // Chosen again while open: the window comes to the front.
    Form1->Tutorial1->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), Form2);
    EXPECT_FALSE(Form1->Tutorial1->isChecked());
    EXPECT_FALSE(Form1->About1->isChecked());
}

TEST_F(WindowsTest, ClosingTheHelpWindowHidesItAndKeepsWhatWasTyped)
{
    Form1->Tutorial1->trigger();
    Form2->Memo1->appendPlainText(QStringLiteral("メモ"));
    const QString typed = Form2->Memo1->toPlainText();

    EXPECT_TRUE(Form2->close());
    EXPECT_FALSE(Form2->isVisible());
    ASSERT_NE(Form2, nullptr) << "closing must not destroy the window";

    Form1->Tutorial1->trigger();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->Memo1->toPlainText(), typed);

    Form1->About1->trigger();
    EXPECT_TRUE(Form3->close());
    EXPECT_FALSE(Form3->isVisible());
    ASSERT_NE(Form3, nullptr);
}

TEST_F(WindowsTest, ClosingTheMainWindowEndsTheProgramWhileTheOthersAreOpen)
{
    Form1->show();
    Form1->Tutorial1->trigger();
    Form1->About1->trigger();

    bool gaveUp = false;
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&] {
        gaveUp = true;
        QCoreApplication::quit();
    });
    safety.start(10000);
    QTimer::singleShot(0, Form1, [] { Form1->close(); });
    QApplication::exec();

    EXPECT_FALSE(gaveUp) << "the message loop went on after the main window was closed";
    EXPECT_FALSE(Form1->isVisible());
}

// --- Device kinds, check marks and work-function buttons -------------------------

enum class Step { N3, N4, N5, RelationBelow };

TEST_F(WindowsTest, MenuHandlersSetCheckMarksAndWorkFunctionButtons)
{
    struct Expected {
        bool n2, n3, n4, n5;
        bool above, aboveEnabled, below, belowEnabled;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
        Expected expected;
        junction::ParameterTexts (*presets)(std::string_view);
    };
    const Row rows[] = {
        {"pn", {Step::N3}, {false, true, false, false, false, false, false, false}, junction::pnPresets},
        {"p-type",
         {Step::N4},
         {true, false, true, false, true, true, false, true},
         junction::schottkyPPresets},
        {"n-type",
         {Step::N5},
         {true, false, false, true, true, true, false, true},
         junction::schottkyNPresets},
        {"pn chosen again",
         {Step::N3, Step::N3},
         {false, true, false, false, false, false, false, false},
         junction::pnPresets},
        {"p-type chosen again",
         {Step::N4, Step::N4},
         {true, false, true, false, true, true, false, true},
         junction::schottkyPPresets},
        {"p-type then n-type",
         {Step::N4, Step::N5},
         {true, false, false, true, true, true, false, true},
         junction::schottkyNPresets},
        {"n-type then p-type",
         {Step::N5, Step::N4},
         {true, false, true, false, true, true, false, true},
         junction::schottkyPPresets},
        {"p-type then pn",
         {Step::N4, Step::N3},
         {false, true, false, false, true, false, false, false},
         junction::pnPresets},
        {"φm<φs then pn",
         {Step::N5, Step::RelationBelow, Step::N3},
         {false, true, false, false, false, false, true, false},
         junction::pnPresets},
        {"φm<φs then p-type again",
         {Step::N4, Step::RelationBelow, Step::N4},
         {true, false, true, false, true, true, false, true},
         junction::schottkyPPresets},
        {"φm<φs then n-type",
         {Step::N4, Step::RelationBelow, Step::N5},
         {true, false, false, true, true, true, false, true},
         junction::schottkyNPresets},
        {"pn then φm<φs is out of reach",
         {Step::N3, Step::RelationBelow},
         {false, true, false, false, false, false, false, false},
         junction::pnPresets},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        for (Step step : row.steps) {
            switch (step) {
                case Step::N3:
                    Form1->N3->trigger();
                    break;
                case Step::N4:
                    Form1->N4->trigger();
                    break;
                case Step::N5:
                    Form1->N5->trigger();
                    break;
                case Step::RelationBelow:
                    Form1->RadioButton6->click();
                    break;
            }
        }
        const Expected& e = row.expected;
        EXPECT_EQ(Form1->N2->isChecked(), e.n2);
        EXPECT_EQ(Form1->N3->isChecked(), e.n3);
        EXPECT_EQ(Form1->N4->isChecked(), e.n4);
        EXPECT_EQ(Form1->N5->isChecked(), e.n5);
        EXPECT_EQ(Form1->RadioButton5->isChecked(), e.above);
        EXPECT_EQ(Form1->RadioButton5->isEnabled(), e.aboveEnabled);
        EXPECT_EQ(Form1->RadioButton6->isChecked(), e.below);
        EXPECT_EQ(Form1->RadioButton6->isEnabled(), e.belowEnabled);
        EXPECT_EQ(parameterBoxTexts(), asTexts(row.presets(".")));
        EXPECT_TRUE(Form1->RadioButton3->isChecked()) << "the bias is left alone";
        EXPECT_TRUE(messages.boxes().empty());
    }
}

TEST_F(WindowsTest, ChoosingADeviceKindAgainRewritesTheParametersButNotTheResults)
{
    Form1->N4->trigger();
    Form1->RadioButton6->click();
    ASSERT_TRUE(Form1->RadioButton6->isChecked());
    for (QLineEdit* box : boxes()) box->setText(QStringLiteral("7"));

    Form1->N4->trigger();

    EXPECT_TRUE(Form1->RadioButton5->isChecked());
    EXPECT_FALSE(Form1->RadioButton6->isChecked());
    EXPECT_EQ(parameterBoxTexts(), asTexts(junction::schottkyPPresets(".")));
    for (QLineEdit* result : {Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10})
        EXPECT_EQ(result->text(), "7");
}

// --- Radio buttons -------------------------------------------------------------------

// The polarity labels at (320,300) and (710,300), as far as the panel shows them.
const QRect kLeftLabel(320, 300, 24, 12);
const QRect kRightLabel(710, 300, 24, 12);
// The band area, below the legend and inside the outline.
const QRect kBandArea(310, 160, 425, 370);

TEST_F(WindowsTest, BiasHandlersRunWhenTheirButtonBecomesChecked)
{
    Form1->N3->trigger();
    Form1->Button2->click();  // a blank panel with the legend only
    ASSERT_FALSE(hasInk(kLeftLabel));
    ASSERT_FALSE(hasInk(kRightLabel));

    Form1->RadioButton4->click();
    EXPECT_FALSE(Form1->RadioButton3->isChecked());
    ASSERT_TRUE(hasInk(kLeftLabel)) << "a click that checks the button runs its handler";
    const QImage reverseLeft = panelRegion(kLeftLabel);
    const QImage reverseRight = panelRegion(kRightLabel);

    Form1->Button2->click();
    Form1->RadioButton4->click();
    EXPECT_TRUE(Form1->RadioButton4->isChecked());
    EXPECT_FALSE(hasInk(kLeftLabel)) << "clicking the checked button runs nothing";

    Form1->RadioButton3->setChecked(true);
    ASSERT_TRUE(hasInk(kLeftLabel)) << "checking by code runs the handler too";
    // Forward bias on a pn junction puts "（－）" left and "（＋）" right; reverse the other way round.
    EXPECT_EQ(panelRegion(kRightLabel), reverseLeft);
    EXPECT_EQ(panelRegion(kLeftLabel), reverseRight);
    EXPECT_NE(reverseLeft, reverseRight);
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(WindowsTest, WorkFunctionHandlersRunWhenTheirButtonBecomesChecked)
{
    Form1->N4->trigger();
    const QImage metalAbove = Form1->Panel->image();  // the schematic of φm>φs
    Form1->Button2->click();
    ASSERT_FALSE(hasInk(kBandArea));

    Form1->RadioButton6->click();
    EXPECT_FALSE(Form1->RadioButton5->isChecked());
    EXPECT_TRUE(Form1->RadioButton3->isChecked()) << "the bias buttons are a group of their own";
    EXPECT_TRUE(hasInk(kBandArea));
    const QImage metalBelow = Form1->Panel->image();
    EXPECT_NE(metalBelow, metalAbove);

    Form1->Button2->click();
    Form1->RadioButton6->click();
    EXPECT_FALSE(hasInk(kBandArea)) << "clicking the checked button runs nothing";

    Form1->RadioButton5->setChecked(true);
    EXPECT_EQ(Form1->Panel->image(), metalAbove) << "checking by code runs the handler too";

    Form1->RadioButton4->click();
    EXPECT_TRUE(Form1->RadioButton5->isChecked());
}

TEST_F(WindowsTest, EachDeviceKindDrawsItsOwnSchematic)
{
    std::vector<QImage> pictures;
    for (QAction* kind : {Form1->N3, Form1->N4, Form1->N5}) {
        kind->trigger();
        EXPECT_TRUE(hasInk(kBandArea));
        pictures.push_back(Form1->Panel->image());
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[0], pictures[2]);
    EXPECT_NE(pictures[1], pictures[2]);
}

// --- Commands -----------------------------------------------------------------------

TEST_F(WindowsTest, CommandsWriteTheResultsAndEraseZeroesEveryBox)
{
    Form1->N3->trigger();
    Form1->Button3->click();
    EXPECT_TRUE(messages.boxes().empty());
    for (QLineEdit* result : {Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10})
        EXPECT_GT(result->text().toDouble(), 0.0) << result->text().toStdString();
    // Each result in its own box: the charges of the two sides balance (dn Nd = da Na)
    // and the total is their sum.
    const double dn = Form1->Edit7->text().toDouble();
    const double da = Form1->Edit8->text().toDouble();
    EXPECT_NEAR(dn * 1e15 / (da * 1e18), 1.0, 1e-12);
    EXPECT_NEAR((dn + da) / Form1->Edit9->text().toDouble(), 1.0, 1e-12);

    Form1->RadioButton4->click();
    Form1->Edit6->setText(QStringLiteral("5"));
    const QString equilibriumWidth = Form1->Edit9->text();
    Form1->Button1->click();
    EXPECT_TRUE(messages.boxes().empty());
    // A reverse voltage widens the depletion layer.
    EXPECT_GT(Form1->Edit9->text().toDouble(), equilibriumWidth.toDouble());

    Form1->Button2->click();
    for (const QString& text : boxTexts()) EXPECT_EQ(text, "0");
    EXPECT_TRUE(Form1->N3->isChecked());
    EXPECT_TRUE(Form1->RadioButton4->isChecked());
    // A white panel with a black outline.
    EXPECT_EQ(Form1->Panel->pixelAt(304, 96), QColor(0, 0, 0));
    EXPECT_EQ(Form1->Panel->pixelAt(744, 536), QColor(0, 0, 0));
    EXPECT_EQ(Form1->Panel->pixelAt(500, 400), QColor(255, 255, 255));
}

TEST_F(WindowsTest, AParameterThatIsNotANumberEndsTheCommandWithOneFailureReport)
{
    const QString badTexts[] = {
        "",
        "\t",
        "1,5",
        "1.5V",
        "INF",
        "NAN",
        "0x10",
        "x",
        QString(9999, u'9') + u'x',
        "１",
        "абв",
        "数",
        // Pasted text can hold a NUL: the report still quotes the whole text.
        QStringLiteral("1e") + QChar(u'\0') + QStringLiteral("5"),
    };
    Form1->N3->trigger();
    const std::vector<QString> presets = parameterBoxTexts();
    QLineEdit* const parameters[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3,
                                     Form1->Edit4, Form1->Edit5, Form1->Edit6};
    QPushButton* const commands[] = {Form1->Button3, Form1->Button1};
    QLineEdit* const results[] = {Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10};

    for (QPushButton* command : commands) {
        for (int box = 0; box < 6; ++box) {
            for (const QString& bad : badTexts) {
                SCOPED_TRACE(command->text().toStdString() + " Edit" + std::to_string(box + 1) + " '" +
                             bad.left(20).toStdString() + "'");
                for (QLineEdit* result : results) result->setText(QStringLiteral("unchanged"));
                parameters[box]->setText(bad);
                const QImage panelBefore = Form1->Panel->image();
                messages.boxes().clear();

                command->click();

                ASSERT_EQ(messages.boxes().size(), 1u);
                EXPECT_EQ(
                    messages.boxes()[0],
                    (RecordedMessageBox{applicationTitle(), "'" + bad + "' は浮動小数点数ではありません.",
                                        MessageIcon::Error}));
                for (QLineEdit* result : results) EXPECT_EQ(result->text(), "unchanged");
                EXPECT_TRUE(Form1->Panel->image() == panelBefore) << "nothing is drawn";
                EXPECT_TRUE(Form1->N3->isChecked());

                // The window stays usable: the next good command runs through.
                parameters[box]->setText(presets[box]);
                messages.boxes().clear();
                command->click();
                EXPECT_TRUE(messages.boxes().empty());
                EXPECT_NE(Form1->Edit9->text(), "unchanged");
            }
        }
    }
}

TEST_F(WindowsTest, ASquareRootOfANegativeNumberShowsTheDomainErrorAndGoesOn)
{
    Form1->N3->trigger();
    Form1->Edit3->setText(QStringLiteral("-0.6"));
    Form1->Button3->click();

    ASSERT_GE(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes().front(),
              (RecordedMessageBox{executableFileName(), "sqrt: DOMAIN error", MessageIcon::Error}));
    EXPECT_EQ(Form1->Edit7->text(), "NAN") << "the computation went on with not-a-number";
    // Not-a-number cannot become a pixel coordinate: the drawing ends with the failure report.
    EXPECT_EQ(messages.boxes().back(),
              (RecordedMessageBox{applicationTitle(), "不正な浮動小数点数演算命令.", MessageIcon::Error}));
}

TEST_F(WindowsTest, TheWindowGivesTheComputationsTheUsersDecimalSeparator)
{
    EXPECT_EQ(Form1->decimalSeparator(), ".");
    QLocale::setDefault(QLocale(QLocale::German));
    const std::string german = Form1->decimalSeparator();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(german, ",");
}

// --- Failure report and titles ----------------------------------------------------------

TEST(FailureReportTest, AppendsAFullStopOnlyAfterACharacterThatSortsAfterIt)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"abc", "abc."},
        {"ends.", "ends."},
        {"dash-", "dash-"},  // '-' sorts before '.'
        {"comma,", "comma,"},
        {"slash/", "slash/."},  // '/' sorts right after '.'
        {"9", "9."},
        {"浮動小数点数のオーバーフロー", "浮動小数点数のオーバーフロー."},
        {"'' は浮動小数点数ではありません", "'' は浮動小数点数ではありません."},
        {"space ", "space "},
    };
    for (const auto& [message, report] : cases)
        EXPECT_EQ(failureReportText(message), report) << message.toStdString();
}

TEST(FailureReportTest, ShowsTheReportTitledWithTheApplicationTitle)
{
    ScopedMessageBoxRecorder messages;
    showFailureReport(nullptr, QStringLiteral("0 による浮動小数点数除算"));
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0],
              (RecordedMessageBox{applicationTitle(), "0 による浮動小数点数除算.", MessageIcon::Error}));
}

TEST(ApplicationTitleTest, IsTheFileNameWithoutDirectoryAndExtensionCapitalised)
{
    const std::pair<const char*, const char*> cases[] = {
        {"depletion", "Depletion"},
        {"/usr/local/bin/depletion", "Depletion"},
        {"C:/Program Files/DEPLETION.EXE", "Depletion"},
        {"Depletion.exe", "Depletion"},
        {"my.tool.exe", "My.tool"},
        {"x", "X"},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(applicationTitleOf(QString::fromUtf8(path)), title) << path;

    // This test program itself.
    EXPECT_EQ(applicationTitle(), "Windows_test");
    EXPECT_EQ(executableFileName(), "windows_test");
}

TEST(MainIconTest, IsA32By32PictureOfAtMostSixteenColours)
{
    registerResources();
    const QImage icon(QStringLiteral(":/MAINICON"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
    EXPECT_LE(colours.size(), 16);
    EXPECT_TRUE(colours.contains(qRgb(255, 0, 0)) && colours.contains(qRgb(0, 0, 255)));
}

}  // namespace
