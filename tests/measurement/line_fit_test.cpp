// The least-squares line against an independent computation (the normal
// equations solved as a 2×2 system in long double) and its uncertainties
// against the scatter of many noisy fits of a known line.

#include "measurement/line_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace measurement {
namespace {

TEST(LineFit, AgreesWithTheNormalEquations)
{
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.05);
    std::vector<double> x, y;
    for (int i = 0; i < 50; ++i) {
        x.push_back(-5 + 0.1 * i);
        y.push_back(3e20 * (0.8 - x.back()) * (1 + noise(random)));
    }
    // [Σx² Σx; Σx n] [a; b] = [Σxy; Σy]
    long double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const long double n = static_cast<long double>(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += static_cast<long double>(x[i]) * x[i];
        sxy += static_cast<long double>(x[i]) * y[i];
    }
    const long double det = sxx * n - sx * sx;
    const long double a = (sxy * n - sx * sy) / det, b = (sxx * sy - sx * sxy) / det;
    const std::optional<LineFit> fit = fitLine(x, y);
    ASSERT_TRUE(fit.has_value());
    EXPECT_NEAR(fit->slope / static_cast<double>(a), 1, 1e-12);
    EXPECT_NEAR(fit->offset / static_cast<double>(b), 1, 1e-12);
    EXPECT_EQ(fit->count, 50u);
}

// Known slope and crossing, many noisy samples: the spread of the fitted values
// is what the fit says their uncertainty is.
TEST(LineFit, UncertaintiesMatchTheScatterOfRepeatedFits)
{
    constexpr double kSlope = -2e20, kCrossing = 0.75, kNoise = 4e18;
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0, kNoise);
    std::vector<double> x;
    for (int i = 0; i < 30; ++i) x.push_back(-4 + 0.15 * i);
    double sumSlope = 0, sumSlope2 = 0, sumCross = 0, sumCross2 = 0, predictedSlope = 0, predictedCross = 0;
    constexpr int kFits = 4000;
    for (int k = 0; k < kFits; ++k) {
        std::vector<double> y;
        for (const double v : x) y.push_back(kSlope * (v - kCrossing) + noise(random));
        const LineFit fit = *fitLine(x, y);
        sumSlope += fit.slope;
        sumSlope2 += fit.slope * fit.slope;
        sumCross += fit.axisCrossing();
        sumCross2 += fit.axisCrossing() * fit.axisCrossing();
        predictedSlope += fit.slopeSigma;
        predictedCross += fit.axisCrossingSigma();
    }
    const double meanSlope = sumSlope / kFits, meanCross = sumCross / kFits;
    const double spreadSlope = std::sqrt(sumSlope2 / kFits - meanSlope * meanSlope);
    const double spreadCross = std::sqrt(sumCross2 / kFits - meanCross * meanCross);
    EXPECT_NEAR(meanSlope / kSlope, 1, 1e-3);
    EXPECT_NEAR(meanCross, kCrossing, 1e-3);
    EXPECT_NEAR(predictedSlope / kFits / spreadSlope, 1, 0.06);
    EXPECT_NEAR(predictedCross / kFits / spreadCross, 1, 0.06);
}

TEST(LineFit, TooFewPointsOrOneXGiveNoLineAndABendIsNotStraight)
{
    EXPECT_FALSE(fitLine({1, 2}, {1, 2}).has_value());
    EXPECT_FALSE(fitLine({1, 1, 1}, {1, 2, 3}).has_value());
    std::vector<double> x, straight, bent;
    for (int i = 0; i <= 20; ++i) {
        x.push_back(i * 0.1);
        straight.push_back(5 - 2 * x.back());
        bent.push_back(5 - 2 * x.back() + 3 * x.back() * x.back());
    }
    EXPECT_TRUE(looksStraight(*fitLine(x, straight), straight));
    EXPECT_FALSE(looksStraight(*fitLine(x, bent), bent));
}

}  // namespace
}  // namespace measurement
