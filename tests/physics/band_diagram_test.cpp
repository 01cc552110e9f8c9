// The band diagram and the carrier densities against what must hold in every
// junction: the gap is Eg everywhere, the bands follow ψ, the Fermi level is
// flat in equilibrium and the quasi-Fermi levels stand qV apart under bias,
// n·p = ni² in equilibrium (ni² e^(qV/kT) in the layer under bias), and the
// neutral sides carry their doping when Vd is the doping's Vbi.

#include "physics/band_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "physics/equilibrium.h"
#include "physics/material.h"

namespace physics {
namespace {

constexpr double kPerCm3 = 1e6;

struct Case {
    std::string name;
    Device device;
    Relation relation;
    double Nd, Na;  // cm⁻³
    double V;       // V, forward positive
};

class BandDiagramTest : public ::testing::TestWithParam<Case> {
protected:
    static constexpr double kKelvin = 300;
    const Semiconductor& si = semiconductor(SemiconductorId::Si);
    BandMaterial material{bandGap(si, kKelvin), conductionStates(si, kKelvin), valenceStates(si, kKelvin),
                          intrinsicDensity(si, kKelvin), thermalVoltage(kKelvin)};

    // A pn junction's Vd from the doping, so that both neutral sides are
    // neutral; a Schottky contact's Vd is the barrier's business only.
    Parameters parametersOf(const Case& c) const
    {
        Parameters p{1e-7, si.relativePermittivity, 0.6, c.Nd * kPerCm3, c.Na * kPerCm3};
        if (c.device == Device::Pn) p.Vd = pnBuiltInVoltage(kKelvin, p.Na, p.Nd, material.intrinsic);
        return p;
    }
};

TEST_P(BandDiagramTest, HoldsTheJunctionsInvariants)
{
    const Case& c = GetParam();
    const Parameters p = parametersOf(c);
    const Solution solution = solve(c.device, c.relation, p, c.V);
    ASSERT_EQ(solution.kind, SolutionKind::Depleted);
    const Profiles profiles(c.device, p, solution);
    const BandDiagram bands(c.device, p, profiles, c.V, material);

    const double vt = material.thermalVoltage;
    const double width = profiles.right() - profiles.left();
    const double far = profiles.right() + width;  // neutral, right of the layer
    const double ni2 = material.intrinsic * material.intrinsic;
    for (int i = -10; i <= 30; ++i) {
        const double x = profiles.left() + width * i / 20.0;
        SCOPED_TRACE(x);
        EXPECT_NEAR(bands.conductionEdge(x) - bands.valenceEdge(x), material.gap, 1e-12);
        // The bands follow ψ: Ec(x) − Ec(far) = −(ψ(x) − ψ(far)).
        EXPECT_NEAR(bands.conductionEdge(x) - bands.conductionEdge(far),
                    -(profiles.potential(x) - profiles.potential(far)), 1e-9);
        // The law of the junction: n p = ni² exp(q(EFn − EFp)/kT).
        const double np = bands.electrons(x) * bands.holes(x);
        EXPECT_NEAR(np / (ni2 * std::exp((bands.electronQuasiFermi() - bands.holeQuasiFermi()) / vt)), 1,
                    1e-9);
    }
    EXPECT_NEAR(bands.electronQuasiFermi() - bands.holeQuasiFermi(), c.device == Device::Pn ? c.V : 0, 1e-15);
    if (c.device == Device::Pn) {
        // The neutral p side (left) holds Na holes, the neutral n side Nd
        // electrons, at every voltage.
        EXPECT_NEAR(bands.holes(profiles.left() - width) / p.Na, 1, 1e-9);
        EXPECT_NEAR(bands.electrons(far) / p.Nd, 1, 1e-9);
    } else {
        // The metal's Fermi level moves with V; the barrier it sees does not.
        EXPECT_NEAR(bands.metalFermi(), c.device == Device::SchottkyN ? -c.V : c.V, 1e-15);
        const BandDiagram atZero(c.device, p, Profiles(c.device, p, solve(c.device, c.relation, p, 0)), 0,
                                 material);
        EXPECT_NEAR(bands.barrier(), atZero.barrier(), 1e-9);
        // With Vd the metal's Vbi the diagram draws the barrier φB of equilibrium.h,
        // although ni is normalised away from √(NcNv) exp(−Eg/2kT).
        for (const double phiM : {4.55, 5.1}) {
            const double doping = c.device == Device::SchottkyN ? p.Nd : p.Na;
            Parameters q = p;
            q.Vd = schottkyBuiltInVoltage(c.device, si, kKelvin, phiM, doping);
            if (!(q.Vd > 0)) continue;
            const Solution s = solve(c.device, relationOf(c.device, si, kKelvin, phiM, doping), q, 0);
            const BandDiagram metal(c.device, q, Profiles(c.device, q, s), 0, material);
            EXPECT_NEAR(metal.barrier(), schottkyBarrier(c.device, si, kKelvin, phiM), 1e-9) << phiM;
        }
        // The neutral semiconductor holds its doping as majority carriers.
        const double majority =
            c.device == Device::SchottkyN ? bands.electrons(far) / p.Nd : bands.holes(far) / p.Na;
        EXPECT_NEAR(majority, 1, 1e-9);
        // The bands bend towards the metal: up over n-type, down over p-type, by Vd − V.
        EXPECT_NEAR(bands.conductionEdge(0) - bands.conductionEdge(far),
                    (c.device == Device::SchottkyN ? 1 : -1) * (p.Vd - c.V), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Junctions, BandDiagramTest,
    ::testing::Values(Case{"PnEquilibrium", Device::Pn, Relation::MetalAbove, 1e15, 1e18, 0},
                      Case{"PnForward", Device::Pn, Relation::MetalAbove, 1e16, 4e16, 0.3},
                      Case{"PnReverse", Device::Pn, Relation::MetalAbove, 1e16, 4e16, -5},
                      Case{"SchottkyNReverse", Device::SchottkyN, Relation::MetalAbove, 1e16, 0, -2},
                      Case{"SchottkyPForward", Device::SchottkyP, Relation::MetalBelow, 0, 1e16, 0.2}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace physics
