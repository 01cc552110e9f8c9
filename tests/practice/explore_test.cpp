// "特性グラフで見る": the main window set up for a problem computes the
// problem's own answers when its buttons are pressed, its boxes hold what a
// person would type, and the characteristics window's sweep reaches the bias.
#include "practice/explore.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "characteristics/characteristics_model.h"
#include "main_window/main_window_model.h"
#include "numbers/significant_text.h"
#include "numbers/text_to_number.h"
#include "practice/problem.h"
#include "support/recording_canvas.h"

namespace practice {
namespace {

class SilentView : public main_window::MainWindowRequests {
public:
    int complaints = 0;
    void showDomainError(std::string_view) override { ++complaints; }
    void showFailureReport(const numbers::Failure&) override { ++complaints; }
    void showHelpWindow() override {}
    void showVersionWindow() override {}
    void showCharacteristicsWindow() override {}
};

TEST(Explore, TheMainWindowSetUpForAProblemGivesItsWidthsAndCapacitance)
{
    using main_window::Box;
    int compared = 0;
    for (std::uint32_t number = 1; number < 600; number += kKindCount) {  // widths and capacitance
        const Problem p = generate(number);
        ASSERT_EQ(p.kind, Kind::WidthsAndCapacitance);
        SilentView view;
        diagram::testing::RecordingCanvas canvas;
        main_window::MainWindowModel model(view, canvas);
        model.start();
        setUpMainWindow(p.setup, model);
        EXPECT_EQ(model.device(), p.setup.device);
        EXPECT_EQ(model.bias(), p.setup.reverse ? physics::Bias::Reverse : physics::Bias::Forward);
        model.applyVoltage();
        ASSERT_EQ(view.complaints, 0) << number;
        const Box capacitance = Box::Capacitance;
        const double shown = numbers::textToNumber(model.boxText(capacitance));
        const double answer = p.asked.back().answer;
        EXPECT_NEAR(shown, answer, 1e-9 * answer) << "problem " << number;
        const double width = numbers::textToNumber(
            model.boxText(p.setup.device == physics::Device::Pn ? Box::NSideWidth : Box::Width));
        EXPECT_NEAR(width, p.asked[0].answer, 1e-9 * p.asked[0].answer) << "problem " << number;
        ++compared;
    }
    EXPECT_GT(compared, 90);
}

// The boxes of problem 7 (Si, Nd = 2.000×10¹⁴, Na = 5.000×10¹⁶ cm⁻³, reverse
// 8.400 V), and of every problem: each box reads back as the value the
// problem gives, a density in E notation as the problem writes it.
TEST(Explore, TheBoxesHoldTheProblemsValuesAsAPersonTypesThem)
{
    EXPECT_EQ(boxTexts(generate(7).setup, "."),
              (std::array<std::string, 6>{"0.5", "11.7", "0.64", "2E14", "5E16", "8.4"}));
    EXPECT_EQ(boxTexts(generate(7).setup, ",")[3], "2E14");
    for (std::uint32_t number = 0; number < 600; ++number) {
        const practice::Setup s = generate(number).setup;
        const std::array<std::string, 6> texts = boxTexts(s, ",");
        const double values[] = {
            s.areaMm2,   s.permittivity, numbers::roundedToSignificant(s.diffusionPotential),
            s.donorsCm3, s.acceptorsCm3, s.voltage};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(numbers::textToNumber(texts[i], ","), values[i])
                << "problem " << number << ": " << texts[i];
            EXPECT_LE(texts[i].size(), 6u) << "problem " << number << ": " << texts[i];
        }
    }
}

// Problem 7 reverse-biases its diode by 8.4 V, beyond the window's default
// range (−5 V for Vd = 0.64 V): the range is widened to a round −10 V.
TEST(Explore, TheCharacteristicsWindowSweepsThroughTheProblemsBias)
{
    using characteristics::RangeEnd;
    int widened = 0;
    for (std::uint32_t number = 0; number < 600; ++number) {
        const Problem p = generate(number);
        if (p.kind != Kind::WidthsAndCapacitance && p.kind != Kind::PeakField) continue;
        SilentView view;
        diagram::testing::RecordingCanvas canvas;
        main_window::MainWindowModel mainWindow(view, canvas);
        mainWindow.start();
        setUpMainWindow(p.setup, mainWindow);
        characteristics::CharacteristicsModel window;
        window.open(characteristics::inputsOf(mainWindow));
        const std::string before = window.rangeText(RangeEnd::Lower);
        setUpCharacteristics(p.setup, window);
        const std::string at = "problem " + std::to_string(number);
        ASSERT_TRUE(window.hasSweep()) << at << ": " << window.statusText();
        const double bias = p.setup.reverse ? -p.setup.voltage : p.setup.voltage;
        EXPECT_EQ(window.operatingVoltage(), bias) << at;
        const double lower = numbers::textToNumber(window.rangeText(RangeEnd::Lower));
        const double upper = numbers::textToNumber(window.rangeText(RangeEnd::Upper));
        EXPECT_LE(lower, bias - 0.1 * std::fabs(bias)) << at << ": no margin below " << bias;
        EXPECT_GT(upper, bias) << at;
        ASSERT_FALSE(window.rows().empty()) << at;
        EXPECT_LE(window.rows().front().V, bias) << at;
        EXPECT_GE(window.rows().back().V, bias) << at;
        if (window.rangeText(RangeEnd::Lower) != before) {
            ++widened;
            EXPECT_EQ(numbers::roundedToSignificant(lower, 1), lower) << at << ": not round, " << lower;
            EXPECT_GE(lower, 2.5 * bias) << at << ": needlessly wide";
        }
    }
    EXPECT_GT(widened, 10);
}

}  // namespace
}  // namespace practice
