// The main window from the keyboard and through a screen reader: where Tab goes,
// what each reachable control is called, and the menu bar opened without a mouse.
// Keys go through QTest, which also hands them to the window's shortcuts.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "desktop/main_window.h"
#include "program_windows.h"
#include "recording_message_boxes.h"

using main_window::Control;

namespace {

std::string describe(const QWidget* widget)
{
    if (widget == nullptr) return "(no focus)";
    const QString name =
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget))->text(QAccessible::Name);
    return (QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" \"") + name +
            QStringLiteral("\""))
        .toStdString();
}

// A control the keyboard reaches, with what a screen reader calls it, says after
// its name, and finds as its label (a radio button's is its group box).
struct Reachable {
    QWidget* control;
    QString name;
    QString description;
    QString label;  // the text of the label linked to the control, if any
};

// In layout order. Tab stops once in each group box, at its checked button.
std::vector<Reachable> reachableControls(const MainWindow& form)
{
    return {
        {form.radioButton(Control::ForwardBias), "順バイアス", "", "バイアス"},
        {form.radioButton(Control::ReverseBias), "逆バイアス", "", "バイアス"},
        {form.radioButton(Control::MetalAbove), "φm>φs", "", "仕事関数"},
        {form.radioButton(Control::MetalBelow), "φm<φs", "", "仕事関数"},
        {form.editBox(Control::Area), "接合面積Ｓ＝", "(mm^2)", "接合面積Ｓ＝"},
        {form.editBox(Control::Permittivity), "比誘電率εr＝", "", "比誘電率εr＝"},
        {form.editBox(Control::DiffusionPotential), "拡散電位Ｖｄ＝", "(V)", "拡散電位Ｖｄ＝"},
        {form.editBox(Control::DonorDensity), "ドナー密度Ｎｄ＝", "(cm^-3)", "ドナー密度Ｎｄ＝"},
        {form.editBox(Control::AcceptorDensity), "アクセプタ密度Ｎａ＝", "(cm^-3)", "アクセプタ密度Ｎａ＝"},
        {form.editBox(Control::Voltage), "印加電圧Ｖ＝", "(V)", "印加電圧Ｖ＝"},
        {form.button(Control::Equilibrium), "熱平衡状態", "", ""},
        {form.button(Control::ApplyVoltage), "電圧印加", "", ""},
        {form.button(Control::Erase), "消去", "", ""},
        {form.editBox(Control::NWidth), "ｎ型半導体の空乏層幅ｄｎ＝", "（ｎｍ）", "空乏層幅ｄｎ＝"},
        {form.editBox(Control::PWidth), "ｐ型半導体の空乏層幅ｄa＝", "（ｎｍ）", "空乏層幅ｄa＝"},
        {form.editBox(Control::Width), "全空乏層幅ｄ＝", "（ｎｍ）", "全空乏層幅ｄ＝　"},
        {form.editBox(Control::Capacitance), "静電容量Ｃ＝", "（ｐＦ）", "静電容量Ｃ＝"},
    };
}

class AccessibilityTest : public ProgramWindowsTest {
protected:
    void SetUp() override
    {
        ProgramWindowsTest::SetUp();
        mainWindow->show();
        mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    }

    // The Schottky diode enables the two work-function buttons, so that every
    // control can take the focus.
    void enableEveryControl() { mainWindow->menuItem(MainMenuItem::SchottkyP)->trigger(); }

    // The controls that Tab visits from `start`, `steps` times in that direction.
    static std::vector<QWidget*> tabFrom(QWidget* start, int steps, Qt::Key key)
    {
        start->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> visited{QApplication::focusWidget()};
        for (int i = 0; i < steps; ++i) {
            const Qt::KeyboardModifiers modifiers =
                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            visited.push_back(QApplication::focusWidget());
        }
        return visited;
    }

    static std::vector<std::string> described(const std::vector<QWidget*>& widgets)
    {
        std::vector<std::string> texts;
        for (const QWidget* widget : widgets) texts.push_back(describe(widget));
        return texts;
    }

    ScopedMessageBoxRecorder messages;
};

// --- Tab order ---------------------------------------------------------------

TEST_F(AccessibilityTest, TabGoesThroughTheControlsInLayoutOrderAndAroundBothWays)
{
    enableEveryControl();  // checks "φm>φs"
    const std::vector<QWidget*> stops{mainWindow->radioButton(Control::ForwardBias),
                                      mainWindow->radioButton(Control::MetalAbove),
                                      mainWindow->editBox(Control::Area),
                                      mainWindow->editBox(Control::Permittivity),
                                      mainWindow->editBox(Control::DiffusionPotential),
                                      mainWindow->editBox(Control::DonorDensity),
                                      mainWindow->editBox(Control::AcceptorDensity),
                                      mainWindow->editBox(Control::Voltage),
                                      mainWindow->button(Control::Equilibrium),
                                      mainWindow->button(Control::ApplyVoltage),
                                      mainWindow->button(Control::Erase),
                                      mainWindow->editBox(Control::NWidth),
                                      mainWindow->editBox(Control::PWidth),
                                      mainWindow->editBox(Control::Width),
                                      mainWindow->editBox(Control::Capacitance)};
    const int count = static_cast<int>(stops.size());

    std::vector<QWidget*> forward = stops;
    forward.push_back(stops.front());
    EXPECT_EQ(described(tabFrom(stops.front(), count, Qt::Key_Tab)), described(forward));

    std::vector<QWidget*> backward(stops.rbegin(), stops.rend());
    backward.push_back(stops.back());
    EXPECT_EQ(described(tabFrom(stops.back(), count, Qt::Key_Backtab)), described(backward));
}

