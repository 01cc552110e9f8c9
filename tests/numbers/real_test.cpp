#include "numbers/real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "numbers/trunc.h"
#include "texts/catalogue.h"

namespace numbers {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr Real::Extended kExtendedMax = std::numeric_limits<Real::Extended>::max();

// The failure kind that evaluating f raised, or nothing when it returned.
std::optional<FailureKind> failureOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Failure& failure) {
        return failure.kind();
    }
    return std::nullopt;
}

struct ArithmeticCase {
    const char* name;
    std::function<double()> evaluate;
    std::optional<FailureKind> failure;
};

void PrintTo(const ArithmeticCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckedArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(CheckedArithmetic, RaisesExactlyItsFailure)
{
    EXPECT_EQ(failureOf([] { GetParam().evaluate(); }), GetParam().failure);
}

const std::optional<FailureKind> kSilent = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Failures, CheckedArithmetic,
    ::testing::Values(
        ArithmeticCase{"zeroByZero", [] { return toDouble(Real(0.0) / 0.0); }, FailureKind::InvalidOperation},
        ArithmeticCase{"negativeZeroByZero", [] { return toDouble(Real(-0.0) / 0.0); },
                       FailureKind::InvalidOperation},
        ArithmeticCase{"oneByZero", [] { return toDouble(Real(1.0) / 0.0); }, FailureKind::DivideByZero},
        ArithmeticCase{"minusOneByNegativeZero", [] { return toDouble(Real(-1.0) / -0.0); },
                       FailureKind::DivideByZero},
        ArithmeticCase{"infinityMinusInfinity", [] { return toDouble(Real(kInf) - kInf); },
                       FailureKind::InvalidOperation},
        ArithmeticCase{"zeroTimesInfinity", [] { return toDouble(Real(0.0) * kInf); },
                       FailureKind::InvalidOperation},
        ArithmeticCase{"extendedProductOverflow",
                       [] { return toDouble(Real::fromExtended(kExtendedMax) * 2.0); },
                       FailureKind::Overflow},
        ArithmeticCase{
            "extendedSumOverflow",
            [] { return toDouble(Real::fromExtended(kExtendedMax) + Real::fromExtended(kExtendedMax)); },
            FailureKind::Overflow},
        ArithmeticCase{"storedBeyondDouble", [] { return toDouble(Real(1e308) * 10.0); },
                       FailureKind::Overflow},
        ArithmeticCase{"negativeStoredBeyondDouble", [] { return toDouble(Real(-1e308) * 10.0); },
                       FailureKind::Overflow}),
    [](const auto& info) { return std::string(info.param.name); });

// Not-a-number and infinities already there, underflow and inexact results pass.
INSTANTIATE_TEST_SUITE_P(
    Silent, CheckedArithmetic,
    ::testing::Values(
        ArithmeticCase{"nanPlus", [] { return toDouble(Real(kNan) + 1.0); }, kSilent},
        ArithmeticCase{"nanTimesInfinity", [] { return toDouble(Real(kNan) * kInf); }, kSilent},
        ArithmeticCase{"nanByZero", [] { return toDouble(Real(kNan) / 0.0); }, kSilent},
        ArithmeticCase{"zeroByNan", [] { return toDouble(Real(0.0) / kNan); }, kSilent},
        ArithmeticCase{"infinityByZero", [] { return toDouble(Real(kInf) / 0.0); }, kSilent},
        ArithmeticCase{"infinityPlusOne", [] { return toDouble(Real(kInf) + 1.0); }, kSilent},
        ArithmeticCase{"underflowToZero", [] { return toDouble(Real(1e-300) * 1e-300); }, kSilent},
        ArithmeticCase{"underflowToDenormal", [] { return toDouble(Real(1e-300) * 1e-10); }, kSilent},
        ArithmeticCase{"inexact", [] { return toDouble(Real(1.0) / 3.0); }, kSilent}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Real, NotANumberPropagates)
{
    EXPECT_TRUE(std::isnan(toDouble(Real(kNan) * 2.0 + 1.0)));
    EXPECT_TRUE(std::isnan(toDouble(Real(kNan) / 0.0)));
}

TEST(Real, UnderflowGivesZeroOrDenormal)
{
    EXPECT_EQ(toDouble(Real(1e-300) * 1e-300), 0.0);
    const double denormal = toDouble(Real(1e-300) * 1e-10);
    EXPECT_EQ(std::fpclassify(denormal), FP_SUBNORMAL);
    EXPECT_NEAR(denormal, 1e-310, 1e-310 * 1e-9);
}

TEST(Real, FailureMessagesAreTheSystemTexts)
{
    const auto messageOf = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const Failure& failure) {
            return texts::failureMessage(texts::japaneseCatalogue(), failure);
        }
        return std::string();
    };
    EXPECT_EQ(messageOf([] { (void)(Real(0.0) / 0.0); }), "不正な浮動小数点数演算命令");
    EXPECT_EQ(messageOf([] { (void)(Real(1.0) / 0.0); }), "0 による浮動小数点数除算");
    EXPECT_EQ(messageOf([] { (void)toDouble(Real(1e308) * 10.0); }), "浮動小数点数のオーバーフロー");
}

