// The two commands and the physics model evaluate the same formulas: over every
// device kind, relation and bias, a grid of parameters and voltages, each result
// box shows the model's value in the number text.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics/junction_io.h"
#include "numbers/number_text.h"
#include "physics/physics_model.h"
#include "numbers/real.h"
#include "support/recording_canvas.h"
#include "main_window/main_window_model.h"

namespace window {
namespace {

using junction::Parameters;
using junction::SolutionKind;

class SilentView : public MainWindowRequests {
public:
    int domainErrors = 0;
    int failures = 0;
    void showDomainError(std::string_view) override { ++domainErrors; }
    void showFailureReport(const junction::Failure&) override { ++failures; }
    void showHelpWindow() override {}
    void showVersionWindow() override {}
    void showCharacteristicsWindow() override {}
};

// A value as its box shows it: scaled, rounded to double, in the number text.
std::string shown(double value, double scale)
{
    return junction::numberText(junction::toDouble(junction::Real(value) * scale));
}

struct Device {
    junction::Device kind;
    void (MainWindowModel::*choose)();
};

TEST(CommandsEqualModel, EveryBoxShowsTheModelsValue)
{
    const Device devices[] = {{junction::Device::Pn, &MainWindowModel::N3Click},
                              {junction::Device::SchottkyP, &MainWindowModel::N4Click},
                              {junction::Device::SchottkyN, &MainWindowModel::N5Click}};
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
                                            model.FormCreate();
                                            if (bias == Bias::Reverse)
                                                model.checkRadioButton(RadioButton::RadioButton4);
                                            (model.*device.choose)();
                                            if (relation == Relation::MetalBelow)
                                                model.checkRadioButton(RadioButton::RadioButton6);
                                            const char* texts[] = {S, er, Vd, Nd, Na, V};
                                            for (int i = 0; i < 6; ++i)
                                                model.setBoxText(static_cast<Box>(i), texts[i]);
                                            applied ? model.Button1Click() : model.Button3Click();

                                            const junction::JunctionState& s = model.junction();
                                            const Parameters p{s.S, s.er, s.Vd, s.Nd, s.Na};
                                            const junction::Solution expected = junction::solve(
                                                device.kind, relation, p, applied ? s.V : 0.0);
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
                                            const bool schottkyP = device.kind == junction::Device::SchottkyP;
                                            const bool schottkyN = device.kind == junction::Device::SchottkyN;
                                            EXPECT_EQ(model.boxText(Box::Edit7),
                                                      schottkyP ? "0" : shown(expected.dn, 1e9));
                                            EXPECT_EQ(model.boxText(Box::Edit8),
                                                      schottkyN ? "0" : shown(expected.da, 1e9));
                                            EXPECT_EQ(model.boxText(Box::Edit9), shown(expected.d, 1e9));
                                            EXPECT_EQ(model.boxText(Box::Edit10), shown(expected.C, 1e12));
                                            ++compared;
                                        }
    EXPECT_GT(compared, 2000);
    EXPECT_GT(withoutSolution, 100);
}

}  // namespace
}  // namespace window
