// Fuzz target: number text.
//
// The input's first eight bytes are a double's bits. Its text must
//   - equal the text of an independent formatter written here from the
//     algorithm: the exact decimal expansion of the double (big-integer
//     arithmetic), rounded to 18 significant digits to nearest (ties to even),
//     then the first fifteen rounded up when the sixteenth digit is 5 or more;
//   - have at most fifteen significant digits;
//   - read back through text to number as the double nearest to the value
//     rounded to fifteen digits (or the overflow failure where that rounded value
//     lies beyond the double range).
// Both decimal separators "." and "," are checked.

#include "numbers/number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "numbers/failure.h"
#include "numbers/text_to_number.h"

namespace {

// A non-negative integer as decimal digits, least significant first, grown by
// schoolbook multiplication: slow and obviously right.
class DecimalInteger {
public:
    explicit DecimalInteger(std::uint64_t value)
    {
        do {
            reversed_.push_back(static_cast<int>(value % 10));
            value /= 10;
        } while (value != 0);
    }
    // factor below 2^32, so digit x factor + carry stays far inside 64 bits.
    void multiplyBy(std::uint64_t factor)
    {
        std::uint64_t carry = 0;
        for (int& digit : reversed_) {
            const std::uint64_t product = static_cast<std::uint64_t>(digit) * factor + carry;
            digit = static_cast<int>(product % 10);
            carry = product / 10;
        }
        while (carry != 0) {
            reversed_.push_back(static_cast<int>(carry % 10));
            carry /= 10;
        }
    }
    // Multiplies by base^count, in steps of base^chunk.
    void multiplyByPower(std::uint64_t base, int count, int chunk)
    {
        std::uint64_t step = 1;
        for (int i = 0; i < chunk; ++i) step *= base;
        for (; count >= chunk; count -= chunk) multiplyBy(step);
        for (; count > 0; --count) multiplyBy(base);
    }
    std::string digits() const
    {
        std::string text;
        for (auto it = reversed_.rbegin(); it != reversed_.rend(); ++it) text += static_cast<char>('0' + *it);
        return text;
    }

private:
    std::vector<int> reversed_;
};

// A non-zero |x| exactly as digits D (no leading or trailing zero) and a decimal exponent P such that
// |x| = 0.D x 10^P.
struct ExactDecimal {
    std::string digits;
    int pointPosition;
};

ExactDecimal exactDecimalOf(double magnitude)
{
    int binaryExponent = 0;
    const double fraction =
        std::frexp(magnitude, &binaryExponent);  // magnitude = fraction x 2^binaryExponent
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));  // exact: 53 bits
    int power = binaryExponent - 53;  // magnitude = mantissa x 2^power
    DecimalInteger n(mantissa);
    int decimalShift = 0;  // magnitude = n x 10^decimalShift
    if (power >= 0) {
        n.multiplyByPower(2, power, 31);
    } else {
        // m x 2^-k = m x 5^k x 10^-k
        n.multiplyByPower(5, -power, 13);
        decimalShift = power;
    }
    std::string digits = n.digits();
    const size_t first = digits.find_first_not_of('0');
    digits.erase(0, first);
    const int pointPosition = static_cast<int>(digits.size()) + decimalShift;
    const size_t last = digits.find_last_not_of('0');
    digits.erase(last + 1);
    return {digits, pointPosition};
}

// Rounds 0.D x 10^P to `count` significant digits to nearest, ties to even.
ExactDecimal roundNearestEven(ExactDecimal x, size_t count)
{
    if (x.digits.size() <= count) {
        x.digits.append(count - x.digits.size(), '0');
        return x;
    }
    const std::string rest = x.digits.substr(count);
    std::string kept = x.digits.substr(0, count);
    bool up = false;
    if (rest[0] > '5') {
        up = true;
    } else if (rest[0] == '5') {
        const bool exactlyHalf = rest.find_first_not_of('0', 1) == std::string::npos;
        up = !exactlyHalf || (kept.back() - '0') % 2 == 1;
    }
    if (up) {
        int i = static_cast<int>(count) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++kept[static_cast<size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++x.pointPosition;
        }
    }
    x.digits = kept;
    return x;
}

