#pragma once
// Real: the number type in which the formulas are evaluated.
//
// The formulas carry their intermediate values with the widest significand the
// compiler offers (long double: 64 bits on x86 with GCC and Clang, 53 bits where
// long double is double, as with MSVC); a value is rounded to double whenever it
// is stored in a field, handed to a square root or scaled for a box (toDouble).
//
// Floating-point failures are found by testing operands and results, never by
// trapping, so they are the same under every compiler and optimisation level:
//   - a not-a-number result from operands that are numbers: invalid operation;
//   - a non-zero number divided by zero: division by zero (0/0 is invalid);
//   - an infinite result from finite operands, or a finite value too large for a
//     double when it is rounded to double: overflow.
// Underflow and inexact results are silent; arithmetic on not-a-number is no
// failure and gives not-a-number again.
//
// Operators are ordinary C++ binary operators, so a formula written
// a * b * c / (d * e) is evaluated left to right exactly as it reads.

#include <cmath>

#include "numbers/failure.h"

namespace numbers {

class Real {
public:
    using Extended = long double;

    constexpr Real(double v) : v_(v) {}  // NOLINT: implicit on purpose, formulas mix doubles in
    static constexpr Real fromExtended(Extended v)
    {
        Real r(0.0);
        r.v_ = v;
        return r;
    }
    constexpr Extended value() const { return v_; }

    friend Real operator+(Real a, Real b) { return checked(a.v_ + b.v_, a.v_, b.v_); }
    friend Real operator-(Real a, Real b) { return checked(a.v_ - b.v_, a.v_, b.v_); }
    friend Real operator*(Real a, Real b) { return checked(a.v_ * b.v_, a.v_, b.v_); }
    friend Real operator/(Real a, Real b)
    {
        if (b.v_ == 0 && !std::isnan(a.v_)) {
            if (a.v_ == 0) raise(FailureKind::InvalidOperation);
            if (std::isfinite(a.v_)) raise(FailureKind::DivideByZero);
        }
        return checked(a.v_ / b.v_, a.v_, b.v_);
    }

private:
    static Real checked(Extended result, Extended a, Extended b)
    {
        if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) raise(FailureKind::InvalidOperation);
        if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) raise(FailureKind::Overflow);
        return fromExtended(result);
    }

    Extended v_;
};

// Rounds to double, as storing into a field does; a finite value beyond the
// double range is the overflow failure. Underflow gives zero or a denormal.
inline double toDouble(Real x)
{
    const double d = static_cast<double>(x.value());
    if (std::isinf(d) && std::isfinite(x.value())) raise(FailureKind::Overflow);
    return d;
}

}  // namespace numbers
