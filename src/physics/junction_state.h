#pragma once
// The junction state: the parameters in SI units, the two constants, the
// applied voltage, the widths, the capacitance and the pixel quantities of the
// last command. Zero at start; only the two commands write it.

#include "physics/parameters.h"

namespace physics {

// The parameters S, er, Vd, Nd and Na are the prelude's, as it reads them
// from their boxes (S from mm², Nd and Na from cm⁻³).
struct JunctionState : Parameters {
    double e0 = 0;     // permittivity of vacuum, F/m (8.855e-12)
    double d = 0;      // total depletion width under the applied voltage, m
    double C = 0;      // junction capacitance, F
    double q = 0;      // elementary charge, C (1.60219e-19)
    double V = 0;      // applied voltage, V, negated under reverse bias
    double dn = 0;     // n-side depletion width under the applied voltage, m
    double da = 0;     // p-side depletion width under the applied voltage, m
    double d0Px = 0;   // equilibrium depletion width, pixels
    double Eb0Px = 0;  // equilibrium band bending, pixels
    double Eb = 0;     // barrier energy under the applied voltage, J
    double dn0 = 0;    // n-side depletion width at thermal equilibrium, m
    double da0 = 0;    // p-side depletion width at thermal equilibrium, m
    double d0 = 0;     // total depletion width at thermal equilibrium, m
    double dPx = 0;    // depletion width under the applied voltage, pixels
    double EbPx = 0;   // band bending under the applied voltage, pixels
};

}  // namespace physics
