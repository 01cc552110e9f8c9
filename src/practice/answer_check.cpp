#include "practice/answer_check.h"

#include <cmath>

#include "numbers/failure.h"
#include "numbers/text_to_number.h"

namespace practice {

Mark check(const Asked& asked, std::string_view text, std::string_view decimalSeparator)
{
    double value = 0;
    try {
        value = numbers::textToNumber(text, decimalSeparator);
    } catch (const numbers::Failure&) {
        return Mark::Unreadable;  // not a number, or beyond the double range
    }
    if (!std::isfinite(value)) return Mark::Unreadable;
    return std::fabs(value - asked.answer) <= kRelativeTolerance * std::fabs(asked.answer) ? Mark::Right
                                                                                           : Mark::Wrong;
}

}  // namespace practice
