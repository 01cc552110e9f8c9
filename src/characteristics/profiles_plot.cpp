// ρ, E and ψ across the junction at the operating voltage, three frames on one
// position axis (plots.h).

#include <algorithm>
#include <cmath>

#include "characteristics/plotter.h"
#include "numbers/number_text.h"
#include "plot/frame_axes.h"
#include "plot/layout.h"
#include "plot/ticks.h"

namespace characteristics {
namespace {

using diagram::PenStyle;
using diagram::PointF;
using plot::Axis;
using plot::Frame;
using texts::TextId;

// Room on each side of the widest depletion layer, as a share of its width; on
// the metal's side of a Schottky contact more, for the barrier's height written
// left of it in the band diagram.
constexpr double kProfileMargin = 0.15;
constexpr double kMetalMargin = 0.3;
constexpr int kProfileSamples = 240;

// ρ, E or ψ (q = 0, 1, 2) of a profile at x.
double quantity(const physics::Profiles& profiles, int q, double x)
{
    switch (q) {
        case 0:
            return profiles.chargeDensity(x);
        case 1:
            return profiles.field(x);
        default:
            return profiles.potential(x);
    }
}

}  // namespace

// The axes hold the widest layer of the sweep (at its lower end) and the
// operating one, so the layer is seen to grow and shrink as the voltage moves.
void Plotter::placeProfiles()
{
    double left = 0, right = 0;
    for (const physics::Solution* s : {&widest_, &operating_}) {
        if (s->kind != physics::SolutionKind::Depleted) continue;
        const physics::Profiles pr(d_.device, d_.parameters, *s);
        left = std::min(left, pr.left());
        right = std::max(right, pr.right());
    }
    const double width = right - left > 0 ? right - left : 1e-9;
    xLo_ = left - (d_.device == physics::Device::Pn ? kProfileMargin : kMetalMargin) * width;
    xHi_ = right + kProfileMargin * width;
}

// Where a profile is sampled: evenly, and on both sides of each edge and of
// x = 0, where ρ jumps and E turns.
std::vector<double> Plotter::positions(const physics::Profiles& pr) const
{
    std::vector<double> xs;
    for (int i = 0; i <= kProfileSamples; ++i) xs.push_back(xLo_ + (xHi_ - xLo_) * i / kProfileSamples);
    const double eps = (xHi_ - xLo_) * 1e-9;
    for (const double b : {pr.left(), 0.0, pr.right()}) {
        xs.push_back(b - eps);
        xs.push_back(b + eps);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

Axis Plotter::positionAxis(const Box& frame) const
{
    return plot::exactAxis(xLo_, xHi_, plot::countFor(frame.right - frame.left, 56));
}

void Plotter::profiles()
{
    const Box& cell = box(Plot::Profiles);
    const int h = c_.textHeight();
    const std::string vText = numbers::numberText(d_.operatingVoltage, sep());
    plot::text(c_, cell.left, cell.top, texts::substitute(t(TextId::PlotProfiles), vText));

    const TextId titles[3] = {TextId::AxisCharge, TextId::AxisField, TextId::AxisPotential};
    const diagram::Colour colours[3] = {kVermillion, kBlue, kGreen};

    std::vector<physics::Profiles> shown;
    if (widest_.kind == physics::SolutionKind::Depleted)
        shown.emplace_back(d_.device, d_.parameters, widest_);
    if (depleted()) shown.emplace_back(d_.device, d_.parameters, operating_);
    const auto samples = [&](const physics::Profiles& pr) { return positions(pr); };
    // Beside the bands the field's axis reaches the critical field, so that the
    // peak field is seen against it.
    const bool withCritical = d_.page == PlotPage::Bands && d_.breakdown.has_value();

    // The y axes first, on frames without label room: the widest of their
    // labels sets the room of all three.
    Axis ys[3];
    int widest = 0;
    const std::vector<Box> planned = plot::stackedFrames(c_, cell, 3, 0);
    for (int q = 0; q < 3; ++q) {
        double lo = 0, hi = 0;
        for (const auto& pr : shown)
            for (const double x : samples(pr)) {
                const double v = quantity(pr, q, x);
                if (!std::isfinite(v)) continue;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        if (q == 1 && withCritical) {
            // The field points one way across the whole layer: its sign is the peak's.
            if (hi > -lo)
                hi = std::max(hi, d_.breakdown->criticalField);
            else
                lo = std::min(lo, -d_.breakdown->criticalField);
        }
        ys[q] = plot::roundedAxis(lo, hi, std::max(3, (planned[q].bottom - planned[q].top) / (h + 4)));
        widest = std::max(widest, plot::labelWidth(c_, ys[q], sep()));
    }
    const std::vector<Box> boxes = plot::stackedFrames(
        c_, cell, 3, std::min(widest, (cell.right - cell.left) / 3) + plot::kTickLength - 4);
    const Axis x = positionAxis(boxes[0]);
    std::vector<Frame> frames;
    for (int q = 0; q < 3; ++q) frames.push_back(Frame::spanning(boxes[q], x, ys[q]));
    const std::string xTitle =
        titled(TextId::AxisPosition, std::string(plot::siPrefix(frames[0].x.exponent)));
    for (int q = 0; q < 3; ++q) {
        const Frame& f = frames[q];
        plot::drawAxes(c_, f.box, f.x, f.y, titled(titles[q], std::string(plot::siPrefix(f.y.exponent))),
                       q == 2 ? &xTitle : nullptr, cell.left, sep());
    }
    if (!depleted()) {
        regionLabels(boxes[0]);
        const std::string note = t(TextId::ProfilesBeyondVd);
        const Box& middle = boxes[1];
        plot::text(c_, (middle.left + middle.right - c_.textWidth(note)) / 2,
                   (middle.top + middle.bottom - h) / 2, note, ink());
        return;
    }
    const physics::Profiles now(d_.device, d_.parameters, operating_);
    for (int q = 0; q < 3; ++q) {
        const Frame& f = frames[q];
        const int zero = plot::pixelOf(f.x.pixel(0));
        if (zero > f.box.left && zero < f.box.right - 1)
            plot::verticalLine(c_, f.box, zero, colour(kMarkLine));
        for (const double edge : {now.left(), now.right()}) {
            const int px = plot::pixelOf(f.x.pixel(edge));
            if (px > f.box.left && px < f.box.right - 1 && edge != 0)
                plot::verticalLine(c_, f.box, px, ink(), PenStyle::Dash);
        }
        curve(
            f,
            f.points(
                samples(now), [](double xv) { return xv; }, [&](double xv) { return quantity(now, q, xv); }),
            colour(colours[q]), PenStyle::Solid);
    }
    if (withCritical) criticalField(frames[1]);
    regionLabels(boxes[0]);  // over the curves, which may run along the frame's top
    edgeLabels(boxes[0], frames[0].x, now);
}

// The critical field of avalanche breakdown as a dashed line at the field's
// sign, named at its left end.
void Plotter::criticalField(const Frame& field)
{
    const double sign = field.y.hi > -field.y.lo ? 1 : -1;
    const double y = field.y.pixel(sign * d_.breakdown->criticalField);
    if (!(y >= field.box.top && y <= field.box.bottom - 1)) return;
    curve(field, {{field.x.pixel(field.x.lo), y}, {field.x.pixel(field.x.hi), y}}, colour(kVermillion),
          PenStyle::Dash, 1);
    const std::string name = t(TextId::CriticalFieldMark);
    const int h = c_.textHeight();
    const int top = sign > 0 ? plot::pixelOf(y) + 2 : plot::pixelOf(y) - h - 2;
    plot::text(c_, field.box.left + 3, std::clamp(top, field.box.top + 1, field.box.bottom - h - 1), name,
               colour(kVermillion));
}

// What lies on each side: p and n, or the metal and the semiconductor.
void Plotter::regionLabels(const Box& frame)
{
    TextId leftSide = TextId::RegionP, rightSide = TextId::RegionN;
    if (d_.device != physics::Device::Pn) {
        leftSide = TextId::RegionMetal;
        rightSide = d_.device == physics::Device::SchottkyP ? TextId::RegionP : TextId::RegionN;
    }
    plot::text(c_, frame.left + 3, frame.top + 3, t(leftSide), ink());
    const std::string r = t(rightSide);
    plot::text(c_, frame.right - 3 - c_.textWidth(r), frame.top + 3, r, ink());
}

// The names of the edges at the bottom of the frame of ρ, outside the layer: ρ
// is zero there, half-way up, on every device.
void Plotter::edgeLabels(const Box& frame, const Axis& x, const physics::Profiles& now)
{
    const int y = frame.bottom - c_.textHeight() - 3;
    const bool pn = d_.device == physics::Device::Pn;
    if (pn) {
        const std::string name = t(TextId::EdgeP);
        const int left = plot::pixelOf(x.pixel(now.left())) - 4 - c_.textWidth(name);
        if (left > frame.left + 2) plot::text(c_, left, y, name, ink());
    }
    const std::string name = t(pn ? TextId::EdgeN : TextId::EdgeSchottky);
    const int left = plot::pixelOf(x.pixel(now.right())) + 4;
    if (left + c_.textWidth(name) < frame.right - 2) plot::text(c_, left, y, name, ink());
}

}  // namespace characteristics
