#pragma once
// The exact binary value of a double rounded to eighteen significant decimal
// digits: the first rounding of the number texts.

#include <cstdint>

namespace numbers {

// |x| ~ digits x 10^(exponent - 17), digits in [10^17, 10^18): the first
// eighteen significant digits of |x| (finite, non-zero) rounded from its exact
// binary value to nearest, an exact half to the even neighbour. These are the
// digits std::to_chars writes in scientific form with precision 17; they are
// made here because not every standard library the program is built with
// (that of WebAssembly, for one) has floating-point to_chars.
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;  // of the first digit
};
EighteenDigits eighteenDigits(double x);

}  // namespace numbers
