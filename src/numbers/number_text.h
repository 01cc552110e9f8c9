#pragma once
// Number texts: the one format in which the program writes numbers into boxes.

#include <string>
#include <string_view>

namespace numbers {

// The general number format with 15 significant digits: "NAN", "INF", "-INF",
// "0" for either zero; otherwise |x| is rounded to 18 significant digits, then
// the first fifteen are rounded half up and trailing zeros dropped. With the
// rounded value 0.d1..dn x 10^E: exponent form d1[.d2..dn]E[-]|E-1| when E > 15
// or E < -3; "0." and -E zeros before the digits when E <= 0; plain digits
// (zero-filled to E places) otherwise.
std::string numberText(double x, std::string_view decimalSeparator = ".");

// The decimal text of an integer ("0" for 0).
std::string integerText(long long value);

}  // namespace numbers
