#include "characteristics/plots.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "numbers/number_text.h"
#include "plot/axis.h"
#include "plot/frame_axes.h"
#include "plot/layout.h"
#include "plot/legend.h"
#include "plot/primitives.h"
#include "plot/ticks.h"

namespace characteristics {
namespace {

using diagram::PlotCanvas;
using diagram::PointF;
using plot::Axis;
using plot::countFor;
using plot::curve;
using plot::drawAxes;
using plot::exactAxis;
using plot::kCurveWidth;
using plot::kTickLength;
using plot::labelWidth;
using plot::legend;
using plot::line;
using plot::logAxis;
using plot::marker;
using plot::pixelOf;
using plot::powerOfTen;
using plot::roundedAxis;
using plot::siPrefix;
using plot::stackedFrames;
using plot::text;
using texts::TextId;

constexpr int kMargin = 8;
constexpr int kColumnGap = 16;
constexpr int kRowGap = 12;
// Room for the y labels left of an empty frame, which has none yet.
constexpr int kEmptyLabelRoom = 32;
// The thin lines that mark a voltage or a position inside a frame (the
// operating voltage, x = 0).
constexpr diagram::Colour kMarkLine = 0x808080;
// The right share of the width of the plots over V: the V axis reaches beyond Vd
// by this share of the sweep, so the line at Vd stands inside the frame.
constexpr double kBeyondVd = 0.06;
// Room on each side of the widest depletion layer in the profiles, as a share of its width.
constexpr double kProfileMargin = 0.15;
constexpr int kProfileSamples = 240;

// Data of earlier inputs is drawn all in grey.
struct Palette {
    bool greyed = false;
    diagram::Colour of(diagram::Colour colour) const { return greyed ? kGrey : colour; }
};

// ρ, E or ψ (q = 0, 1, 2) of a profile at x.
double quantity(const junction::Profiles& profiles, int q, double x)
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

TextId plotTitle(Plot plot)
{
    switch (plot) {
        case Plot::CapacitanceVoltage:
            return TextId::PlotCapacitance;
        case Plot::MottSchottky:
            return TextId::PlotMottSchottky;
        case Plot::Widths:
            return TextId::PlotWidths;
        case Plot::Profiles:
            return TextId::PlotProfiles;
    }
    return TextId::PlotCapacitance;
}

class Plotter {
public:
    Plotter(PlotCanvas& canvas, PictureSize size, const PlotData& data, const texts::Catalogue& catalogue)
        : c_(canvas), d_(data), catalogue_(catalogue), palette_{data.greyed}, boxes_(plotBoxes(size))
    {
        const std::vector<SweepRow>& rows = *d_.rows;
        const double Vd = d_.parameters.Vd;
        const double span = Vd - d_.lower;
        // The plots over V end at the upper end of the range, or a little beyond
        // Vd where the range reaches it; the straight line of 1/C² runs on to the
        // voltage axis at Vd, and its plot always shows where.
        vHi_ = d_.upper >= Vd ? std::max(d_.upper, Vd + kBeyondVd * span) : d_.upper;
        fitHi_ = std::max(vHi_, Vd + kBeyondVd * span);
        operating_ = junction::solve(d_.device, d_.relation, d_.parameters, d_.operatingVoltage);
        widest_ = junction::solve(d_.device, d_.relation, d_.parameters, rows.front().V);
        cLo_ = std::numeric_limits<double>::infinity();
        for (const SweepRow& row : rows) {
            if (std::isfinite(row.C)) {
                cLo_ = std::min(cLo_, row.C);
                cHi_ = std::max(cHi_, row.C);
            }
            if (std::isfinite(row.inverseC2)) inverseHi_ = std::max(inverseHi_, inPicofarads(row.inverseC2));
            if (std::isfinite(row.d)) dHi_ = std::max(dHi_, row.d);
        }
        logC_ = d_.logCapacitance && cLo_ > 0 && cHi_ > 0 && std::isfinite(cLo_);
    }

