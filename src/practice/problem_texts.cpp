#include "practice/problem_texts.h"

#include "numbers/significant_text.h"
#include "physics/constants.h"
#include "physics/equilibrium.h"
#include "physics/metals.h"
#include "practice/problem_physics.h"

namespace practice {

namespace {

using physics::Device;
using physics::kPerCubicMetrePerCubicCentimetre;
using texts::TextId;

// One problem's texts in one language and separator.
class Writer {
public:
    Writer(const Problem& p, const texts::Catalogue& c, std::string_view separator)
        : p_(p), s_(p.setup), c_(c), separator_(separator)
    {
    }

    std::string n(double x) const
    {
        return numbers::significantText(x, numbers::kDefaultSignificantDigits, separator_);
    }
    std::string t(TextId id) const { return std::string(c_.text(id)); }
    std::string put(TextId id, std::initializer_list<std::string_view> arguments) const
    {
        return texts::substitute(c_.text(id), arguments);
    }
    std::string_view symbol() const { return physics::semiconductor(s_.material).symbol; }
    // Sentences one after another, as the language joins them ("。" runs on, ". " does not).
    std::string sentences(std::initializer_list<std::string> parts) const
    {
        std::string text;
        for (const std::string& part : parts)
            text = text.empty() ? part : put(TextId::ProblemNextSentence, {text, part});
        return text;
    }

    std::string problem() const;
    std::vector<std::string> solution() const;

private:
    std::string device() const;
    std::string courseConstants() const
    {
        return put(TextId::ProblemConstants,
                   {n(physics::kVacuumPermittivity), n(physics::kElementaryCharge)});
    }
    double ndSi() const { return s_.donorsCm3 * kPerCubicMetrePerCubicCentimetre; }
    double naSi() const { return s_.acceptorsCm3 * kPerCubicMetrePerCubicCentimetre; }
    double u() const { return s_.diffusionPotential - signedVoltage(s_); }
    double kT() const { return physics::thermalVoltage(s_.kelvin); }
    std::string thermalStep() const
    {
        return put(TextId::StepThermal,
                   {n(physics::kBoltzmann), n(s_.kelvin), n(physics::kElementaryChargeSi), n(kT())});
    }
    void widths(std::vector<std::string>& steps, const physics::Solution& solution) const;

