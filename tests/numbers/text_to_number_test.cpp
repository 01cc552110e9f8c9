#include "numbers/text_to_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include "numbers/failure.h"
#include "numbers/number_text.h"
#include "texts/catalogue.h"

namespace numbers {
namespace {

using namespace std::string_literals;

// The failure kind that textToNumber raised, or nothing when it returned.
std::optional<FailureKind> failureOf(std::string_view text, std::string_view separator = ".")
{
    try {
        textToNumber(text, separator);
    } catch (const Failure& failure) {
        return failure.kind();
    }
    return std::nullopt;
}

struct AcceptedCase {
    const char* name;
    std::string text;
    double value;
};

void PrintTo(const AcceptedCase& c, std::ostream* os)
{
    *os << c.name;
}

class AcceptedText : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedText, ReadsTheValue)
{
    const double value = textToNumber(GetParam().text);
    EXPECT_EQ(value, GetParam().value);
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, AcceptedText,
    ::testing::Values(
        AcceptedCase{"plain", "1.5", 1.5}, AcceptedCase{"spacesAround", "  1.5   ", 1.5},
        AcceptedCase{"integer", "42", 42}, AcceptedCase{"negative", "-2", -2},
        AcceptedCase{"plusSign", "+7", 7}, AcceptedCase{"separatorFirst", ".5", 0.5},
        AcceptedCase{"separatorLast", "5.", 5}, AcceptedCase{"separatorAlone", ".", 0},
        AcceptedCase{"negativeSeparatorAlone", "-.", -0.0}, AcceptedCase{"negativeZero", "-0", -0.0},
        AcceptedCase{"everyPart", "+.5e+1", 5}, AcceptedCase{"exponentWithoutDigits", "1e", 1},
        AcceptedCase{"exponentSignWithoutDigits", "1E-", 1},
        AcceptedCase{"exponentAfterSeparator", "2.e2", 200}, AcceptedCase{"upperExponent", "1E15", 1e15},
        AcceptedCase{"negativeExponent", "-1.5E-7", -1.5e-7},
        AcceptedCase{"leadingZeros", "000123.4500", 123.45}, AcceptedCase{"spacesAfterExponent", "3e2 ", 300},
        AcceptedCase{"exponentLeadingZeros", "1e0005", 1e5}),
    [](const auto& info) { return std::string(info.param.name); });

// Precision and the edges of the double range.
INSTANTIATE_TEST_SUITE_P(
    Range, AcceptedText,
    ::testing::Values(
        AcceptedCase{"e308", "1E308", 1e308},
        AcceptedCase{"largestDouble", "1.7976931348623158E308", std::numeric_limits<double>::max()},
        AcceptedCase{"smallestNormal", "2.2250738585072014E-308", std::numeric_limits<double>::min()},
        AcceptedCase{"smallestDenormal", "4.9406564584124654E-324",
                     std::numeric_limits<double>::denorm_min()},
        AcceptedCase{"justAboveHalfDenormal", "2.4703282292062328E-324",
                     std::numeric_limits<double>::denorm_min()},
        AcceptedCase{"justBelowHalfDenormal", "2.4703282292062327E-324", 0.0},
        AcceptedCase{"underflowToZero", "1E-400", 0.0}, AcceptedCase{"negativeUnderflow", "-1E-400", -0.0},
        AcceptedCase{"underflowAtExponentLimit", "1e-500", 0.0},
        AcceptedCase{"correctlyRounded", "0.1000000000000000055511151231257827", 0.1},
        // The halfway point between 1 and the next double ties to even (1); any
        // digit after it, however far, tips it up.
        AcceptedCase{"halfwayTiesToEven", "1.00000000000000011102230246251565404236316680908203125", 1.0},
        AcceptedCase{"halfwayTippedUpFarAway",
                     "1.00000000000000011102230246251565404236316680908203125" + std::string(5000, '0') + "1",
                     std::nextafter(1.0, 2.0)},
        AcceptedCase{"longFraction", "0." + std::string(4996, '0') + "1" + std::string(4990, '0') + "e4999",
                     100},
        AcceptedCase{"longSpaces", std::string(9998, ' ') + "1.", 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::string text;
    FailureKind failure;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedText : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedText, RaisesItsFailure)
{
    EXPECT_EQ(failureOf(GetParam().text), GetParam().failure);
}

constexpr FailureKind kConversion = FailureKind::Conversion;
constexpr FailureKind kOverflow = FailureKind::Overflow;

INSTANTIATE_TEST_SUITE_P(
    NotANumber, RefusedText,
    ::testing::Values(
        RefusedCase{"empty", "", kConversion}, RefusedCase{"space", " ", kConversion},
        RefusedCase{"tab", "\t1", kConversion}, RefusedCase{"ideographicSpace", "\u30001", kConversion},
        RefusedCase{"comma", "1,5", kConversion}, RefusedCase{"unit", "1.5V", kConversion},
        RefusedCase{"inf", "INF", kConversion}, RefusedCase{"nan", "NAN", kConversion},
        RefusedCase{"hexadecimal", "0x10", kConversion}, RefusedCase{"signAlone", "-", kConversion},
        RefusedCase{"exponentAlone", "e5", kConversion}, RefusedCase{"twoSigns", "+-1", kConversion},
        RefusedCase{"twoSeparators", "1..5", kConversion}, RefusedCase{"spaceInside", "1 5", kConversion},
        RefusedCase{"spaceBeforeExponent", "1 e5", kConversion},
        RefusedCase{"twoExponents", "1e5e5", kConversion},
        RefusedCase{"exponentSeparator", "1e2.5", kConversion},
        RefusedCase{"fullWidthDigit", "\uFF11", kConversion},
        RefusedCase{"arabicIndicDigit", "\u0661", kConversion},
        RefusedCase{"japanese", "\u3042\u3044", kConversion}, RefusedCase{"embeddedNul", "1\0"s, kConversion},
        RefusedCase{"invalidUtf8", "1\xff", kConversion},
        RefusedCase{"exponentReadPast500", "1e5000", kConversion},
        RefusedCase{"negativeExponentReadPast500", "1e-5000", kConversion},
        RefusedCase{"beyondExtendedRange", "1E4933", kConversion},
        RefusedCase{"justBeyondExtendedRange", "1.19E4932", kConversion},
        RefusedCase{"justAboveExtendedLimit", "1.1897314953572317650536E4932", kConversion},
        RefusedCase{"longJustAboveExtendedLimit",
                    "1.189731495357231765053511589829488667966254004695567218956"
                    "5E4932",
                    kConversion},
        RefusedCase{"longDigitRun", std::string(10000, '1'), kConversion},
        RefusedCase{"longWithLetterAtEnd", std::string(9999, '1') + "x", kConversion}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    BeyondDoubleRange, RefusedText,
    ::testing::Values(RefusedCase{"e309", "1E309", kOverflow},
                      RefusedCase{"negativeE309", "-1E309", kOverflow},
                      RefusedCase{"aboveLargestDouble", "1.7976931348623159E308", kOverflow},
                      RefusedCase{"exponentStopsAt500", "1e500", kOverflow},
                      RefusedCase{"exponentZeroThen500", "1E0500", kOverflow},
                      RefusedCase{"withinExtendedRange", "1E4932", kOverflow},
                      // The least value beyond the extended range is
                      // 1.18973149535723176505351158...E4932 (the midpoint above its
                      // largest value 1.18973149535723176502126...E4932).
                      RefusedCase{"largestExtended", "1.18973149535723176502126E4932", kOverflow},
                      RefusedCase{"justBelowExtendedLimit", "1.1897314953572317650535E4932", kOverflow},
                      RefusedCase{"longJustBelowExtendedLimit",
                                  "1.189731495357231765053511589829488667966254004695567218956"
                                  "3" +
                                      std::string(3000, '9') + "E4932",
                                  kOverflow},
                      RefusedCase{"largeMantissaSmallExponent", "1" + std::string(400, '0'), kOverflow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextToNumber, ConversionErrorQuotesTheWholeText)
{
    const auto messageOf = [](std::string_view text) {
        try {
            textToNumber(text);
        } catch (const Failure& failure) {
            return texts::failureMessage(texts::japaneseCatalogue(), failure);
        }
        return std::string("(accepted)");
    };
    EXPECT_EQ(messageOf("abc"), "'abc' は浮動小数点数ではありません");
    EXPECT_EQ(messageOf(""), "'' は浮動小数点数ではありません");
    EXPECT_EQ(messageOf(" 1,5 "), "' 1,5 ' は浮動小数点数ではありません");
    const std::string longText = std::string(9999, '7') + "x";
    EXPECT_EQ(messageOf(longText), "'" + longText + "' は浮動小数点数ではありません");
    EXPECT_EQ(messageOf("1E309"), "浮動小数点数のオーバーフロー");
}

TEST(TextToNumber, ReadsWithAnotherSeparator)
{
    EXPECT_EQ(textToNumber("1,5", ","), 1.5);
    EXPECT_EQ(textToNumber(" -,25e1 ", ","), -2.5);
    EXPECT_EQ(textToNumber(",", ","), 0.0);
    EXPECT_EQ(failureOf("1.5", ","), kConversion);
    EXPECT_EQ(textToNumber("2\u066B25", "\u066B"), 2.25);
    // Only the whole separator counts, not its first byte.
    EXPECT_EQ(failureOf("2\xD9"
                        "25",
                        "\u066B"),
              kConversion);
    // An empty separator never matches, so it cannot stand in for a number.
    EXPECT_EQ(failureOf("", ""), kConversion);
    EXPECT_EQ(textToNumber("25", ""), 25.0);
}

// Texts made of the grammar's own characters, against the C library's reading
// of the same text (this test process keeps the "C" locale). The grammar is
// restated as a regular expression; texts with more than two exponent digits are
// left to the tables above, so the stop at 500 never applies here.
TEST(TextToNumber, AgreesWithTheCLibraryOnRandomTexts)
{
    const std::regex grammar(R"( *([+-]?)(\d*)(\.?)(\d*)(?:[eE]([+-]?\d*))? *)");
    const std::string alphabet = " +-.eE0123456789";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<size_t> length(0, 10), pick(0, alphabet.size() - 1);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (size_t n = length(random); n > 0; --n) text += alphabet[pick(random)];

        std::smatch parts;
        const bool matches =
            std::regex_match(text, parts, grammar) && (parts[2].length() > 0 || parts[3].length() > 0);
        const std::string exponent = parts[5].str();
        const auto exponentDigits =
            std::count_if(exponent.begin(), exponent.end(), [](char c) { return c != '+' && c != '-'; });
        if (matches && exponentDigits > 2) continue;
        if (!matches) {
            EXPECT_EQ(failureOf(text), kConversion) << '"' << text << '"';
            continue;
        }
        // The C library wants a digit on each side of what it reads.
        std::string canonical = parts[1].str() + "0" + parts[2].str() + "." + parts[4].str() + "0";
        if (exponent.find_first_of("0123456789") != std::string::npos) canonical += "e" + exponent;
        const double expected = std::strtod(canonical.c_str(), nullptr);
        double value = 0;
        ASSERT_NO_THROW(value = textToNumber(text)) << '"' << text << '"';
        EXPECT_EQ(value, expected) << '"' << text << '"';
        EXPECT_EQ(std::signbit(value), std::signbit(expected)) << '"' << text << '"';
        ++accepted;
    }
    EXPECT_GT(accepted, 500);  // the comparison above ran often enough to mean something
}

// What the program writes into a box, it reads back as the same text.
TEST(TextToNumber, ReadsBackEveryNumberText)
{
    std::mt19937_64 random(7);
    for (const char* separator : {".", ",", "\u066B"}) {
        for (int i = 0; i < 5000; ++i) {
            double x = 0;
            const std::uint64_t bits = random();
            std::memcpy(&x, &bits, sizeof x);
            if (!std::isfinite(x)) continue;
            const std::string text = numberText(x, separator);
            const double back = textToNumber(text, separator);
            ASSERT_EQ(numberText(back, separator), text) << text;
            // Fifteen digits rounded: within half a unit of the fifteenth digit.
            EXPECT_LE(std::fabs(back - x), 6e-15 * std::fabs(x)) << text;
        }
    }
}

}  // namespace
}  // namespace numbers
