#include "numbers/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "numbers/eighteen_digits.h"

namespace numbers {

namespace {

constexpr int kShownDigits = 15;

// |x| as at most fifteen significant digits d1..dn (no trailing zeros) with the
// exponent E of 0.d1..dn x 10^E.
struct ShownDigits {
    std::array<char, kShownDigits> digits;
    int count;
    int exponent;
};

// Two roundings on purpose: the exact binary value is rounded to eighteen
// digits (to nearest), then the sixteenth of those decides half up. A value
// whose digits after the fifteenth read 4999... can therefore round up.
ShownDigits roundToShownDigits(double magnitude)
{
    const EighteenDigits eighteen = eighteenDigits(magnitude);
    constexpr std::uint64_t kDropped = 1000;  // the sixteenth to eighteenth digits
    constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;

    std::uint64_t fifteen = eighteen.digits / kDropped;
    ShownDigits shown{};
    shown.exponent = eighteen.exponent + 1;
    if (eighteen.digits % kDropped >= kDropped / 2 && ++fifteen == kTenTo15) {
        // 999...9 carried into a new leading digit: 1000...0 one decade up.
        fifteen /= 10;
        ++shown.exponent;
    }
    for (int i = kShownDigits - 1; i >= 0; --i) {
        shown.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + fifteen % 10);
        fifteen /= 10;
    }

    shown.count = kShownDigits;
    while (shown.count > 1 && shown.digits[static_cast<std::size_t>(shown.count - 1)] == '0') --shown.count;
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

}  // namespace numbers
