// The desktop in each language: the texts of the windows and messages, the
// legend, that every text fits its place, and changing the language while the
// program runs.

#include "desktop/toolkit/language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "desktop/characteristics_window.h"
#include "desktop/toolkit/fonts.h"
#include "desktop/toolkit/message_box.h"
#include "desktop/toolkit/plot_picture_canvas.h"
#include "desktop/toolkit/texts.h"
#include "main_window_fixture.h"
#include "texts/table_catalogue.h"

using main_window::Control;

namespace {

using texts::Language;
using texts::TextId;

const char* nameOf(Language language)
{
    return language == Language::Japanese ? "Japanese" : "English";
}

// The windows made in a language, as the program makes them after choosing it.
class LanguageTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        MainWindowTest::TearDown();
        useLanguage(Language::Japanese);
    }

    // New windows in the language.
    void startIn(Language language)
    {
        MainWindowTest::TearDown();
        useLanguage(language);
        MainWindowTest::SetUp();
        helpWindow->ensureBuilt();
        versionWindow->ensureBuilt();
    }
};

TEST_F(LanguageTest, WindowsAndMessagesSpeakTheChosenLanguage)
{
    const struct {
        Language language;
        const char* equilibrium;
        const char* kinds;
        const char* forward;
        const char* bias;
        const char* donor;
        const char* version;
        const char* helpHeading;
        const char* conversion;
    } cases[] = {
        {Language::Japanese, "熱平衡状態", "種類選択", "順バイアス", "バイアス", "ドナー密度Ｎｄ＝",
         "バージョン：１．１", "☆このアプリケーションの使い方☆", "'abc' は浮動小数点数ではありません."},
        {Language::English, "Equilibrium", "Device", "Forward bias", "Bias", "Nd (donors) =", "Version: 1.1",
         "☆ How to use this application ☆", "'abc' is not a valid floating point value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.language));
        startIn(c.language);
        EXPECT_EQ(mainWindow->button(Control::Equilibrium)->text(), QString::fromUtf8(c.equilibrium));
        EXPECT_EQ(mainWindow->menuItem(MainMenuItem::Kinds)->text(), QString::fromUtf8(c.kinds));
        EXPECT_EQ(mainWindow->radioButton(Control::ForwardBias)->text(), QString::fromUtf8(c.forward));
        EXPECT_EQ(mainWindow->groupBox(Control::BiasGroup)->title(), QString::fromUtf8(c.bias));
        EXPECT_EQ(mainWindow->label(Control::DonorDensityLabel)->text(), QString::fromUtf8(c.donor));
        EXPECT_EQ(mainWindow->editBox(Control::DonorDensity)->accessibleName(), QString::fromUtf8(c.donor));
        EXPECT_EQ(versionWindow->versionLabel->text(), QString::fromUtf8(c.version));
        EXPECT_TRUE(helpWindow->Memo1->toPlainText().startsWith(QString::fromUtf8(c.helpHeading)));
        // The captions and the boxes' titles are the same in both languages.
        EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("Form1"));
        EXPECT_EQ(helpWindow->windowTitle(), QStringLiteral("Form2"));
        EXPECT_EQ(versionWindow->windowTitle(), QStringLiteral("Form3"));
        EXPECT_EQ(mainWindow->menuItem(MainMenuItem::English)->isChecked(), c.language == Language::English);

        mainWindow->menuItem(MainMenuItem::Pn)->trigger();
        mainWindow->editBox(Control::Area)->setText(QStringLiteral("abc"));
        mainWindow->button(Control::Equilibrium)->click();
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].title, applicationTitle());
        EXPECT_EQ(messages.boxes()[0].text, QString::fromUtf8(c.conversion));
        messages.boxes().clear();

        // A domain error: titled with the file name in Japanese, as always; in
        // English as the failure report is, so the two boxes agree.
        mainWindow->editBox(Control::Area)->setText(QStringLiteral("0.1"));
        mainWindow->editBox(Control::DiffusionPotential)->setText(QStringLiteral("-0.6"));
        mainWindow->button(Control::Equilibrium)->click();
        ASSERT_GE(messages.boxes().size(), 2u);
        EXPECT_EQ(messages.boxes().front().text, QStringLiteral("sqrt: DOMAIN error"));
        EXPECT_EQ(messages.boxes().front().title,
                  c.language == Language::Japanese ? executableFileName() : applicationTitle());
        EXPECT_EQ(messages.boxes().back().title, applicationTitle());
        messages.boxes().clear();
    }
}

