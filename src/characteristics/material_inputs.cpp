#include "characteristics/material_inputs.h"

#include <cmath>

#include "numbers/failure.h"
#include "numbers/number_text.h"
#include "numbers/text_to_number.h"
#include "physics/constants.h"

namespace characteristics {
namespace {

using texts::TextId;

int metalNamed(std::string_view symbol)
{
    for (std::size_t i = 0; i < physics::kMetals.size(); ++i)
        if (physics::kMetals[i].symbol == symbol) return static_cast<int>(i);
    return 0;
}

}  // namespace

std::string roundedText(double x, int digits, std::string_view separator)
{
    if (x == 0 || !std::isfinite(x)) return numbers::numberText(x, separator);
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const int shift = digits - 1 - e;
    if (std::abs(shift) > 290) return numbers::numberText(x, separator);
    const double scale = std::pow(10.0, shift);
    return numbers::numberText(std::round(x * scale) / scale, separator);
}

// Written as the density boxes take it, "9.65E9": the digits of a density
// written out in full are hard to count.
std::string densityText(double perCubicMetre, std::string_view separator)
{
    const double x = perCubicMetre / physics::kPerCubicMetrePerCubicCentimetre;
    if (!(x > 0) || !std::isfinite(x)) return numbers::numberText(x, separator);
    int e = static_cast<int>(std::floor(std::log10(x)));
    double mantissa = std::round(x / std::pow(10.0, e) * 100) / 100;  // three significant digits
    if (mantissa >= 10) {
        mantissa /= 10;
        ++e;
    }
    return numbers::numberText(mantissa, separator) + "E" + std::to_string(e);
}

physics::BandMaterial Material::bands() const
{
    return {physics::bandGap(*semiconductor, kelvin), physics::conductionStates(*semiconductor, kelvin),
            physics::valenceStates(*semiconductor, kelvin), intrinsic, physics::thermalVoltage(kelvin)};
}

MaterialInputs::MaterialInputs() : metal_(metalNamed("Au"))
{
    fillIntrinsic(".");
    setMetal(metal_, ".");
}

void MaterialInputs::setSemiconductor(physics::SemiconductorId id, std::string_view separator)
{
    semiconductor_ = id;
    fillIntrinsic(separator);
}

void MaterialInputs::setTemperatureText(std::string text, std::string_view separator)
{
    temperatureText_ = std::move(text);
    fillIntrinsic(separator);
}

void MaterialInputs::setMetal(int index, std::string_view separator)
{
    if (index < 0 || index > kTypedMetal) return;
    metal_ = index;
    if (index < kTypedMetal)
        workFunctionText_ =
            numbers::numberText(physics::kMetals[static_cast<std::size_t>(index)].workFunction, separator);
}

void MaterialInputs::setWorkFunctionText(std::string text)
{
    workFunctionText_ = std::move(text);
    metal_ = kTypedMetal;
}

void MaterialInputs::setSeparator(std::string_view separator)
{
    fillIntrinsic(separator);
    setMetal(metal_, separator);
}

// ni of the material at the typed temperature; a temperature that cannot be
// read or lies outside the valid range leaves the box as it is.
void MaterialInputs::fillIntrinsic(std::string_view separator)
{
    try {
        const double kelvin = numbers::textToNumber(temperatureText_, separator);
        if (!physics::isTeachableTemperature(kelvin)) return;
        intrinsicText_ =
            densityText(physics::intrinsicDensity(physics::semiconductor(semiconductor_), kelvin), separator);
    } catch (const numbers::Failure&) {
    }
}

std::optional<MaterialProblem> MaterialInputs::read(std::string_view separator, bool withMetal,
                                                    Material& out) const
{
    const auto number = [&](const std::string& text, TextId box,
                            double& value) -> std::optional<MaterialProblem> {
        try {
            value = numbers::textToNumber(text, separator);
        } catch (const numbers::Failure& failure) {
            return MaterialProblem{failure.kind() == numbers::FailureKind::Overflow
                                       ? MaterialProblem::TooLarge
                                       : MaterialProblem::NotANumber,
                                   box};
        }
        return std::nullopt;
    };
    Material m;
    m.semiconductor = &physics::semiconductor(semiconductor_);
    if (auto problem = number(temperatureText_, TextId::TemperatureLabel, m.kelvin)) return problem;
    if (!physics::isTeachableTemperature(m.kelvin))
        return MaterialProblem{MaterialProblem::TemperatureRange, TextId::TemperatureLabel};
    double intrinsic = 0;
    if (auto problem = number(intrinsicText_, TextId::IntrinsicLabel, intrinsic)) return problem;
    if (!(intrinsic > 0)) return MaterialProblem{MaterialProblem::NotPositive, TextId::IntrinsicLabel};
    m.intrinsic = intrinsic * physics::kPerCubicMetrePerCubicCentimetre;
    if (!std::isfinite(m.intrinsic))
        return MaterialProblem{MaterialProblem::TooLarge, TextId::IntrinsicLabel};
    if (withMetal) {
        if (auto problem = number(workFunctionText_, TextId::WorkFunctionLabel, m.workFunction))
            return problem;
        if (!physics::isPlausibleWorkFunction(m.workFunction))
            return MaterialProblem{MaterialProblem::WorkFunctionRange, TextId::WorkFunctionLabel};
    }
    out = m;
    return std::nullopt;
}

}  // namespace characteristics