    void draw()
    {
        // The y axes first: their labels' widths place the frames. The two plots
        // of the left column share their voltage axis: their frames begin at the
        // same x.
        const Axis capacitanceAxis = plannedAxis(Plot::CapacitanceVoltage);
        const Axis inverseSquareAxis = plannedAxis(Plot::MottSchottky);
        const Axis widthAxis = plannedAxis(Plot::Widths);
        const int left =
            std::max(labelWidth(c_, capacitanceAxis, sep()), labelWidth(c_, inverseSquareAxis, sep()));
        capacitance(left, capacitanceAxis);
        mottSchottky(left, inverseSquareAxis);
        widths(labelWidth(c_, widthAxis, sep()), widthAxis);
        profiles();
    }

private:
    std::string t(TextId id) const { return std::string(catalogue_.text(id)); }
    std::string titled(TextId id, const std::string& scale) const { return texts::substitute(t(id), scale); }
    const std::string& sep() const { return d_.decimalSeparator; }
    const Box& box(Plot plot) const { return boxes_[static_cast<std::size_t>(plot)]; }
    bool depleted() const { return operating_.kind == junction::SolutionKind::Depleted; }
    diagram::Colour ink() const { return palette_.of(diagram::colour::black); }

    static double inPicofarads(double inverseC2)
    {
        return inverseC2 * kInversePicofaradsSquaredPerInverseFaradSquared;
    }

    // The y axis of a plot over V, with at most `count` steps.
    Axis yAxis(Plot plot, int count) const
    {
        switch (plot) {
            case Plot::CapacitanceVoltage:
                return logC_ ? logAxis(cLo_, cHi_, count) : roundedAxis(0, cHi_, count);
            case Plot::MottSchottky:
                return roundedAxis(0, inverseHi_, count);
            case Plot::Widths:
            case Plot::Profiles:
                break;
        }
        return roundedAxis(0, dHi_, count);
    }
    int yCount(const Box& frame) const
    {
        return std::max(4, (frame.bottom - frame.top) / (2 * c_.textHeight()));
    }
    // The y axis of a plot over V, planned before its frame is placed: the
    // frame's height, which sets the number of steps, does not depend on the
    // width of the labels.
    Axis plannedAxis(Plot plot) const
    {
        return yAxis(plot, yCount(stackedFrames(c_, box(plot), 1, 0).front()));
    }

    // A plot over V: its frame with room for labels `labelRoom` wide, its axes
    // drawn, the y axis the one plannedAxis() gave.
    struct VoltagePlot {
        Box frame;
        Axis x, y;
    };
    VoltagePlot voltagePlot(Plot plot, Axis y, double xHi, int labelRoom, TextId yTitle, bool prefixed)
    {
        const Box& cell = box(plot);
        Box frame = stackedFrames(c_, cell, 1, 0).front();
        frame.left = cell.left + std::min(labelRoom, (cell.right - cell.left) / 3) + kTickLength + 4;
        Axis x = exactAxis(d_.lower, xHi, countFor(frame.right - frame.left, 56));
        x.from = frame.left;
        x.to = frame.right - 1;
        y.from = frame.bottom - 1;
        y.to = frame.top;
        text(c_, cell.left, cell.top, t(plotTitle(plot)));
        const std::string xTitle = titled(TextId::AxisVoltage, std::string(siPrefix(x.exponent)));
        const std::string yText =
            titled(yTitle, prefixed ? std::string(siPrefix(y.exponent)) : powerOfTen(y.exponent));
        drawAxes(c_, frame, x, y, yText, &xTitle, cell.left, sep());
        return {frame, x, y};
    }

    // The dashed line at V = Vd, "Ｖｄ" above the frame and, where asked, the
    // note that the layer ends there.
    void diffusionLine(const VoltagePlot& p, bool withNote)
    {
        const double Vd = d_.parameters.Vd;
        if (!(Vd >= p.x.lo && Vd <= p.x.hi)) return;
        const int px = pixelOf(p.x.pixel(Vd));
        line(c_, px, p.frame.top + 1, px, p.frame.bottom - 1, ink(), diagram::PenStyle::Dash);
        const int h = c_.textHeight();
        const std::string name = t(TextId::VdMark);
        text(c_, std::min(px - c_.textWidth(name) / 2, p.frame.right - c_.textWidth(name)),
             p.frame.top - h - 3, name, ink());
        if (withNote) {
            // At the top left of the line: C reaches the top of its axis only
            // within a pixel or two of Vd, so nothing of the curve is there.
            const std::string note = t(TextId::VdNote);
            const int x = px - 8 - c_.textWidth(note);
            if (x > p.frame.left + 2) text(c_, x, p.frame.top + 3, note, ink());
        }
    }

    // The dotted line at the operating voltage.
    void operatingLine(const VoltagePlot& p)
    {
        const double px = p.x.pixel(d_.operatingVoltage);
        if (!depleted() || !(px >= p.frame.left + 1 && px <= p.frame.right - 2)) return;
        line(c_, pixelOf(px), p.frame.top + 1, pixelOf(px), p.frame.bottom - 1, palette_.of(kMarkLine),
             diagram::PenStyle::Dot);
    }

