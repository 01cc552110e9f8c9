// The material physics against published worked examples and measurements.
// The books round kT/q to 0.0259 V at 300 K and take ni from their own tables;
// the examples below give the book's ni to the functions that take ni, and the
// tolerances allow for the rounding of kT/q (0.2 %) and of the printed answers.

#include "physics/material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "physics/breakdown.h"
#include "physics/equilibrium.h"
#include "physics/metals.h"

namespace physics {
namespace {

constexpr double kPerCm3 = 1e6;  // m⁻³ per cm⁻³
constexpr double kVoltPerMetrePerVoltPerCm = 100;

const Semiconductor& si()
{
    return semiconductor(SemiconductorId::Si);
}
const Semiconductor& gaas()
{
    return semiconductor(SemiconductorId::GaAs);
}

::testing::AssertionResult near(double actual, double expected, double relative)
{
    if (std::fabs(actual - expected) <= relative * std::fabs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is not within " << relative * 100 << " % of " << expected;
}

struct PnCase {
    const char* source;
    double Na, Nd, ni;  // cm⁻³
    double Vbi;         // V, the book's answer
};

TEST(BuiltInVoltage, PnJunctionMatchesWorkedExamples)
{
    // D. A. Neamen, Semiconductor Physics and Devices, 3rd ed. (2003).
    const PnCase cases[] = {
        {"Example 7.1, Si", 2e17, 1e15, 1.5e10, 0.713},
        {"Exercise E7.1(a), Si", 5e17, 1e16, 1.5e10, 0.796},
        {"Exercise E7.1(b), Si", 1e15, 2e16, 1.5e10, 0.653},
        {"Exercise E7.2(a), GaAs", 5e17, 1e16, 1.8e6, 1.26},
        {"Exercise E7.2(b), GaAs", 1e15, 2e16, 1.8e6, 1.12},
        {"Exercise E7.3, Si", 5e15, 5e16, 1.5e10, 0.718},
    };
    for (const PnCase& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_TRUE(
            near(pnBuiltInVoltage(300, c.Na * kPerCm3, c.Nd * kPerCm3, c.ni * kPerCm3), c.Vbi, 0.005));
        // The same voltage as the distance between the two Fermi levels.
        const double split = fermiAboveIntrinsicN(300, c.Nd * kPerCm3, c.ni * kPerCm3) -
                             fermiAboveIntrinsicP(300, c.Na * kPerCm3, c.ni * kPerCm3);
        EXPECT_TRUE(near(split, c.Vbi, 0.005));
    }
}

TEST(BuiltInVoltage, SurvivesDensitiesWhoseProductOverflows)
{
    const double huge = 1e200;
    const double v = pnBuiltInVoltage(300, huge, huge, 1e16);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(near(v, 2 * thermalVoltage(300) * std::log(1e184), 1e-12));
}

struct SchottkyCase {
    const char* source;
    const Semiconductor& material;
    double workFunction;  // V
    double Nd;            // cm⁻³
    double barrier;       // φB0, V
    double fermiDepth;    // Ec − EF, V
    double Vbi;           // V
};

TEST(SchottkyContact, MatchesWorkedExamples)
{
    // Neamen (2003), exercises E9.1 (Si) and E9.2 (GaAs), both on n-type.
    const SchottkyCase cases[] = {
        {"Exercise E9.1, Si", si(), 4.5, 3e15, 0.49, 0.237, 0.253},
        {"Exercise E9.2, GaAs", gaas(), 5.12, 3e15, 1.05, 0.131, 0.919},
    };
    for (const SchottkyCase& c : cases) {
        SCOPED_TRACE(c.source);
        const double Nd = c.Nd * kPerCm3;
        EXPECT_TRUE(
            near(schottkyBarrier(Device::SchottkyN, c.material, 300, c.workFunction), c.barrier, 1e-9));
        EXPECT_TRUE(near(conductionEdgeBelowFermi(c.material, 300, Nd), c.fermiDepth, 0.005));
        EXPECT_TRUE(near(schottkyBuiltInVoltage(Device::SchottkyN, c.material, 300, c.workFunction, Nd),
                         c.Vbi, 0.005));
    }
}

TEST(SchottkyContact, RectifiesExactlyWhenTheProgramsRelationSaysSo)
{
    // On n-type a depletion layer needs φm > φs, on p-type φm < φs; the sign of
    // Vbi and the relation must agree for every metal of the table.
    const double N = 1e16 * kPerCm3;
    for (const Device device : {Device::SchottkyN, Device::SchottkyP}) {
        for (const Metal& metal : kMetals) {
            SCOPED_TRACE(std::string(metal.symbol) + (device == Device::SchottkyN ? " on n-Si" : " on p-Si"));
            const Relation relation = relationOf(device, si(), 300, metal.workFunction, N);
            const Relation rectifyingRelation =
                device == Device::SchottkyN ? Relation::MetalAbove : Relation::MetalBelow;
            EXPECT_EQ(metalRectifies(device, si(), 300, metal.workFunction, N),
                      relation == rectifyingRelation);
        }
    }
    // φs of Si at 1e16 cm⁻³ is χ + 0.21 V ≈ 4.22 V on n-type and
    // χ + Eg − 0.18 V ≈ 4.96 V on p-type: Pt (5.65 V) rectifies on n-Si and is
    // ohmic on p-Si, Al (4.28 V) rectifies on p-Si, a typed 4.0 V is ohmic on n-Si.
    EXPECT_TRUE(metalRectifies(Device::SchottkyN, si(), 300, 5.65, N));
    EXPECT_FALSE(metalRectifies(Device::SchottkyP, si(), 300, 5.65, N));
    EXPECT_TRUE(metalRectifies(Device::SchottkyP, si(), 300, 4.28, N));
    EXPECT_FALSE(metalRectifies(Device::SchottkyN, si(), 300, 4.0, N));
    EXPECT_TRUE(near(semiconductorWorkFunction(Device::SchottkyN, si(), 300, N), 4.216, 0.001));
    EXPECT_TRUE(near(semiconductorWorkFunction(Device::SchottkyP, si(), 300, N), 4.955, 0.001));
    // The p-type barrier and the n-type barrier add up to the gap.
    EXPECT_TRUE(near(schottkyBarrier(Device::SchottkyN, si(), 300, 4.8) +
                         schottkyBarrier(Device::SchottkyP, si(), 300, 4.8),
                     bandGap(si(), 300), 1e-12));
}

TEST(PeakField, MatchesWorkedExamples)
{
    // Neamen (2003) E7.3: Si pn, Na = 5e15, Nd = 5e16 cm⁻³, Vbi = 0.718 V,
    // W = 4.52e-5 cm at zero bias: Emax = 3.18e4 V/cm.
    EXPECT_TRUE(near(pnPeakField(0.718, 0, 4.52e-7), 3.18e4 * kVoltPerMetrePerVoltPerCm, 0.005));
    // E9.1(c): W on n-Si, Nd = 3e15 cm⁻³, 5 V reverse, xn = 1.51e-4 cm: 7.0e4 V/cm.
    EXPECT_TRUE(
        near(schottkyPeakField(3e15 * kPerCm3, 1.51e-6, 11.7), 7.0e4 * kVoltPerMetrePerVoltPerCm, 0.01));
}

TEST(Breakdown, SzeGibbonsFitAndItsCriticalField)
{
    // The fit's own reference point: Eg = 1.1 eV, NB = 1e16 cm⁻³ gives 60 V.
    EXPECT_TRUE(near(avalancheBreakdown(1e16 * kPerCm3, 1.1, 11.7).voltage, 60, 1e-12));
    // Ten times the doping: VB falls by 10^(3/4).
    EXPECT_TRUE(near(avalancheBreakdown(1e17 * kPerCm3, 1.1, 11.7).voltage, 60 / std::pow(10, 0.75), 1e-12));
    // Silicon's critical field near 1e16 cm⁻³ is about 4e5 V/cm (Sze and Ng,
    // Physics of Semiconductor Devices, 3rd ed., Fig. 2.25).
    const Breakdown b = avalancheBreakdown(1e16 * kPerCm3, bandGap(si(), 300), si().relativePermittivity);
    EXPECT_TRUE(near(b.criticalField, 4e5 * kVoltPerMetrePerVoltPerCm, 0.1));
    EXPECT_TRUE(b.withinFit);
    // Heavy doping: VB below 6 Eg/q, tunnelling takes over, outside the fit.
    EXPECT_FALSE(avalancheBreakdown(1e18 * kPerCm3, bandGap(si(), 300), si().relativePermittivity).withinFit);
    EXPECT_FALSE(avalancheBreakdown(1e13 * kPerCm3, bandGap(si(), 300), si().relativePermittivity).withinFit);
}

TEST(Material, IntrinsicDensityAt300KIsTheReference)
{
    for (const Semiconductor& s : semiconductors()) {
        SCOPED_TRACE(std::string(s.symbol));
        EXPECT_TRUE(near(intrinsicDensity(s, 300), s.intrinsic300, 1e-12));
    }
    EXPECT_TRUE(near(si().intrinsic300, 9.65e9 * kPerCm3, 1e-12));
    // Eg at 300 K as the books print it: Si 1.12, Ge 0.66, GaAs 1.42 eV.
    EXPECT_TRUE(near(bandGap(si(), 300), 1.12, 0.005));
    EXPECT_TRUE(near(bandGap(semiconductor(SemiconductorId::Ge), 300), 0.66, 0.01));
    EXPECT_TRUE(near(bandGap(gaas(), 300), 1.42, 0.005));
}

TEST(Material, SiliconIntrinsicDensityFollowsMeasurement)
{
    // K. Misiakos and D. Tsamakis, J. Appl. Phys. 74, 3293 (1993), measured
    // 78–340 K: ni = 5.29e19 (T/300)^2.54 exp(−6726/T) cm⁻³. The model keeps
    // within 10 % from 200 K up (it leaves out the masses' temperature
    // dependence, so it drifts at low temperature).
    for (const double T : {200.0, 250.0, 300.0, 340.0}) {
        SCOPED_TRACE(T);
        const double measured = 5.29e19 * std::pow(T / 300, 2.54) * std::exp(-6726 / T) * kPerCm3;
        EXPECT_TRUE(near(intrinsicDensity(si(), T), measured, 0.10));
    }
}

TEST(Material, HotOrLightlyDopedSiliconLeavesTheDepletionApproximation)
{
    const double doping = 1e14 * kPerCm3;
    EXPECT_TRUE(dopingDominates(intrinsicDensity(si(), 300), doping));
    // At 500 K silicon's ni is about 2.5e14 cm⁻³, above the doping itself.
    EXPECT_FALSE(dopingDominates(intrinsicDensity(si(), 500), doping));
    EXPECT_FALSE(dopingDominates(intrinsicDensity(semiconductor(SemiconductorId::Ge), 300), doping));
}

TEST(Material, TeachableTemperatures)
{
    EXPECT_TRUE(isTeachableTemperature(50));
    EXPECT_TRUE(isTeachableTemperature(600));
    EXPECT_FALSE(isTeachableTemperature(49.9));
    EXPECT_FALSE(isTeachableTemperature(600.1));
    EXPECT_FALSE(isTeachableTemperature(std::nan("")));
}

}  // namespace
}  // namespace physics
