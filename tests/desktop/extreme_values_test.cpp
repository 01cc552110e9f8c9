// Extreme parameter values through the real main window (offscreen, message
// boxes recorded): zero, denormals, the ends of the double range, overflow and
// underflow at conversion, values beyond the extended range, and parameters that
// put pixel coordinates around 2^31 and 2^63. Whatever happens, a result box
// shows a computed number or "NAN", every message is one of the program's own,
// and the window goes on working.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "desktop/help_window.h"
#include "desktop/main_window.h"
#include "desktop/toolkit/panel_picture.h"
#include "desktop/version_window.h"
#include "numbers/number_text.h"
#include "program_texts.h"
#include "program_windows.h"
#include "recording_message_boxes.h"

using main_window::Control;

namespace {

using numbers::FailureKind;

// A device kind as the menu and the work-function buttons choose it.
struct DeviceChoice {
    const char* name;
    MainMenuItem item;
    std::optional<Control> relation;  // none for the pn junction
};

const DeviceChoice kDevices[] = {
    {"pn", MainMenuItem::Pn, std::nullopt},
    {"Schottky p, φm>φs", MainMenuItem::SchottkyP, Control::MetalAbove},
    {"Schottky p, φm<φs", MainMenuItem::SchottkyP, Control::MetalBelow},
    {"Schottky n, φm>φs", MainMenuItem::SchottkyN, Control::MetalAbove},
    {"Schottky n, φm<φs", MainMenuItem::SchottkyN, Control::MetalBelow},
};

struct Command {
    const char* name;
    Control button;
};

const Command kCommands[] = {{"熱平衡状態", Control::Equilibrium}, {"電圧印加", Control::ApplyVoltage}};

// Which parameter boxes get the value: one of the six parameter boxes, or all six.
constexpr int kAllBoxes = 6;

// What a command left behind.
struct Outcome {
    std::vector<QString> results;
    std::vector<QString> messages;
    QImage panel;
};

class ExtremeValuesTest : public ProgramWindowsTest {
protected:
    void SetUp() override
    {
        ProgramWindowsTest::SetUp();
        mainWindow->show();
        QApplication::processEvents();
        presetsBaseline_ = runPnPresets();
        ASSERT_TRUE(presetsBaseline_.messages.empty());
    }

    std::array<QLineEdit*, 6> parameterBoxes()
    {
        MainWindow& f = *mainWindow;
        return {f.editBox(Control::Area),
                f.editBox(Control::Permittivity),
                f.editBox(Control::DiffusionPotential),
                f.editBox(Control::DonorDensity),
                f.editBox(Control::AcceptorDensity),
                f.editBox(Control::Voltage)};
    }

    std::vector<QString> resultTexts()
    {
        MainWindow& f = *mainWindow;
        return {f.editBox(Control::NWidth)->text(), f.editBox(Control::PWidth)->text(),
                f.editBox(Control::Width)->text(), f.editBox(Control::Capacitance)->text()};
    }

    std::vector<QString> parameterTexts()
    {
        std::vector<QString> texts;
        for (QLineEdit* box : parameterBoxes()) texts.push_back(box->text());
        return texts;
    }

    void choose(const DeviceChoice& device)
    {
        mainWindow->menuItem(device.item)->trigger();
        if (device.relation) mainWindow->radioButton(*device.relation)->click();
    }

    void type(int box, const QString& text)
    {
        if (box == kAllBoxes) {
            for (QLineEdit* edit : parameterBoxes()) edit->setText(text);
        } else {
            parameterBoxes()[static_cast<std::size_t>(box)]->setText(text);
        }
    }

    // Presses the command and collects what it left; new message boxes only.
    Outcome press(const Command& command)
    {
        const std::size_t before = recorder_.boxes().size();
        mainWindow->button(command.button)->click();
        QApplication::processEvents();
        Outcome outcome{resultTexts(), {}, mainWindow->panel()->image()};
        for (std::size_t i = before; i < recorder_.boxes().size(); ++i)
            outcome.messages.push_back(recorder_.boxes()[i].text);
        return outcome;
    }

