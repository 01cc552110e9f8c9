// Each command end to end on the real main window, shown on the offscreen
// platform: the button's click through the dispatcher, the prelude, the
// computation, the result boxes and the drawing into the panel picture. The
// ":repaint" variants also let the event loop repaint what changed on screen, as
// the user would see it.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "desktop/main_window.h"
#include "desktop/toolkit/message_box.h"

using main_window::Control;

namespace {

// A message box would wait for a click; count them instead. A command that shows
// one measures a failure, not the command, and its benchmark reports an error.
class CountingMessageBoxes : public MessageBoxService {
public:
    void show(QWidget*, const QString&, const QString&, MessageIcon) override { ++shown; }
    int shown = 0;
};

enum Kind { Pn, SchottkyP, SchottkyN };
enum Command { Equilibrium, Applied, Erase };

QAction* menuItemOf(const MainWindow& form, Kind kind)
{
    switch (kind) {
        case Pn:
            return form.menuItem(MainMenuItem::Pn);
        case SchottkyP:
            return form.menuItem(MainMenuItem::SchottkyP);
        case SchottkyN:
            return form.menuItem(MainMenuItem::SchottkyN);
    }
    return nullptr;
}

QPushButton* buttonOf(const MainWindow& form, Command command)
{
    switch (command) {
        case Equilibrium:
            return form.button(Control::Equilibrium);
        case Applied:
            return form.button(Control::ApplyVoltage);
        case Erase:
            return form.button(Control::Erase);
    }
    return nullptr;
}

struct Case {
    Kind kind;
    bool metalBelow;  // φm<φs; else φm>φs
    Command command;
    bool repaint;
};

void runCommand(benchmark::State& state, MainWindow* form, Case c)
{
    CountingMessageBoxes boxes;
    MessageBoxService* previous = replaceMessageBoxService(&boxes);
    menuItemOf(*form, c.kind)->trigger();  // presets, check marks, φm>φs
    if (c.metalBelow) form->radioButton(Control::MetalBelow)->setChecked(true);
    form->editBox(Control::Voltage)->setText(QStringLiteral("0.3"));
    QPushButton* button = buttonOf(*form, c.command);
    button->click();  // the first command of a session lays out the captions
    QCoreApplication::processEvents();

    for (auto _ : state) {
        button->click();
        if (c.repaint) QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    replaceMessageBoxService(previous);
    if (boxes.shown > 0) state.SkipWithError("a message box was shown: the command failed");
}

void registerCommands(MainWindow& form)
{
    const char* const kindNames[] = {"pn", "schottky_p", "schottky_n"};
    const char* const commandNames[] = {"equilibrium", "applied", "erase"};
    for (bool repaint : {false, true}) {
        std::vector<Case> cases;
        for (Command command : {Equilibrium, Applied}) {
            cases.push_back({Pn, false, command, repaint});
            for (Kind kind : {SchottkyP, SchottkyN})
                for (bool metalBelow : {false, true}) cases.push_back({kind, metalBelow, command, repaint});
        }
        cases.push_back({Pn, false, Erase, repaint});
        for (const Case& c : cases) {
            std::string name = std::string("command/") + kindNames[c.kind];
            if (c.kind != Pn) name += c.metalBelow ? "/m<s" : "/m>s";
            name += std::string("/") + commandNames[c.command];
            if (c.command == Erase) name = "command/erase";
            if (c.repaint) name += ":repaint";
            benchmark::RegisterBenchmark(name.c_str(), runCommand, &form, c)->Unit(benchmark::kMicrosecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());  // the texts below use "." as the separator
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const auto mainWindow = std::make_unique<MainWindow>();
    mainWindow->show();
    QCoreApplication::processEvents();
    registerCommands(*mainWindow);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
