#include "physics/material.h"

#include <cmath>

namespace physics {

namespace {

constexpr double kPerCubicCentimetre = kPerCubicMetrePerCubicCentimetre;

// Sources:
//  [N] D. A. Neamen, Semiconductor Physics and Devices, 3rd ed. (McGraw-Hill,
//      2003), Table 4.1 (Nc, Nv at 300 K) and Appendix B.4 (εr, χ).
//  [T] C. D. Thurmond, J. Electrochem. Soc. 122, 1133 (1975): Varshni fits of
//      Eg(T) for Si, Ge and GaAs, as tabulated in S. M. Sze and K. K. Ng,
//      Physics of Semiconductor Devices, 3rd ed. (Wiley, 2007), Appendix G.
//  [A] P. P. Altermatt et al., J. Appl. Phys. 93, 1598 (2003): ni of Si at
//      300 K, 9.65×10⁹ cm⁻³.
//  [S] Sze and Ng (2007), Appendix G: ni of GaAs at 300 K, 2.1×10⁶ cm⁻³.
//  [I] Ioffe Institute, NSM archive "Ge – Basic parameters": ni at 300 K,
//      2.0×10¹³ cm⁻³.
constexpr std::array<Semiconductor, 3> kSemiconductors = {{
    {SemiconductorId::Si,
     "Si",
     11.7,                   // [N]
     {1.170, 4.73e-4, 636},  // [T]
     4.01,                   // [N]
     2.8e19 * kPerCubicCentimetre,
     1.04e19 * kPerCubicCentimetre,  // [N]
     9.65e9 * kPerCubicCentimetre},  // [A]
    {SemiconductorId::Ge,
     "Ge",
     16.0,                     // [N]
     {0.7437, 4.774e-4, 235},  // [T]
     4.13,                     // [N]
     1.04e19 * kPerCubicCentimetre,
     6.0e18 * kPerCubicCentimetre,   // [N]
     2.0e13 * kPerCubicCentimetre},  // [I]
    {SemiconductorId::GaAs,
     "GaAs",
     13.1,                    // [N]
     {1.519, 5.405e-4, 204},  // [T]
     4.07,                    // [N]
     4.7e17 * kPerCubicCentimetre,
     7.0e18 * kPerCubicCentimetre,  // [N]
     2.1e6 * kPerCubicCentimetre},  // [S]
}};

constexpr double kReferenceTemperature = 300;  // K, where the tables are given

double statesScale(double kelvin)
{
    return std::pow(kelvin / kReferenceTemperature, 1.5);
}

// √(Nc Nv) · exp(−Eg / 2kT) without the normalisation.
double unnormalisedIntrinsic(const Semiconductor& s, double kelvin)
{
    return std::sqrt(conductionStates(s, kelvin) * valenceStates(s, kelvin)) *
           std::exp(-bandGap(s, kelvin) / (2 * thermalVoltage(kelvin)));
}

}  // namespace

const std::array<Semiconductor, 3>& semiconductors()
{
    return kSemiconductors;
}

const Semiconductor& semiconductor(SemiconductorId id)
{
    return kSemiconductors[static_cast<std::size_t>(id)];
}

double bandGap(const Semiconductor& s, double kelvin)
{
    return s.gap.gapAtZero - s.gap.alpha * kelvin * kelvin / (kelvin + s.gap.beta);
}

double conductionStates(const Semiconductor& s, double kelvin)
{
    return s.conductionStates300 * statesScale(kelvin);
}

double valenceStates(const Semiconductor& s, double kelvin)
{
    return s.valenceStates300 * statesScale(kelvin);
}

double intrinsicDensity(const Semiconductor& s, double kelvin)
{
    const double normalisation = s.intrinsic300 / unnormalisedIntrinsic(s, kReferenceTemperature);
    return normalisation * unnormalisedIntrinsic(s, kelvin);
}

}  // namespace physics