#ifdef DEPLETION_EN_TABLE
// The desktop reads the .qm that lrelease made from the .ts; the browser
// edition the JSON table that scripts/translation-table.py made from it.
TEST_F(LanguageTest, TheDesktopAndTheBrowserTableGiveTheSameEnglish)
{
    QFile file(QStringLiteral(DEPLETION_EN_TABLE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::string error;
    const std::optional<texts::TableCatalogue> table =
        texts::readTextTable(file.readAll().toStdString(), &error);
    ASSERT_TRUE(table) << error;
    const texts::Catalogue& desktop = useLanguage(Language::English);
    for (int i = 0; i < texts::kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        EXPECT_EQ(desktop.text(id), table->text(id)) << texts::nameOf(id);
    }
    EXPECT_EQ(desktop.text(TextId::EraseButton), "Clear");
}
#endif

// The legend in red, black and blue, one line each, in either language, and
// not the same picture in both.
TEST_F(LanguageTest, TheLegendIsDrawnInItsColoursInEitherLanguage)
{
    const QRect legend(320, 110, 420, 45);
    QImage japanese;
    for (const Language language : {Language::Japanese, Language::English}) {
        SCOPED_TRACE(nameOf(language));
        startIn(language);
        mainWindow->button(Control::Erase)->click();
        // Text on white: its colour, and at the glyphs' edges that colour
        // mixed with white (red (255, g, g), grey, blue (r, r, 255)), no other hue.
        // The glyphs' strokes are thin: "inked" is a pixel near the colour.
        const struct {
            int top;
            bool (*inked)(QRgb);
            bool (*mixedWithWhite)(QRgb);
        } lines[] = {
            {110, [](QRgb p) { return qRed(p) == 255 && qGreen(p) < 100; },
             [](QRgb p) { return qRed(p) == 255 && qGreen(p) == qBlue(p); }},
            {125, [](QRgb p) { return qRed(p) < 100; },
             [](QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p); }},
            {140, [](QRgb p) { return qBlue(p) == 255 && qRed(p) < 100; },
             [](QRgb p) { return qBlue(p) == 255 && qRed(p) == qGreen(p); }},
        };
        for (const auto& line : lines) {
            const QImage pixels = panelRegion(QRect(legend.left(), line.top, legend.width(), 12));
            int inked = 0;
            int otherHue = 0;
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x) {
                    const QRgb pixel = pixels.pixel(x, y);
                    if (line.inked(pixel)) ++inked;
                    if (!line.mixedWithWhite(pixel)) ++otherHue;
                }
            EXPECT_GT(inked, 20) << line.top;
            EXPECT_EQ(otherHue, 0) << line.top;
        }
        if (language == Language::Japanese)
            japanese = panelRegion(legend);
        else
            EXPECT_NE(panelRegion(legend), japanese);
    }
}

