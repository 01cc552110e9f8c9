#include "characteristics/measured_data.h"

#include <algorithm>
#include <cmath>

#include "characteristics/sweep.h"
#include "numbers/failure.h"
#include "numbers/number_text.h"
#include "numbers/text_to_number.h"
#include "physics/constants.h"

namespace characteristics {

std::optional<FileMessage> MeasuredData::open(std::string text, std::string fileName,
                                              std::string_view separator)
{
    MeasuredData next;
    next.text_ = std::move(text);
    next.fileName_ = std::move(fileName);
    next.separator_ = std::string(separator);
    if (std::optional<FileMessage> problem = next.read()) return problem;
    next.defaultRange(separator);
    *this = std::move(next);
    return std::nullopt;
}

void MeasuredData::close()
{
    *this = MeasuredData{};
}

std::optional<FileMessage> MeasuredData::read()
{
    measurement::ReadResult result = measurement::readMeasuredCv(text_, options_);
    if (const auto* error = std::get_if<measurement::ReadError>(&result)) {
        using texts::TextId;
        const auto say = [&](TextId id) { return FileMessage{id, {fileName_, {}, {}}}; };
        switch (error->kind) {
            case measurement::ReadError::Empty:
                return say(TextId::MeasuredEmpty);
            case measurement::ReadError::Binary:
                return say(TextId::MeasuredBinary);
            case measurement::ReadError::TooManyRows:
                return say(TextId::MeasuredTooMany);
            case measurement::ReadError::NoTwoColumns:
                return say(TextId::MeasuredNoColumns);
            case measurement::ReadError::UnreadableRow:
                break;
        }
        return FileMessage{TextId::MeasuredUnreadable, {fileName_, std::to_string(error->line), error->text}};
    }
    cv_ = std::get<measurement::MeasuredCv>(std::move(result));  // a million points are not copied
    if (!options_.capacitanceUnit) unitFromFile_ = cv_.capacitanceUnitKnown;
    thin();
    return std::nullopt;
}

void MeasuredData::thin()
{
    markers_.clear();
    const std::size_t n = cv_.points.size();
    if (n <= kMostMarkers) {
        markers_ = cv_.points;
        return;
    }
    for (std::size_t k = 0; k < kMostMarkers; ++k)
        markers_.push_back(cv_.points[k * (n - 1) / (kMostMarkers - 1)]);
}

// The reverse-bias points: from the lowest voltage up to the last below zero.
void MeasuredData::defaultRange(std::string_view separator)
{
    double lo = 0, hi = 0;
    bool any = false;
    for (const measurement::CvPoint& p : cv_.points)
        if (p.V < 0) {
            lo = any ? std::min(lo, p.V) : p.V;
            hi = any ? std::max(hi, p.V) : p.V;
            any = true;
        }
    if (!any) {
        const auto [a, b] = std::minmax_element(cv_.points.begin(), cv_.points.end(),
                                                [](const auto& x, const auto& y) { return x.V < y.V; });
        lo = a->V;
        hi = b->V;
    }
    rangeTexts_ = {numbers::numberText(lo, separator), numbers::numberText(hi, separator)};
}

void MeasuredData::setReversePositive(bool on)
{
    if (options_.reversePositive == on || !shown()) return;
    options_.reversePositive = on;
    // The file read before reads again: only the signs change, and the range
    // with them.
    (void)read();
    try {
        const double lo = numbers::textToNumber(rangeTexts_[0], separator_);
        const double hi = numbers::textToNumber(rangeTexts_[1], separator_);
        rangeTexts_ = {numbers::numberText(-hi, separator_), numbers::numberText(-lo, separator_)};
    } catch (const numbers::Failure&) {
        defaultRange(separator_);
    }
}

void MeasuredData::setCapacitanceUnit(measurement::CapacitanceUnit unit)
{
    if (!shown()) return;
    options_.capacitanceUnit = unit;
    (void)read();  // read before: only the scale of C changes
}

MeasuredData::FitProblem MeasuredData::fit(const physics::Parameters& p, std::string_view separator,
                                           MeasuredFit& out) const
{
    double range[2];
    for (std::size_t i = 0; i < 2; ++i) {
        try {
            range[i] = numbers::textToNumber(rangeTexts_[i], separator);
        } catch (const numbers::Failure&) {
            return FitProblem::RangeNotANumber;
        }
    }
    const double lo = std::min(range[0], range[1]), hi = std::max(range[0], range[1]);
    std::vector<double> V, inverseC2;
    V.reserve(cv_.points.size());
    inverseC2.reserve(cv_.points.size());
    for (const measurement::CvPoint& point : cv_.points)
        if (point.V >= lo && point.V <= hi && point.C > 0) {
            V.push_back(point.V);
            inverseC2.push_back(1 / (point.C * point.C));
        }
    if (V.size() < 3) return FitProblem::TooFewPoints;
    const std::optional<measurement::LineFit> line = measurement::fitLine(V, inverseC2);
    if (!line || !(line->slope < 0)) return FitProblem::NoLine;
    out.line = *line;
    out.straight = measurement::looksStraight(*line, inverseC2);
    out.lower = lo;
    out.upper = hi;
    // N from the slope as the model's own line gives it (sweep.h).
    const double eps = physics::kVacuumPermittivity * p.er;
    out.density = -2 / (physics::kElementaryCharge * eps * p.S * p.S * line->slope);
    out.densitySigma = out.density * line->slopeSigma / std::fabs(line->slope);
    out.builtIn = line->axisCrossing();
    out.builtInSigma = line->axisCrossingSigma();
    return FitProblem::None;
}

}  // namespace characteristics
