#pragma once
// Numbers for people to read rather than to type back into a box: a value with
// a chosen number of significant digits, and the unit symbols written with
// superscripts. Locale-free, and the same text natively and in WebAssembly.

#include <string>
#include <string_view>

namespace numbers {

inline constexpr int kDefaultSignificantDigits = 4;

// x rounded to `digits` significant digits (1 to 15), trailing zeros kept, since
// they say how many digits are significant. With x = m × 10^e, 1 ≤ |m| < 10:
//   -3 ≤ e ≤ 3   plain decimals, "0.7130", "0.001234", "1234", "12.00";
//   otherwise    "9.990×10¹⁴", "-1.500×10⁻⁵" (superscript exponent and minus).
// Within a thousand either way a plain number is read at a glance; beyond, the
// power of ten is shorter and shows the magnitude. The digits come from the
// exact binary value rounded to eighteen digits, then half up at the last shown
// digit (as numberText does), never from the C library. "NAN", "INF", "-INF" as
// numberText writes them; zero is "0" with the digits' zeros ("0.000").
std::string significantText(double x, int digits = kDefaultSignificantDigits,
                            std::string_view decimalSeparator = ".");

// x rounded to `digits` significant digits and read back: the value a reader of
// significantText sees.
double roundedToSignificant(double x, int digits = kDefaultSignificantDigits);

// "10" and an integer exponent in superscript characters: "10¹⁴", "10⁻³".
std::string superscriptPower(int exponent);

// The units a reader meets; their symbols are international, the same in every language.
enum class Unit {
    None,
    Volt,                   // V
    ElectronVolt,           // eV
    Kelvin,                 // K
    PerCubicCentimetre,     // cm⁻³
    SquareMillimetre,       // mm²
    Nanometre,              // nm
    Micrometre,             // µm
    Picofarad,              // pF
    MegavoltPerMetre,       // MV/m
    PerSquareFarad,         // F⁻²
    PerSquareFaradPerVolt,  // F⁻²/V
    FaradPerMetre,          // F/m
    Coulomb,                // C
};
std::string_view unitText(Unit unit);

}  // namespace numbers
