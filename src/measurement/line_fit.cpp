#include "measurement/line_fit.h"

#include <algorithm>
#include <cmath>

namespace measurement {

double LineFit::axisCrossingSigma() const
{
    const double a = slope, b = offset;
    const double variance = offsetSigma * offsetSigma / (a * a) +
                            b * b * slopeSigma * slopeSigma / (a * a * a * a) -
                            2 * b * covariance / (a * a * a);
    return std::sqrt(std::max(0.0, variance));
}

std::optional<LineFit> fitLine(const std::vector<double>& x, const std::vector<double>& y)
{
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 3) return std::nullopt;
    // Two passes about the means: the sums of squares of values far from zero
    // (volts and F⁻² of 1e20 and more) keep their digits.
    double xMean = 0, yMean = 0;
    for (std::size_t i = 0; i < n; ++i) {
        xMean += x[i];
        yMean += y[i];
    }
    xMean /= static_cast<double>(n);
    yMean /= static_cast<double>(n);
    double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sxx += (x[i] - xMean) * (x[i] - xMean);
        sxy += (x[i] - xMean) * (y[i] - yMean);
    }
    if (!(sxx > 0) || !std::isfinite(sxx) || !std::isfinite(sxy)) return std::nullopt;
    LineFit fit;
    fit.count = n;
    fit.slope = sxy / sxx;
    fit.offset = yMean - fit.slope * xMean;
    double squares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double r = y[i] - (fit.slope * x[i] + fit.offset);
        squares += r * r;
    }
    const double s2 = squares / static_cast<double>(n - 2);
    fit.residualSigma = std::sqrt(s2);
    fit.slopeSigma = std::sqrt(s2 / sxx);
    fit.offsetSigma = std::sqrt(s2 * (1 / static_cast<double>(n) + xMean * xMean / sxx));
    fit.covariance = -xMean * s2 / sxx;
    return fit;
}

bool looksStraight(const LineFit& fit, const std::vector<double>& y)
{
    if (y.empty()) return false;
    const auto [lo, hi] = std::minmax_element(y.begin(), y.end());
    return fit.residualSigma <= kStraightShare * (*hi - *lo);
}

}  // namespace measurement
