// The two commands and the physics model evaluate the same formulas: over every
// device kind, relation and bias, a grid of parameters and voltages, each result
// box shows the model's value in the number text.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "main_window/main_window_model.h"
#include "numbers/number_text.h"
#include "numbers/real.h"
#include "physics/junction_io.h"
#include "physics/physics_model.h"
#include "support/recording_canvas.h"

namespace main_window {
namespace {

using physics::Parameters;
using physics::SolutionKind;

class SilentView : public MainWindowRequests {
public:
    int domainErrors = 0;
    int failures = 0;
    void showDomainError(std::string_view) override { ++domainErrors; }
    void showFailureReport(const numbers::Failure&) override { ++failures; }
    void showHelpWindow() override {}
    void showVersionWindow() override {}
    void showCharacteristicsWindow() override {}
};

// A value as its box shows it: scaled, rounded to double, in the number text.
std::string shown(double value, double scale)
{
    return numbers::numberText(numbers::toDouble(numbers::Real(value) * scale));
}

struct Device {
    physics::Device kind;
    void (MainWindowModel::*choose)();
};

TEST(CommandsEqualModel, EveryBoxShowsTheModelsValue)
{
    const Device devices[] = {{physics::Device::Pn, &MainWindowModel::choosePn},
                              {physics::Device::SchottkyP, &MainWindowModel::chooseSchottkyP},
                              {physics::Device::SchottkyN, &MainWindowModel::chooseSchottkyN}};
    const char* const areas[] = {"0.1", "2.5", "1E-4"};
    const char* const permittivities[] = {"11.8", "3.3"};
    const char* const potentials[] = {"0.6", "1.23"};
    const char* const densities[] = {"1E15", "3.7E17", "1E20"};
    const char* const voltages[] = {"0", "0.25", "0.59", "1", "7.5", "123"};

    int compared = 0, withoutSolution = 0;
    for (const Device& device : devices)
        for (Relation relation : {Relation::MetalAbove, Relation::MetalBelow})
            for (Bias bias : {Bias::Forward, Bias::Reverse})
                for (const char* S : areas)
                    for (const char* er : permittivities)
                        for (const char* Vd : potentials)
                            for (const char* Nd : densities)
                                for (const char* Na : {"2E16", "5E18"})
                                    for (const char* V : voltages)
                                        for (bool applied : {false, true}) {
                                            SilentView view;
                                            diagram::testing::RecordingCanvas canvas;
                                            MainWindowModel model(view, canvas);
                                            model.start();
                                            if (bias == Bias::Reverse)
                                                model.checkRadioButton(RadioButton::ReverseBias);
                                            (model.*device.choose)();
                                            if (relation == Relation::MetalBelow)
                                                model.checkRadioButton(RadioButton::MetalBelow);
                                            const char* texts[] = {S, er, Vd, Nd, Na, V};
                                            for (int i = 0; i < 6; ++i)
                                                model.setBoxText(static_cast<Box>(i), texts[i]);
                                            applied ? model.applyVoltage() : model.showEquilibrium();

                                            const physics::JunctionState& s = model.junction();
                                            const Parameters p{s.S, s.er, s.Vd, s.Nd, s.Na};
                                            const physics::Solution expected =
                                                physics::solve(device.kind, relation, p, applied ? s.V : 0.0);
                                            SCOPED_TRACE(::testing::Message()
                                                         << static_cast<int>(device.kind) << " relation "
                                                         << static_cast<int>(relation) << " S " << S << " er "
                                                         << er << " Vd " << Vd << " Nd " << Nd << " Na " << Na
                                                         << " V " << s.V
                                                         << (applied ? " applied" : " equilibrium"));
                                            if (expected.kind == SolutionKind::BeyondDiffusion) {
                                                // No layer: the commands end with the domain error or a
                                                // failure.
                                                EXPECT_GT(view.domainErrors + view.failures, 0);
                                                ++withoutSolution;
                                                continue;
                                            }
                                            ASSERT_EQ(view.domainErrors + view.failures, 0);
                                            const bool schottkyP = device.kind == physics::Device::SchottkyP;
                                            const bool schottkyN = device.kind == physics::Device::SchottkyN;
                                            EXPECT_EQ(model.boxText(Box::NSideWidth),
                                                      schottkyP ? "0" : shown(expected.dn, 1e9));
                                            EXPECT_EQ(model.boxText(Box::PSideWidth),
                                                      schottkyN ? "0" : shown(expected.da, 1e9));
                                            EXPECT_EQ(model.boxText(Box::Width), shown(expected.d, 1e9));
                                            EXPECT_EQ(model.boxText(Box::Capacitance),
                                                      shown(expected.C, 1e12));
                                            ++compared;
                                        }
    EXPECT_GT(compared, 2000);
    EXPECT_GT(withoutSolution, 100);
}

}  // namespace
}  // namespace main_window
