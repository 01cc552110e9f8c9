#include "numbers/significant_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "numbers/eighteen_digits.h"
#include "numbers/number_text.h"
#include "numbers/text_to_number.h"

namespace numbers {

namespace {

constexpr int kMostDigits = 15;
constexpr int kLowestPlainExponent = -3;
constexpr int kHighestPlainExponent = 3;

struct Rounded {
    std::string digits;  // exactly the requested count
    int exponent;        // of the first digit
};

// The eighteen digits of |x| rounded half up to `count` digits.
Rounded roundDigits(double magnitude, int count)
{
    const EighteenDigits eighteen = eighteenDigits(magnitude);
    std::uint64_t divisor = 1;
    for (int i = count; i < 18; ++i) divisor *= 10;
    std::uint64_t kept = eighteen.digits / divisor;
    int exponent = eighteen.exponent;
    std::uint64_t limit = 1;
    for (int i = 0; i < count; ++i) limit *= 10;
    if (eighteen.digits % divisor >= divisor / 2 && ++kept == limit) {
        kept /= 10;  // 99..9 carried into a new leading digit
        ++exponent;
    }
    std::string digits(static_cast<std::size_t>(count), '0');
    for (int i = count - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    return {digits, exponent};
}

}  // namespace

std::string superscriptPower(int exponent)
{
    static constexpr std::array<std::string_view, 10> kDigits{"⁰", "¹", "²", "³", "⁴",
                                                              "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out = "10";
    if (exponent < 0) out += "⁻";
    const std::string magnitude = integerText(std::abs(static_cast<long long>(exponent)));
    for (const char c : magnitude) out += kDigits[static_cast<std::size_t>(c - '0')];
    return out;
}

std::string significantText(double x, int digits, std::string_view decimalSeparator)
{
    if (std::isnan(x) || std::isinf(x)) return numberText(x);
    digits = std::clamp(digits, 1, kMostDigits);
    std::string out;
    if (std::signbit(x) && x != 0) out += '-';
    if (x == 0) {
        out += '0';
        if (digits > 1)
            out += std::string(decimalSeparator) + std::string(static_cast<std::size_t>(digits - 1), '0');
        return out;
    }
    const Rounded r = roundDigits(std::fabs(x), digits);
    const int e = r.exponent;
    if (e >= kLowestPlainExponent && e <= kHighestPlainExponent) {
        if (e < 0) {
            out += '0';
            out += decimalSeparator;
            out += std::string(static_cast<std::size_t>(-e - 1), '0');
            out += r.digits;
        } else if (e + 1 >= digits) {
            out += r.digits;
            out += std::string(static_cast<std::size_t>(e + 1 - digits), '0');
        } else {
            out += r.digits.substr(0, static_cast<std::size_t>(e + 1));
            out += decimalSeparator;
            out += r.digits.substr(static_cast<std::size_t>(e + 1));
        }
        return out;
    }
    out += r.digits[0];
    if (digits > 1) {
        out += decimalSeparator;
        out += r.digits.substr(1);
    }
    out += "×";
    out += superscriptPower(e);
    return out;
}

double roundedToSignificant(double x, int digits)
{
    if (std::isnan(x) || std::isinf(x) || x == 0) return x;
    digits = std::clamp(digits, 1, kMostDigits);
    const Rounded r = roundDigits(std::fabs(x), digits);
    std::string text = std::signbit(x) ? "-" : "";
    text += r.digits;
    text += "E" + integerText(r.exponent - (digits - 1));
    return textToNumber(text);
}

std::string_view unitText(Unit unit)
{
    switch (unit) {
        case Unit::None:
            return "";
        case Unit::Volt:
            return "V";
        case Unit::ElectronVolt:
            return "eV";
        case Unit::Kelvin:
            return "K";
        case Unit::PerCubicCentimetre:
            return "cm⁻³";
        case Unit::SquareMillimetre:
            return "mm²";
        case Unit::Nanometre:
            return "nm";
        case Unit::Micrometre:
            return "µm";
        case Unit::Picofarad:
            return "pF";
        case Unit::MegavoltPerMetre:
            return "MV/m";
        case Unit::PerSquareFarad:
            return "F⁻²";
        case Unit::PerSquareFaradPerVolt:
            return "F⁻²/V";
        case Unit::FaradPerMetre:
            return "F/m";
        case Unit::Coulomb:
            return "C";
    }
    return "";
}

}  // namespace numbers
