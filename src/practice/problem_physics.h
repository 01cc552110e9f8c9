#pragma once
// The physics of a problem's answers: the setup in SI units handed to the
// physics model (physics_model.h, equilibrium.h, breakdown.h), so that the
// answers are the values the model gives. SI: m², V, m⁻³, K.

#include "physics/breakdown.h"
#include "physics/parameters.h"
#include "physics/physics_model.h"
#include "practice/problem.h"

namespace practice {

// The five parameters in SI units, as the prelude makes them from the boxes.
physics::Parameters parametersOf(const Setup& setup);
// The applied voltage, forward positive.
double signedVoltage(const Setup& setup);
// The depletion layer at the setup's voltage (physics::solve).
physics::Solution solveSetup(const Setup& setup);
// |Emax| in V/m: 2 (Vd − V) / d for a pn junction, q N d / (ε0 εr) for a Schottky diode.
double peakFieldOf(const Setup& setup, const physics::Solution& solution);

// The pn junction's Vbi = (kT/q) ln(Na Nd / ni²), ni the material's at T.
double pnBuiltIn(const Problem& problem);
// φB of the problem's metal on its semiconductor, and Vbi of that contact.
double schottkyBarrierOf(const Problem& problem);
double schottkyBuiltIn(const Problem& problem);

// The Mott–Schottky line of a one-sided junction with the course's ε0 and q:
//   1/C² = 2 (Vbi − V) / (q ε0 εr S² N),  slope = −2 / (q ε0 εr S² N)  (F⁻²/V),
// and N read back from a slope, N = −2 / (q ε0 εr S² slope). S in mm², N in cm⁻³.
double mottSchottkySlope(double areaMm2, double permittivity, double dopingCm3);
double dopingFromSlope(double areaMm2, double permittivity, double slope);

// Avalanche breakdown of the light side, Eg at 300 K.
physics::Breakdown breakdownOf(const Setup& setup);

}  // namespace practice
