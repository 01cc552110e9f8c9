#include "plot/ticks.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "numbers/number_text.h"

namespace plot {
namespace {

// Multiples of a step beyond this many are no longer exact integers in a double.
constexpr double kLargestMultiple = 1e15;
// A label has at most this many zeros before or after its digits, else it is
// written with an exponent, to this many significant digits.
constexpr int kMostPlainDigits = 9;
constexpr int kLabelDigits = 6;
// Relative slack for values that should be exact multiples or powers but carry
// the rounding of a division.
constexpr double kSlack = 1e-9;

double pow10(int exponent)
{
    return std::pow(10.0, exponent);
}

int floorLog10(double positive)
{
    int e = static_cast<int>(std::floor(std::log10(positive)));
    // log10 may round across an integer; settle it with the power itself.
    if (pow10(e) > positive) --e;
    if (pow10(e + 1) <= positive) ++e;
    return e;
}

// n × 10^power as a decimal text, trailing zeros after the separator dropped.
std::string decimalText(long long n, int power, std::string_view separator)
{
    if (n == 0) return "0";
    std::string digits = std::to_string(std::llabs(n));
    std::string text;
    if (power >= 0) {
        text = digits + std::string(static_cast<std::size_t>(power), '0');
    } else {
        const auto decimals = static_cast<std::size_t>(-power);
        if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
        std::string whole = digits.substr(0, digits.size() - decimals);
        std::string fraction = digits.substr(digits.size() - decimals);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        text = fraction.empty() ? whole : whole + std::string(separator) + fraction;
    }
    return n < 0 ? "-" + text : text;
}

}  // namespace

double roundTo125(double x)
{
    if (!std::isfinite(x) || x == 0) return 0;
    const double magnitude = std::fabs(x);
    const int e = floorLog10(magnitude);
    const double mantissa = magnitude / pow10(e);
    // The geometric means of neighbouring steps are the boundaries.
    double rounded = 10;
    if (mantissa < std::sqrt(2.0))
        rounded = 1;
    else if (mantissa < std::sqrt(10.0))
        rounded = 2;
    else if (mantissa < std::sqrt(50.0))
        rounded = 5;
    return std::copysign(rounded * pow10(e), x);
}

double niceStep(double span, int maxCount)
{
    if (!(span > 0) || !std::isfinite(span) || maxCount < 1) return 0;
    const int e = floorLog10(span / maxCount) - 1;
    for (int decade = e; decade <= e + 2; ++decade)
        for (const double m : {1.0, 2.0, 5.0}) {
            const double step = m * pow10(decade);
            if (span / step <= maxCount * (1 + kSlack)) return step;
        }
    return pow10(e + 3);
}

Ticks linearTicks(double lo, double hi, int maxCount)
{
    const double step = niceStep(hi - lo, maxCount);
    if (step == 0 || !std::isfinite(lo) || !std::isfinite(hi)) return {0, {lo, hi}};
    const double first = std::ceil(lo / step - kSlack);
    const double last = std::floor(hi / step + kSlack);
    if (std::fabs(first) > kLargestMultiple || std::fabs(last) > kLargestMultiple) return {0, {lo, hi}};
    Ticks ticks{step, {}};
    for (double k = first; k <= last; ++k) ticks.values.push_back(k * step);
    return ticks;
}

Range niceRange(double lo, double hi, int maxCount)
{
    const double step = niceStep(hi - lo, maxCount);
    if (step == 0 || std::fabs(lo / step) > kLargestMultiple || std::fabs(hi / step) > kLargestMultiple)
        return {lo, hi};
    return {std::floor(lo / step + kSlack) * step, std::ceil(hi / step - kSlack) * step};
}

std::vector<double> logTicks(double lo, double hi, int maxCount)
{
    if (!(lo > 0) || !(hi > lo) || !std::isfinite(hi)) return {};
    const int first = floorLog10(lo);
    const int last = floorLog10(hi);
    const auto within = [&](double v) { return v >= lo * (1 - kSlack) && v <= hi * (1 + kSlack); };
    std::vector<double> ticks;
    for (int e = first; e <= last; ++e)
        for (const double m : {1.0, 2.0, 5.0})
            if (const double v = m * pow10(e); within(v)) ticks.push_back(v);
    if (static_cast<int>(ticks.size()) <= maxCount) return ticks;

    // Powers of ten only, every `every`-th of them when there are still too many.
    const int decades = last - first + 1;
    const int every = std::max(1, (decades + std::max(maxCount, 1) - 1) / std::max(maxCount, 1));
    ticks.clear();
    for (int e = first; e <= last; ++e)
        if (const double v = pow10(e); within(v) && ((e % every) + every) % every == 0) ticks.push_back(v);
    return ticks;
}

Range niceLogRange(double lo, double hi)
{
    if (!(lo > 0) || !(hi >= lo) || !std::isfinite(hi)) return {lo, hi};
    const std::array<double, 3> steps{1, 2, 5};
    Range range{lo, hi};
    const int eLo = floorLog10(lo);
    for (const double m : steps)
        if (m * pow10(eLo) <= lo * (1 + kSlack)) range.lo = m * pow10(eLo);
    const int eHi = floorLog10(hi);
    range.hi = 10 * pow10(eHi);
    for (auto m = steps.rbegin(); m != steps.rend(); ++m)
        if (*m * pow10(eHi) >= hi * (1 - kSlack)) range.hi = *m * pow10(eHi);
    if (range.hi <= range.lo) range.hi = range.lo * (range.lo / pow10(floorLog10(range.lo)) == 2 ? 2.5 : 2);
    return range;
}

int engineeringExponent(double largestMagnitude)
{
    if (!(largestMagnitude > 0) || !std::isfinite(largestMagnitude)) return 0;
    const int e = floorLog10(largestMagnitude);
    const int e3 = (e >= 0 ? e / 3 : -((-e + 2) / 3)) * 3;
    return std::max(-24, std::min(24, e3));
}

std::string_view siPrefix(int exponent)
{
    static constexpr std::array<std::string_view, 17> kPrefixes{"y", "z", "a", "f", "p", "n", "µ", "m", "",
                                                                "k", "M", "G", "T", "P", "E", "Z", "Y"};
    const int index = exponent / 3 + 8;
    if (exponent % 3 != 0 || index < 0 || index >= static_cast<int>(kPrefixes.size())) return "?";
    return kPrefixes[static_cast<std::size_t>(index)];
}

std::string powerOfTen(int exponent)
{
    if (exponent == 0) return {};
    // The exponent in superscript characters, "⁻" then the digits.
    static constexpr std::array<std::string_view, 10> kDigits{"⁰", "¹", "²", "³", "⁴",
                                                              "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = "10";
    if (exponent < 0) text += "⁻";
    for (const char digit : std::to_string(exponent < 0 ? -static_cast<long>(exponent) : exponent))
        text += kDigits[static_cast<std::size_t>(digit - '0')];
    return text + " ";
}

std::string tickLabel(double value, double step, int exponent, std::string_view decimalSeparator)
{
    if (value == 0) return "0";
    if (step > 0 && std::isfinite(value)) {
        const int e = floorLog10(step * (1 + kSlack));
        const double m = std::round(step / pow10(e));  // 1, 2 or 5 (10 after rounding up)
        const double k = std::round(value / step);
        if (std::fabs(k * m) < kLargestMultiple && std::abs(e - exponent) <= kMostPlainDigits)
            return decimalText(static_cast<long long>(k * m), e - exponent, decimalSeparator);
    }
    // Beyond the prefixes: the number text, to the digits a tick needs.
    const double scaled = value / pow10(exponent);
    if (!std::isfinite(scaled)) return numbers::numberText(scaled, decimalSeparator);
    const double unit = pow10(floorLog10(std::fabs(scaled)) - (kLabelDigits - 1));
    return numbers::numberText(unit > 0 ? std::round(scaled / unit) * unit : scaled, decimalSeparator);
}

}  // namespace plot
