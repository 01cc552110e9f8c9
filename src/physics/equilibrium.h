#pragma once
// The junction in thermal equilibrium from the material up: where the Fermi
// level sits in each neutral region, the built-in voltage of a pn junction and
// the barrier and built-in voltage of a Schottky contact. Non-degenerate
// statistics and complete ionisation throughout (the doping well below Nc and
// Nv). SI: V, m⁻³, K.

#include "physics/device.h"
#include "physics/material.h"

namespace physics {

// n-type, from n = Nc exp(−(Ec − EF)/kT) = Nd:   Ec − EF = (kT/q) ln(Nc / Nd).
double conductionEdgeBelowFermi(const Semiconductor& s, double kelvin, double donors);
// p-type, from p = Nv exp(−(EF − Ev)/kT) = Na:   EF − Ev = (kT/q) ln(Nv / Na).
double fermiAboveValenceEdge(const Semiconductor& s, double kelvin, double acceptors);
// The Fermi level against the intrinsic level Ei, positive above it:
//   n-type  EF − Ei = (kT/q) ln(Nd / ni),   p-type  EF − Ei = −(kT/q) ln(Na / ni).
double fermiAboveIntrinsicN(double kelvin, double donors, double intrinsic);
double fermiAboveIntrinsicP(double kelvin, double acceptors, double intrinsic);

// The built-in voltage of an abrupt pn junction, the difference of the two
// Fermi levels before contact:   Vbi = (kT/q) ln(Na Nd / ni²).
double pnBuiltInVoltage(double kelvin, double acceptors, double donors, double intrinsic);

// The Schottky barrier of the ideal contact (no interface states, Schottky–Mott):
//   on n-type  φBn = φm − χ,   on p-type  φBp = Eg/q + χ − φm.
double schottkyBarrier(Device device, const Semiconductor& s, double kelvin, double workFunction);

// The built-in voltage of the Schottky contact, the barrier less the Fermi
// level's depth in the neutral semiconductor:
//   n-type  Vbi = φBn − (kT/q) ln(Nc / Nd),   p-type  Vbi = φBp − (kT/q) ln(Nv / Na).
// Positive: a depletion layer forms and the contact rectifies; negative or
// zero: carriers accumulate and the contact is ohmic.
double schottkyBuiltInVoltage(Device device, const Semiconductor& s, double kelvin, double workFunction,
                              double doping);

// The work function of the semiconductor, φs = χ + (Ec − EF)/q.
double semiconductorWorkFunction(Device device, const Semiconductor& s, double kelvin, double doping);

// The program's work-function relation that this metal gives: φm>φs or
// φm<φs. On n-type φm>φs rectifies, on p-type φm<φs does: the same fact as
// the sign of schottkyBuiltInVoltage.
Relation relationOf(Device device, const Semiconductor& s, double kelvin, double workFunction, double doping);
bool metalRectifies(Device device, const Semiconductor& s, double kelvin, double workFunction, double doping);

// The depletion approximation with complete ionisation takes the majority
// density of each neutral side as its doping, which needs ni far below it: once
// ni comes within a factor of ten of the lighter doping (a hot or a lightly
// doped junction) the minority carriers count and the results no longer hold.
inline constexpr double kIntrinsicMargin = 10;
constexpr bool dopingDominates(double intrinsic, double lighterDoping)
{
    return intrinsic * kIntrinsicMargin < lighterDoping;
}

}  // namespace physics
