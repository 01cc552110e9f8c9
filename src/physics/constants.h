#pragma once
// The physical constants and unit scales of the program, in one place.

namespace physics {

// The two constants of the main window's formulas, as the course states them.
inline constexpr double kVacuumPermittivity = 8.855e-12;  // F/m, ε0 as the course uses it
inline constexpr double kElementaryCharge = 1.60219e-19;  // C, q with six digits on purpose

// The material physics meets published tables made with the exact values of
// the SI of 2019 (CODATA 2018); the main window keeps the course's two above.
inline constexpr double kBoltzmann = 1.380649e-23;                 // J/K, exact
inline constexpr double kElementaryChargeSi = 1.602176634e-19;     // C, exact
inline constexpr double kVacuumPermittivitySi = 8.8541878128e-12;  // F/m, CODATA 2018

// Scales of the boxes' units to SI. They are doubles like every other constant
// of the formulas; with them the example area 0.1 mm^2 is stored as exactly the
// double nearest to 1e-7 m^2.
inline constexpr double kSquareMetresPerSquareMillimetre = 1e-6;
inline constexpr double kPerCubicMetrePerCubicCentimetre = 1e6;

}  // namespace physics
