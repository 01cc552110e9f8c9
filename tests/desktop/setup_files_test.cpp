// The share menu and the command line: a set-up saved to a file or copied as a
// link, opened in a fresh main window, gives the same boxes, buttons, panel and
// characteristics and practice windows; one that cannot be read is one message and changes
// nothing.

#include "desktop/setup_files.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "desktop/characteristics_window.h"
#include "desktop/practice_window.h"
#include "desktop/toolkit/settings.h"
#include "main_window_fixture.h"

using main_window::Control;

namespace {

// What a user sees of both windows, as texts and pictures.
struct Seen {
    std::vector<QString> boxes;
    std::vector<bool> radios;  // checked, enabled for each of the four
    std::vector<bool> menuChecks;
    QImage panel;
    bool characteristicsShown = false;
    std::vector<QString> characteristicsBoxes;
    QImage plots;
    QString practice;  // the practice window's number and problem, empty while it is closed
    friend bool operator==(const Seen&, const Seen&) = default;
    // Readable in test failures: the texts, and whether a picture is there.
    friend void PrintTo(const Seen& seen, std::ostream* out)
    {
        for (const QString& box : seen.boxes) *out << box.toStdString() << " | ";
        *out << (seen.characteristicsShown ? "characteristics: " : "characteristics closed");
        for (const QString& box : seen.characteristicsBoxes) *out << box.toStdString() << " | ";
        *out << "panel " << seen.panel.width() << "x" << seen.panel.height() << " | ";
        *out << (seen.practice.isEmpty() ? "practice closed" : seen.practice.toStdString());
    }
};

Seen seenOf(MainWindow& w)
{
    Seen seen;
    for (QLineEdit* box :
         {w.editBox(Control::Area), w.editBox(Control::Permittivity), w.editBox(Control::DiffusionPotential),
          w.editBox(Control::DonorDensity), w.editBox(Control::AcceptorDensity), w.editBox(Control::Voltage),
          w.editBox(Control::NWidth), w.editBox(Control::PWidth), w.editBox(Control::Width),
          w.editBox(Control::Capacitance)})
        seen.boxes.push_back(box->text());
    for (QRadioButton* radio : {w.radioButton(Control::ForwardBias), w.radioButton(Control::ReverseBias),
                                w.radioButton(Control::MetalAbove), w.radioButton(Control::MetalBelow)}) {
        seen.radios.push_back(radio->isChecked());
        seen.radios.push_back(radio->isEnabled());
    }
    for (QAction* item : {w.menuItem(MainMenuItem::Schottky), w.menuItem(MainMenuItem::Pn),
                          w.menuItem(MainMenuItem::SchottkyP), w.menuItem(MainMenuItem::SchottkyN)})
        seen.menuChecks.push_back(item->isChecked());
    seen.panel = w.panel()->grab().toImage();
    CharacteristicsWindow* c = w.characteristicsWindow();
    seen.characteristicsShown = c != nullptr && c->isVisible();
    if (seen.characteristicsShown) {
        for (QLineEdit* box : {c->VoltageBox, c->LowerBox, c->UpperBox, c->TemperatureBox, c->IntrinsicBox,
                               c->WorkFunctionBox})
            seen.characteristicsBoxes.push_back(box->text());
        seen.characteristicsBoxes.push_back(c->LogCheck->isChecked() ? "log" : "linear");
        seen.characteristicsBoxes.push_back(c->SemiconductorCombo->currentText());
        seen.characteristicsBoxes.push_back(c->MetalCombo->currentText());
        seen.plots = c->plotsImage();
    }
    if (PracticeWindow* p = w.practiceWindow(); p != nullptr && p->isVisible())
        seen.practice = p->NumberBox->text() + "\n" + p->ProblemLabel->text();
    return seen;
}

class SetUpFilesTest : public MainWindowTest {
protected:
    // A Schottky diode on p-type, φm<φs (rectifying), reverse bias, a typed
    // voltage, "電圧印加", the characteristics window with boxes of the user's
    // own, and practice problem 29.
    void prepareExample()
    {
        mainWindow->menuItem(MainMenuItem::SchottkyP)->trigger();
        mainWindow->radioButton(Control::MetalBelow)->click();
        mainWindow->radioButton(Control::ReverseBias)->click();
        mainWindow->editBox(Control::Voltage)->setText(QStringLiteral("1.5"));
        mainWindow->button(Control::ApplyVoltage)->click();
        mainWindow->menuItem(MainMenuItem::Characteristics)->trigger();
        CharacteristicsWindow& c = *mainWindow->characteristicsWindow();
        c.model().setSemiconductor(physics::SemiconductorId::GaAs);
        c.model().setVoltageText("-0.7");
        c.model().setLogCapacitance(true);
        c.mirrorModel();
        mainWindow->menuItem(MainMenuItem::Practice)->trigger();
        PracticeWindow& p = *mainWindow->practiceWindow();
        p.model().setNumberText("29");
        p.mirrorModel();
        QApplication::processEvents();
    }

