#include "plot/axis.h"

#include <algorithm>
#include <cmath>

#include "plot/ticks.h"

namespace plot {
namespace {

// The magnitude that chooses the axis's prefix: that of its largest tick, or of
// its ends when it has no ticks.
double largestMagnitude(const Axis& axis)
{
    double m = 0;
    for (const double t : axis.ticks) m = std::max(m, std::fabs(t));
    return m > 0 ? m : std::max(std::fabs(axis.lo), std::fabs(axis.hi));
}

}  // namespace

double Axis::pixel(double v) const
{
    const double t =
        log ? (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo)) : (v - lo) / (hi - lo);
    return from + t * (to - from);
}

double Axis::value(double pixel) const
{
    const double t = (pixel - from) / (to - from);
    return log ? std::pow(10.0, std::log10(lo) + t * (std::log10(hi) - std::log10(lo))) : lo + t * (hi - lo);
}

std::string Axis::label(double v, const std::string& separator) const
{
    if (log && powerLabels && v > 0) {
        const double e = std::round(std::log10(v));
        if (std::fabs(std::log10(v) - e) >= 1e-9) return {};
        if (e == 0) return "1";
        std::string power = powerOfTen(static_cast<int>(e));
        power.pop_back();  // the space that separates it from a unit
        return power;
    }
    return tickLabel(v, log ? v : step, exponent, separator);
}

Axis exactAxis(double lo, double hi, int maxCount)
{
    if (!(hi > lo)) hi = lo + 1;
    Axis axis;
    axis.lo = lo;
    axis.hi = hi;
    const Ticks ticks = linearTicks(lo, hi, maxCount);
    axis.ticks = ticks.values;
    axis.step = ticks.step;
    axis.exponent = engineeringExponent(largestMagnitude(axis));
    return axis;
}

Axis roundedAxis(double lo, double hi, int maxCount)
{
    if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0, hi = 1;
    if (!(hi > lo)) {
        const double pad = lo != 0 ? std::fabs(lo) * 0.5 : 1;
        lo -= pad;
        hi += pad;
    }
    const Range range = niceRange(lo, hi, maxCount);
    return exactAxis(range.lo, range.hi, maxCount);
}

Axis logAxis(double lo, double hi, int maxCount)
{
    const Range range = niceLogRange(lo, hi);
    Axis axis;
    axis.log = true;
    axis.lo = range.lo;
    axis.hi = range.hi;
    axis.ticks = logTicks(range.lo, range.hi, maxCount);
    axis.exponent = engineeringExponent(largestMagnitude(axis));
    return axis;
}

int countFor(int pixels, int spacing)
{
    return std::max(2, pixels / spacing);
}

}  // namespace plot
