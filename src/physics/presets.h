#pragma once
// Example parameters of each device kind, as the texts written into the six
// parameter boxes (area, permittivity, diffusion potential, the two densities,
// voltage).

#include <string_view>

#include "physics/prelude.h"

namespace physics {

ParameterTexts pnPresets(std::string_view decimalSeparator);         // 0.1 11.8 0.6 1E15 1E18 0
ParameterTexts schottkyPPresets(std::string_view decimalSeparator);  // 0.1 11.8 0.6 0 1E16 0
ParameterTexts schottkyNPresets(std::string_view decimalSeparator);  // 0.1 11.8 0.6 1E16 0 0

}  // namespace physics
