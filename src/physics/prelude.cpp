#include "physics/prelude.h"

#include "numbers/real.h"
#include "numbers/text_to_number.h"

namespace junction {

using numbers::Real;
using numbers::textToNumber;
using numbers::toDouble;

void runPrelude(JunctionState& state, const ParameterTexts& texts, bool reverseBias,
                std::string_view decimalSeparator)
{
    // Box by box: a box that fails leaves the fields of the boxes before it stored.
    double* const fields[] = {&state.S, &state.er, &state.Vd, &state.Nd, &state.Na, &state.V};
    for (size_t box = 0; box < texts.size(); ++box) *fields[box] = textToNumber(texts[box], decimalSeparator);

    // The sign of the typed voltage is not looked at: reverse bias just negates it.
    if (reverseBias) state.V = -state.V;

    state.S = toDouble(Real(kSquareMetresPerSquareMillimetre) * state.S);
    state.Nd = toDouble(Real(kPerCubicMetrePerCubicCentimetre) * state.Nd);
    state.Na = toDouble(Real(kPerCubicMetrePerCubicCentimetre) * state.Na);
    state.e0 = kVacuumPermittivity;
    state.q = kElementaryCharge;
}

}  // namespace junction
