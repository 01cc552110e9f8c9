#pragma once
// The diagram's scales, the same for every device kind.

#include "junction/formulas.h"
#include "junction/real.h"

namespace junction {

// A width in metres on the diagram: (width x 1e7) x 7, 70 pixels per micrometre.
inline double widthPixels(double metres)
{
    return toDouble(Real(metres) * 1e7 * 7);
}

// An energy in joules on the diagram: energy x 1e20, about 16 pixels per volt of barrier.
inline double energyPixels(Real joules)
{
    return toDouble(joules * 1e20);
}

// The barrier energy under the applied voltage: (Vd - V) x q.
inline double barrierEnergy(double Vd, double V, double q)
{
    return toDouble(formula::barrierEnergy<Real>(Vd, V, q));
}

}  // namespace junction
