// "特性グラフで見る": the main window set up for a problem computes the
// problem's own answers when its buttons are pressed.
#include "practice/explore.h"

#include <gtest/gtest.h>

#include <cmath>

#include "main_window/main_window_model.h"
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

}  // namespace
}  // namespace practice