    std::unique_ptr<MainWindow> freshWindow() { return std::make_unique<MainWindow>(); }

    QTemporaryDir folder;
};

TEST_F(SetUpFilesTest, ASavedSetUpOpensInAFreshWindowAsItWasAndAnOpenedOneSavesTheSameText)
{
    prepareExample();
    const Seen original = seenOf(*mainWindow);
    ASSERT_TRUE(original.characteristicsShown);
    ASSERT_TRUE(mainWindow->characteristicsWindow()->model().hasSweep()) << "plots to compare";
    ASSERT_EQ(original.characteristicsBoxes[0], QStringLiteral("-0.7"));
    ASSERT_TRUE(original.practice.startsWith("29\n")) << original.practice.toStdString();

    const QString path = folder.filePath(QStringLiteral("example.depletion"));
    ASSERT_TRUE(saveSetUpFile(*mainWindow, path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.startsWith("depletion-setup=1\ndevice=schottky-p\nrelation=metal-below\nbias=reverse\n"))
        << text.toStdString();

    const auto copy = freshWindow();
    const Seen before = seenOf(*copy);
    EXPECT_NE(before, original);
    ASSERT_TRUE(openSetUpFile(*copy, path));
    EXPECT_EQ(seenOf(*copy), original);
    EXPECT_TRUE(messages.boxes().empty());

    const QString again = folder.filePath(QStringLiteral("again.depletion"));
    ASSERT_TRUE(saveSetUpFile(*copy, again));
    QFile resaved(again);
    ASSERT_TRUE(resaved.open(QIODevice::ReadOnly));
    EXPECT_EQ(resaved.readAll(), text);
}

TEST_F(SetUpFilesTest, AFileThatCannotBeReadIsOneMessageNamingItAndItsLineAndChangesNothing)
{
    mainWindow->menuItem(MainMenuItem::Pn)->trigger();
    mainWindow->button(Control::Erase)->click();
    const Seen before = seenOf(*mainWindow);

    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"bad.depletion", "depletion-setup=1\ndevice=schottky-n\narea=5\nmetal=Cu\n",
         QStringLiteral("bad.depletion: 設定「metal」の値「Cu」は使えません")},
        {"huge.depletion", QByteArray(kMostSetUpFileBytes + 10, 'a'),
         QStringLiteral("huge.depletion: 設定が大きすぎます（64 KiB まで）")},
        {"binary.depletion", QByteArray("area=\xff\xfe\n"),
         QStringLiteral("binary.depletion: 設定が UTF-8 のテキストではありません")},
    };
    for (const Case& c : cases) {
        messages.boxes().clear();
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_FALSE(openSetUpFile(*mainWindow, path));
        ASSERT_EQ(messages.boxes().size(), 1u) << c.name;
        EXPECT_EQ(messages.boxes()[0].text, c.message);
        EXPECT_EQ(seenOf(*mainWindow), before) << c.name;
    }
    messages.boxes().clear();
    EXPECT_FALSE(openSetUpFile(*mainWindow, folder.filePath(QStringLiteral("missing.depletion"))));
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("missing.depletion: 開けません"));
    EXPECT_EQ(seenOf(*mainWindow), before);
}

