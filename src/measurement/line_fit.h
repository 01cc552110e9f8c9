#pragma once
// The least-squares straight line y = slope·x + offset through points, with the
// standard uncertainties of its parameters (ordinary least squares, the scatter
// about the line as the points' common uncertainty):
//   Sxx = Σ(x − x̄)²,  slope = Σ(x − x̄)(y − ȳ) / Sxx,  offset = ȳ − slope·x̄,
//   s² = Σ residual² / (n − 2),
//   σ(slope)² = s² / Sxx,  σ(offset)² = s² (1/n + x̄²/Sxx),  cov = −x̄ s² / Sxx.
// (e.g. J. R. Taylor, An Introduction to Error Analysis, 2nd ed., Ch. 8.)
//
// The line meets the x axis at x0 = −offset/slope, whose uncertainty follows
// by propagation with the covariance:
//   σ(x0)² = σ(offset)²/slope² + offset² σ(slope)²/slope⁴ − 2 offset cov/slope³.

#include <cstddef>
#include <optional>
#include <vector>

namespace measurement {

struct LineFit {
    double slope = 0;
    double offset = 0;
    double slopeSigma = 0;
    double offsetSigma = 0;
    double covariance = 0;     // of slope and offset
    double residualSigma = 0;  // s
    std::size_t count = 0;
    double axisCrossing() const { return -offset / slope; }
    double axisCrossingSigma() const;
};

// None for fewer than three points or points that share one x.
std::optional<LineFit> fitLine(const std::vector<double>& x, const std::vector<double>& y);

// Whether the points follow the line: the scatter about it is at most this
// share of the span of y. A Mott–Schottky line bends where the doping is not
// uniform or where a series resistance pulls the forward points; noise of a
// few per cent stays below it.
inline constexpr double kStraightShare = 0.03;
bool looksStraight(const LineFit& fit, const std::vector<double>& y);

}  // namespace measurement
