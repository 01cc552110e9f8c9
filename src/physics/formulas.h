#pragma once
// The formulas of the depletion approximation, each written once, as templates
// over the number type they are evaluated in:
//   - Real, the checked extended arithmetic of the two commands, which ends a
//     command at the first failing operation;
//   - long double, the same precision unchecked, in which the physics model
//     evaluates them, so that model and commands agree to the last bit.
// Operands are passed in the order they are multiplied: each formula keeps its
// written order of operations, which fixes the rounding and the operation at
// which a failure stops. U is the voltage across the depletion layer: Vd at
// thermal equilibrium, Vd - V under the applied voltage V (forward positive).
// The square root is left to the caller, which is where the commands report a
// negative radicand (the domain error) and the model has ruled it out.

#include <cmath>

#include "numbers/real.h"

namespace physics {

// The unchecked twin of toDouble(Real): rounds an extended value to double.
inline double toDouble(long double x)
{
    return static_cast<double>(x);
}

namespace formula {

// --- pn junction (abrupt, depletion on both sides) --------------------------
// Poisson's equation with ρ = q Nd on the n side and -q Na on the p side, the
// field vanishing at both edges and the charge neutral (Nd dn = Na da), gives
// U = q (Nd dn² + Na da²) / (2 ε0 εr), hence:

// dn² = 2 ε0 εr Na U / (q Nd (Nd + Na))
template <class Num>
Num pnNWidthSquared(Num e0, Num er, Num Nd, Num Na, Num U, Num q)
{
    return Num(2) * e0 * er * Na * U / (q * Nd * (Nd + Na));
}

// da² = 2 ε0 εr Nd U / (q Na (Nd + Na))
template <class Num>
Num pnPWidthSquared(Num e0, Num er, Num Nd, Num Na, Num U, Num q)
{
    return Num(2) * e0 * er * Nd * U / (q * Na * (Nd + Na));
}

// (C/S)² = ε0 εr q Na Nd / ((Na + Nd) 2 U): the junction capacitance per area,
// ε0 εr / (dn + da), with the widths above put in.
template <class Num>
Num pnCapacitancePerAreaSquared(Num e0, Num er, Num Nd, Num Na, Num U, Num q)
{
    return e0 * er * q * Na * Nd / ((Na + Nd) * Num(2) * U);
}

// --- Schottky diode (depletion in the semiconductor only) -------------------
// The same Poisson equation on one side, N the density of the semiconductor's
// dopant (Na on p-type, Nd on n-type):

// d² = 2 ε0 εr U / (q N)
template <class Num>
Num schottkyWidthSquared(Num e0, Num er, Num N, Num U, Num q)
{
    return Num(2) * e0 * er * U / (q * N);
}

// C = ε0 εr / d · S, a parallel-plate capacitor of the depletion width.
template <class Num>
Num schottkyCapacitance(Num e0, Num er, Num width, Num S)
{
    return e0 * er / width * S;
}

// --- Shared by every device kind ---------------------------------------------

// d = dn + da
template <class Num>
Num totalWidth(Num dn, Num da)
{
    return dn + da;
}

// C = (C/S) · S
template <class Num>
Num capacitance(Num perArea, Num S)
{
    return perArea * S;
}

// Eb = (Vd - V) q: the barrier, the band bending across the depletion layer.
template <class Num>
Num barrierEnergy(Num Vd, Num V, Num q)
{
    return (Vd - V) * q;
}

// The band bending at thermal equilibrium, q Vd.
template <class Num>
Num equilibriumBandBending(Num q, Num Vd)
{
    return q * Vd;
}

}  // namespace formula
}  // namespace physics
