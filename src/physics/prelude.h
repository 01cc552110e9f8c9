#pragma once
// The prelude: reads the six parameter boxes, for both commands into the
// junction state, for the characteristics window into named parameters.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/failure.h"
#include "physics/constants.h"
#include "physics/junction_state.h"
#include "physics/parameters.h"

namespace physics {

// Texts of the six parameter boxes: area (mm^2), relative permittivity, diffusion potential
// (V), donor density (cm^-3), acceptor density (cm^-3), applied voltage (V).
using ParameterTexts = std::array<std::string, 6>;

// The text of a parameter's box, and of the voltage box that follows them.
inline const std::string& boxText(const ParameterTexts& texts, Parameter which)
{
    return texts[static_cast<std::size_t>(which)];
}
inline const std::string& voltageBoxText(const ParameterTexts& texts)
{
    return texts[5];
}

// The commands' prelude. Each box is converted and stored before the next is
// read, so a box that is not a number (conversion error) or too large
// (overflow) leaves the fields before it stored as typed and the rest
// unchanged. Then: V negated under reverse bias; S x 1e-6 (mm^2 to m^2); Nd, Na
// x 1e6 (cm^-3 to m^-3), each an overflow failure beyond the double range; e0, q.
void runPrelude(JunctionState& state, const ParameterTexts& texts, bool reverseBias,
                std::string_view decimalSeparator);

// A parameter box that could not be read, and why: its text is not a number
// (Conversion), or its value lies beyond the double range as typed or in SI
// units (Overflow).
struct BoxFailure {
    Parameter box = Parameter::Area;
    numbers::FailureKind kind = numbers::FailureKind::Conversion;
};

struct ParameterReading {
    Parameters parameters;              // in SI units, each as the commands store it
    std::optional<BoxFailure> failure;  // the first box that failed; then no parameters
};

// The five parameter boxes in their order, each converted and then scaled to SI
// before the next is read, so the failure is that of the first box that fails
// either way. The voltage box is not read.
ParameterReading readParameters(const ParameterTexts& texts, std::string_view decimalSeparator);

// The voltage box as the commands store it: the typed value, negated under
// reverse bias whatever its sign. Raises the box's failure.
double readVoltage(const ParameterTexts& texts, bool reverseBias, std::string_view decimalSeparator);

}  // namespace physics