// Every label shows its whole text, every button's text fits inside it, and no
// two controls overlap, in either language. Labels and radio buttons grow from
// their places to fit their texts; growing must not run them into a neighbour
// or out of the bevel they sit in.
TEST_F(LanguageTest, EveryTextFitsItsPlaceAndNoControlsOverlap)
{
    for (const Language language : {Language::Japanese, Language::English}) {
        SCOPED_TRACE(nameOf(language));
        startIn(language);
        mainWindow->show();
        versionWindow->show();

        for (QLabel* label : mainWindow->findChildren<QLabel*>() + versionWindow->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;  // the version window's maker
            const QSize text =
                label->fontMetrics()
                    .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, label->text())
                    .size();
            EXPECT_LE(text.width(), label->width()) << label->text().toStdString();
            EXPECT_LE(text.height(), label->height()) << label->text().toStdString();
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
                << label->text().toStdString();
        }
        for (QPushButton* button : mainWindow->findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect inside =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), inside.width())
                << button->text().toStdString();
        }
        for (QGroupBox* box :
             {mainWindow->groupBox(Control::BiasGroup), mainWindow->groupBox(Control::RelationGroup)}) {
            // The title with 2 px of gap either side fits between the 2 px sides of the frame.
            EXPECT_LE(2 + 2 + box->fontMetrics().horizontalAdvance(box->title()) + 2 + 2, box->width())
                << box->title().toStdString();
            const QList<QRadioButton*> buttons = box->findChildren<QRadioButton*>();
            ASSERT_EQ(buttons.size(), 2);
            for (QRadioButton* button : buttons) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
                EXPECT_TRUE(box->rect().adjusted(1, 1, -1, -1).contains(button->geometry()))
                    << button->text().toStdString();
            }
            // The layout stacks them 16 px apart, 17 px high: one shared row, no more.
            EXPECT_LE(buttons[0]->geometry().intersected(buttons[1]->geometry()).height(), 1);
        }

        // The controls of the client area; the bevels lie beneath them and
        // frame some (a control that starts inside a bevel stays inside it). A
        // label takes the room of its text: "全空乏層幅ｄ＝　" ends in a space that
        // its box lies under.
        const QList<QFrame*> bevels{
            mainWindow->bevel(Control::TitleFrame), mainWindow->bevel(Control::PanelFrame),
            mainWindow->bevel(Control::ResultFrame), mainWindow->bevel(Control::ParameterFrame)};
        std::vector<std::pair<QWidget*, QRect>> controls;
        for (QWidget* child : mainWindow->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (bevels.contains(qobject_cast<QFrame*>(child)) ||
                child == mainWindow->bevel(Control::MenuRule) || child == mainWindow->panel())
                continue;
            QRect room = child->geometry();
            if (auto* label = qobject_cast<QLabel*>(child))
                room.setSize(label->fontMetrics()
                                 .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop,
                                               label->text().trimmed())
                                 .size());
            controls.emplace_back(child, room);
        }
        ASSERT_EQ(controls.size(), 39u);  // 24 labels, 10 boxes, 3 buttons, 2 group boxes
        // A label ends clear of the box to its right, as the original's do
        // (its closest, "アクセプタ密度Ｎａ＝", by 3 px).
        for (const auto& [label, room] : controls) {
            if (qobject_cast<QLabel*>(label) == nullptr) continue;
            for (QLineEdit* box : mainWindow->clientArea()->findChildren<QLineEdit*>()) {
                const QRect boxPlace = box->geometry();
                if (boxPlace.top() > room.bottom() || boxPlace.bottom() < room.top() ||
                    boxPlace.left() < room.left())
                    continue;
                EXPECT_GE(boxPlace.left() - (room.right() + 1), 3)
                    << qobject_cast<QLabel*>(label)->text().toStdString();
            }
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const auto& [control, room] = controls[i];
            const auto name = [](const QWidget* w, const QRect& r) {
                return std::string(w->metaObject()->className()) + " at " + std::to_string(r.x()) + ',' +
                       std::to_string(r.y());
            };
            EXPECT_TRUE(mainWindow->clientArea()->rect().contains(room)) << name(control, room);
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(room.intersects(controls[j].second))
                    << name(control, room) << " and " << name(controls[j].first, controls[j].second);
            for (QFrame* bevel : bevels) {
                if (bevel->geometry().contains(room.topLeft())) {
                    EXPECT_TRUE(bevel->geometry().adjusted(1, 1, -1, -1).contains(room))
                        << name(control, room);
                }
            }
        }

        // The menu bar shows all its items (none pushed into an overflow button).
        for (QAction* item : mainWindow->menuBar()->actions()) {
            const QRect shown = mainWindow->menuBar()->actionGeometry(item);
            EXPECT_FALSE(shown.isEmpty()) << item->text().toStdString();
            EXPECT_LE(shown.right(), mainWindow->menuBar()->width()) << item->text().toStdString();
        }

        // The help memo has no scroll bars: its whole text must show.
        helpWindow->show();
        QTextCursor end(helpWindow->Memo1->document());
        end.movePosition(QTextCursor::End);
        EXPECT_LT(helpWindow->Memo1->cursorRect(end).bottom(), helpWindow->Memo1->viewport()->height());
    }
}