    const Problem& p_;
    const Setup& s_;
    const texts::Catalogue& c_;
    std::string separator_;
};

std::string Writer::device() const
{
    switch (s_.device) {
        case Device::SchottkyN:
            return put(TextId::ProblemSchottkyN, {symbol(), n(s_.areaMm2), n(s_.permittivity),
                                                  n(s_.diffusionPotential), n(s_.donorsCm3)});
        case Device::SchottkyP:
            return put(TextId::ProblemSchottkyP, {symbol(), n(s_.areaMm2), n(s_.permittivity),
                                                  n(s_.diffusionPotential), n(s_.acceptorsCm3)});
        case Device::Pn:
            break;
    }
    return put(TextId::ProblemPn, {symbol(), n(s_.areaMm2), n(s_.permittivity), n(s_.diffusionPotential),
                                   n(s_.donorsCm3), n(s_.acceptorsCm3)});
}

std::string Writer::problem() const
{
    const physics::Semiconductor& m = physics::semiconductor(s_.material);
    const std::string k = n(physics::kBoltzmann);
    const std::string q = n(physics::kElementaryChargeSi);
    switch (p_.kind) {
        case Kind::BuiltInVoltage:
            return put(TextId::ProblemBuiltIn, {symbol(), n(s_.kelvin), n(s_.acceptorsCm3), n(s_.donorsCm3),
                                                n(p_.intrinsicCm3), k, q});
        case Kind::WidthsAndCapacitance:
            return sentences(
                {device(),
                 put(s_.reverse ? TextId::AskWidthsReverse : TextId::AskWidthsForward, {n(s_.voltage)}),
                 courseConstants()});
        case Kind::PeakField:
            return sentences(
                {device(),
                 put(s_.reverse ? TextId::AskPeakFieldReverse : TextId::AskPeakFieldForward, {n(s_.voltage)}),
                 courseConstants()});
        case Kind::MottSchottky:
            return put(TextId::ProblemMottSchottky,
                       {s_.device == Device::SchottkyN ? "n" : "p", symbol(), n(s_.areaMm2),
                        n(s_.permittivity), n(p_.slope), n(p_.intercept), n(physics::kVacuumPermittivity),
                        n(physics::kElementaryCharge)});
        case Kind::SchottkyBarrier: {
            const physics::Metal& metal = physics::kMetals[static_cast<std::size_t>(p_.metal)];
            if (s_.device == Device::SchottkyN)
                return put(
                    TextId::ProblemBarrierN,
                    {metal.symbol, n(metal.workFunction), symbol(), n(m.electronAffinity), n(s_.donorsCm3),
                     n(s_.kelvin),
                     n(physics::conductionStates(m, s_.kelvin) / kPerCubicMetrePerCubicCentimetre), k, q});
            return put(TextId::ProblemBarrierP,
                       {metal.symbol, n(metal.workFunction), symbol(), n(m.electronAffinity),
                        n(s_.acceptorsCm3), n(s_.kelvin), n(physics::bandGap(m, s_.kelvin)),
                        n(physics::valenceStates(m, s_.kelvin) / kPerCubicMetrePerCubicCentimetre)});
        }
        case Kind::Breakdown:
            return put(TextId::ProblemBreakdown,
                       {symbol(), n(lightDoping(s_) / kPerCubicMetrePerCubicCentimetre), n(s_.permittivity),
                        n(physics::bandGap(m, 300)), n(physics::kVacuumPermittivitySi),
                        n(physics::kElementaryChargeSi)});
    }
    return {};
}

void Writer::widths(std::vector<std::string>& steps, const physics::Solution& solution) const
{
    const std::string e0 = n(physics::kVacuumPermittivity);
    const std::string q = n(physics::kElementaryCharge);
    const std::string er = n(s_.permittivity);
    if (s_.device == Device::Pn) {
        steps.push_back(put(TextId::StepPnNWidth,
                            {e0, er, n(naSi()), n(u()), q, n(ndSi()), n(solution.dn), n(solution.dn * 1e9)}));
        steps.push_back(put(TextId::StepPnPWidth,
                            {e0, er, n(ndSi()), n(u()), q, n(naSi()), n(solution.da), n(solution.da * 1e9)}));
        return;
    }
    steps.push_back(put(TextId::StepSchottkyWidth,
                        {e0, er, n(u()), q, n(lightDoping(s_)), n(solution.d), n(solution.d * 1e9)}));
}

std::vector<std::string> Writer::solution() const
{
    std::vector<std::string> steps;
    const physics::Semiconductor& m = physics::semiconductor(s_.material);
    switch (p_.kind) {
        case Kind::BuiltInVoltage:
            steps.push_back(thermalStep());
            steps.push_back(put(TextId::StepPnBuiltIn, {n(kT()), n(s_.acceptorsCm3), n(s_.donorsCm3),
                                                        n(p_.intrinsicCm3), n(p_.asked[0].answer)}));
            break;
        case Kind::WidthsAndCapacitance: {
            const physics::Solution solution = solveSetup(s_);
            widths(steps, solution);
            steps.push_back(put(TextId::StepCapacitance,
                                {n(physics::kVacuumPermittivity), n(s_.permittivity), n(parametersOf(s_).S),
                                 n(solution.d), n(solution.C), n(solution.C * 1e12)}));
            break;
        }
        case Kind::PeakField: {
            const physics::Solution solution = solveSetup(s_);
            widths(steps, solution);
            if (s_.device == Device::Pn) {
                steps.push_back(put(TextId::StepPnTotalWidth,
                                    {n(solution.dn * 1e9), n(solution.da * 1e9), n(solution.d * 1e9)}));
                steps.push_back(
                    put(TextId::StepPnPeakField,
                        {n(u()), n(solution.d), n(p_.asked[1].answer * 1e6), n(p_.asked[1].answer)}));
            } else {
                steps.push_back(put(TextId::StepSchottkyPeakField,
                                    {n(physics::kElementaryChargeSi), n(lightDoping(s_)), n(solution.d),
                                     n(physics::kVacuumPermittivitySi), n(s_.permittivity),
                                     n(p_.asked[1].answer * 1e6), n(p_.asked[1].answer)}));
            }
            break;
        }
        case Kind::MottSchottky:
            steps.push_back(
                put(TextId::StepMottDoping,
                    {n(physics::kElementaryCharge), n(physics::kVacuumPermittivity), n(s_.permittivity),
                     n(parametersOf(s_).S), n(p_.slope),
                     n(p_.asked[0].answer * kPerCubicMetrePerCubicCentimetre), n(p_.asked[0].answer)}));
            steps.push_back(
                put(TextId::StepMottBuiltIn, {n(p_.intercept), n(p_.slope), n(p_.asked[1].answer)}));
            break;
        case Kind::SchottkyBarrier: {
            const double phiM = physics::kMetals[static_cast<std::size_t>(p_.metal)].workFunction;
            steps.push_back(thermalStep());
            if (s_.device == Device::SchottkyN) {
                steps.push_back(
                    put(TextId::StepBarrierN, {n(phiM), n(m.electronAffinity), n(p_.asked[0].answer)}));
                steps.push_back(
                    put(TextId::StepSchottkyBuiltInN,
                        {n(p_.asked[0].answer), n(kT()),
                         n(physics::conductionStates(m, s_.kelvin) / kPerCubicMetrePerCubicCentimetre),
                         n(s_.donorsCm3), n(p_.asked[1].answer)}));
            } else {
                steps.push_back(
                    put(TextId::StepBarrierP, {n(physics::bandGap(m, s_.kelvin)), n(m.electronAffinity),
                                               n(phiM), n(p_.asked[0].answer)}));
                steps.push_back(
                    put(TextId::StepSchottkyBuiltInP,
                        {n(p_.asked[0].answer), n(kT()),
                         n(physics::valenceStates(m, s_.kelvin) / kPerCubicMetrePerCubicCentimetre),
                         n(s_.acceptorsCm3), n(p_.asked[1].answer)}));
            }
            break;
        }
        case Kind::Breakdown:
            steps.push_back(
                put(TextId::StepBreakdownVoltage,
                    {n(physics::bandGap(m, 300)), n(lightDoping(s_) / kPerCubicMetrePerCubicCentimetre),
                     n(p_.asked[0].answer)}));
            steps.push_back(put(TextId::StepCriticalField,
                                {n(physics::kElementaryChargeSi), n(lightDoping(s_)), n(p_.asked[0].answer),
                                 n(physics::kVacuumPermittivitySi), n(s_.permittivity),
                                 n(p_.asked[1].answer * 1e6), n(p_.asked[1].answer)}));
            break;
    }
    return steps;
}

}  // namespace

std::string problemText(const Problem& problem, const texts::Catalogue& catalogue,
                        std::string_view decimalSeparator)
{
    return Writer(problem, catalogue, decimalSeparator).problem();
}

texts::TextId askedLabel(Quantity quantity)
{
    switch (quantity) {
        case Quantity::BuiltInVoltage:
            return TextId::AskedBuiltIn;
        case Quantity::NWidth:
            return TextId::AskedNWidth;
        case Quantity::PWidth:
            return TextId::AskedPWidth;
        case Quantity::Width:
            return TextId::AskedWidth;
        case Quantity::Capacitance:
            return TextId::AskedCapacitance;
        case Quantity::PeakField:
            return TextId::AskedPeakField;
        case Quantity::Doping:
            return TextId::AskedDoping;
        case Quantity::Barrier:
            return TextId::AskedBarrier;
        case Quantity::BreakdownVoltage:
            return TextId::AskedBreakdown;
        case Quantity::CriticalField:
            break;
    }
    return TextId::AskedCriticalField;
}

std::string answerText(const Asked& asked, const texts::Catalogue& catalogue,
                       std::string_view decimalSeparator)
{
    return texts::substitute(
        catalogue.text(TextId::PracticeAnswerLine),
        {catalogue.text(askedLabel(asked.quantity)),
         numbers::significantText(asked.answer, numbers::kDefaultSignificantDigits, decimalSeparator),
         numbers::unitText(asked.unit)});
}

std::vector<std::string> solutionSteps(const Problem& problem, const texts::Catalogue& catalogue,
                                       std::string_view decimalSeparator)
{
    return Writer(problem, catalogue, decimalSeparator).solution();
}

}  // namespace practice