TEST_F(SetUpFilesTest, TheCopiedLinkStartsWithThePageAddressAndTheCommandLineOpensItOrAFile)
{
    prepareExample();
    const Seen original = seenOf(*mainWindow);

    copySetUpLink(*mainWindow);
    const QString bare = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(bare.startsWith(QStringLiteral("#depletion-setup=1&device=schottky-p&")))
        << bare.toStdString();

    userSettings().setValue(QString::fromLatin1(kPageAddressKey),
                            QStringLiteral("https://example.org/depletion/"));
    mainWindow->menuItem(MainMenuItem::CopyLink)->trigger();
    const QString link = QGuiApplication::clipboard()->text();
    userSettings().remove(QString::fromLatin1(kPageAddressKey));
    EXPECT_EQ(link, QStringLiteral("https://example.org/depletion/") + bare);

    for (const QString& argument : {link, bare}) {
        const auto copy = freshWindow();
        EXPECT_TRUE(openSetUpArgument(*copy, argument));
        EXPECT_EQ(seenOf(*copy), original) << argument.toStdString();
    }

    const QString path = folder.filePath(QStringLiteral("with # in its name.depletion"));
    ASSERT_TRUE(saveSetUpFile(*mainWindow, path));
    const auto fromFile = freshWindow();
    EXPECT_TRUE(openSetUpArgument(*fromFile, path));
    EXPECT_EQ(seenOf(*fromFile), original);

    // Not a set-up: left alone. A bad link: its message, and the window as it started.
    const auto untouched = freshWindow();
    const Seen started = seenOf(*untouched);
    EXPECT_FALSE(openSetUpArgument(*untouched, QStringLiteral("notes.txt")));
    EXPECT_FALSE(openSetUpArgument(*untouched, QStringLiteral("https://example.org/#device=diode")));
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("設定「device」の値「diode」は使えません"));
    EXPECT_EQ(seenOf(*untouched), started);
}

// A link copied on the page ("共有" → "リンクをコピー" in Chromium, a Schottky
// diode on n-type after "電圧印加" at 2.5 V reverse, GaAs at -1.25 V), given on the
// command line: the desktop shows the ten boxes the page showed.
TEST_F(SetUpFilesTest, ALinkCopiedOnThePageOpensWithThePagesBoxes)
{
    const QString link = QStringLiteral(
        "file:///work/main/build-web/site/"
        "index.html#depletion-setup=1&device=schottky-n&relation=metal-above&"
        "bias=reverse&area=0.785&permittivity=11.8&diffusion-potential=0.6&donor-density=1E16&acceptor-"
        "density=0&"
        "voltage=2.5&command=voltage&characteristics=open&operating-voltage=-1.25&sweep-from=-5&sweep-to=0.6&"
        "log-capacitance=off&material=GaAs&temperature=300&ni=2.1E6&metal=Au&work-function=5.1");
    ASSERT_TRUE(openSetUpArgument(*mainWindow, link));
    const Seen seen = seenOf(*mainWindow);
    EXPECT_EQ(seen.boxes,
              (std::vector<QString>{"0.785", "11.8", "0.6", "1E16", "0", "2.5", "635.878473188109", "0",
                                    "635.878473188109", "128.992989161524"}));
    EXPECT_TRUE(mainWindow->radioButton(Control::ReverseBias)->isChecked()) << "reverse bias";
    ASSERT_TRUE(seen.characteristicsShown);
    EXPECT_EQ(mainWindow->characteristicsWindow()->model().voltageText(), "-1.25");
    EXPECT_EQ(mainWindow->characteristicsWindow()->model().material().semiconductorId(),
              physics::SemiconductorId::GaAs);
    EXPECT_TRUE(messages.boxes().empty());
}

}  // namespace
