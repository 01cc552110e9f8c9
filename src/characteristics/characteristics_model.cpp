#include "characteristics/characteristics_model.h"

#include <algorithm>
#include <cmath>

#include "main_window/main_window_model.h"
#include "numbers/failure.h"
#include "numbers/number_text.h"
#include "numbers/scaled.h"
#include "numbers/significant_text.h"
#include "numbers/text_to_number.h"
#include "physics/breakdown.h"
#include "physics/equilibrium.h"
#include "physics/junction_io.h"
#include "physics/prelude.h"
#include "plot/ticks.h"

namespace characteristics {
namespace {

using physics::Device;
using physics::SolutionKind;
using texts::TextId;

// The result boxes' scales are the main window's (physics/junction_io.h); the
// density read back is shown in the unit of the density boxes (physics/prelude.h).
using physics::kNanometresPerMetre;
using physics::kPerCubicMetrePerCubicCentimetre;
using physics::kPicofaradsPerFarad;
constexpr double kPerCubicCentimetrePerCubicMetre = 1 / kPerCubicMetrePerCubicCentimetre;

// The operating point and the read-back are for reading: four significant
// digits, a power of ten in superscript. The CSV keeps every digit.
constexpr int kReadingDigits = numbers::kDefaultSignificantDigits;
// An uncertainty is worth two digits at most.
constexpr int kUncertaintyDigits = 2;
// Vbi as "Use for Vd" writes it: to the millivolt at silicon's 0.7 V or so,
// finer than kT/q.
constexpr int kBuiltInDigits = 4;
constexpr double kVoltsPerMegavolt = 1e6;

// value × scale in the number text: what a result box of the main window shows.
std::string scaledText(double value, double scale, std::string_view separator)
{
    return numbers::numberText(numbers::scaled(value, scale), separator);
}

// The caption of a parameter's box, which the status line names.
TextId captionOf(physics::Parameter box)
{
    switch (box) {
        case physics::Parameter::Area:
            return TextId::AreaLabel;
        case physics::Parameter::Permittivity:
            return TextId::PermittivityLabel;
        case physics::Parameter::DiffusionPotential:
            return TextId::DiffusionLabel;
        case physics::Parameter::DonorDensity:
            return TextId::DonorLabel;
        case physics::Parameter::AcceptorDensity:
            break;
    }
    return TextId::AcceptorLabel;
}

}  // namespace

Inputs inputsOf(const main_window::MainWindowModel& mainWindow)
{
    Inputs in;
    in.device = mainWindow.device();
    in.relation = mainWindow.relation();
    in.parameterTexts = mainWindow.parameterTexts();
    in.bias = mainWindow.bias();
    in.decimalSeparator = mainWindow.decimalSeparator();
    return in;
}

CharacteristicsModel::CharacteristicsModel(const texts::Catalogue& catalogue) : catalogue_(&catalogue)
{
    recompute();
}

// --- From the main window -------------------------------------------------------

void CharacteristicsModel::open(const Inputs& inputs)
{
    dismissFileMessage();
    if (inputs.device != inputs_.device) defaultRange_ = true;
    if (inputs.decimalSeparator != inputs_.decimalSeparator) material_.setSeparator(inputs.decimalSeparator);
    inputs_ = inputs;
    takeMainVoltage();
    recompute();
}

void CharacteristicsModel::follow(const Inputs& inputs)
{
    const bool voltageChanged =
        physics::voltageBoxText(inputs.parameterTexts) != physics::voltageBoxText(inputs_.parameterTexts) ||
        inputs.bias != inputs_.bias;
    if (!(inputs == inputs_)) dismissFileMessage();  // a change of the main window is the user's too
    if (inputs.device != inputs_.device) defaultRange_ = true;
    if (inputs.decimalSeparator != inputs_.decimalSeparator) material_.setSeparator(inputs.decimalSeparator);
    inputs_ = inputs;
    if (voltageChanged) takeMainVoltage();
    recompute();
}

void CharacteristicsModel::takeMainVoltage()
{
    try {
        const bool reverse = inputs_.bias && *inputs_.bias == physics::Bias::Reverse;
        voltage_ = physics::readVoltage(inputs_.parameterTexts, reverse, inputs_.decimalSeparator);
        if (voltage_ == 0) voltage_ = 0;  // no "-0"
        voltageText_ = numbers::numberText(voltage_, inputs_.decimalSeparator);
        voltageIssue_ = {};
    } catch (const numbers::Failure&) {
        // Not a number there: the window keeps its own voltage.
    }
}

// A box that the main window could not read: too large, or no number at all.
CharacteristicsModel::Problem CharacteristicsModel::problemOf(numbers::FailureKind failure)
{
    return failure == numbers::FailureKind::Overflow ? Problem::TooLarge : Problem::NotANumber;
}

// --- Events of the user ---------------------------------------------------------------

void CharacteristicsModel::setVoltageText(std::string text)
{
    dismissFileMessage();
    voltageText_ = std::move(text);
    try {
        voltage_ = numbers::textToNumber(voltageText_, inputs_.decimalSeparator);
        voltageIssue_ = {};
    } catch (const numbers::Failure& failure) {
        voltageIssue_ = {problemOf(failure.kind()), TextId::VoltageLabel};
    }
}

void CharacteristicsModel::setSliderPosition(int position)
{
    dismissFileMessage();
    if (!sliderEnabled()) return;
    voltage_ = sliderVoltage(std::clamp(position, 0, slider_.maximum));
    voltageText_ = numbers::numberText(voltage_, inputs_.decimalSeparator);
    voltageIssue_ = {};
}

void CharacteristicsModel::setRangeText(RangeEnd end, std::string text)
{
    dismissFileMessage();
    rangeTexts_[end == RangeEnd::Lower ? 0 : 1] = std::move(text);
    defaultRange_ = false;
    recompute();
}

void CharacteristicsModel::setLogCapacitance(bool on)
{
    dismissFileMessage();
    logCapacitance_ = on;
}

void CharacteristicsModel::setSweepPoints(int points)
{
    dismissFileMessage();
    sweepPoints_ = std::max(points, 3);
    recompute();
}

void CharacteristicsModel::setSemiconductor(physics::SemiconductorId id)
{
    dismissFileMessage();
    material_.setSemiconductor(id, inputs_.decimalSeparator);
    recompute();
}

void CharacteristicsModel::setTemperatureText(std::string text)
{
    dismissFileMessage();
    material_.setTemperatureText(std::move(text), inputs_.decimalSeparator);
    recompute();
}

void CharacteristicsModel::setIntrinsicText(std::string text)
{
    dismissFileMessage();
    material_.setIntrinsicText(std::move(text));
    recompute();
}

void CharacteristicsModel::setMetal(int index)
{
    dismissFileMessage();
    material_.setMetal(index, inputs_.decimalSeparator);
    recompute();
}

void CharacteristicsModel::setWorkFunctionText(std::string text)
{
    dismissFileMessage();
    material_.setWorkFunctionText(std::move(text));
    recompute();
}

void CharacteristicsModel::openMeasured(std::string text, std::string fileName)
{
    fileMessage_ = measured_.open(std::move(text), std::move(fileName), inputs_.decimalSeparator);
    fitMeasured();
}

void CharacteristicsModel::refuseMeasured(FileProblem problem, const std::string& fileName)
{
    fileMessage_ =
        FileMessage{problem == FileProblem::CannotOpen ? TextId::MeasuredCannotOpen : TextId::MeasuredTooMany,
                    {fileName, {}, {}}};
}

void CharacteristicsModel::closeMeasured()
{
    dismissFileMessage();
    measured_.close();
    fitMeasured();
}

void CharacteristicsModel::setReversePositive(bool on)
{
    dismissFileMessage();
    measured_.setReversePositive(on);
    fitMeasured();
}

void CharacteristicsModel::setCapacitanceUnit(measurement::CapacitanceUnit unit)
{
    dismissFileMessage();
    measured_.setCapacitanceUnit(unit);
    fitMeasured();
}

void CharacteristicsModel::setFitRangeText(RangeEnd end, std::string text)
{
    dismissFileMessage();
    measured_.setRangeText(end == RangeEnd::Lower ? 0 : 1, std::move(text));
    fitMeasured();
}

// --- The sweep -------------------------------------------------------------------------

void CharacteristicsModel::recompute()
{
    problem_ = computeSweep();
    derive();
    fitMeasured();
    // Without a device kind or a layer that varies there is nothing to grey.
    if (problem_.kind == Problem::NoDevice || problem_.kind == Problem::Ohmic) sweep_.reset();
    placeSlider();
}

CharacteristicsModel::Issue CharacteristicsModel::computeSweep()
{
    const Inputs& in = inputs_;
    if (!in.device || (*in.device != Device::Pn && !in.relation)) return {Problem::NoDevice};
    const Device device = *in.device;
    const physics::Relation relation = in.relation.value_or(physics::Relation::MetalAbove);
    const std::string& sep = in.decimalSeparator;

    // The boxes as the main window reads them, in SI units.
    const physics::ParameterReading reading = physics::readParameters(in.parameterTexts, sep);
    if (reading.failure) return {problemOf(reading.failure->kind), captionOf(reading.failure->box)};
    const physics::Parameters& p = reading.parameters;

    Material material;
    if (const std::optional<MaterialProblem> bad = material_.read(sep, device != Device::Pn, material)) {
        switch (bad->kind) {
            case MaterialProblem::NotANumber:
                return {Problem::NotANumber, bad->box};
            case MaterialProblem::TooLarge:
                return {Problem::TooLarge, bad->box};
            case MaterialProblem::NotPositive:
                return {Problem::NotPositive, bad->box};
            case MaterialProblem::TemperatureRange:
                return {Problem::TemperatureRange, bad->box};
            case MaterialProblem::WorkFunctionRange:
                return {Problem::WorkFunctionRange, bad->box};
        }
    }

    const physics::Solution atZero = physics::solve(device, relation, p, 0);
    if (atZero.kind == SolutionKind::InvalidParameter)
        return {Problem::NotPositive, captionOf(atZero.invalid)};
    if (atZero.kind == SolutionKind::OhmicContact) return {Problem::Ohmic};

    if (defaultRange_) {
        double lower = -plot::roundTo125(10 * p.Vd);
        if (lower == 0) lower = 0;
        rangeTexts_ = {numbers::numberText(lower, sep), numbers::numberText(p.Vd, sep)};
    }
    double range[2] = {};
    const TextId rangeCaptions[2] = {TextId::RangeLowerLabel, TextId::RangeUpperLabel};
    for (std::size_t i = 0; i < 2; ++i) {
        try {
            range[i] = numbers::textToNumber(rangeTexts_[i], sep);
        } catch (const numbers::Failure& failure) {
            return {problemOf(failure.kind()), rangeCaptions[i]};
        }
    }
    if (!(range[0] < range[1])) return {Problem::RangeOrder};
    const std::vector<double> voltages = sweepVoltages(range[0], range[1], p.Vd, sweepPoints_);
    std::vector<SweepRow> rows = sweep(device, relation, p, voltages);
    if (rows.empty()) return {Problem::RangeBeyondVd};

    std::optional<MottSchottkyFit> fit = fitMottSchottky(rows, p);
    sweep_ = Sweep{device, relation, p, range[0], range[1], std::move(rows), fit, material};
    return {};
}

// The material's own numbers need the boxes only, not a depletion layer: a
// metal that rectifies is named as such while the relation checked is ohmic.
void CharacteristicsModel::derive()
{
    derived_.reset();
    const Inputs& in = inputs_;
    if (!in.device || (*in.device != Device::Pn && !in.relation)) return;
    const Device device = *in.device;
    const physics::ParameterReading reading =
        physics::readParameters(in.parameterTexts, in.decimalSeparator);
    Material m;
    if (reading.failure || material_.read(in.decimalSeparator, device != Device::Pn, m)) return;
    const physics::Parameters& p = reading.parameters;
    const bool dopedN = p.Nd > 0, dopedP = p.Na > 0;
    if (device == Device::Pn ? !(dopedN && dopedP) : !(device == Device::SchottkyN ? dopedN : dopedP)) return;
    const physics::Semiconductor& s = *m.semiconductor;
    Derived d;
    d.typedVd = p.Vd;
    d.thermalVoltage = physics::thermalVoltage(m.kelvin);
    if (device == Device::Pn) {
        d.builtIn = physics::pnBuiltInVoltage(m.kelvin, p.Na, p.Nd, m.intrinsic);
    } else {
        const double doping = device == Device::SchottkyN ? p.Nd : p.Na;
        d.barrier = physics::schottkyBarrier(device, s, m.kelvin, m.workFunction);
        d.builtIn = physics::schottkyBuiltInVoltage(device, s, m.kelvin, m.workFunction, doping);
        d.relation = physics::relationOf(device, s, m.kelvin, m.workFunction, doping);
        d.rectifying = physics::metalRectifies(device, s, m.kelvin, m.workFunction, doping);
    }
    if (!std::isfinite(d.builtIn)) return;
    derived_ = d;
}

// The measured line with the area and permittivity of the last sweep.
void CharacteristicsModel::fitMeasured()
{
    measuredFit_.reset();
    measuredProblem_ = MeasuredData::FitProblem::None;
    if (!measured_.shown() || !sweep_) return;
    MeasuredFit fit;
    measuredProblem_ = measured_.fit(sweep_->parameters, inputs_.decimalSeparator, fit);
    if (measuredProblem_ == MeasuredData::FitProblem::None) measuredFit_ = fit;
}

// The lightly doped side's avalanche breakdown, with the sweep's material.
std::optional<physics::Breakdown> CharacteristicsModel::breakdown() const
{
    if (!sweep_) return std::nullopt;
    const physics::Parameters& p = sweep_->parameters;
    const double light = sweep_->device == Device::Pn          ? std::min(p.Na, p.Nd)
                         : sweep_->device == Device::SchottkyN ? p.Nd
                                                               : p.Na;
    const physics::Breakdown b =
        physics::avalancheBreakdown(light, physics::bandGap(*sweep_->material.semiconductor, 300), p.er);
    if (!std::isfinite(b.voltage) || !std::isfinite(b.criticalField)) return std::nullopt;
    return b;
}

// |Emax| of the sweep's device at a voltage where the layer is that wide.
double CharacteristicsModel::peakField(double voltage, double width) const
{
    const physics::Parameters& p = sweep_->parameters;
    if (sweep_->device == Device::Pn) return physics::pnPeakField(p.Vd, voltage, width);
    return physics::schottkyPeakField(sweep_->device == Device::SchottkyN ? p.Nd : p.Na, width, p.er);
}

bool CharacteristicsModel::inBreakdown() const
{
    const std::optional<physics::Breakdown> b = breakdown();
    return b && hasSweep() && voltage_ < -b->voltage;
}

void CharacteristicsModel::placeSlider()
{
    slider_ = {};
    if (!sweep_) return;
    const double lower = sweep_->rows.front().V;
    const double top = sweep_->rows.back().V;
    const double step = plot::niceStep(top - lower, kMostSliderSteps);
    if (step == 0) return;
    // Multiples of the step from the first at or above the lower end to the
    // last at or below the sweep's top, which lies below Vd.
    const double first = std::ceil(lower / step - 1e-9);
    const double last = std::floor(top / step + 1e-9);
    if (std::fabs(first) > 1e15 || std::fabs(last) > 1e15) {
        slider_ = {lower, (top - lower) / kMostSliderSteps, kMostSliderSteps};
        return;
    }
    slider_ = {first * step, step, static_cast<int>(std::max(0.0, last - first))};
}

int CharacteristicsModel::sliderPosition() const
{
    if (slider_.maximum <= 0) return 0;
    const double position = std::round((voltage_ - slider_.base) / slider_.step);
    if (!(position > 0)) return 0;
    return position >= slider_.maximum ? slider_.maximum : static_cast<int>(position);
}

// --- Texts -------------------------------------------------------------------------------

std::string CharacteristicsModel::text(TextId id) const
{
    return std::string(catalogue_->text(id));
}

std::string CharacteristicsModel::issueText(const Issue& issue) const
{
    const std::string box = texts::boxName(catalogue_->text(issue.box));
    switch (issue.kind) {
        case Problem::None:
            return {};
        case Problem::NoDevice:
            return text(TextId::ChartChooseDevice);
        case Problem::NotANumber:
            return texts::substitute(text(TextId::ChartNotANumber), box);
        case Problem::TooLarge:
            return texts::substitute(text(TextId::ChartTooLarge), box);
        case Problem::NotPositive:
            return texts::substitute(text(TextId::ChartNotPositive), box);
        case Problem::Ohmic:
            return text(TextId::ChartOhmic);
        case Problem::RangeOrder:
            return text(TextId::ChartRangeOrder);
        case Problem::RangeBeyondVd:
            return text(TextId::ChartRangeBeyondVd);
        case Problem::TemperatureRange:
            return text(TextId::TemperatureRange);
        case Problem::WorkFunctionRange:
            return text(TextId::WorkFunctionRange);
    }
    return {};
}

std::string CharacteristicsModel::statusText() const
{
    if (problem_.kind != Problem::None) return issueText(problem_);
    if (voltageIssue_.kind != Problem::None) return issueText(voltageIssue_);
    if (sweep_ && physics::solve(sweep_->device, sweep_->relation, sweep_->parameters, voltage_).kind ==
                      SolutionKind::BeyondDiffusion)
        return text(TextId::ChartBeyondVd);
    if (inBreakdown())
        return texts::substitute(text(TextId::Avalanche),
                                 significantText(breakdown()->voltage, 3, inputs_.decimalSeparator));
    if (sweep_ && !depletionHolds())
        return texts::substitute(
            text(TextId::NotDepleted),
            numbers::significantText(sweep_->material.intrinsic * kPerCubicCentimetrePerCubicMetre,
                                     kReadingDigits, inputs_.decimalSeparator));
    return {};
}

OperatingTexts CharacteristicsModel::operatingTexts() const
{
    const std::string& sep = inputs_.decimalSeparator;
    const std::string none = text(TextId::NoValue);
    OperatingTexts out{numbers::numberText(voltage_, sep), none, none, none, none, none, none};
    if (!sweep_) return out;
    if (const std::optional<physics::Breakdown> b = breakdown())
        out.VB = significantText(b->voltage, 3, sep);
    const physics::Solution s =
        physics::solve(sweep_->device, sweep_->relation, sweep_->parameters, voltage_);
    if (s.kind != SolutionKind::Depleted) return out;
    const auto reading = [&](double value, double scale) {
        return numbers::significantText(numbers::scaled(value, scale), kReadingDigits, sep);
    };
    out.dn = reading(s.dn, kNanometresPerMetre);
    out.da = reading(s.da, kNanometresPerMetre);
    out.d = reading(s.d, kNanometresPerMetre);
    out.C = reading(s.C, kPicofaradsPerFarad);
    out.Emax = significantText(peakField(voltage_, s.d) / kVoltsPerMegavolt, 4, sep);
    return out;
}

std::vector<std::string> CharacteristicsModel::mottSchottkyTexts() const
{
    if (!sweep_ || !sweep_->fit) return {};
    const std::string& sep = inputs_.decimalSeparator;
    const MottSchottkyFit& f = *sweep_->fit;
    const auto digits = [&](double v) { return numbers::significantText(v, kReadingDigits, sep); };
    const auto input = [&](const std::string& v) { return texts::substitute(text(TextId::FitInput), v); };
    const double density = f.density * kPerCubicCentimetrePerCubicMetre;
    const double given =
        effectiveDensity(sweep_->device, sweep_->parameters) * kPerCubicCentimetrePerCubicMetre;
    const TextId densityText = sweep_->device == Device::Pn ? TextId::FitDensityPn : TextId::FitDensity;
    return {
        texts::substitute(text(TextId::FitSlope),
                          digits(f.slope * kInversePicofaradsSquaredPerInverseFaradSquared)),
        texts::substitute(text(TextId::FitIntercept), digits(f.intercept)),
        texts::substitute(text(densityText), digits(density)) + input(digits(given)),
        texts::substitute(text(TextId::FitPotential), digits(f.intercept)) +
            input(digits(sweep_->parameters.Vd)),
        text(TextId::FitNote),
    };
}

std::vector<std::string> CharacteristicsModel::materialTexts() const
{
    if (!derived_) return {};
    const Derived& d = *derived_;
    const std::string& sep = inputs_.decimalSeparator;
    std::vector<std::string> lines{texts::substitute(
        text(TextId::BuiltInLine),
        {significantText(d.builtIn, kBuiltInDigits, sep), numbers::numberText(d.typedVd, sep)})};
    if (*inputs_.device != Device::Pn)
        lines.push_back(texts::substitute(
            text(TextId::BarrierLine),
            {significantText(d.barrier, 3, sep),
             text(d.relation == physics::Relation::MetalAbove ? TextId::MetalAbove : TextId::MetalBelow),
             text(d.rectifying ? TextId::Rectifying : TextId::Ohmic)}));
    const double apart = std::fabs(d.typedVd - d.builtIn);
    if (d.rectifying && apart > d.thermalVoltage)
        lines.push_back(texts::substitute(text(TextId::VdDiffers), significantText(apart, 3, sep)));
    return lines;
}

std::optional<CharacteristicsModel::VdWrite> CharacteristicsModel::builtInForVd() const
{
    if (!derived_) return std::nullopt;
    VdWrite write;
    if (derived_->rectifying)
        write.vdText = significantText(derived_->builtIn, kBuiltInDigits, inputs_.decimalSeparator);
    if (*inputs_.device != Device::Pn && inputs_.relation != derived_->relation)
        write.relation = derived_->relation;
    return write;
}

std::vector<std::string> CharacteristicsModel::measuredTexts() const
{
    std::vector<std::string> lines = fileLines();
    if (fileMessage_) lines.push_back(fileMessage_->in(*catalogue_));
    return lines;
}

// The lines of the file shown.
std::vector<std::string> CharacteristicsModel::fileLines() const
{
    if (!measured_.shown()) return {};
    const std::string& sep = inputs_.decimalSeparator;
    std::vector<std::string> lines{texts::substitute(
        text(TextId::MeasuredFileLine), {measured_.fileName(), std::to_string(measured_.points().size())})};
    if (!measured_.capacitanceUnitFromFile())
        lines.push_back(texts::substitute(text(TextId::MeasuredUnitUnknown),
                                          measurement::symbolOf(measured_.capacitanceUnit())));
    if (measured_.skippedRows() > 0)
        lines.push_back(
            texts::substitute(text(TextId::MeasuredSkipped), std::to_string(measured_.skippedRows())));
    switch (measuredProblem_) {
        case MeasuredData::FitProblem::None:
            break;
        case MeasuredData::FitProblem::RangeNotANumber:
            lines.push_back(texts::substitute(text(TextId::ChartNotANumber), text(TextId::FitRangeLabel)));
            return lines;
        case MeasuredData::FitProblem::TooFewPoints:
        case MeasuredData::FitProblem::NoLine:
            lines.push_back(text(TextId::FitTooFew));
            return lines;
    }
    if (!measuredFit_ || !sweep_) return lines;
    const MeasuredFit& f = *measuredFit_;
    const auto reading = [&](double v) { return numbers::significantText(v, kReadingDigits, sep); };
    const auto uncertainty = [&](double v) { return numbers::significantText(v, kUncertaintyDigits, sep); };
    lines.push_back(texts::substitute(
        text(sweep_->device == Device::Pn ? TextId::MeasuredDensityPn : TextId::MeasuredDensity),
        {reading(f.density * kPerCubicCentimetrePerCubicMetre),
         uncertainty(f.densitySigma * kPerCubicCentimetrePerCubicMetre)}));
    lines.push_back(texts::substitute(text(TextId::MeasuredPotential),
                                      {reading(f.builtIn), uncertainty(f.builtInSigma)}));
    lines.push_back(texts::substitute(text(TextId::MeasuredPoints), std::to_string(f.line.count)));
    if (!f.straight) lines.push_back(text(TextId::FitNotStraight));
    const double typed = effectiveDensity(sweep_->device, sweep_->parameters);
    const bool agrees = std::fabs(f.density - typed) <= 2 * f.densitySigma &&
                        std::fabs(f.builtIn - sweep_->parameters.Vd) <= 2 * f.builtInSigma;
    lines.push_back(texts::substitute(
        text(agrees ? TextId::MeasuredAgrees : TextId::MeasuredDisagrees),
        {reading(typed * kPerCubicCentimetrePerCubicMetre), reading(sweep_->parameters.Vd)}));
    return lines;
}

std::optional<CharacteristicsModel::MeasuredWrite> CharacteristicsModel::measuredForModel() const
{
    if (!measuredFit_ || !sweep_ || !(measuredFit_->builtIn > 0)) return std::nullopt;
    const MeasuredFit& f = *measuredFit_;
    const std::string& sep = inputs_.decimalSeparator;
    MeasuredWrite write;
    write.vdText = significantText(f.builtIn, kBuiltInDigits, sep);
    double density = f.density;
    switch (sweep_->device) {
        case Device::SchottkyN:
            write.densityBox = physics::Parameter::DonorDensity;
            break;
        case Device::SchottkyP:
            write.densityBox = physics::Parameter::AcceptorDensity;
            break;
        case Device::Pn: {
            // 1/N = 1/Na + 1/Nd: the chosen side from N and the other box.
            write.densityBox = useSide_;
            const physics::Parameters& p = sweep_->parameters;
            const double other = useSide_ == physics::Parameter::DonorDensity ? p.Na : p.Nd;
            const double inverse = 1 / f.density - 1 / other;
            density = inverse > 0 ? 1 / inverse : 0;
            break;
        }
    }
    if (density > 0) write.densityText = densityText(density, sep);
    return write;
}

bool CharacteristicsModel::depletionHolds() const
{
    if (!sweep_) return true;
    const physics::Parameters& p = sweep_->parameters;
    const double light = sweep_->device == Device::Pn          ? std::min(p.Na, p.Nd)
                         : sweep_->device == Device::SchottkyN ? p.Nd
                                                               : p.Na;
    return physics::dopingDominates(sweep_->material.intrinsic, light);
}

const std::vector<SweepRow>& CharacteristicsModel::rows() const
{
    static const std::vector<SweepRow> kNone;
    return sweep_ ? sweep_->rows : kNone;
}

std::optional<MottSchottkyFit> CharacteristicsModel::fit() const
{
    return sweep_ ? sweep_->fit : std::nullopt;
}

// The sweep with the operating point among its rows, in order of voltage: a
// reader of the file finds the voltage the window shows.
std::vector<SweepRow> CharacteristicsModel::csvRows() const
{
    std::vector<SweepRow> rows = sweep_->rows;
    const physics::Solution s =
        physics::solve(sweep_->device, sweep_->relation, sweep_->parameters, voltage_);
    if (s.kind != SolutionKind::Depleted) return rows;
    const SweepRow operating{voltage_, s.dn, s.da, s.d, s.C, 1.0 / (s.C * s.C)};
    const auto at = std::lower_bound(rows.begin(), rows.end(), voltage_,
                                     [](const SweepRow& row, double V) { return row.V < V; });
    if (at != rows.end() && at->V == voltage_) return rows;
    rows.insert(at, operating);
    return rows;
}

std::string CharacteristicsModel::csv(std::string_view setUpText) const
{
    if (!hasSweep()) return {};
    constexpr std::string_view dot = ".";
    const Material& m = sweep_->material;
    std::string out;
    while (!setUpText.empty()) {
        const std::size_t end = std::min(setUpText.find('\n'), setUpText.size());
        const std::string_view line = setUpText.substr(0, end);
        if (!line.empty()) out.append("# ").append(line).append("\n");
        setUpText.remove_prefix(std::min(end + 1, setUpText.size()));
    }
    out += "# material=" + std::string(m.semiconductor->symbol) +
           "; T_K=" + numbers::numberText(m.kelvin, dot) + "; ni_per_cm3=" + densityText(m.intrinsic, dot) +
           "\n";
    out += "V_V,dn_nm,da_nm,d_nm,C_pF,inv_C2_per_pF2,Emax_MV_per_m\n";
    std::string previousV;
    for (const SweepRow& row : csvRows()) {
        // Two voltages of the sweep can differ beyond the fifteen digits written;
        // a reader of the file would see the same voltage twice.
        std::string V = numbers::numberText(row.V, dot);
        if (V == previousV) continue;
        previousV = V;
        const double picofarads = numbers::scaled(row.C, kPicofaradsPerFarad);
        const std::string fields[] = {std::move(V),
                                      scaledText(row.dn, kNanometresPerMetre, dot),
                                      scaledText(row.da, kNanometresPerMetre, dot),
                                      scaledText(row.d, kNanometresPerMetre, dot),
                                      numbers::numberText(picofarads, dot),
                                      numbers::numberText(1 / (picofarads * picofarads), dot),
                                      numbers::numberText(peakField(row.V, row.d) / kVoltsPerMegavolt, dot)};
        for (const std::string& field : fields) {
            if (&field != fields) out += ',';
            out += field;
        }
        out += '\n';
    }
    if (measured_.shown()) {
        out += "\n# measured=" + measured_.fileName() + "\nV_V,C_pF\n";
        for (const measurement::CvPoint& p : measured_.points())
            out += numbers::numberText(p.V, dot) + "," +
                   numbers::numberText(numbers::scaled(p.C, kPicofaradsPerFarad), dot) + "\n";
    }
    return out;
}

// --- Drawing ---------------------------------------------------------------------------------

void CharacteristicsModel::draw(diagram::PlotCanvas& canvas, PictureSize size) const
{
    if (!sweep_) {
        drawPlots(canvas, size, nullptr, *catalogue_, page_);
        return;
    }
    const PlotData data = plotData();
    drawPlots(canvas, size, &data, *catalogue_);
}

std::optional<CharacteristicsModel::PictureVoltage> CharacteristicsModel::mottSchottkyVoltageAt(
    diagram::PlotCanvas& canvas, PictureSize size, double x, double y) const
{
    if (!sweep_) return std::nullopt;
    const std::optional<plot::Frame> frame = mottSchottkyFrame(canvas, size, plotData(), *catalogue_);
    if (!frame) return std::nullopt;
    const plot::Axis& axis = frame->x;
    const plot::Box& box = frame->box;
    PictureVoltage out;
    out.inFrame = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
    const double v = std::clamp(axis.value(x), std::min(axis.lo, axis.hi), std::max(axis.lo, axis.hi));
    const double perPixel = std::fabs(axis.hi - axis.lo) / std::max(1.0, std::fabs(axis.to - axis.from));
    const double step = std::pow(10.0, std::floor(std::log10(perPixel)));
    out.voltage = std::round(v / step) * step;
    if (out.voltage == 0) out.voltage = 0;  // not -0
    return out;
}

bool CharacteristicsModel::startsFitDrag(diagram::PlotCanvas& canvas, PictureSize size, double x,
                                         double y) const
{
    if (!measured_.shown()) return false;
    const std::optional<PictureVoltage> at = mottSchottkyVoltageAt(canvas, size, x, y);
    return at && at->inFrame;
}

bool CharacteristicsModel::dragFitRange(diagram::PlotCanvas& canvas, PictureSize size, double x, double y,
                                        double toX, double toY)
{
    dismissFileMessage();
    // Each reading lays the plots out again: the cheap tests come first.
    if (!measured_.shown() || !(std::fabs(toX - x) >= kLeastFitDrag)) return false;
    const std::optional<PictureVoltage> from = mottSchottkyVoltageAt(canvas, size, x, y);
    if (!from || !from->inFrame) return false;
    const std::optional<PictureVoltage> to = mottSchottkyVoltageAt(canvas, size, toX, toY);
    if (!to) return false;
    const std::string& separator = inputs_.decimalSeparator;
    setFitRangeText(RangeEnd::Lower, numbers::numberText(std::min(from->voltage, to->voltage), separator));
    setFitRangeText(RangeEnd::Upper, numbers::numberText(std::max(from->voltage, to->voltage), separator));
    return true;
}

PlotData CharacteristicsModel::plotData() const
{
    PlotData data;
    data.device = sweep_->device;
    data.relation = sweep_->relation;
    data.parameters = sweep_->parameters;
    data.rows = &sweep_->rows;
    data.fit = sweep_->fit;
    data.lower = sweep_->lower;
    data.upper = sweep_->upper;
    data.operatingVoltage = voltage_;
    data.logCapacitance = logCapacitance_;
    data.greyed = greyed();
    data.decimalSeparator = inputs_.decimalSeparator;
    data.page = page_;
    data.material = sweep_->material.bands();
    data.depletionHolds = depletionHolds();
    data.breakdown = breakdown();
    if (measured_.shown()) data.measured = &measured_.markers();
    data.measuredFit = measuredFit_;
    return data;
}

}  // namespace characteristics
