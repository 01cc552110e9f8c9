// The physics model: which outcome each device and voltage has, and the
// profiles across the layer checked against Poisson's equation numerically.

#include "physics/physics_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace physics {
namespace {

const Parameters kSilicon{1e-7, 11.8, 0.6, 1e21, 1e24};  // the pn example, SI

double relative(double a, double b)
{
    return std::fabs(a - b) / std::fabs(b);
}

TEST(PhysicsModel, OutcomesOfEachDeviceRelationAndVoltage)
{
    struct Case {
        Device device;
        Relation relation;
        double V;
        SolutionKind kind;
    };
    const Case cases[] = {
        {Device::Pn, Relation::MetalAbove, 0, SolutionKind::Depleted},
        {Device::Pn, Relation::MetalBelow, -5, SolutionKind::Depleted},
        {Device::Pn, Relation::MetalAbove, 0.6, SolutionKind::BeyondDiffusion},  // at Vd
        {Device::Pn, Relation::MetalAbove, 0.7, SolutionKind::BeyondDiffusion},
        {Device::SchottkyP, Relation::MetalBelow, 0.3, SolutionKind::Depleted},
        {Device::SchottkyP, Relation::MetalBelow, 0.6, SolutionKind::BeyondDiffusion},
        {Device::SchottkyP, Relation::MetalAbove, 0.9, SolutionKind::OhmicContact},
        {Device::SchottkyN, Relation::MetalAbove, -1, SolutionKind::Depleted},
        {Device::SchottkyN, Relation::MetalBelow, 0.9, SolutionKind::OhmicContact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.device) << " " << static_cast<int>(c.relation) << " V " << c.V);
        EXPECT_EQ(solve(c.device, c.relation, kSilicon, c.V).kind, c.kind);
    }
    // An ohmic contact shows the layer of V = 0 at every voltage.
    const Solution atZero = solve(Device::SchottkyN, Relation::MetalBelow, kSilicon, 0);
    const Solution atFive = solve(Device::SchottkyN, Relation::MetalBelow, kSilicon, -5);
    EXPECT_EQ(atZero.d, atFive.d);
    EXPECT_EQ(atZero.C, atFive.C);
    EXPECT_GT(atZero.d, 0);
}

TEST(PhysicsModel, NamesTheFirstInvalidParameterTheDeviceUses)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Device device;
        Parameters p;
        Parameter invalid;
    };
    const Case cases[] = {
        {Device::Pn, {0, 11.8, 0.6, 1e21, 1e24}, Parameter::Area},
        {Device::Pn, {1e-7, -1, 0.6, 1e21, 1e24}, Parameter::Permittivity},
        {Device::Pn, {1e-7, 11.8, 0, 1e21, 1e24}, Parameter::DiffusionPotential},
        {Device::Pn, {1e-7, 11.8, 0.6, nan, 0}, Parameter::DonorDensity},
        {Device::Pn, {1e-7, 11.8, 0.6, 1e21, 0}, Parameter::AcceptorDensity},
        {Device::SchottkyN, {1e-7, 11.8, 0.6, 0, 1e24}, Parameter::DonorDensity},
        {Device::SchottkyP, {1e-7, 11.8, 0.6, 1e21, -1e24}, Parameter::AcceptorDensity},
    };
    for (const Case& c : cases) {
        const Solution s = solve(c.device, Relation::MetalBelow, c.p, 0);
        EXPECT_EQ(s.kind, SolutionKind::InvalidParameter);
        EXPECT_EQ(s.invalid, c.invalid);
    }
    // A density the device does not have is not looked at.
    EXPECT_EQ(solve(Device::SchottkyN, Relation::MetalAbove, {1e-7, 11.8, 0.6, 1e22, 0}, 0).kind,
              SolutionKind::Depleted);
}

TEST(PhysicsModel, WidthsAndCapacitanceAgreeWithTheParallelPlateAndChargeNeutrality)
{
    const Solution pn = solve(Device::Pn, Relation::MetalAbove, kSilicon, -3);
    EXPECT_LT(relative(kSilicon.Nd * pn.dn, kSilicon.Na * pn.da), 1e-12);
    const double eps = kVacuumPermittivity * kSilicon.er;
    EXPECT_LT(relative(pn.C, eps * kSilicon.S / pn.d), 1e-12);
    EXPECT_LT(relative(pn.bandBending, kElementaryCharge * 3.6), 1e-12);
    // Reverse bias widens the layer as the square root of Vd - V.
    const Solution zero = solve(Device::Pn, Relation::MetalAbove, kSilicon, 0);
    EXPECT_LT(relative(pn.d / zero.d, std::sqrt(3.6 / 0.6)), 1e-12);
}

// ρ = ε dE/dx and E = -dψ/dx at points inside the layer, the potential dropping
// by Vd - V across it, and the field vanishing where the layer meets neutral
// semiconductor.
TEST(PhysicsModel, ProfilesSatisfyPoissonsEquation)
{
    struct Case {
        Device device;
        Relation relation;
        Parameters p;
        double V;
        double dropAcross;  // ψ(right) - ψ(left)
    };
    const Case cases[] = {
        {Device::Pn, Relation::MetalAbove, kSilicon, -2, 2.6},
        {Device::Pn, Relation::MetalAbove, {1e-7, 11.8, 0.6, 3e22, 5e21}, 0.2, 0.4},
        {Device::SchottkyN, Relation::MetalAbove, {1e-7, 11.8, 0.6, 1e22, 0}, -1, 1.6},
        {Device::SchottkyP, Relation::MetalBelow, {1e-7, 11.8, 0.6, 0, 1e22}, 0.1, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        const Solution s = solve(c.device, c.relation, c.p, c.V);
        ASSERT_EQ(s.kind, SolutionKind::Depleted);
        const Profiles profiles(c.device, c.p, s);
        const double eps = kVacuumPermittivity * c.p.er;
        const double width = profiles.right() - profiles.left();
        EXPECT_LT(relative(width, s.d), 1e-12);
        EXPECT_LT(relative(profiles.potential(profiles.right()) - profiles.potential(profiles.left()),
                           c.dropAcross),
                  1e-9);
        // The field peaks at x = 0 and vanishes at the edges in the semiconductor
        // (at the interface of a Schottky diode the metal's surface charge ends it).
        const double fieldScale = std::fabs(profiles.field(0));
        if (c.device == Device::Pn) {
            EXPECT_LT(std::fabs(profiles.field(profiles.left())), 1e-12 * fieldScale);
        }
        EXPECT_LT(std::fabs(profiles.field(profiles.right())), 1e-12 * fieldScale);
        for (double f : {0.1, 0.37, 0.5, 0.81, 0.97}) {
            const double x = profiles.left() + f * width;
            if (std::fabs(x) < 1e-3 * width) continue;  // the step of ρ at x = 0
            const double h = 1e-6 * width;
            const double dE = (profiles.field(x + h) - profiles.field(x - h)) / (2 * h);
            const double dPsi = (profiles.potential(x + h) - profiles.potential(x - h)) / (2 * h);
            EXPECT_LT(relative(eps * dE, profiles.chargeDensity(x)), 1e-6) << f;
            EXPECT_LT(relative(-dPsi, profiles.field(x)), 1e-6) << f;
        }
        EXPECT_EQ(profiles.chargeDensity(profiles.right() + width), 0);
        EXPECT_EQ(profiles.field(profiles.left() - width), 0);
    }
}

}  // namespace
}  // namespace physics
