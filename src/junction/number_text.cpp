#include "junction/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace junction {

namespace {

constexpr int kShownDigits = 15;
constexpr int kFirstRoundingDigits = 18;

// |x| as at most fifteen significant digits d1..dn (no trailing zeros) with the
// exponent E of 0.d1..dn x 10^E.
struct ShownDigits {
    std::array<char, kShownDigits> digits;
    int count;
    int exponent;
};

// Two roundings on purpose: to_chars rounds the exact binary value to eighteen
// digits (to nearest), then the sixteenth of those decides half up. A value whose
// digits after the fifteenth read 4999... can therefore round up.
ShownDigits roundToShownDigits(double magnitude)
{
    // "d.ddddddddddddddddde-324": 18 digits, the point, 'e', sign, up to 3 digits.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                       std::chars_format::scientific, kFirstRoundingDigits - 1);
    const char* end = written.ptr;

    std::array<char, kFirstRoundingDigits> eighteen{};
    eighteen[0] = text[0];
    for (int i = 1; i < kFirstRoundingDigits; ++i) eighteen[i] = text[i + 1];  // skip the point

    // The exponent after 'e' always has its sign and at least two digits.
    const char* exponentText = text.data() + kFirstRoundingDigits + 2;
    const bool exponentNegative = *exponentText == '-';
    int scientificExponent = 0;
    for (const char* p = exponentText + 1; p < end; ++p)
        scientificExponent = scientificExponent * 10 + (*p - '0');
    if (exponentNegative) scientificExponent = -scientificExponent;

    ShownDigits shown{};
    shown.exponent = scientificExponent + 1;
    for (int i = 0; i < kShownDigits; ++i) shown.digits[i] = eighteen[i];

    if (eighteen[kShownDigits] >= '5') {
        int i = kShownDigits - 1;
        while (i >= 0 && shown.digits[i] == '9') shown.digits[i--] = '0';
        if (i >= 0) {
            ++shown.digits[i];
        } else {
            // 999...9 carried into a new leading digit: 1000...0 one decade up.
            shown.digits[0] = '1';
            ++shown.exponent;
        }
    }

    shown.count = kShownDigits;
    while (shown.count > 1 && shown.digits[shown.count - 1] == '0') --shown.count;
    return shown;
}

void appendDigits(std::string& out, const char* first, int count)
{
    out.append(first, static_cast<size_t>(count));
}

}  // namespace

std::string numberText(double x, std::string_view decimalSeparator)
{
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
    if (x == 0) return "0";

    const ShownDigits shown = roundToShownDigits(std::fabs(x));
    const int n = shown.count;
    const int e = shown.exponent;
    const char* d = shown.digits.data();

    std::string out;
    // Longest form: sign, "0", separator, three zeros, fifteen digits.
    out.reserve(static_cast<size_t>(kShownDigits + 8) + decimalSeparator.size());
    if (std::signbit(x)) out += '-';

    if (e > kShownDigits || e < -3) {
        out += d[0];
        if (n > 1) {
            out += decimalSeparator;
            appendDigits(out, d + 1, n - 1);
        }
        out += 'E';
        const int shownExponent = e - 1;
        if (shownExponent < 0) out += '-';
        std::array<char, 8> exponentDigits{};
        const auto written = std::to_chars(
            exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), std::abs(shownExponent));
        out.append(exponentDigits.data(), written.ptr);
    } else if (e <= 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<size_t>(-e), '0');
        appendDigits(out, d, n);
    } else if (n <= e) {
        appendDigits(out, d, n);
        out.append(static_cast<size_t>(e - n), '0');
    } else {
        appendDigits(out, d, e);
        out += decimalSeparator;
        appendDigits(out, d + e, n - e);
    }
    return out;
}

std::string integerText(long long value)
{
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), written.ptr);
}

}  // namespace junction