// Texts that the two languages write differently, in the language given.
std::vector<QString> textsOnlyIn(Language language)
{
    const texts::Catalogue& english = useLanguage(Language::English);
    useLanguage(Language::Japanese);
    std::vector<QString> only;
    for (int i = 0; i < texts::kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        if (english.text(id) == texts::japanese(id)) continue;
        only.push_back(textOf(language == Language::English ? english : texts::japaneseCatalogue(), id));
    }
    return only;
}

// Every text the three windows show, or say to a screen reader.
std::vector<QString> shownTexts(MainWindow& mainWindow)
{
    std::vector<QString> shown;
    HelpWindow* helpWindow = &mainWindow.helpWindow();
    for (QWidget* window :
         std::initializer_list<QWidget*>{&mainWindow, helpWindow, &mainWindow.versionWindow()}) {
        shown.push_back(window->windowTitle());
        for (QLabel* label : window->findChildren<QLabel*>()) shown.push_back(label->text());
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            shown.push_back(button->text());
        for (QGroupBox* box : window->findChildren<QGroupBox*>()) shown.push_back(box->title());
        for (QAction* action : window->findChildren<QAction*>()) shown.push_back(action->text());
        for (QWidget* widget : window->findChildren<QWidget*>()) shown.push_back(widget->accessibleName());
    }
    for (const QString& line : helpWindow->Memo1->toPlainText().split(u'\n')) shown.push_back(line);
    return shown;
}

// How many shown texts contain one of the given texts.
int countShowing(const std::vector<QString>& shown, const std::vector<QString>& texts)
{
    int count = 0;
    for (const QString& text : shown)
        for (const QString& part : texts)
            if (!part.isEmpty() && text.contains(part)) {
                ++count;
                break;
            }
    return count;
}

// The events of a session before the language changes.
using Session = std::function<void()>;

void pnApplied(MainWindow* mainWindow)
{
    mainWindow->menuItem(MainMenuItem::Pn)->trigger();
    mainWindow->editBox(Control::Voltage)->setText(QStringLiteral("0.3"));
    mainWindow->button(Control::ApplyVoltage)->click();
}

TEST_F(LanguageTest, ChangingTheLanguageChangesEveryTextAndKeepsTheBoxesAndTheDiagram)
{
    startIn(Language::Japanese);
    pnApplied(mainWindow);
    mainWindow->editBox(Control::Area)->setText(QStringLiteral("abc"));  // typed, no command since
    mainWindow->editBox(Control::NWidth)
        ->setText(QStringLiteral("typed"));  // a command run again would write it
    const std::vector<QString> boxes = boxTexts();
    const QImage japanesePicture = mainWindow->panel()->image();
    const std::vector<QString> japaneseOnly = textsOnlyIn(Language::Japanese);
    const std::vector<QString> englishOnly = textsOnlyIn(Language::English);
    const int japaneseShown = countShowing(shownTexts(*mainWindow), japaneseOnly);
    EXPECT_GE(japaneseShown, 50);
    EXPECT_EQ(countShowing(shownTexts(*mainWindow), englishOnly), 0);

    mainWindow->menuItem(MainMenuItem::English)->trigger();
    EXPECT_EQ(countShowing(shownTexts(*mainWindow), japaneseOnly), 0);
    EXPECT_GE(countShowing(shownTexts(*mainWindow), englishOnly), japaneseShown);
    EXPECT_EQ(boxTexts(), boxes);
    EXPECT_EQ(mainWindow->model().boxText(main_window::Box::Area), "abc");
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(rememberedLanguage(), Language::English);
    EXPECT_TRUE(mainWindow->menuItem(MainMenuItem::English)->isChecked());
    const QImage englishPicture = mainWindow->panel()->image();
    EXPECT_NE(englishPicture, japanesePicture);

    // The same picture as a window that was English from the start.
    startIn(Language::English);
    pnApplied(mainWindow);
    EXPECT_EQ(mainWindow->panel()->image(), englishPicture);

    // And back: Japanese again, to the pixel.
    startIn(Language::Japanese);
    pnApplied(mainWindow);
    mainWindow->menuItem(MainMenuItem::English)->trigger();
    mainWindow->menuItem(MainMenuItem::Japanese)->trigger();
    EXPECT_EQ(mainWindow->panel()->image(), japanesePicture);
    EXPECT_EQ(countShowing(shownTexts(*mainWindow), englishOnly), 0);
    EXPECT_EQ(rememberedLanguage(), Language::Japanese);
}

