#include "physics/presets.h"

#include "numbers/number_text.h"
#include "numbers/real.h"

namespace physics {

using numbers::integerText;
using numbers::numberText;
using numbers::Real;

// Real parameters go through the number text, so 1e15 shows as "1E15"; the zero
// densities and voltages are the integer 0.

ParameterTexts pnPresets(std::string_view decimalSeparator)
{
    return {numberText(0.1, decimalSeparator),  numberText(11.8, decimalSeparator),
            numberText(0.6, decimalSeparator),  numberText(1e15, decimalSeparator),
            numberText(1e18, decimalSeparator), integerText(0)};
}

ParameterTexts schottkyPPresets(std::string_view decimalSeparator)
{
    return {numberText(0.1, decimalSeparator),  numberText(11.8, decimalSeparator),
            numberText(0.6, decimalSeparator),  integerText(0),
            numberText(1e16, decimalSeparator), integerText(0)};
}

ParameterTexts schottkyNPresets(std::string_view decimalSeparator)
{
    return {numberText(0.1, decimalSeparator),
            numberText(11.8, decimalSeparator),
            numberText(0.6, decimalSeparator),
            numberText(1e16, decimalSeparator),
            integerText(0),
            integerText(0)};
}

}  // namespace physics
