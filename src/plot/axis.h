#pragma once
// An axis of a plot: its range, its ticks, the scale of its labels and where it
// lies in the picture. The ranges come from the data (a sweep, a profile), so
// they may be anything from a few zeptofarads to a few centimetres; the axis
// keeps its ticks on 1-2-5 steps and writes its labels with one SI prefix or
// power of ten for the whole axis (ticks.h).

#include <string>
#include <vector>

namespace plot {

struct Axis {
    double lo = 0;
    double hi = 1;
    bool log = false;
    // A logarithmic axis over many decades labels its powers of ten "10¹⁵"
    // (and leaves the steps between them unlabelled) instead of plain numbers.
    bool powerLabels = false;
    std::vector<double> ticks;
    double step = 0;   // of linear ticks
    int exponent = 0;  // SI prefix or power of ten of the labels
    double from = 0;   // the pixel of lo
    double to = 1;     // the pixel of hi

    // The pixel of v, linear in v or in log10 v:
    //     pixel(v) = from + t (to − from),  t = (v − lo) / (hi − lo)  or
    //     t = (log10 v − log10 lo) / (log10 hi − log10 lo).
    double pixel(double v) const;
    // The value at a pixel, the inverse of pixel().
    double value(double pixel) const;
    // The label of the tick at v, scaled by the axis's exponent.
    std::string label(double v, const std::string& separator) const;
};

// An axis over exactly lo .. hi (lo .. lo + 1 when hi <= lo) with the 1-2-5
// ticks inside, at most maxCount steps.
Axis exactAxis(double lo, double hi, int maxCount);
// An axis from lo to hi extended outwards to whole steps; a range of one value
// is widened by half of it on each side (by 1 around zero), a range that is not
// finite becomes 0 .. 1.
Axis roundedAxis(double lo, double hi, int maxCount);
// A logarithmic axis (0 < lo <= hi) extended outwards to values m × 10^k,
// m = 1, 2, 5, with ticks on those values.
Axis logAxis(double lo, double hi, int maxCount);

// The number of steps for an axis `pixels` long with about `spacing` pixels
// between ticks, at least 2.
int countFor(int pixels, int spacing);

}  // namespace plot
