#include "physics/physics_model.h"

#include <cmath>

#include "physics/formulas.h"

namespace physics {

using numbers::toDouble;
namespace {

using Extended = long double;  // the commands' precision, without their checks

bool isPositive(double v)
{
    return std::isfinite(v) && v > 0;
}

// The first parameter, in the order of the boxes, that no depletion layer can
// have; the densities only where the device has them.
bool findInvalid(Device device, const Parameters& p, Parameter& invalid)
{
    const struct {
        Parameter which;
        double value;
        bool used;
    } checks[] = {
        {Parameter::Area, p.S, true},
        {Parameter::Permittivity, p.er, true},
        {Parameter::DiffusionPotential, p.Vd, true},
        {Parameter::DonorDensity, p.Nd, device != Device::SchottkyP},
        {Parameter::AcceptorDensity, p.Na, device != Device::SchottkyN},
    };
    for (const auto& check : checks) {
        if (check.used && !isPositive(check.value)) {
            invalid = check.which;
            return true;
        }
    }
    return false;
}

// sqrt of a radicand rounded to double, as the commands take it.
double root(Extended radicand)
{
    return std::sqrt(toDouble(radicand));
}

void solvePn(const Parameters& p, Extended U, Solution& out)
{
    const Extended e0 = kVacuumPermittivity, q = kElementaryCharge;
    out.dn = root(formula::pnNWidthSquared<Extended>(e0, p.er, p.Nd, p.Na, U, q));
    out.da = root(formula::pnPWidthSquared<Extended>(e0, p.er, p.Nd, p.Na, U, q));
    out.d = toDouble(formula::totalWidth<Extended>(out.dn, out.da));
    const double perArea = root(formula::pnCapacitancePerAreaSquared<Extended>(e0, p.er, p.Nd, p.Na, U, q));
    out.C = toDouble(formula::capacitance<Extended>(perArea, p.S));
}

void solveSchottky(Device device, const Parameters& p, Extended U, Solution& out)
{
    const Extended e0 = kVacuumPermittivity, q = kElementaryCharge;
    const double N = device == Device::SchottkyP ? p.Na : p.Nd;
    const double width = root(formula::schottkyWidthSquared<Extended>(e0, p.er, N, U, q));
    (device == Device::SchottkyP ? out.da : out.dn) = width;
    out.d = width;
    out.C = toDouble(formula::schottkyCapacitance<Extended>(e0, p.er, width, p.S));
}

}  // namespace

bool isRectifying(Device device, Relation relation)
{
    switch (device) {
        case Device::Pn:
            return true;
        case Device::SchottkyP:
            return relation == Relation::MetalBelow;
        case Device::SchottkyN:
            return relation == Relation::MetalAbove;
    }
    return true;
}

Solution solve(Device device, Relation relation, const Parameters& p, double V)
{
    Solution out;
    if (findInvalid(device, p, out.invalid)) return out;  // kind InvalidParameter

    const bool ohmic = !isRectifying(device, relation);
    // An ohmic contact shows the layer of V = 0: U is Vd exactly, as at equilibrium.
    const Extended U = ohmic ? Extended(p.Vd) : Extended(p.Vd) - V;
    if (!ohmic && !(U > 0)) {
        out.kind = SolutionKind::BeyondDiffusion;
        return out;
    }
    out.kind = ohmic ? SolutionKind::OhmicContact : SolutionKind::Depleted;
    out.bandBending = toDouble(formula::barrierEnergy<Extended>(p.Vd, ohmic ? 0.0 : V, kElementaryCharge));
    if (device == Device::Pn)
        solvePn(p, U, out);
    else
        solveSchottky(device, p, U, out);
    return out;
}

Profiles::Profiles(Device device, const Parameters& p, const Solution& solution)
    : device_(device),
      eps_(kVacuumPermittivity * p.er),
      qNd_(kElementaryCharge * p.Nd),
      qNa_(kElementaryCharge * p.Na),
      left_(device == Device::Pn ? -solution.da : 0.0),
      right_(device == Device::SchottkyP ? solution.da : solution.dn)
{
}

double Profiles::chargeDensity(double x) const
{
    if (x < left_ || x > right_) return 0;
    switch (device_) {
        case Device::Pn:
            return x < 0 ? -qNa_ : qNd_;
        case Device::SchottkyP:
            return -qNa_;
        case Device::SchottkyN:
            return qNd_;
    }
    return 0;
}

double Profiles::field(double x) const
{
    if (x < left_ || x > right_) return 0;
    switch (device_) {
        case Device::Pn:  // E = (1/ε) ∫ρ from -da: -q Na (x + da)/ε, then -q Nd (dn - x)/ε
            return x < 0 ? -qNa_ * (x - left_) / eps_ : -qNd_ * (right_ - x) / eps_;
        case Device::SchottkyP:  // zero at the far edge: +q Na (da - x)/ε
            return qNa_ * (right_ - x) / eps_;
        case Device::SchottkyN:  // -q Nd (dn - x)/ε
            return -qNd_ * (right_ - x) / eps_;
    }
    return 0;
}

double Profiles::potential(double x) const
{
    const double at = x < left_ ? left_ : (x > right_ ? right_ : x);  // constant outside the layer
    switch (device_) {
        case Device::Pn: {
            // ψ = q Na (x + da)² / 2ε on the p side, then on up by q Nd (dn x - x²/2)/ε.
            const double u = at < 0 ? at : 0;
            const double pSide = qNa_ * (u - left_) * (u - left_) / (2 * eps_);
            return at < 0 ? pSide : pSide + qNd_ * (right_ * at - at * at / 2) / eps_;
        }
        case Device::SchottkyP:  // +q Na (da - x)² / 2ε: U at the interface
            return qNa_ * (right_ - at) * (right_ - at) / (2 * eps_);
        case Device::SchottkyN:  // -q Nd (dn - x)² / 2ε: -U at the interface
            return -qNd_ * (right_ - at) * (right_ - at) / (2 * eps_);
    }
    return 0;
}

}  // namespace physics
