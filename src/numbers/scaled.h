#pragma once
// A value scaled to the unit of a box, unchecked, as the commands scale it.

namespace numbers {

// value × scale multiplied in long double and rounded once to double; an
// overflow gives infinity. The commands scale a result for its box in their
// extended precision (toDouble(Real(value) * scale), the checked twin), so a
// text made from this is the text the main window's box shows for that value,
// whichever long double the build has: the desktop's 80-bit one, whose product
// is rounded to 64 bits and then to 53, or WebAssembly's 128-bit one, which
// holds the product exactly. A product in double would be rounded once and
// could differ from the desktop's box in the last digit.
inline double scaled(double value, double scale)
{
    return static_cast<double>(static_cast<long double>(value) * static_cast<long double>(scale));
}

}  // namespace numbers
