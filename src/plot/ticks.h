#pragma once
// Axis ticks on 1-2-5 steps and their labels, with an SI prefix (or a power of
// ten) chosen for the whole axis so that its labels stay short for any range the
// parameters give (widths from ångströms to centimetres, capacitances from
// zeptofarads to millifarads). Plain C++, no locale: labels are built from
// integers and the user's decimal separator.

#include <string>
#include <string_view>
#include <vector>

namespace plot {

// The nearest of ..., 0.1, 0.2, 0.5, 1, 2, 5, 10, ... to |x| on a logarithmic
// scale (a tie goes up), with the sign of x; 0 for 0 and for non-finite x.
double roundTo125(double x);

// The smallest step m × 10^k (m = 1, 2 or 5) with at most maxCount steps in span.
double niceStep(double span, int maxCount);

// Ticks of a linear axis from lo to hi: every multiple of a 1-2-5 step in the
// range, at most maxCount + 1 of them. For a degenerate range (lo >= hi, not
// finite, or so narrow that its multiples of the step do not fit an integer),
// just the two ends.
struct Ticks {
    double step = 0;  // 0 when the ticks are just the ends
    std::vector<double> values;
};
Ticks linearTicks(double lo, double hi, int maxCount);

// The range extended outwards to multiples of its tick step.
struct Range {
    double lo = 0;
    double hi = 1;
};
Range niceRange(double lo, double hi, int maxCount);

// Ticks of a logarithmic axis (0 < lo < hi): the values m × 10^k, m = 1, 2, 5,
// within the range; only the powers of ten where those would be more than
// maxCount, and every 10^(nk) where even those would be.
std::vector<double> logTicks(double lo, double hi, int maxCount);
// The range extended outwards to values m × 10^k (m = 1, 2, 5).
Range niceLogRange(double lo, double hi);

// The exponent, a multiple of 3 in [-24, 24], that brings the largest magnitude
// of the axis into [1, 1000): its SI prefix or power of ten.
int engineeringExponent(double largestMagnitude);
// "y" .. "Y" for -24 .. 24 ("" for 0, "µ" for -6).
std::string_view siPrefix(int exponent);
// "" for 0, otherwise "10<exponent> " with the exponent in superscript ("10⁻³ ").
std::string powerOfTen(int exponent);

// The label of a tick value: value / 10^exponent with as many decimals as the
// step needs (the step of a logarithmic axis is the value itself). "-" for a
// minus, the given decimal separator; "0" for zero.
std::string tickLabel(double value, double step, int exponent, std::string_view decimalSeparator);

}  // namespace plot
