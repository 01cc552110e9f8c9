#include "practice/problem_physics.h"

#include "physics/constants.h"
#include "physics/equilibrium.h"
#include "physics/metals.h"

namespace practice {

using junction::kPerCubicMetrePerCubicCentimetre;

junction::Parameters parametersOf(const Setup& s)
{
    junction::Parameters p;
    p.S = s.areaMm2 * junction::kSquareMetresPerSquareMillimetre;
    p.er = s.permittivity;
    p.Vd = s.diffusionPotential;
    p.Nd = s.donorsCm3 * kPerCubicMetrePerCubicCentimetre;
    p.Na = s.acceptorsCm3 * kPerCubicMetrePerCubicCentimetre;
    return p;
}

double signedVoltage(const Setup& s)
{
    return s.reverse ? -s.voltage : s.voltage;
}

junction::Solution solveSetup(const Setup& s)
{
    return junction::solve(s.device, s.relation, parametersOf(s), signedVoltage(s));
}

double peakFieldOf(const Setup& s, const junction::Solution& solution)
{
    if (s.device == junction::Device::Pn)
        return junction::pnPeakField(s.diffusionPotential, signedVoltage(s), solution.d);
    return junction::schottkyPeakField(lightDoping(s), solution.d, s.permittivity);
}

double pnBuiltIn(const Problem& p)
{
    const junction::Semiconductor& m = junction::semiconductor(p.setup.material);
    return junction::pnBuiltInVoltage(p.setup.kelvin, p.setup.acceptorsCm3 * kPerCubicMetrePerCubicCentimetre,
                                      p.setup.donorsCm3 * kPerCubicMetrePerCubicCentimetre,
                                      junction::intrinsicDensity(m, p.setup.kelvin));
}

double schottkyBarrierOf(const Problem& p)
{
    return junction::schottkyBarrier(p.setup.device, junction::semiconductor(p.setup.material),
                                     p.setup.kelvin,
                                     junction::kMetals[static_cast<std::size_t>(p.metal)].workFunction);
}

double schottkyBuiltIn(const Problem& p)
{
    return junction::schottkyBuiltInVoltage(
        p.setup.device, junction::semiconductor(p.setup.material), p.setup.kelvin,
        junction::kMetals[static_cast<std::size_t>(p.metal)].workFunction, lightDoping(p.setup));
}

double mottSchottkySlope(double areaMm2, double permittivity, double dopingCm3)
{
    const double S = areaMm2 * junction::kSquareMetresPerSquareMillimetre;
    return -2 / (junction::kElementaryCharge * junction::kVacuumPermittivity * permittivity * S * S *
                 (dopingCm3 * kPerCubicMetrePerCubicCentimetre));
}

double dopingFromSlope(double areaMm2, double permittivity, double slope)
{
    const double S = areaMm2 * junction::kSquareMetresPerSquareMillimetre;
    return -2 / (junction::kElementaryCharge * junction::kVacuumPermittivity * permittivity * S * S * slope) /
           kPerCubicMetrePerCubicCentimetre;
}

junction::Breakdown breakdownOf(const Setup& s)
{
    return junction::avalancheBreakdown(
        lightDoping(s), junction::bandGap(junction::semiconductor(s.material), 300), s.permittivity);
}

}  // namespace practice
