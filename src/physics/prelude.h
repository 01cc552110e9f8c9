#pragma once
// The prelude of both commands: reads the six parameter boxes into the state.

#include <array>
#include <string>
#include <string_view>

#include "physics/constants.h"
#include "physics/junction_state.h"

namespace junction {

// Texts of Edit1..Edit6: area (mm^2), relative permittivity, diffusion potential
// (V), donor density (cm^-3), acceptor density (cm^-3), applied voltage (V).
using ParameterTexts = std::array<std::string, 6>;

// Scales of the parameter boxes to SI. They are doubles like every other constant
// of the formulas; with them the example area 0.1 mm^2 is stored as exactly the
// double nearest to 1e-7 m^2.
inline constexpr double kSquareMetresPerSquareMillimetre = 1e-6;
inline constexpr double kPerCubicMetrePerCubicCentimetre = 1e6;

// Each box is converted and stored before the next is read, so a box that is
// not a number (conversion error) or too large (overflow) leaves the fields
// before it stored as typed and the rest unchanged. Then: V negated under
// reverse bias; S x 1e-6 (mm^2 to m^2); Nd, Na x 1e6 (cm^-3 to m^-3); e0, q.
void runPrelude(JunctionState& state, const ParameterTexts& texts, bool reverseBias,
                std::string_view decimalSeparator);

}  // namespace junction