TEST_F(AccessibilityTest, ArrowsMoveWithinAGroupAndTabLeavesItFromTheCheckedButton)
{
    enableEveryControl();
    mainWindow->radioButton(Control::ForwardBias)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mainWindow->radioButton(Control::ForwardBias), Qt::Key_Down);
    EXPECT_EQ(describe(QApplication::focusWidget()), describe(mainWindow->radioButton(Control::ReverseBias)));
    EXPECT_TRUE(mainWindow->radioButton(Control::ReverseBias)
                    ->isChecked());  // reverse bias, chosen from the keyboard

    QTest::keyClick(mainWindow->radioButton(Control::ReverseBias), Qt::Key_Tab);
    EXPECT_EQ(describe(QApplication::focusWidget()), describe(mainWindow->radioButton(Control::MetalAbove)));
    QTest::keyClick(mainWindow->radioButton(Control::MetalAbove), Qt::Key_Down);
    QTest::keyClick(mainWindow->radioButton(Control::MetalBelow), Qt::Key_Backtab);
    EXPECT_EQ(describe(QApplication::focusWidget()), describe(mainWindow->radioButton(Control::ReverseBias)));
    EXPECT_TRUE(mainWindow->radioButton(Control::MetalBelow)->isChecked());
}

TEST_F(AccessibilityTest, TabSkipsTheDisabledWorkFunctionButtons)
{
    // At start no device kind is chosen and both work-function buttons are off.
    const std::vector<QWidget*> visited =
        tabFrom(mainWindow->radioButton(Control::ForwardBias), 1, Qt::Key_Tab);
    EXPECT_EQ(describe(visited.back()), describe(mainWindow->editBox(Control::Area)));
}

// --- Names for a screen reader -------------------------------------------------

TEST_F(AccessibilityTest, EveryReachableControlIsNamedAfterItsCaption)
{
    enableEveryControl();
    for (const Reachable& expected : reachableControls(*mainWindow)) {
        SCOPED_TRACE(describe(expected.control));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(expected.control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), expected.name);
        EXPECT_EQ(accessible->text(QAccessible::Description), expected.description);

        QStringList labels;
        for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        if (expected.label.isEmpty())
            EXPECT_TRUE(labels.isEmpty()) << labels.join(u',').toStdString();
        else
            EXPECT_EQ(labels, QStringList{expected.label});
    }
}

TEST_F(AccessibilityTest, NoControlOutsideTheListTakesTheFocus)
{
    // A control added later without a name or a place in the tab order shows here.
    enableEveryControl();
    std::vector<QWidget*> listed;
    for (const Reachable& control : reachableControls(*mainWindow)) listed.push_back(control.control);
    std::vector<QWidget*> focusable;
    for (QWidget* widget : mainWindow->findChildren<QWidget*>())
        if (widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(mainWindow) && widget->isEnabled() &&
            widget->window() == mainWindow)
            focusable.push_back(widget);
    std::sort(listed.begin(), listed.end());
    std::sort(focusable.begin(), focusable.end());
    EXPECT_EQ(described(focusable), described(listed));
}

// --- The menu from the keyboard -----------------------------------------------

TEST_F(AccessibilityTest, F10OpensTheFirstMenuFromAnyControlAndArrowsAndEnterChooseAnItem)
{
    mainWindow->editBox(Control::Area)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mainWindow->editBox(Control::Area), Qt::Key_F10);
    EXPECT_EQ(mainWindow->menuBar()->activeAction(), mainWindow->menuItem(MainMenuItem::Kinds));
    QMenu* kinds = mainWindow->menuItem(MainMenuItem::Kinds)->menu();
    ASSERT_TRUE(kinds->isVisible());
    EXPECT_EQ(mainWindow->editBox(Control::Area)->text(), "0");  // the key went to the menu, not into the box

    // Down to "ショットキー障壁ダイオード", down to "ｐｎ接合ダイオード", Enter.
    QTest::keyClick(kinds, Qt::Key_Down);
    QTest::keyClick(kinds, Qt::Key_Down);
    EXPECT_EQ(kinds->activeAction(), mainWindow->menuItem(MainMenuItem::Pn));
    QTest::keyClick(kinds, Qt::Key_Return);
    EXPECT_FALSE(kinds->isVisible());
    EXPECT_TRUE(mainWindow->menuItem(MainMenuItem::Pn)->isChecked());
    EXPECT_EQ(mainWindow->editBox(Control::Permittivity)->text(),
              "11.8");  // the pn junction's example values
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(AccessibilityTest, AltAloneSelectsTheMenuBarAndDownOpensTheFirstMenu)
{
    // Styles that navigate the menu bar with Alt (Fusion, Windows, Breeze) do it on
    // release of an Alt pressed alone; F10 above is for the others.
    mainWindow->editBox(Control::Area)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mainWindow->editBox(Control::Area), Qt::Key_Alt);
    EXPECT_EQ(mainWindow->menuBar()->activeAction(), mainWindow->menuItem(MainMenuItem::Kinds));
    QTest::keyClick(mainWindow->menuBar(), Qt::Key_Down);
    EXPECT_TRUE(mainWindow->menuItem(MainMenuItem::Kinds)->menu()->isVisible());
}

}  // namespace