    int legendRight(const VoltagePlot& p) const
    {
        const double Vd = d_.parameters.Vd;
        const int right = p.frame.right - 4;
        if (!(Vd >= p.x.lo && Vd <= p.x.hi)) return right;
        return std::min(right, pixelOf(p.x.pixel(Vd)) - 6);
    }

    std::vector<PointF> points(const VoltagePlot& p, double (*value)(const SweepRow&)) const
    {
        std::vector<PointF> out;
        out.reserve(d_.rows->size());
        for (const SweepRow& row : *d_.rows) out.push_back({p.x.pixel(row.V), p.y.pixel(value(row))});
        return out;
    }

    void capacitance(int labelRoom, const Axis& y)
    {
        const VoltagePlot p =
            voltagePlot(Plot::CapacitanceVoltage, y, vHi_, labelRoom, TextId::AxisCapacitance, true);
        operatingLine(p);
        diffusionLine(p, true);
        curve(c_, points(p, [](const SweepRow& r) { return r.C; }), p.frame, palette_.of(kBlue),
              diagram::PenStyle::Solid);
        if (depleted())
            marker(c_, p.x.pixel(d_.operatingVoltage), p.y.pixel(operating_.C), p.frame, palette_.of(kBlue),
                   ink());
    }

    void mottSchottky(int labelRoom, const Axis& y)
    {
        const VoltagePlot p =
            voltagePlot(Plot::MottSchottky, y, fitHi_, labelRoom, TextId::AxisInverseSquare, false);
        operatingLine(p);
        diffusionLine(p, false);
        curve(c_, points(p, [](const SweepRow& r) { return inPicofarads(r.inverseC2); }), p.frame,
              palette_.of(kVermillion), diagram::PenStyle::Solid);
        if (d_.fit) {
            const MottSchottkyFit& f = *d_.fit;
            const double start = p.x.lo;
            const std::vector<PointF> fitted{
                {p.x.pixel(start), p.y.pixel(inPicofarads(f.offset + f.slope * start))},
                {p.x.pixel(f.intercept), p.y.pixel(0)}};
            curve(c_, fitted, p.frame, ink(), diagram::PenStyle::Dash, 1);
        }
        if (depleted())
            marker(c_, p.x.pixel(d_.operatingVoltage),
                   p.y.pixel(inPicofarads(1 / (operating_.C * operating_.C))), p.frame,
                   palette_.of(kVermillion), ink());
        legend(c_, p.frame, legendRight(p),
               {{t(TextId::LegendInverseSquare), palette_.of(kVermillion), diagram::PenStyle::Solid,
                 kCurveWidth},
                {t(TextId::LegendFit), ink(), diagram::PenStyle::Dash, 1}});
    }

    void widths(int labelRoom, const Axis& y)
    {
        const VoltagePlot p = voltagePlot(Plot::Widths, y, vHi_, labelRoom, TextId::AxisWidth, true);
        operatingLine(p);
        diffusionLine(p, false);
        const bool pn = d_.device == junction::Device::Pn;
        // d first: where dn comes close to it (a junction doped on one side),
        // dn's dashes show on top.
        curve(c_, points(p, [](const SweepRow& r) { return r.d; }), p.frame, palette_.of(kBlue),
              diagram::PenStyle::Solid);
        if (pn) {
            curve(c_, points(p, [](const SweepRow& r) { return r.dn; }), p.frame, palette_.of(kVermillion),
                  diagram::PenStyle::Dash);
            curve(c_, points(p, [](const SweepRow& r) { return r.da; }), p.frame, palette_.of(kGreen),
                  diagram::PenStyle::Dot);
        }
        if (depleted()) {
            const double x = p.x.pixel(d_.operatingVoltage);
            if (pn) {
                marker(c_, x, p.y.pixel(operating_.dn), p.frame, palette_.of(kVermillion), ink());
                marker(c_, x, p.y.pixel(operating_.da), p.frame, palette_.of(kGreen), ink());
            }
            marker(c_, x, p.y.pixel(operating_.d), p.frame, palette_.of(kBlue), ink());
        }
        if (pn)
            legend(c_, p.frame, legendRight(p),
                   {{t(TextId::LegendTotalWidth), palette_.of(kBlue), diagram::PenStyle::Solid, kCurveWidth},
                    {t(TextId::LegendNWidth), palette_.of(kVermillion), diagram::PenStyle::Dash, kCurveWidth},
                    {t(TextId::LegendPWidth), palette_.of(kGreen), diagram::PenStyle::Dot, kCurveWidth}});
    }

