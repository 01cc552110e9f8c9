#pragma once
// What a computation needs of the window: the four result boxes, the domain-error
// message box and the user's decimal separator.

#include <string>
#include <string_view>

#include "numbers/square_root.h"

namespace physics {

enum class ResultBox { NSideWidth, PSideWidth, Width, Capacitance };  // dn, da, d (nm); C (pF)

class JunctionIo : public numbers::DomainErrorReporter {
public:
    virtual void setResultText(ResultBox box, const std::string& text) = 0;
    virtual std::string decimalSeparator() const = 0;
};

// Scales of the result boxes.
inline constexpr double kNanometresPerMetre = 1e9;
inline constexpr double kPicofaradsPerFarad = 1e12;

// Box text of a result: value x scale rounded to double (overflow when beyond the
// double range), in the number text, written into the box.
void writeResult(JunctionIo& io, ResultBox box, double value, double scale);

}  // namespace physics
