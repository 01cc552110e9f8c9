#pragma once
// trunc: a double (formed in Real arithmetic) to an integer pixel coordinate.
//
// The value is truncated toward zero to a 64-bit integer and its low 32 bits are
// the coordinate, so values beyond ±2^31 wrap. Not-a-number, or a magnitude of
// 2^63 or more, cannot be converted: the invalid-operation failure.

#include <cmath>
#include <cstdint>

#include "numbers/real.h"

namespace numbers {

inline std::int32_t truncPixel(Real x)
{
    const Real::Extended v = x.value();
    constexpr Real::Extended limit = 9223372036854775808.0L;  // 2^63
    if (std::isnan(v) || !(v > -limit && v < limit)) raise(FailureKind::InvalidOperation);
    const auto wide = static_cast<std::int64_t>(v);  // toward zero
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

}  // namespace numbers
