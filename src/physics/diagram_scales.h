#pragma once
// The diagram's scales, the same for every device kind.

#include "numbers/real.h"
#include "physics/formulas.h"

namespace physics {

// A width in metres on the diagram: (width x 1e7) x 7, 70 pixels per micrometre.
inline double widthPixels(double metres)
{
    return numbers::toDouble(numbers::Real(metres) * 1e7 * 7);
}

// Energies on the diagram: 1e20 pixels per joule, about 16 pixels per volt of barrier.
inline constexpr double kPixelsPerJoule = 1e20;

// An energy in joules on the diagram: energy x kPixelsPerJoule.
inline double energyPixels(numbers::Real joules)
{
    return numbers::toDouble(joules * kPixelsPerJoule);
}

// The barrier energy under the applied voltage: (Vd - V) x q.
inline double barrierEnergy(double Vd, double V, double q)
{
    return numbers::toDouble(formula::barrierEnergy<numbers::Real>(Vd, V, q));
}

}  // namespace physics
