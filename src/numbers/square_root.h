#pragma once
// The two square roots of the formulas: the power function with exponent 0.5
// ("pow") and "sqrt". They differ only in the name their domain error reports.

#include <string_view>

#include "numbers/real.h"

namespace numbers {

// Receives the domain error of a square root of a negative number. The window
// shows "<name>: DOMAIN error" in a modal box and returns when it is closed.
class DomainErrorReporter {
public:
    virtual ~DomainErrorReporter() = default;
    virtual void reportDomainError(std::string_view functionName) = 0;
};

// sqrt(x) of x rounded to double (overflow when beyond the double range).
// x < 0: reports the domain error, then gives not-a-number. NaN gives NaN.
double sqrtOf(Real x, DomainErrorReporter& reporter);

// pow(x, 0.5), with the same behaviour, reporting as "pow".
double powHalfOf(Real x, DomainErrorReporter& reporter);

}  // namespace numbers