// The first rounding to 18 digits, then half up on the sixteenth, trailing zeros dropped.
ExactDecimal shownDigitsOf(double magnitude)
{
    ExactDecimal x = roundNearestEven(exactDecimalOf(magnitude), 18);
    std::string fifteen = x.digits.substr(0, 15);
    if (x.digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && fifteen[static_cast<size_t>(i)] == '9') fifteen[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++fifteen[static_cast<size_t>(i)];
        } else {
            fifteen.insert(fifteen.begin(), '1');
            fifteen.pop_back();
            ++x.pointPosition;
        }
    }
    fifteen.erase(fifteen.find_last_not_of('0') + 1);
    return {fifteen, x.pointPosition};
}

std::string referenceText(double x, std::string_view separator)
{
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return std::signbit(x) ? "-INF" : "INF";
    if (x == 0) return "0";
    const ExactDecimal shown = shownDigitsOf(std::fabs(x));
    const std::string& d = shown.digits;
    const int n = static_cast<int>(d.size());
    const int e = shown.pointPosition;
    std::string out = std::signbit(x) ? "-" : "";
    if (e > 15 || e < -3) {
        out += d.substr(0, 1);
        if (n > 1) out += std::string(separator) + d.substr(1);
        out += "E" + std::to_string(e - 1);  // to_string writes "-" and never "+"
    } else if (e <= 0) {
        out += "0" + std::string(separator) + std::string(static_cast<size_t>(-e), '0') + d;
    } else if (n <= e) {
        out += d + std::string(static_cast<size_t>(e - n), '0');
    } else {
        out +=
            d.substr(0, static_cast<size_t>(e)) + std::string(separator) + d.substr(static_cast<size_t>(e));
    }
    return out;
}

size_t significantDigitsIn(const std::string& text)
{
    const size_t exponentMark = text.find('E');
    const std::string mantissa = text.substr(0, exponentMark);
    std::string digits;
    for (char c : mantissa)
        if (c >= '0' && c <= '9') digits += c;
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    return digits.find_last_not_of('0') + 1 - first;
}

void checkOne(double x, std::string_view separator)
{
    const std::string text = numbers::numberText(x, separator);
    const std::string expected = referenceText(x, separator);
    FUZZ_CHECK(text == expected, "%a (%.17g): numberText gives [%s], the reference [%s]", x, x, text.c_str(),
               expected.c_str());
    if (!std::isfinite(x)) return;
    if (x == 0) {
        FUZZ_CHECK(numbers::textToNumber(text, separator) == 0, "[%s] does not read back as zero",
                   text.c_str());
        return;
    }

    FUZZ_CHECK(significantDigitsIn(text) <= 15, "[%s] has more than fifteen significant digits",
               text.c_str());

    // The double nearest to the value rounded to fifteen digits: strtod on the
    // reference digits written with ".", independent of the separator in use.
    const ExactDecimal shown = shownDigitsOf(std::fabs(x));
    const std::string rounded = std::string(std::signbit(x) ? "-" : "") + "0." + shown.digits + "e" +
                                std::to_string(shown.pointPosition);
    const double nearest = std::strtod(rounded.c_str(), nullptr);
    try {
        const double back = numbers::textToNumber(text, separator);
        FUZZ_CHECK(!std::isinf(nearest), "[%s] read back as %a, but %s overflows", text.c_str(), back,
                   rounded.c_str());
        FUZZ_CHECK(std::memcmp(&back, &nearest, sizeof back) == 0 || (back == 0 && nearest == 0),
                   "[%s] reads back as %a, the nearest double to %s is %a", text.c_str(), back,
                   rounded.c_str(), nearest);
    } catch (const numbers::Failure& f) {
        FUZZ_CHECK(f.kind() == numbers::FailureKind::Overflow && std::isinf(nearest),
                   "[%s] does not read back: %s", text.c_str(), f.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bits[sizeof(double)] = {};
    std::memcpy(bits, data, size < sizeof bits ? size : sizeof bits);
    double x = 0;
    std::memcpy(&x, bits, sizeof x);
    checkOne(x, ".");
    checkOne(x, ",");
    return 0;
}
