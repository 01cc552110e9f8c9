#pragma once
// Checking a student's answer. The text is read with the program's number
// grammar (numbers/text_to_number.h: "0.713", "7.13E-1", "1.2e-3", the user's
// decimal separator). Nothing typed is kept beyond the window's boxes.

#include <string_view>

#include "practice/problem.h"

namespace practice {

enum class Mark { None, Right, Wrong, Unreadable };

// Right within 1 % of the exact answer: the answers are stated to four
// significant digits, so a student who carries three or more digits is right.
inline constexpr double kRelativeTolerance = 0.01;

// Right when |x − answer| ≤ 1 % of |answer|, Wrong for any other number,
// Unreadable for a text that is not a number (an empty one included).
Mark check(const Asked& asked, std::string_view text, std::string_view decimalSeparator = ".");

}  // namespace practice