// Qt's own texts as a window would show them now: a message box's buttons, the
// buttons and labels of Qt's own save dialog, a line edit's context menu.
QStringList qtTextsShown()
{
    QStringList shown;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("t"), QStringLiteral("m"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    for (QAbstractButton* button : box.buttons()) shown << button->text();
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) shown << button->text();
    for (QLabel* label : dialog.findChildren<QLabel*>()) shown << label->text();
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    for (QAction* action : menu->actions()) shown << action->text();
    return shown;
}

// Qt's texts speak the program's language, and follow the menu when it changes.
TEST_F(LanguageTest, QtsOwnButtonsDialogsAndMenusSpeakTheChosenLanguage)
{
    ASSERT_TRUE(QFile::exists(qtTranslationsFile()))
        << "Qt's Japanese texts are missing: " << qtTranslationsFile().toStdString()
        << " (Debian's qt6-translations-l10n; scripts/install-deps.sh installs it)";
    const QStringList japanese{QStringLiteral("OK"),         QStringLiteral("キャンセル"),
                               QStringLiteral("保存(&S)"),   QStringLiteral("ファイル名(&N):"),
                               QStringLiteral("コピー(&C)"), QStringLiteral("すべてを選択")};
    const QStringList english{QStringLiteral("OK"),    QStringLiteral("Cancel"),
                              QStringLiteral("&Save"), QStringLiteral("File &name:"),
                              QStringLiteral("&Copy"), QStringLiteral("Select All")};
    const auto showsAll = [](const QStringList& shown, const QStringList& texts) {
        // A menu item carries its shortcut after a tab ("&Copy\tCtrl+C").
        for (const QString& text : texts)
            if (!shown.contains(text) &&
                shown.filter(QRegularExpression(u'^' + QRegularExpression::escape(text) + u'\t')).isEmpty())
                return testing::AssertionFailure() << "no " << text.toStdString();
        return testing::AssertionSuccess();
    };

    startIn(Language::Japanese);
    EXPECT_TRUE(showsAll(qtTextsShown(), japanese));
    mainWindow->menuItem(MainMenuItem::English)->trigger();
    EXPECT_TRUE(showsAll(qtTextsShown(), english));
    EXPECT_FALSE(qtTextsShown().contains(QStringLiteral("キャンセル")));
    mainWindow->menuItem(MainMenuItem::Japanese)->trigger();
    EXPECT_TRUE(showsAll(qtTextsShown(), japanese));
    startIn(Language::English);
    EXPECT_TRUE(showsAll(qtTextsShown(), english));
}

