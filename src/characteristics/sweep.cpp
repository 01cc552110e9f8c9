#include "characteristics/sweep.h"

#include <algorithm>
#include <cmath>

#include "physics/constants.h"

namespace characteristics {
namespace {

// x to the n-th power (n >= 0) by repeated squaring.
double power(double x, int n)
{
    double result = 1;
    for (; n > 0; n >>= 1, x *= x)
        if (n & 1) result *= x;
    return result;
}

// The n-th root of ratio (> 1) by bisection, in the four operations of IEEE
// double only: pow() of the desktop's C library and of the browser edition's
// differ in the last bit now and then, and the sweep's voltages, which its CSV
// shows in full, must be the same on both.
double rootOf(double ratio, int n)
{
    double low = 1, high = ratio;
    for (;;) {
        const double mid = low + (high - low) / 2;
        if (!(mid > low && mid < high)) return low;
        (power(mid, n) < ratio ? low : high) = mid;
    }
}

}  // namespace

double sweepTop(double lower, double upper, double Vd)
{
    return std::min(upper, Vd - kGapBeforeVd * (Vd - lower));
}

std::vector<double> sweepVoltages(double lower, double upper, double Vd, int points)
{
    const double top = sweepTop(lower, upper, Vd);
    if (!(lower < top) || !std::isfinite(lower) || !std::isfinite(top)) return {};
    points = std::max(points, 3);
    const int even = std::max(2, points * 2 / 3);
    const int crowded = points - even;

    std::vector<double> voltages;
    voltages.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < even; ++i) {
        const double t = static_cast<double>(i) / (even - 1);
        voltages.push_back(i == even - 1 ? top : lower + (top - lower) * t);
    }
    // Vd - V from its smallest to its largest value in equal ratios; both ends
    // are already in.
    const double nearest = Vd - top;
    const double farthest = Vd - lower;
    const double ratio = farthest / nearest;
    if (ratio > 1 && std::isfinite(ratio)) {
        const double step = rootOf(ratio, crowded);
        double factor = 1;
        for (int j = 1; j < crowded; ++j) {
            factor *= step;
            const double V = Vd - nearest * factor;
            if (V > lower && V < top) voltages.push_back(V);
        }
    }
    std::sort(voltages.begin(), voltages.end());
    voltages.erase(std::unique(voltages.begin(), voltages.end()), voltages.end());
    return voltages;
}

std::vector<SweepRow> sweep(physics::Device device, physics::Relation relation, const physics::Parameters& p,
                            const std::vector<double>& voltages)
{
    std::vector<SweepRow> rows;
    rows.reserve(voltages.size());
    for (const double V : voltages) {
        const physics::Solution s = physics::solve(device, relation, p, V);
        if (s.kind != physics::SolutionKind::Depleted) continue;
        rows.push_back({V, s.dn, s.da, s.d, s.C, 1.0 / (s.C * s.C)});
    }
    return rows;
}

std::optional<MottSchottkyFit> fitMottSchottky(const std::vector<SweepRow>& rows,
                                               const physics::Parameters& p)
{
    if (rows.size() < 2) return std::nullopt;
    // Sums about the means, in extended precision: the values of 1/C² reach 1e40.
    using Extended = long double;
    Extended meanV = 0, meanY = 0;
    for (const SweepRow& row : rows) {
        meanV += row.V;
        meanY += row.inverseC2;
    }
    const auto n = static_cast<Extended>(rows.size());
    meanV /= n;
    meanY /= n;
    Extended sVV = 0, sVY = 0;
    for (const SweepRow& row : rows) {
        const Extended dV = row.V - meanV;
        sVV += dV * dV;
        sVY += dV * (row.inverseC2 - meanY);
    }
    if (!(sVV > 0)) return std::nullopt;
    const Extended slope = sVY / sVV;
    if (!(slope < 0) || !std::isfinite(static_cast<double>(slope))) return std::nullopt;

    MottSchottkyFit fit;
    fit.slope = static_cast<double>(slope);
    fit.offset = static_cast<double>(meanY - slope * meanV);
    fit.intercept = static_cast<double>(meanV - meanY / slope);
    const Extended eps = Extended(physics::kVacuumPermittivity) * p.er;
    fit.density =
        static_cast<double>(Extended(-2) / (Extended(physics::kElementaryCharge) * eps * p.S * p.S * slope));
    return fit;
}

double effectiveDensity(physics::Device device, const physics::Parameters& p)
{
    switch (device) {
        case physics::Device::Pn:
            return static_cast<double>(static_cast<long double>(p.Na) * p.Nd /
                                       (static_cast<long double>(p.Na) + p.Nd));
        case physics::Device::SchottkyP:
            return p.Na;
        case physics::Device::SchottkyN:
            return p.Nd;
    }
    return 0;
}

}  // namespace characteristics