// With a wider exponent than double, a formula may pass through values beyond
// the double range as long as what it stores is back in range.
TEST(Real, IntermediateValuesMayLeaveTheDoubleRange)
{
    constexpr bool extendedIsWider = std::numeric_limits<Real::Extended>::max_exponent > 1024;
    const auto roundTrip = [] { return toDouble(Real(1e308) * 10.0 / 100.0); };
    if constexpr (extendedIsWider) {
        EXPECT_DOUBLE_EQ(roundTrip(), 1e307);
    } else {
        EXPECT_EQ(failureOf([&] { roundTrip(); }), FailureKind::Overflow);
    }
}

// Left to right, as written: a * b / c is (a * b) / c.
TEST(Real, EvaluatesLeftToRight)
{
    EXPECT_EQ(failureOf([] { (void)(Real(1.0) * 0.0 / 0.0); }), FailureKind::InvalidOperation);
    EXPECT_EQ(toDouble(Real(6.0) / 3.0 * 2.0), 4.0);
}

struct TruncCase {
    const char* name;
    Real::Extended value;
    std::int32_t pixel;
};

void PrintTo(const TruncCase& c, std::ostream* os)
{
    *os << c.name;
}

class TruncPixel : public ::testing::TestWithParam<TruncCase> {};

TEST_P(TruncPixel, KeepsTheLow32BitsOfTheTruncatedValue)
{
    EXPECT_EQ(truncPixel(Real::fromExtended(GetParam().value)), GetParam().pixel);
}

constexpr Real::Extended kTwoTo31 = 2147483648.0L;
constexpr Real::Extended kTwoTo32 = 4294967296.0L;
constexpr Real::Extended kTwoTo63 = 9223372036854775808.0L;

INSTANTIATE_TEST_SUITE_P(
    Values, TruncPixel,
    ::testing::Values(TruncCase{"positiveFraction", 3.7L, 3}, TruncCase{"negativeTowardZero", -3.7L, -3},
                      TruncCase{"belowOne", 0.99L, 0}, TruncCase{"negativeBelowOne", -0.99L, 0},
                      TruncCase{"negativeZero", -0.0L, 0}, TruncCase{"largestInt32", kTwoTo31 - 1, INT32_MAX},
                      TruncCase{"twoTo31Wraps", kTwoTo31, INT32_MIN},
                      TruncCase{"smallestInt32", -kTwoTo31, INT32_MIN},
                      TruncCase{"belowSmallestInt32Wraps", -kTwoTo31 - 1, INT32_MAX},
                      TruncCase{"twoTo32PlusFive", kTwoTo32 + 5, 5},
                      TruncCase{"minusTwoTo32MinusFive", -kTwoTo32 - 5, -5},
                      TruncCase{"largestDoubleBelowTwoTo63", 9223372036854774784.0L, -1024},
                      TruncCase{"justBelowTwoTo63", kTwoTo63 - 0.5L, -1},
                      TruncCase{"justAboveMinusTwoTo63", -kTwoTo63 + 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TruncPixel, RefusesWhatHasNoInt64)
{
    for (const Real::Extended v :
         {static_cast<Real::Extended>(kNan), kTwoTo63, -kTwoTo63, static_cast<Real::Extended>(kInf),
          -static_cast<Real::Extended>(kInf), 1e300L}) {
        EXPECT_EQ(failureOf([v] { truncPixel(Real::fromExtended(v)); }), FailureKind::InvalidOperation)
            << static_cast<double>(v);
    }
}

}  // namespace
}  // namespace numbers
