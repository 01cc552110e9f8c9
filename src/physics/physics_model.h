#pragma once
// The physics model: a pure function from a device, its parameters in SI units
// and the applied voltage to the named results of the depletion approximation,
// plus the profiles across the depletion region. No text, no pixels, no
// exceptions: an outcome without a depletion solution is a kind of result.
//
// The formulas are those of formulas.h that the two commands evaluate in
// checked arithmetic; here they run unchecked in the same precision and with
// the same roundings, so a result shown in a box equals the model's value.

#include "physics/constants.h"
#include "physics/device.h"
#include "physics/parameters.h"

namespace physics {

enum class SolutionKind {
    Depleted,          // a depletion layer of the widths below
    BeyondDiffusion,   // forward bias at or beyond Vd: the approximation has no layer
    OhmicContact,      // a Schottky contact without a barrier (p-type φm>φs,
                       // n-type φm<φs): no depletion that varies with V; the
                       // widths are those of V = 0, as the program shows them
    InvalidParameter,  // a parameter that is zero, negative or not finite
};

struct Solution {
    SolutionKind kind = SolutionKind::InvalidParameter;
    Parameter invalid = Parameter::Area;  // the first invalid one, for InvalidParameter
    double dn = 0;                        // depletion width in the n-type side, m
    double da = 0;                        // depletion width in the p-type side, m
    double d = 0;                         // total depletion width, m
    double C = 0;                         // junction capacitance, F
    double bandBending = 0;               // q (Vd - V), J
};

// Whether the work-function relation gives a Schottky barrier (a rectifying
// contact) on that semiconductor: φm<φs on p-type, φm>φs on n-type.
bool isRectifying(Device device, Relation relation);

// The depletion layer of the device at the applied voltage V (forward positive).
// Only the densities the device has are checked: Nd and Na for a pn junction,
// Na on p-type, Nd on n-type. The relation matters for Schottky diodes only.
// The widths and capacitance are those of formulas.h with U = Vd - V: for a pn
// junction formula::pnNWidthSquared, pnPWidthSquared, totalWidth and
// pnCapacitancePerAreaSquared; for a Schottky diode formula::schottkyWidthSquared
// in the semiconductor and schottkyCapacitance.
Solution solve(Device device, Relation relation, const Parameters& p, double V);

// Across the junction at one voltage, in the depletion approximation, x in
// metres. x = 0 is the metallurgical junction of a pn diode (p side at x < 0,
// n side at x > 0) or the metal-semiconductor interface of a Schottky diode
// (semiconductor at x > 0). The potential is zero in the neutral p side (pn),
// in the neutral semiconductor (Schottky), and the field is the derivative
// E = -dψ/dx. Outside the layer ρ = E = 0.
class Profiles {
public:
    // For a Depleted or OhmicContact solution of these parameters.
    Profiles(Device device, const Parameters& p, const Solution& solution);

    // The edges of the layer: [left, right] in metres (left = -da for pn, 0 for Schottky).
    double left() const { return left_; }
    double right() const { return right_; }

    // ρ(x), C/m³: +q Nd in the depleted n side, -q Na in the depleted p side.
    double chargeDensity(double x) const;
    // E(x), V/m: from Gauss's law, ∫ρ/ε from the left edge; it peaks in
    // magnitude at x = 0, where |E| = q Nd dn / ε = q Na da / ε.
    double field(double x) const;
    // ψ(x), V: -∫E; the drop across the layer is U = Vd - V.
    double potential(double x) const;

private:
    Device device_;
    double eps_;        // ε0 εr
    double qNd_, qNa_;  // the charge densities of the two sides, C/m³
    double left_, right_;
};

}  // namespace physics
