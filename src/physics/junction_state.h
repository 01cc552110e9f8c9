#pragma once
// The junction state: the parameters in SI units, the two constants, the widths,
// the capacitance and the pixel quantities of the last command. Zero at start;
// only the two commands write it. The order of the fields is that of the model.

namespace junction {

struct JunctionState {
    double S = 0;      // junction area, m^2 (the box holds mm^2)
    double e0 = 0;     // permittivity of vacuum, F/m (8.855e-12)
    double er = 0;     // relative permittivity
    double Vd = 0;     // diffusion potential, V
    double Nd = 0;     // donor density, m^-3 (the box holds cm^-3)
    double Na = 0;     // acceptor density, m^-3 (the box holds cm^-3)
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

}  // namespace junction