    // The same window state before every case: erased, then the device chosen
    // (which writes its presets and draws its schematic).
    Outcome runCase(const DeviceChoice& device, const Command& command, int box, const QString& text)
    {
        mainWindow->button(Control::Erase)->click();
        choose(device);
        type(box, text);
        return press(command);
    }

    Outcome runPnPresets()
    {
        mainWindow->menuItem(MainMenuItem::Pn)->trigger();
        mainWindow->radioButton(Control::ForwardBias)->click();
        return press(kCommands[0]);
    }

    // Every result box shows a computed number and every message is the program's own.
    void expectOnlyProgramOutput(const std::vector<QString>& parameters)
    {
        for (const QString& text : resultTexts())
            EXPECT_TRUE(isComputedNumberText(text.toStdString()))
                << "a result box shows [" << text.toStdString() << "]";
        for (const RecordedMessageBox& box : recorder_.boxes())
            EXPECT_TRUE(isProgramMessage(box, parameters)) << ::testing::PrintToString(box);
        recorder_.boxes().clear();
    }

    // The window still works: the pn presets give the same results as on a new window.
    void expectUsable()
    {
        const Outcome again = runPnPresets();
        EXPECT_EQ(again.results, presetsBaseline_.results);
        EXPECT_TRUE(again.messages.empty()) << again.messages.front().toStdString();
        EXPECT_TRUE(mainWindow->isVisible());
    }

