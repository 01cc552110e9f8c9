// Axis ticks on 1-2-5 steps and their labels, over the ranges the parameters
// can give: capacitances from zeptofarads to millifarads, widths from tenths of
// a nanometre to centimetres, voltages of either sign.

#include "plot/ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace plot {
namespace {

bool isOneTwoFive(double step)
{
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-12));
    return std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9;
}

void expectGoodTicks(double lo, double hi, int maxCount)
{
    SCOPED_TRACE(testing::Message() << lo << " .. " << hi << ", at most " << maxCount);
    const Ticks ticks = linearTicks(lo, hi, maxCount);
    ASSERT_GT(ticks.step, 0);
    EXPECT_TRUE(isOneTwoFive(ticks.step)) << ticks.step;
    ASSERT_GE(ticks.values.size(), 1u);
    EXPECT_LE(static_cast<int>(ticks.values.size()), maxCount + 1);
    // The next finer 1-2-5 step would have been too many.
    EXPECT_GT((hi - lo) / roundTo125(ticks.step * 0.45), maxCount * (1 - 1e-9)) << ticks.step;
    EXPECT_GE(ticks.values.front(), lo - 1e-9 * ticks.step);
    EXPECT_LT(ticks.values.front() - ticks.step, lo);
    EXPECT_LE(ticks.values.back(), hi + 1e-9 * ticks.step);
    EXPECT_GT(ticks.values.back() + ticks.step, hi);
    for (std::size_t i = 1; i < ticks.values.size(); ++i)
        // A multiple of the step far from zero is rounded to its own magnitude.
        EXPECT_NEAR(ticks.values[i] - ticks.values[i - 1], ticks.step,
                    1e-9 * ticks.step + 1e-15 * std::fabs(ticks.values[i]));
}

TEST(Ticks, LinearTicksAreEveryMultipleOfA125StepWithinTheRange)
{
    const struct {
        double lo, hi;
        int maxCount;
        double step;
    } cases[] = {
        {-5, 0.936, 6, 1},         {0, 80e-12, 5, 20e-12},     {0, 7.6e-20, 4, 2e-20},
        {-6.6, 0.6, 10, 1},        {0, 0.9e-3, 4, 0.5e-3},     {-2e9, 1.6e9, 4, 1e9},
        {0.5999, 0.6, 4, 0.00005}, {1e20, 1e20 + 5e6, 5, 1e6}, {-1e-10, 3e-10, 8, 0.5e-10},
        {0, 2.7e7, 3, 1e7},
    };
    for (const auto& c : cases) {
        expectGoodTicks(c.lo, c.hi, c.maxCount);
        EXPECT_DOUBLE_EQ(linearTicks(c.lo, c.hi, c.maxCount).step, c.step) << c.lo << " .. " << c.hi;
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 500; ++i) {
        const double scale = std::pow(10.0, std::uniform_real_distribution<double>(-22, 22)(random));
        const double a = std::uniform_real_distribution<double>(-10, 10)(random) * scale;
        const double b = a + std::uniform_real_distribution<double>(0.01, 10)(random) * scale;
        expectGoodTicks(a, b, std::uniform_int_distribution<int>(2, 12)(random));
    }
}

TEST(Ticks, DegenerateRangesGiveTheirEnds)
{
    EXPECT_EQ(linearTicks(1, 1, 5).values, (std::vector<double>{1, 1}));
    EXPECT_EQ(linearTicks(2, 1, 5).step, 0);
    EXPECT_EQ(linearTicks(0, INFINITY, 5).step, 0);
    EXPECT_EQ(linearTicks(1e20, 1e20 + 1e5, 5).step, 0) << "the multiples would not be integers";
}

TEST(Ticks, LogarithmicTicksAre125ValuesOrPowersOfTen)
{
    const struct {
        double lo, hi;
        int maxCount;
        std::vector<double> ticks;
    } cases[] = {
        {3.8e-12, 7.6e-11, 8, {5e-12, 1e-11, 2e-11, 5e-11}},
        {2e-12, 1e-10, 8, {2e-12, 5e-12, 1e-11, 2e-11, 5e-11, 1e-10}},
        {2e-12, 1e-10, 4, {1e-11, 1e-10}},
        {1e-20, 1e-3, 6, {1e-18, 1e-15, 1e-12, 1e-9, 1e-6, 1e-3}},
    };
    for (const auto& c : cases) {
        const std::vector<double> ticks = logTicks(c.lo, c.hi, c.maxCount);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.lo << " .. " << c.hi;
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] / c.ticks[i], 1, 1e-12);
    }
    const Range range = niceLogRange(3.8e-12, 7.6e-11);
    EXPECT_NEAR(range.lo / 2e-12, 1, 1e-12);
    EXPECT_NEAR(range.hi / 1e-10, 1, 1e-12);
}

TEST(Ticks, RoundingTo125IsToTheNearestOnALogScale)
{
    const struct {
        double x, rounded;
    } cases[] = {{6, 5},       {8, 10},    {3, 2},           {3.2, 5}, {1.4, 1},     {1.5, 2},
                 {0.06, 0.05}, {-12, -10}, {7.1e-19, 1e-18}, {0, 0},   {INFINITY, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(roundTo125(c.x), c.rounded) << c.x;
}

TEST(Ticks, LabelsTakeOnePrefixForTheAxisAndTheDecimalsOfTheStep)
{
    const struct {
        double largest;
        int exponent;
        const char* prefix;
    } prefixes[] = {{1, 0, ""},      {999, 0, ""},      {1000, 3, "k"},    {3.6e-20, -21, "z"},
                    {9e-4, -6, "µ"}, {2.7e-6, -6, "µ"}, {1e-30, -24, "y"}, {1e30, 24, "Y"}};
    for (const auto& p : prefixes) {
        EXPECT_EQ(engineeringExponent(p.largest), p.exponent) << p.largest;
        EXPECT_EQ(siPrefix(engineeringExponent(p.largest)), p.prefix) << p.largest;
    }
    EXPECT_EQ(powerOfTen(-3), "10⁻³ ");
    EXPECT_EQ(powerOfTen(12), "10¹² ");
    EXPECT_EQ(powerOfTen(-20), "10⁻²⁰ ");
    EXPECT_EQ(powerOfTen(0), "");

    const struct {
        double value, step;
        int exponent;
        const char* separator;
        const char* label;
    } labels[] = {
        {2.5e-6, 5e-7, -6, ".", "2.5"},
        {-5, 1, 0, ".", "-5"},
        {0.3, 0.1, 0, ",", "0,3"},
        {3 * 0.1, 0.1, 0, ".", "0.3"},
        {1e-6, 5e-7, -6, ".", "1"},
        {2e21, 1e21, 21, ".", "2"},
        {7e-21, 1e-21, -21, ".", "7"},
        {2e-10, 2e-10, -12, ".", "200"},
        {-0.00015, 5e-5, 0, ".", "-0.00015"},
        {0, 0.5, 0, ".", "0"},
        {40e-12, 20e-12, -12, ".", "40"},
        {1.5e9, 5e8, 9, ".", "1.5"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(tickLabel(l.value, l.step, l.exponent, l.separator), l.label) << l.value;
}

}  // namespace
}  // namespace plot
