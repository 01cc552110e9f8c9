#include "numbers/significant_text.h"

#include <gtest/gtest.h>

#include <string>

namespace numbers {
namespace {

struct SignificantCase {
    const char* name;
    double value;
    int digits;
    const char* text;
};

TEST(SignificantText, WritesPlainDecimalsNearOneAndPowersOfTenBeyond)
{
    const SignificantCase cases[] = {
        {"power of ten with a kept trailing zero", 9.99e14, 4, "9.990×10¹⁴"},
        {"negative exponent with superscript minus", 1.5e-5, 4, "1.500×10⁻⁵"},
        {"negative value", -2.25e20, 3, "-2.25×10²⁰"},
        {"below one, trailing zero kept", 0.713, 4, "0.7130"},
        {"lowest plain exponent", 0.00123451, 4, "0.001235"},
        {"just below the plain range", 0.000123451, 4, "1.235×10⁻⁴"},
        {"highest plain exponent", 1234.4, 4, "1234"},
        {"just above the plain range", 12345, 4, "1.235×10⁴"},
        {"plain with more digits than the integer part", 12, 4, "12.00"},
        {"integer part longer than the digits", 1234, 2, "1200"},
        {"rounding carries into a new decade", 9.9996, 4, "10.00"},
        {"carry out of the plain range", 9999.7, 4, "1.000×10⁴"},
        {"half rounds up", 0.12345, 4, "0.1235"},
        {"one digit", 3.7e16, 1, "4×10¹⁶"},
        {"zero", 0.0, 4, "0.000"},
        {"exactly one", 1.0, 4, "1.000"},
    };
    for (const SignificantCase& c : cases) EXPECT_EQ(significantText(c.value, c.digits), c.text) << c.name;
}

TEST(SignificantText, UsesTheGivenDecimalSeparatorAndNoLocale)
{
    EXPECT_EQ(significantText(0.713, 4, ","), "0,7130");
    EXPECT_EQ(significantText(6.02e23, 3, ","), "6,02×10²³");
    EXPECT_EQ(significantText(1.0 / 0.0), "INF");
}

TEST(SignificantText, RoundedValueIsWhatTheTextShows)
{
    EXPECT_DOUBLE_EQ(roundedToSignificant(9.98765e14), 9.988e14);
    EXPECT_DOUBLE_EQ(roundedToSignificant(-0.071349, 3), -0.0713);
    EXPECT_EQ(roundedToSignificant(0.0), 0.0);
}

TEST(SignificantText, UnitsAndPowersUseSuperscripts)
{
    EXPECT_EQ(unitText(Unit::PerCubicCentimetre), "cm⁻³");
    EXPECT_EQ(unitText(Unit::PerSquareFarad), "F⁻²");
    EXPECT_EQ(unitText(Unit::MegavoltPerMetre), "MV/m");
    EXPECT_EQ(superscriptPower(-10), "10⁻¹⁰");
    EXPECT_EQ(superscriptPower(0), "10⁰");
}

}  // namespace
}  // namespace numbers
