#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/eighteen_digits.h"

namespace numbers {
namespace {

struct NumberTextCase {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const NumberTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumberTextTable : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTextTable, WritesTheGeneralFormat)
{
    EXPECT_EQ(numberText(GetParam().value), GetParam().text);
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Examples, NumberTextTable,
    ::testing::Values(NumberTextCase{"area", 0.1, "0.1"}, NumberTextCase{"permittivity", 11.8, "11.8"},
                      NumberTextCase{"hundred", 100, "100"}, NumberTextCase{"tenThousandth", 1e-4, "0.0001"},
                      NumberTextCase{"hundredThousandth", 1e-5, "1E-5"},
                      NumberTextCase{"smallFraction", 1.5e-7, "1.5E-7"},
                      NumberTextCase{"negative", -2.5, "-2.5"},
                      NumberTextCase{"oneThird", 1.0 / 3, "0.333333333333333"},
                      NumberTextCase{"twoThirds", 2.0 / 3, "0.666666666666667"},
                      NumberTextCase{"fifteenNines", 999999999999999.0, "999999999999999"},
                      NumberTextCase{"e15", 1e15, "1E15"}, NumberTextCase{"e16", 1e16, "1E16"},
                      NumberTextCase{"e18", 1e18, "1E18"},
                      NumberTextCase{"sixteenDigits", 1234567890123456.0, "1.23456789012346E15"},
                      NumberTextCase{"nan", kNan, "NAN"}, NumberTextCase{"negativeNan", -kNan, "NAN"},
                      NumberTextCase{"inf", kInf, "INF"}, NumberTextCase{"negativeInf", -kInf, "-INF"},
                      NumberTextCase{"zero", 0.0, "0"}, NumberTextCase{"negativeZero", -0.0, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the fixed form ends and the exponent form starts, both ways.
INSTANTIATE_TEST_SUITE_P(
    FormBoundaries, NumberTextTable,
    ::testing::Values(
        NumberTextCase{"fixedSmallest", 0.00012345, "0.00012345"},
        NumberTextCase{"exponentBelow", 0.000012345, "1.2345E-5"},
        NumberTextCase{"fixedLargest", 123456789012345.0, "123456789012345"},
        NumberTextCase{"fixedWithFraction", 12345678901234.5, "12345678901234.5"},
        NumberTextCase{"zeroFilled", 1200.0, "1200"}, NumberTextCase{"one", 1.0, "1"},
        NumberTextCase{"belowOne", 0.5, "0.5"}, NumberTextCase{"negativeExponentForm", -3.25e20, "-3.25E20"},
        NumberTextCase{"largestDouble", std::numeric_limits<double>::max(), "1.79769313486232E308"},
        NumberTextCase{"smallestNormal", std::numeric_limits<double>::min(), "2.2250738585072E-308"},
        NumberTextCase{"smallestDenormal", std::numeric_limits<double>::denorm_min(),
                       "4.94065645841247E-324"}),
    [](const auto& info) { return std::string(info.param.name); });

// The fifteenth digit: half up on the sixteenth, a carry that adds a digit, and
// the first rounding to eighteen digits that can turn ...4999 into ...5.
INSTANTIATE_TEST_SUITE_P(
    Rounding, NumberTextTable,
    ::testing::Values(
        // Exact halves in binary: half up, not half to even.
        NumberTextCase{"exactHalfUpFromZero", 1000000000000005.0, "1.00000000000001E15"},
        NumberTextCase{"exactHalfUpFromEven", 1000000000000025.0, "1.00000000000003E15"},
        NumberTextCase{"belowHalfCut", 1000000000000004.0, "1E15"},
        NumberTextCase{"carryIntoNewDigit", 0.9999999999999999, "1"},
        NumberTextCase{"carryIntoExponentForm", 999999999999999.9, "1E15"},
        NumberTextCase{"carryOutOfExponentForm", 9.9999999999999995e-5, "0.0001"},
        // Exactly 5.62519009041605499987...: eighteen digits give ...5500, so up.
        NumberTextCase{"eighteenDigitsFirst", 5.625190090416055, "5.62519009041606"},
        NumberTextCase{"eighteenDigitsFirstAgain", 1.906297713140785, "1.90629771314079"},
        // Exactly 1.16346062848596498717...: eighteen digits give ...4990, so cut
        // (rounding to sixteen digits first would give ...5 and round up).
        NumberTextCase{"eighteenDigitsNotSixteen", 1.163460628485965, "1.16346062848596"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberText, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(numberText(1.5, ","), "1,5");
    EXPECT_EQ(numberText(-1.5e-7, ","), "-1,5E-7");
    EXPECT_EQ(numberText(0.0001, ","), "0,0001");
    EXPECT_EQ(numberText(1e15, ","), "1E15");
    // A separator of more than one byte (the Arabic decimal separator, U+066B).
    EXPECT_EQ(numberText(2.25, "\u066B"), "2\u066B25");
    EXPECT_EQ(numberText(1.0 / 3, "\u066B"), "0\u066B333333333333333");
}

// The eighteen digits must be those std::to_chars writes from the exact binary
// value, where the standard library has it: random bit patterns over the whole
// range (denormals included), values that end in an exact half after the
// eighteenth digit (m / 2^k with few digits: ties to even), and the edges.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string libraryDigits(double x)
{
    std::array<char, 64> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::scientific, 17).ptr;
    return std::string(text.data(), end);
}

std::string ourDigits(double x)
{
    const EighteenDigits d = eighteenDigits(x);
    const std::string digits = std::to_string(d.digits);
    const std::string magnitude = std::to_string(std::abs(d.exponent));
    return digits.substr(0, 1) + "." + digits.substr(1) + (d.exponent < 0 ? "e-" : "e+") +
           (magnitude.size() < 2 ? "0" : "") + magnitude;
}

TEST(EighteenDigits, AgreeWithTheStandardLibrary)
{
    std::mt19937_64 random(20261216);
    std::vector<double> values;
    for (int i = 0; i < 50000; ++i) {
        const double x = std::bit_cast<double>(random() & 0x7FFF'FFFF'FFFF'FFFFull);
        if (std::isfinite(x) && x != 0) values.push_back(x);
    }
    for (int i = 0; i < 20000; ++i) {
        const auto m = static_cast<double>(random() % 100'000'000'000'000ull + 1);
        values.push_back(std::ldexp(m, -static_cast<int>(random() % 64)));  // exact halves among them
        values.push_back(std::ldexp(m, static_cast<int>(random() % 64)));
    }
    for (int k = -323; k <= 308; ++k) {  // next to every power of ten
        const double p = std::pow(10.0, k);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY)});
    }
    values.insert(values.end(), {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                 std::numeric_limits<double>::denorm_min(), 1.0, 0.1, 9.5, 0.9999999999999999,
                                 1e17, 99999999999999999.0, 123456789012345678.0, 2701.28402738383});
    for (const double x : values) {
        ASSERT_EQ(ourDigits(x), libraryDigits(x)) << std::hexfloat << x;
        ASSERT_EQ(ourDigits(-x), libraryDigits(x)) << std::hexfloat << -x;
    }
}
#endif

TEST(IntegerText, WritesDecimalDigits)
{
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(-42), "-42");
    EXPECT_EQ(integerText(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace numbers
