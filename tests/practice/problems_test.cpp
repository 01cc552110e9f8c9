// The numbered problems over many numbers: their answers are the physics
// model's values of what they give, the values are physically sensible, the
// worked solutions arrive at the answers, and a number always gives the same
// problem.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "physics/breakdown.h"
#include "physics/constants.h"
#include "physics/equilibrium.h"
#include "physics/metals.h"
#include "physics/physics_model.h"
#include "practice/problem.h"
#include "practice/problem_texts.h"
#include "support/number_reading.h"

namespace practice {
namespace {

using physics::Device;
using physics::kPerCubicMetrePerCubicCentimetre;

constexpr std::uint32_t kNumbers = 2000;

physics::Parameters si(const Setup& s)
{
    return {s.areaMm2 * 1e-6, s.permittivity, s.diffusionPotential, s.donorsCm3 * 1e6, s.acceptorsCm3 * 1e6};
}

double biasOf(const Setup& s)
{
    return s.reverse ? -s.voltage : s.voltage;
}

// The expected answers, computed here from the setup with the physics model.
std::vector<double> expectedAnswers(const Problem& p)
{
    const Setup& s = p.setup;
    const physics::Semiconductor& m = physics::semiconductor(s.material);
    const double n = (s.device == Device::SchottkyN   ? s.donorsCm3
                      : s.device == Device::SchottkyP ? s.acceptorsCm3
                                                      : std::min(s.donorsCm3, s.acceptorsCm3)) *
                     1e6;
    switch (p.kind) {
        case Kind::BuiltInVoltage:
            return {physics::pnBuiltInVoltage(s.kelvin, s.acceptorsCm3 * 1e6, s.donorsCm3 * 1e6,
                                              physics::intrinsicDensity(m, s.kelvin))};
        case Kind::WidthsAndCapacitance: {
            const physics::Solution r = physics::solve(s.device, s.relation, si(s), biasOf(s));
            if (s.device == Device::Pn) return {r.dn * 1e9, r.da * 1e9, r.C * 1e12};
            return {r.d * 1e9, r.C * 1e12};
        }
        case Kind::PeakField: {
            const physics::Solution r = physics::solve(s.device, s.relation, si(s), biasOf(s));
            const double field = s.device == Device::Pn
                                     ? physics::pnPeakField(s.diffusionPotential, biasOf(s), r.d)
                                     : physics::schottkyPeakField(n, r.d, s.permittivity);
            return {r.d * 1e9, field / 1e6};
        }
        case Kind::MottSchottky: {
            const double S = s.areaMm2 * 1e-6;
            const double doping = -2 / (physics::kElementaryCharge * physics::kVacuumPermittivity *
                                        s.permittivity * S * S * p.slope);
            return {doping / 1e6, -p.intercept / p.slope};
        }
        case Kind::SchottkyBarrier: {
            const double phi = physics::kMetals[static_cast<std::size_t>(p.metal)].workFunction;
            return {physics::schottkyBarrier(s.device, m, s.kelvin, phi),
                    physics::schottkyBuiltInVoltage(s.device, m, s.kelvin, phi, n)};
        }
        case Kind::Breakdown: {
            const physics::Breakdown b =
                physics::avalancheBreakdown(n, physics::bandGap(m, 300), s.permittivity);
            return {b.voltage, b.criticalField / 1e6};
        }
    }
    return {};
}

TEST(Problems, AnswersAreThePhysicsModelsValues)
{
    for (std::uint32_t number = 0; number < kNumbers; ++number) {
        const Problem p = generate(number);
        ASSERT_EQ(static_cast<int>(p.kind), static_cast<int>(number % kKindCount)) << number;
        const std::vector<double> expected = expectedAnswers(p);
        ASSERT_EQ(p.asked.size(), expected.size()) << number;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(p.asked[i].answer, expected[i], 1e-12 * std::fabs(expected[i]))
                << "problem " << number;
            EXPECT_TRUE(std::isfinite(p.asked[i].answer) && p.asked[i].answer > 0) << "problem " << number;
        }
    }
}

TEST(Problems, ValuesArePhysicallySensible)
{
    std::set<int> kindsWithForwardBias;
    for (std::uint32_t number = 0; number < kNumbers; ++number) {
        const Problem p = generate(number);
        const practice::Setup& s = p.setup;
        const std::string at = "problem " + std::to_string(number);
        for (const double doping : {s.donorsCm3, s.acceptorsCm3})
            if (doping != 0) {
                EXPECT_TRUE(doping >= 1e14 && doping <= 1e18) << at << ": doping " << doping;
            }
        EXPECT_TRUE(s.kelvin >= 250 && s.kelvin <= 400) << at;
        const physics::Semiconductor& m = physics::semiconductor(s.material);
        const double ni = physics::intrinsicDensity(m, s.kelvin) / 1e6;
        const double light = s.device == Device::SchottkyN   ? s.donorsCm3
                             : s.device == Device::SchottkyP ? s.acceptorsCm3
                                                             : std::min(s.donorsCm3, s.acceptorsCm3);
        EXPECT_TRUE(physics::dopingDominates(ni, light)) << at << ": nearly intrinsic";
        if (p.kind == Kind::WidthsAndCapacitance || p.kind == Kind::PeakField) {
            const physics::Solution r = physics::solve(s.device, s.relation, si(s), biasOf(s));
            EXPECT_EQ(r.kind, physics::SolutionKind::Depleted) << at;
            EXPECT_LT(r.d, 20e-6) << at << ": wider than a device";
            if (s.reverse) {
                const double vb =
                    physics::avalancheBreakdown(light * 1e6, physics::bandGap(m, 300), s.permittivity)
                        .voltage;
                EXPECT_LT(s.voltage, vb) << at << ": past breakdown";
            } else {
                kindsWithForwardBias.insert(static_cast<int>(p.kind));
                // Forward bias stays several kT/q short of Vd.
                EXPECT_LE(s.voltage, s.diffusionPotential - 4 * physics::thermalVoltage(300)) << at;
            }
        }
        if (p.kind == Kind::SchottkyBarrier) {
            EXPECT_GE(p.asked[1].answer, 0.2) << at << ": no clear barrier";
            const double states = s.device == Device::SchottkyN ? physics::conductionStates(m, s.kelvin)
                                                                : physics::valenceStates(m, s.kelvin);
            EXPECT_LE(light * 1e6, states / 10) << at << ": degenerate";
        }
        if (p.kind == Kind::Breakdown) {
            EXPECT_TRUE(
                physics::avalancheBreakdown(light * 1e6, physics::bandGap(m, 300), s.permittivity).withinFit)
                << at;
        }
        if (p.kind == Kind::MottSchottky) {
            EXPECT_LT(p.slope, 0) << at;
            EXPECT_NEAR(p.asked[1].answer, s.diffusionPotential, 1e-3 * s.diffusionPotential) << at;
        }
    }
    EXPECT_EQ(kindsWithForwardBias.size(), 2u) << "forward bias never set";
}

// The result of a step: the number after the last "= " of its last line, with its unit.
struct StepResult {
    double value;
    std::string unit;
};
std::optional<StepResult> resultOf(const std::string& step)
{
    const std::string last = step.substr(step.rfind('\n') + 1);
    const std::size_t equals = last.rfind("= ");
    if (equals == std::string::npos) return std::nullopt;
    const std::string tail = last.substr(equals + 2);
    const std::size_t space = tail.find(' ');
    const std::optional<double> value = numbers::testing::readSignificant(tail.substr(0, space));
    if (!value) return std::nullopt;
    return StepResult{*value, space == std::string::npos ? "" : tail.substr(space + 1)};
}

TEST(Problems, EveryAnswerIsTheResultOfAStepOfTheSolution)
{
    for (std::uint32_t number = 0; number < kNumbers; ++number) {
        const Problem p = generate(number);
        const std::vector<std::string> steps = solutionSteps(p, texts::japaneseCatalogue());
        for (const std::string& step : steps)
            EXPECT_EQ(std::count(step.begin(), step.end(), '\n'), 2) << "three lines:\n" << step;
        for (const Asked& asked : p.asked) {
            bool found = false;
            for (const std::string& step : steps) {
                const std::optional<StepResult> r = resultOf(step);
                ASSERT_TRUE(r) << "problem " << number << ": no result in\n" << step;
                if (r->unit == numbers::unitText(asked.unit) &&
                    std::fabs(r->value - asked.answer) <= 5e-4 * std::fabs(asked.answer))
                    found = true;
            }
            EXPECT_TRUE(found) << "problem " << number << ": answer " << asked.answer << " in no step";
        }
    }
}

TEST(Problems, TheProblemTextGivesItsValuesAndNoPlaceholderIsLeft)
{
    for (std::uint32_t number = 0; number < 60; ++number) {
        const Problem p = generate(number);
        const std::string text = problemText(p, texts::japaneseCatalogue());
        EXPECT_EQ(text.find('%'), std::string::npos) << text;
        EXPECT_NE(text.find(std::string(physics::semiconductor(p.setup.material).symbol)), std::string::npos)
            << text;
        const double light = p.setup.device == Device::SchottkyP ? p.setup.acceptorsCm3 : p.setup.donorsCm3;
        if (p.kind != Kind::MottSchottky) {
            EXPECT_NE(text.find(numbers::significantText(light)), std::string::npos) << text;
        }
        for (const std::string& step : solutionSteps(p, texts::japaneseCatalogue()))
            EXPECT_EQ(step.find('%'), std::string::npos) << step;
    }
}

// The characteristics window gives work functions and barriers in eV: so do the problems.
TEST(Problems, WorkFunctionsAffinitiesAndBarriersAreInElectronVolts)
{
    for (std::uint32_t number = 4; number < 600; number += kKindCount) {
        const Problem p = generate(number);
        ASSERT_EQ(p.kind, Kind::SchottkyBarrier);
        const std::string text = problemText(p, texts::japaneseCatalogue());
        const double workFunction = physics::kMetals[static_cast<std::size_t>(p.metal)].workFunction;
        EXPECT_NE(text.find("φm＝" + numbers::significantText(workFunction) + " eV"), std::string::npos)
            << text;
        const double affinity = physics::semiconductor(p.setup.material).electronAffinity;
        EXPECT_NE(text.find("χ＝" + numbers::significantText(affinity) + " eV"), std::string::npos) << text;
        EXPECT_EQ(p.asked[0].unit, numbers::Unit::ElectronVolt);
        const std::string barrierStep = solutionSteps(p, texts::japaneseCatalogue())[1];
        EXPECT_TRUE(barrierStep.ends_with(" eV")) << barrierStep;
    }
}

TEST(Problems, ANumberAlwaysGivesTheSameProblemAndNumbersVaryIt)
{
    std::set<std::string> texts;
    for (std::uint32_t number : {0u, 1u, 7u, 1234u, 4294967295u}) {
        const Problem a = generate(number);
        const Problem b = generate(number);
        EXPECT_EQ(problemText(a, texts::japaneseCatalogue()), problemText(b, texts::japaneseCatalogue()));
        ASSERT_EQ(a.asked.size(), b.asked.size());
        for (std::size_t i = 0; i < a.asked.size(); ++i) EXPECT_EQ(a.asked[i].answer, b.asked[i].answer);
    }
    // Each kind draws its values from the number: a generator that ignored it
    // would repeat one problem. (Few values decide a breakdown problem, so
    // some repeat by chance.)
    for (int kind = 0; kind < kKindCount; ++kind) {
        texts.clear();
        for (std::uint32_t number = static_cast<std::uint32_t>(kind); number < 120 * kKindCount;
             number += kKindCount)
            texts.insert(problemText(generate(number), texts::japaneseCatalogue()));
        EXPECT_GE(texts.size(), 20u) << "kind " << kind;
    }
}

}  // namespace
}  // namespace practice