    // ρ, E and ψ across the junction at the operating voltage. The axes hold the
    // widest layer of the sweep (at its lower end) and the operating one, so the
    // layer is seen to grow and shrink as the voltage moves.
    void profiles()
    {
        const Box& cell = box(Plot::Profiles);
        const int h = c_.textHeight();
        const std::string vText = numbers::numberText(d_.operatingVoltage, sep());
        text(c_, cell.left, cell.top, texts::substitute(t(TextId::PlotProfiles), vText));

        const TextId titles[3] = {TextId::AxisCharge, TextId::AxisField, TextId::AxisPotential};
        const diagram::Colour colours[3] = {kVermillion, kBlue, kGreen};

        std::vector<junction::Profiles> shown;
        if (widest_.kind == junction::SolutionKind::Depleted)
            shown.emplace_back(d_.device, d_.parameters, widest_);
        if (depleted()) shown.emplace_back(d_.device, d_.parameters, operating_);
        double left = 0, right = 0;
        for (const auto& pr : shown) {
            left = std::min(left, pr.left());
            right = std::max(right, pr.right());
        }
        const double width = right - left > 0 ? right - left : 1e-9;
        const double xlo = left - kProfileMargin * width, xhi = right + kProfileMargin * width;
        const auto samples = [&](const junction::Profiles& pr) {
            std::vector<double> xs;
            for (int i = 0; i <= kProfileSamples; ++i) xs.push_back(xlo + (xhi - xlo) * i / kProfileSamples);
            // Both sides of each edge and of x = 0, where ρ jumps and E turns.
            const double eps = (xhi - xlo) * 1e-9;
            for (const double b : {pr.left(), 0.0, pr.right()}) {
                xs.push_back(b - eps);
                xs.push_back(b + eps);
            }
            std::sort(xs.begin(), xs.end());
            return xs;
        };

        Axis ys[3];
        int widest = 0;
        std::vector<Box> frames = stackedFrames(c_, cell, 3, 0);
        for (int q = 0; q < 3; ++q) {
            double lo = 0, hi = 0;
            for (const auto& pr : shown)
                for (const double x : samples(pr)) {
                    const double v = quantity(pr, q, x);
                    if (!std::isfinite(v)) continue;
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
            ys[q] = roundedAxis(lo, hi, std::max(3, (frames[q].bottom - frames[q].top) / (h + 4)));
            widest = std::max(widest, labelWidth(c_, ys[q], sep()));
        }
        frames = stackedFrames(c_, cell, 3, std::min(widest, (cell.right - cell.left) / 3) + kTickLength - 4);
        Axis x = exactAxis(xlo, xhi, countFor(frames[0].right - frames[0].left, 56));
        x.from = frames[0].left;
        x.to = frames[0].right - 1;
        const std::string xTitle = titled(TextId::AxisPosition, std::string(siPrefix(x.exponent)));
        for (int q = 0; q < 3; ++q) {
            Axis& y = ys[q];
            y.from = frames[q].bottom - 1;
            y.to = frames[q].top;
            drawAxes(c_, frames[q], x, y, titled(titles[q], std::string(siPrefix(y.exponent))),
                     q == 2 ? &xTitle : nullptr, cell.left, sep());
        }
        if (!depleted()) {
            regionLabels(frames[0]);
            const std::string note = t(TextId::ProfilesBeyondVd);
            const Box& middle = frames[1];
            text(c_, (middle.left + middle.right - c_.textWidth(note)) / 2,
                 (middle.top + middle.bottom - h) / 2, note, ink());
            return;
        }
        const junction::Profiles now(d_.device, d_.parameters, operating_);
        for (int q = 0; q < 3; ++q) {
            const Axis& y = ys[q];
            const Box& frame = frames[q];
            const int zero = pixelOf(x.pixel(0));
            if (zero > frame.left && zero < frame.right - 1)
                line(c_, zero, frame.top + 1, zero, frame.bottom - 1, palette_.of(kMarkLine));
            for (const double edge : {now.left(), now.right()}) {
                const int px = pixelOf(x.pixel(edge));
                if (px > frame.left && px < frame.right - 1 && edge != 0)
                    line(c_, px, frame.top + 1, px, frame.bottom - 1, ink(), diagram::PenStyle::Dash);
            }
            std::vector<PointF> pts;
            for (const double xv : samples(now)) pts.push_back({x.pixel(xv), y.pixel(quantity(now, q, xv))});
            curve(c_, pts, frame, palette_.of(colours[q]), diagram::PenStyle::Solid);
        }
        regionLabels(frames[0]);  // over the curves, which may run along the frame's top
        edgeLabels(frames[0], x, now);
    }

    // What lies on each side: p and n, or the metal and the semiconductor.
    void regionLabels(const Box& frame)
    {
        TextId leftSide = TextId::RegionP, rightSide = TextId::RegionN;
        if (d_.device != junction::Device::Pn) {
            leftSide = TextId::RegionMetal;
            rightSide = d_.device == junction::Device::SchottkyP ? TextId::RegionP : TextId::RegionN;
        }
        text(c_, frame.left + 3, frame.top + 3, t(leftSide), ink());
        const std::string r = t(rightSide);
        text(c_, frame.right - 3 - c_.textWidth(r), frame.top + 3, r, ink());
    }

    // The names of the edges at the bottom of the frame of ρ, outside the layer:
    // ρ is zero there, half-way up, on every device.
    void edgeLabels(const Box& frame, const Axis& x, const junction::Profiles& now)
    {
        const int y = frame.bottom - c_.textHeight() - 3;
        const bool pn = d_.device == junction::Device::Pn;
        if (pn) {
            const std::string name = t(TextId::EdgeP);
            const int left = pixelOf(x.pixel(now.left())) - 4 - c_.textWidth(name);
            if (left > frame.left + 2) text(c_, left, y, name, ink());
        }
        const std::string name = t(pn ? TextId::EdgeN : TextId::EdgeSchottky);
        const int left = pixelOf(x.pixel(now.right())) + 4;
        if (left + c_.textWidth(name) < frame.right - 2) text(c_, left, y, name, ink());
    }

    PlotCanvas& c_;
    const PlotData& d_;
    const texts::Catalogue& catalogue_;
    Palette palette_;
    std::array<Box, kPlotCount> boxes_;
    double vHi_ = 0;                                      // the end of the voltage axis
    double fitHi_ = 0;                                    // the same for the plot of 1/C², which shows Vd
    double cLo_ = 0, cHi_ = 0, inverseHi_ = 0, dHi_ = 0;  // extents of C, 1/C² (pF⁻²) and d
    bool logC_ = false;
    junction::Solution operating_;
    junction::Solution widest_;
};

// The title over a plot that has nothing to show yet: the profiles' title names
// the operating voltage, which there is none of.
TextId emptyTitleOf(Plot plot)
{
    return plot == Plot::Profiles ? TextId::PlotProfilesEmpty : plotTitle(plot);
}

}  // namespace

std::array<Box, kPlotCount> plotBoxes(PictureSize size)
{
    const int columnWidth = (size.width - 2 * kMargin - kColumnGap) / 2;
    const int height = size.height - 2 * kMargin - kRowGap;
    const int leftTop = height / 2;
    const int rightTop = height * 42 / 100;
    const int l = kMargin, r = kMargin + columnWidth + kColumnGap;
    const int top = kMargin, bottom = size.height - kMargin;
    return {{
        {l, top, l + columnWidth, top + leftTop},
        {l, top + leftTop + kRowGap, l + columnWidth, bottom},
        {r, top, r + columnWidth, top + rightTop},
        {r, top + rightTop + kRowGap, r + columnWidth, bottom},
    }};
}

void drawPlots(PlotCanvas& canvas, PictureSize size, const PlotData* data, const texts::Catalogue& catalogue)
{
    canvas.setPenStyle(diagram::PenStyle::Solid);
    canvas.setPenWidth(1);
    canvas.setBrushColor(diagram::colour::white);
    canvas.setPenColor(diagram::colour::white);
    canvas.rectangle(0, 0, size.width, size.height);
    if (data != nullptr && data->rows != nullptr && !data->rows->empty()) {
        Plotter(canvas, size, *data, catalogue).draw();
        return;
    }
    // Nothing to plot: the titles over empty frames.
    const std::array<Box, kPlotCount> boxes = plotBoxes(size);
    for (int i = 0; i < kPlotCount; ++i) {
        const Box& cell = boxes[static_cast<std::size_t>(i)];
        text(canvas, cell.left, cell.top, std::string(catalogue.text(emptyTitleOf(static_cast<Plot>(i)))));
        canvas.setBrushColor(diagram::colour::white);
        canvas.setPenColor(kGrey);
        const Box frame = stackedFrames(canvas, cell, 1, kEmptyLabelRoom).front();
        canvas.rectangle(frame.left, frame.top, frame.right, frame.bottom);
    }
}

}  // namespace characteristics
