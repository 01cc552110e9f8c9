#include "physics/prelude.h"

#include <cmath>

#include "numbers/real.h"
#include "numbers/scaled.h"
#include "numbers/text_to_number.h"

namespace physics {

using numbers::Real;
using numbers::textToNumber;
using numbers::toDouble;
namespace {

// From the unit of a parameter's box to SI.
double siScaleOf(Parameter which)
{
    switch (which) {
        case Parameter::Area:
            return kSquareMetresPerSquareMillimetre;
        case Parameter::DonorDensity:
        case Parameter::AcceptorDensity:
            return kPerCubicMetrePerCubicCentimetre;
        case Parameter::Permittivity:
        case Parameter::DiffusionPotential:
            break;
    }
    return 1;
}

double typedValue(const ParameterTexts& texts, Parameter which, std::string_view decimalSeparator)
{
    return textToNumber(boxText(texts, which), decimalSeparator);
}

}  // namespace

void runPrelude(JunctionState& state, const ParameterTexts& texts, bool reverseBias,
                std::string_view decimalSeparator)
{
    // Box by box: a box that fails leaves the fields of the boxes before it stored.
    for (const Parameter which : kParametersInBoxOrder)
        fieldOf(state, which) = typedValue(texts, which, decimalSeparator);
    state.V = readVoltage(texts, reverseBias, decimalSeparator);

    // Scaled in the checked arithmetic of the commands: S, then Nd, then Na
    // (the others' scale is 1, which changes no value).
    for (const Parameter which : kParametersInBoxOrder) {
        double& field = fieldOf(state, which);
        field = toDouble(Real(siScaleOf(which)) * field);
    }
    state.e0 = kVacuumPermittivity;
    state.q = kElementaryCharge;
}

ParameterReading readParameters(const ParameterTexts& texts, std::string_view decimalSeparator)
{
    ParameterReading reading;
    for (const Parameter which : kParametersInBoxOrder) {
        try {
            const double si = numbers::scaled(typedValue(texts, which, decimalSeparator), siScaleOf(which));
            if (std::isinf(si)) {
                reading.failure = BoxFailure{which, numbers::FailureKind::Overflow};
                return reading;
            }
            fieldOf(reading.parameters, which) = si;
        } catch (const numbers::Failure& failure) {
            reading.failure = BoxFailure{which, failure.kind()};
            return reading;
        }
    }
    return reading;
}

double readVoltage(const ParameterTexts& texts, bool reverseBias, std::string_view decimalSeparator)
{
    const double typed = textToNumber(voltageBoxText(texts), decimalSeparator);
    // The sign of the typed voltage is not looked at: reverse bias just negates it.
    return reverseBias ? -typed : typed;
}

}  // namespace physics
