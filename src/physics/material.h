#pragma once
// The semiconductors the program knows, from their published properties up to
// the intrinsic carrier density at any temperature of the valid range. SI
// inside: temperatures in K, potentials in V (an energy in eV divided by q),
// densities in m⁻³.

#include <array>
#include <string_view>

#include "physics/constants.h"

namespace physics {

// The thermal voltage kT/q in V.
constexpr double thermalVoltage(double kelvin)
{
    return kBoltzmann * kelvin / kElementaryChargeSi;
}

// Temperatures at which the tables below and the non-degenerate statistics
// built on them are taught; outside, a view says so instead of computing.
inline constexpr double kLowestTemperature = 50;    // K
inline constexpr double kHighestTemperature = 600;  // K
constexpr bool isTeachableTemperature(double kelvin)
{
    return kelvin >= kLowestTemperature && kelvin <= kHighestTemperature;
}

enum class SemiconductorId { Si, Ge, GaAs };

// Varshni's empirical band gap, Y. P. Varshni, Physica 34, 149 (1967):
//   Eg(T) = Eg(0) − α T² / (T + β)
struct Varshni {
    double gapAtZero;  // Eg(0), V
    double alpha;      // α, V/K
    double beta;       // β, K
};

struct Semiconductor {
    SemiconductorId id;
    std::string_view symbol;      // "Si", "Ge", "GaAs"
    double relativePermittivity;  // εr
    Varshni gap;
    double electronAffinity;     // χ, V
    double conductionStates300;  // Nc at 300 K, m⁻³
    double valenceStates300;     // Nv at 300 K, m⁻³
    double intrinsic300;         // ni at 300 K, m⁻³, the reference the model is normalised to
};

// Si, Ge and GaAs, with the source of every value beside it (material.cpp).
const std::array<Semiconductor, 3>& semiconductors();
const Semiconductor& semiconductor(SemiconductorId id);

// Eg(T) by Varshni's formula, in V.
double bandGap(const Semiconductor& s, double kelvin);

// The effective densities of states scale as T^(3/2) from their values at 300 K
// (the density-of-states masses taken constant):
//   Nc(T) = Nc(300 K) · (T / 300 K)^(3/2), and the same for Nv.
double conductionStates(const Semiconductor& s, double kelvin);
double valenceStates(const Semiconductor& s, double kelvin);

// The intrinsic density ni(T) = √(Nc Nv) · exp(−Eg(T) / 2kT), normalised by one
// constant factor so that ni(300 K) is the modern reference value of the table:
// the textbook Nc, Nv and Eg give silicon 6.1×10⁹ cm⁻³ at 300 K, the measured
// value is 9.65×10⁹ (the difference is the temperature dependence of the
// density-of-states masses, which the T^(3/2) law leaves out). The factor keeps
// the law's temperature dependence and fixes its level where it is measured.
double intrinsicDensity(const Semiconductor& s, double kelvin);

}  // namespace physics