// The panel after a change of language is what the same events draw in that
// language from the start, whatever was drawn since the panel was blanked.
TEST_F(LanguageTest, TheRedrawnPanelIsWhatTheNewLanguageWouldHaveDrawn)
{
    const std::vector<std::pair<const char*, Session>> sessions = {
        {"labels drawn again and again over a Schottky diagram",
         [this] {
             mainWindow->menuItem(MainMenuItem::SchottkyN)->trigger();
             mainWindow->radioButton(Control::MetalBelow)->click();
             mainWindow->button(Control::Equilibrium)->click();
             for (int i = 0; i < 3; ++i) {
                 mainWindow->radioButton(Control::ReverseBias)->click();
                 mainWindow->radioButton(Control::ForwardBias)->click();
             }
             mainWindow->radioButton(Control::ReverseBias)->click();
         }},
        {"a legend on the panel never blanked",
         [this] { mainWindow->button(Control::Equilibrium)->click(); }},
        {"a diagram that a failure ended",
         [this] {
             mainWindow->menuItem(MainMenuItem::Pn)->trigger();
             mainWindow->editBox(Control::Voltage)
                 ->setText(QStringLiteral("5"));  // beyond Vd under forward bias
             mainWindow->button(Control::ApplyVoltage)->click();
         }},
        {"erased",
         [this] {
             pnApplied(mainWindow);
             mainWindow->button(Control::Erase)->click();
         }},
    };
    for (const auto& [name, session] : sessions) {
        SCOPED_TRACE(name);
        for (const Language to : {Language::English, Language::Japanese}) {
            const Language from = to == Language::English ? Language::Japanese : Language::English;
            startIn(to);
            session();
            const QImage drawnIn = mainWindow->panel()->image();
            startIn(from);
            session();
            mainWindow->setLanguage(to);
            EXPECT_EQ(mainWindow->panel()->image(), drawnIn) << nameOf(from) << " to " << nameOf(to);
        }
    }
}

// The characteristics window makes its texts when made: a new language makes it
// anew, shown where it was.
TEST_F(LanguageTest, TheCharacteristicsWindowComesBackInTheNewLanguage)
{
    startIn(Language::Japanese);
    mainWindow->menuItem(MainMenuItem::Pn)->trigger();
    mainWindow->menuItem(MainMenuItem::Characteristics)->trigger();
    ASSERT_NE(mainWindow->characteristicsWindow(), nullptr);
    EXPECT_EQ(mainWindow->characteristicsWindow()->LogCheck->text(), QStringLiteral("Ｃを対数目盛で表示"));
    const QRect place = mainWindow->characteristicsWindow()->geometry();

    mainWindow->menuItem(MainMenuItem::English)->trigger();
    CharacteristicsWindow* english = mainWindow->characteristicsWindow();
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(english->isVisible());
    EXPECT_EQ(english->geometry(), place);
    EXPECT_EQ(english->windowTitle(), QStringLiteral("Characteristics"));
    EXPECT_EQ(english->LogCheck->text(), QStringLiteral("Logarithmic C scale"));
    EXPECT_EQ(english->model().catalogue().text(TextId::PlotCapacitance), "Capacitance–voltage (C–V)");
}