    ScopedMessageBoxRecorder recorder_;
    Outcome presetsBaseline_;
};

std::string caseName(const DeviceChoice& device, const Command& command, int box, const QString& text)
{
    const std::string where = box == kAllBoxes ? "every box" : "Edit" + std::to_string(box + 1);
    return std::string(device.name) + ", " + command.name + ", " + where + " = " + text.toStdString();
}

// Zero, the denormals, the ends of the double range, overflow and underflow at
// conversion, beyond the extended range.
const char* const kExtremes[] = {"0", "1E-320", "-1E-320", "1E308", "-1E308", "1E309", "1E-400", "1E4933"};

TEST_F(ExtremeValuesTest, EveryParameterAtEveryExtremeGivesNumbersOrTheProgramsMessages)
{
    for (const DeviceChoice& device : kDevices)
        for (const Command& command : kCommands)
            for (int box = 0; box <= kAllBoxes; ++box)
                for (const char* text : kExtremes) {
                    SCOPED_TRACE(caseName(device, command, box, text));
                    runCase(device, command, box, text);
                    expectOnlyProgramOutput(parameterTexts());
                    expectUsable();
                }
}

// A value beyond the double range (or, for a density, beyond it once multiplied
// by 1e6) stops the command in the prelude with the overflow report; one beyond
// the extended range with the conversion error. Either way nothing is written or
// drawn.
TEST_F(ExtremeValuesTest, ConversionLimitsStopTheCommandBeforeAnythingIsShown)
{
    struct Row {
        const char* text;
        std::vector<int> boxes;
        FailureKind failure;
    };
    const std::vector<int> allBoxes = {0, 1, 2, 3, 4, 5, kAllBoxes};
    const Row rows[] = {
        {"1E309", allBoxes, FailureKind::Overflow},    {"-1E309", allBoxes, FailureKind::Overflow},
        {"1E4933", allBoxes, FailureKind::Conversion}, {"-1E4933", allBoxes, FailureKind::Conversion},
        {"1E308", {3, 4}, FailureKind::Overflow},  // Nd, Na: 1e6 x 1e308
        {"-1E308", {3, 4}, FailureKind::Overflow},
    };
    for (const Row& row : rows)
        for (const DeviceChoice& device : kDevices)
            for (const Command& command : kCommands)
                for (int box : row.boxes) {
                    SCOPED_TRACE(caseName(device, command, box, row.text));
                    // Something on show to keep: the results and picture of a command.
                    choose(device);
                    const Outcome before = press(command);
                    recorder_.boxes().clear();

                    type(box, row.text);
                    const Outcome after = press(command);
                    const QString expected = row.failure == FailureKind::Conversion
                                                 ? failureReport(FailureKind::Conversion, row.text)
                                                 : failureReport(FailureKind::Overflow);
                    EXPECT_EQ(after.messages, std::vector<QString>{expected});
                    EXPECT_EQ(after.results, before.results);
                    EXPECT_TRUE(after.panel == before.panel) << "the panel changed";
                    recorder_.boxes().clear();
                    expectUsable();
                }
}

// Below the smallest denormal a text reads as zero, silently: the command goes
// exactly as with "0" (or "-0") in that box, to the last pixel.
TEST_F(ExtremeValuesTest, UnderflowAtConversionActsAsZero)
{
    const std::pair<const char*, const char*> rows[] = {{"1E-400", "0"}, {"-1E-400", "-0"}, {"1e-4999", "0"}};
    for (const auto& [tiny, zero] : rows)
        for (const DeviceChoice& device : kDevices)
            for (const Command& command : kCommands)
                for (int box = 0; box <= kAllBoxes; ++box) {
                    SCOPED_TRACE(caseName(device, command, box, tiny));
                    const Outcome withZero = runCase(device, command, box, zero);
                    const Outcome withTiny = runCase(device, command, box, tiny);
                    EXPECT_EQ(withTiny.results, withZero.results);
                    EXPECT_EQ(withTiny.messages, withZero.messages);
                    EXPECT_TRUE(withTiny.panel == withZero.panel) << "the pictures differ";
                    recorder_.boxes().clear();
                }
}

// The pn band bending is q Vd 1e20 pixels, and the diagrams draw band edges at
// y = 350 - that bending: the diffusion potential sets a coordinate of nearly
// any size. A coordinate is truncated to 64 bits and keeps its low 32, so past
// 2^31 it wraps silently; at 2^63 or more it cannot be converted and the command
// ends with the invalid-operation report.
TEST_F(ExtremeValuesTest, PixelCoordinatesAroundTheIntegerLimits)
{
    constexpr double kPixelsPerVolt = 1.60219e-19 * 1e20;
    constexpr double kMargin = 1e-6;  // relative: far beyond every rounding on the way
    struct Row {
        const char* name;
        double coordinateMagnitude;  // of y = 350 - bending, the largest coordinate
        bool fails;
    };
    const double two31 = std::ldexp(1.0, 31);
    const double two63 = std::ldexp(1.0, 63);
    const Row rows[] = {
        {"just below 2^31", two31 * (1 - kMargin), false},
        {"just above 2^31", two31 * (1 + kMargin), false},
        {"just below 2^63", two63 * (1 - kMargin), false},
        {"just above 2^63", two63 * (1 + kMargin), true},
    };
    for (const Row& row : rows)
        for (const Command& command : kCommands) {
            SCOPED_TRACE(std::string(row.name) + ", " + command.name);
            const double vd = (row.coordinateMagnitude + 350) / kPixelsPerVolt;
            const QString vdText = QString::fromStdString(numbers::numberText(vd));
            const Outcome outcome = runCase(kDevices[0], command, 2, vdText);

            const std::vector<QString> expectedMessages =
                row.fails ? std::vector<QString>{failureReport(FailureKind::InvalidOperation)}
                          : std::vector<QString>{};
            EXPECT_EQ(outcome.messages, expectedMessages);
            // The results are written before the diagram is drawn.
            for (const QString& text : outcome.results) {
                EXPECT_TRUE(isComputedNumberText(text.toStdString())) << text.toStdString();
                EXPECT_NE(text, "NAN");
                EXPECT_NE(text, "0");
            }
            recorder_.boxes().clear();
            expectUsable();
        }
}

}  // namespace
