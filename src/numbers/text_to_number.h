#pragma once
// Text to number: the grammar that a parameter box must match.

#include <string_view>

namespace numbers {

// The whole text must be: spaces (" " only), an optional sign, digits with an
// optional decimal separator and further digits (at least one digit or the
// separator), an optional exponent ("E" or "e", optional sign, digits that may be
// missing; reading them stops once their value reaches 500), spaces, end.
// A value beyond the extended range (about 1.19e4932) fails like bad text.
//
// Returns the value correctly rounded to double. Raises the conversion error
// (Failure, FailureKind::Conversion, with the whole text in its message) when the
// text does not match, and the overflow failure when the value lies beyond the
// double range. Underflow gives zero or a denormal, silently.
double textToNumber(std::string_view text, std::string_view decimalSeparator = ".");

}  // namespace numbers