// What the user set in the characteristics window outlives the new language:
// the material, the measured file with its fit range, the voltage, the page and
// the column's tab; a closed window stays closed.
TEST_F(LanguageTest, TheCharacteristicsWindowKeepsWhatTheUserSetOverANewLanguage)
{
    startIn(Language::Japanese);
    mainWindow->menuItem(MainMenuItem::SchottkyN)->trigger();  // Schottky on n-type
    mainWindow->menuItem(MainMenuItem::Characteristics)->trigger();
    CharacteristicsWindow* japanese = mainWindow->characteristicsWindow();
    ASSERT_NE(japanese, nullptr);
    japanese->SemiconductorCombo->setCurrentIndex(2);  // GaAs
    japanese->TemperatureBox->setText(QStringLiteral("350"));
    japanese->VoltageBox->setText(QStringLiteral("-1.5"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("cv.csv"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("V,C [pF]\n-3,20\n-2,23\n-1,27\n0,33\n");
    }
    japanese->openMeasuredFile(file);
    japanese->FitLowerBox->setText(QStringLiteral("-2.5"));
    japanese->PageTabs->setCurrentIndex(1);
    // The line on a file that was not read, shown last, comes back in the new language.
    const QString bad = folder.filePath(QStringLiteral("bad.csv"));
    {
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("V,C\n-1,100\n-0.5,abc\n");
    }
    japanese->openMeasuredFile(bad);
    ASSERT_TRUE(
        japanese->MeasuredLines->text().endsWith(QStringLiteral("\nbad.csv: 3行目を読めません: -0.5,abc")));
    const characteristics::MaterialInputs material = japanese->model().material();
    ASSERT_TRUE(japanese->model().measured().shown());
    const std::size_t points = japanese->model().measured().points().size();
    const int tab = japanese->sideTab();

    mainWindow->menuItem(MainMenuItem::English)->trigger();
    CharacteristicsWindow* english = mainWindow->characteristicsWindow();
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(english->isVisible());
    EXPECT_EQ(english->SemiconductorCombo->currentIndex(), 2);
    EXPECT_EQ(english->TemperatureBox->text(), QStringLiteral("350"));
    EXPECT_EQ(english->model().material().semiconductorId(), material.semiconductorId());
    EXPECT_EQ(english->VoltageBox->text(), QStringLiteral("-1.5"));
    EXPECT_TRUE(english->model().measured().shown());
    EXPECT_EQ(english->model().measured().points().size(), points);
    EXPECT_EQ(english->FitLowerBox->text(), QStringLiteral("-2.5"));
    EXPECT_EQ(english->PageTabs->currentIndex(), 1);
    EXPECT_EQ(english->sideTab(), tab);
    EXPECT_EQ(english->OpenMeasuredButton->text(), QStringLiteral("Open measured data…"));
    EXPECT_TRUE(english->MeasuredLines->text().startsWith(QStringLiteral("Measured data: cv.csv")))
        << english->MeasuredLines->text().toStdString();
    EXPECT_TRUE(
        english->MeasuredLines->text().endsWith(QStringLiteral("\nbad.csv: cannot read line 3: -0.5,abc")))
        << english->MeasuredLines->text().toStdString();

    english->close();
    mainWindow->menuItem(MainMenuItem::Japanese)->trigger();
    ASSERT_NE(mainWindow->characteristicsWindow(), nullptr);
    EXPECT_FALSE(mainWindow->characteristicsWindow()->isVisible());
    EXPECT_TRUE(mainWindow->characteristicsWindow()->model().measured().shown());
}

// Clearing the plot canvas: a transparent picture and the starting colours.
TEST_F(LanguageTest, ClearingThePlotCanvasEmptiesThePictureAndRestartsTheSettings)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    PlotPictureCanvas canvas(gothicFont(12), QPalette());
    canvas.begin(image);
    canvas.setBrushColor(diagram::colour::red);
    canvas.setPenColor(diagram::colour::blue);
    canvas.rectangle(0, 0, 40, 40);
    canvas.clear();
    canvas.rectangle(10, 10, 20, 20);
    canvas.end();
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::black));
}

// Markers are copies of one picture per size and colours: each looks as the
// ellipse drawn in its place would, at whole ratios and fractional ones, in
// the colours it was asked for.
TEST_F(LanguageTest, PlotCanvasMarkersLookAsTheEllipseDrawnInPlace)
{
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        const auto picture = [&] {
            QImage image(QSize(60, 30) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            return image;
        };
        QImage drawn = picture();
        PlotPictureCanvas canvas(gothicFont(12), QPalette());
        canvas.begin(drawn);
        const diagram::Colour pens[] = {diagram::colour::red, diagram::colour::blue};
        for (int i = 0; i < 2; ++i) {
            canvas.setPenColor(pens[i]);
            canvas.setBrushColor(diagram::colour::white);
            canvas.ellipse(5 + 30 * i, 7, 10 + 30 * i, 12);
            canvas.ellipse(17 + 30 * i, 11, 22 + 30 * i, 16);  // the same marker, elsewhere
        }
        canvas.end();

        QImage expected = picture();
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::white);
        for (int i = 0; i < 2; ++i) {
            painter.setPen(QPen(i == 0 ? QColor(Qt::red) : QColor(Qt::blue), 1));
            painter.drawEllipse(QRectF(5.5 + 30 * i, 7.5, 4, 4));
            painter.drawEllipse(QRectF(17.5 + 30 * i, 11.5, 4, 4));
        }
        painter.end();
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 2);
        EXPECT_NE(drawn, picture()) << "something drawn";
    }
}

}  // namespace
