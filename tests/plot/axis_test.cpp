// Axes over the ranges the data gives: the ticks lie within the axis, a rounded
// axis holds its data, a logarithmic axis spans whole 1-2-5 values, the pixel
// mapping puts the ends at the ends, and one prefix serves every label.

#include "plot/axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plot {
namespace {

void expectTicksWithin(const Axis& axis, int maxCount)
{
    ASSERT_FALSE(axis.ticks.empty());
    EXPECT_LE(static_cast<int>(axis.ticks.size()), maxCount + 1);
    const double slack = (axis.hi - axis.lo) * 1e-9;
    for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
        EXPECT_GE(axis.ticks[i], axis.lo - slack) << i;
        EXPECT_LE(axis.ticks[i], axis.hi + slack) << i;
        if (i > 0) {
            EXPECT_GT(axis.ticks[i], axis.ticks[i - 1]) << i;
        }
    }
}

TEST(Axis, LinearAxesHoldTheirTicksAndTheirData)
{
    const struct {
        double lo, hi;
        int maxCount;
    } ranges[] = {{0, 1, 5},    {-3.7, 0.8, 5},    {0, 2.3e-12, 4}, {1e-10, 7e-7, 8},
                  {-42, -3, 6}, {0.3, 0.30001, 5}, {0, 1e300, 5}};
    for (const auto& r : ranges) {
        const int maxCount = r.maxCount;
        SCOPED_TRACE(testing::Message() << r.lo << " .. " << r.hi << ", at most " << maxCount);
        const Axis exact = exactAxis(r.lo, r.hi, maxCount);
        EXPECT_EQ(exact.lo, r.lo);
        EXPECT_EQ(exact.hi, r.hi);
        expectTicksWithin(exact, maxCount);

        const Axis rounded = roundedAxis(r.lo, r.hi, maxCount);
        EXPECT_LE(rounded.lo, r.lo);
        EXPECT_GE(rounded.hi, r.hi);
        expectTicksWithin(rounded, maxCount);
        // Extended to whole steps: the ends are ticks.
        EXPECT_NEAR(rounded.ticks.front(), rounded.lo, rounded.step * 1e-6);
        EXPECT_NEAR(rounded.ticks.back(), rounded.hi, rounded.step * 1e-6);
    }
}

TEST(Axis, DegenerateRangesStillMakeAnAxis)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Axis one = roundedAxis(3, 3, 5);  // a single value: widened around it
    EXPECT_LT(one.lo, 3);
    EXPECT_GT(one.hi, 3);
    const Axis zero = roundedAxis(0, 0, 5);
    EXPECT_LT(zero.lo, 0);
    EXPECT_GT(zero.hi, 0);
    const Axis notFinite = roundedAxis(nan, 1, 5);
    EXPECT_EQ(notFinite.lo, 0);
    EXPECT_EQ(notFinite.hi, 1);
    const Axis backwards = exactAxis(2, 1, 5);
    EXPECT_EQ(backwards.lo, 2);
    EXPECT_EQ(backwards.hi, 3);
}

TEST(Axis, ALogarithmicAxisSpansWhole125ValuesAndMapsDecadesEvenly)
{
    const auto mantissa = [](double t) { return t / std::pow(10.0, std::floor(std::log10(t) + 1e-12)); };
    const Axis axis = logAxis(3.3e-15, 4.1e-12, 12);
    EXPECT_TRUE(axis.log);
    EXPECT_DOUBLE_EQ(axis.lo, 2e-15);
    EXPECT_DOUBLE_EQ(axis.hi, 5e-12);
    expectTicksWithin(axis, 12);
    EXPECT_EQ(axis.ticks.size(), 11u);  // 2, 5, 10, 20, 50 ... 5000 × 10^-15
    for (const double t : axis.ticks) {
        const double m = mantissa(t);
        EXPECT_TRUE(std::fabs(m - 1) < 1e-9 || std::fabs(m - 2) < 1e-9 || std::fabs(m - 5) < 1e-9) << t;
    }
    // Fewer ticks allowed: only the powers of ten.
    const Axis sparse = logAxis(3.3e-15, 4.1e-12, 4);
    expectTicksWithin(sparse, 4);
    for (const double t : sparse.ticks) EXPECT_NEAR(mantissa(t), 1, 1e-9) << t;

    Axis placed = axis;
    placed.from = 300;
    placed.to = 20;
    EXPECT_DOUBLE_EQ(placed.pixel(placed.lo), 300);
    EXPECT_DOUBLE_EQ(placed.pixel(placed.hi), 20);
    // Equal ratios, equal distances.
    EXPECT_NEAR(placed.pixel(1e-14) - placed.pixel(1e-13), placed.pixel(1e-13) - placed.pixel(1e-12), 1e-9);
}

TEST(Axis, EveryLabelOfAnAxisTakesItsOnePrefix)
{
    Axis axis = roundedAxis(0, 2.5e-9, 5);  // nanometres, in steps of 0.5 nm
    EXPECT_EQ(axis.exponent, -9);
    std::vector<std::string> labels;
    for (const double t : axis.ticks) labels.push_back(axis.label(t, ","));
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "0,5", "1", "1,5", "2", "2,5"}));

    const Axis log = logAxis(1e-13, 1e-11, 3);
    EXPECT_EQ(log.exponent, -12);
    EXPECT_EQ(log.label(1e-13, "."), "0.1");
    EXPECT_EQ(log.label(1e-11, "."), "10");
}

}  // namespace
}  // namespace plot
