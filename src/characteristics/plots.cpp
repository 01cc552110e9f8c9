#include "characteristics/plots.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "characteristics/ticks.h"
#include "numbers/number_text.h"

namespace characteristics {
namespace {

using diagram::PlotCanvas;
using diagram::PointF;
using texts::TextId;

constexpr int kMargin = 8;
constexpr int kColumnGap = 16;
constexpr int kRowGap = 12;
constexpr int kTickLength = 4;
constexpr int kMarkerRadius = 4;
constexpr int kCurveWidth = 2;
constexpr int kLegendSample = 22;
// Room right of a frame for half of the last x label.
constexpr int kFrameRightRoom = 16;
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
// How far a drawn curve may stray from the computed points, in pixels.
constexpr double kCurveTolerance = 0.2;

// --- Axes ----------------------------------------------------------------------

struct Axis {
    double lo = 0;
    double hi = 1;
    bool log = false;
    std::vector<double> ticks;
    double step = 0;   // of linear ticks
    int exponent = 0;  // SI prefix or power of ten of the labels
    double from = 0;   // the pixel of lo
    double to = 1;     // the pixel of hi

    double pixel(double v) const
    {
        const double t =
            log ? (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo)) : (v - lo) / (hi - lo);
        return from + t * (to - from);
    }
    std::string label(double v, const std::string& separator) const
    {
        return tickLabel(v, log ? v : step, exponent, separator);
    }
};

double largestMagnitude(const Axis& axis)
{
    double m = 0;
    for (const double t : axis.ticks) m = std::max(m, std::fabs(t));
    return m > 0 ? m : std::max(std::fabs(axis.lo), std::fabs(axis.hi));
}

// An axis over exactly lo .. hi with the 1-2-5 ticks inside.
Axis exactAxis(double lo, double hi, int maxCount)
{
    if (!(hi > lo)) hi = lo + 1;
    Axis axis;
    axis.lo = lo;
    axis.hi = hi;
    const Ticks ticks = linearTicks(lo, hi, maxCount);
    axis.ticks = ticks.values;
    axis.step = ticks.step;
    axis.exponent = engineeringExponent(largestMagnitude(axis));
    return axis;
}

// An axis from lo to hi extended to whole steps.
Axis roundedAxis(double lo, double hi, int maxCount)
{
    if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0, hi = 1;
    if (!(hi > lo)) {
        const double pad = lo != 0 ? std::fabs(lo) * 0.5 : 1;
        lo -= pad;
        hi += pad;
    }
    const Range range = niceRange(lo, hi, maxCount);
    return exactAxis(range.lo, range.hi, maxCount);
}

Axis logAxis(double lo, double hi, int maxCount)
{
    const Range range = niceLogRange(lo, hi);
    Axis axis;
    axis.log = true;
    axis.lo = range.lo;
    axis.hi = range.hi;
    axis.ticks = logTicks(range.lo, range.hi, maxCount);
    axis.exponent = engineeringExponent(largestMagnitude(axis));
    return axis;
}

int countFor(int pixels, int spacing)
{
    return std::max(2, pixels / spacing);
}

// --- Drawing helpers ---------------------------------------------------------------

struct Palette {
    bool greyed = false;
    diagram::Colour of(diagram::Colour colour) const { return greyed ? kGrey : colour; }
};

void text(PlotCanvas& c, int x, int y, const std::string& s, diagram::Colour colour = diagram::colour::black)
{
    c.setBrushColor(diagram::colour::white);
    c.setFontColor(colour);
    c.textOut(x, y, s);
}

void line(PlotCanvas& c, int x1, int y1, int x2, int y2, diagram::Colour colour,
          diagram::PenStyle style = diagram::PenStyle::Solid)
{
    c.setPenColor(colour);
    c.setPenStyle(style);
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
    c.setPenStyle(diagram::PenStyle::Solid);
}

// The visible parts of a polyline inside the box (pixel centres from left to
// right - 1, top to bottom - 1); a point that is not finite breaks the line.
std::vector<std::vector<PointF>> clipped(const std::vector<PointF>& points, const Box& box)
{
    const double xmin = box.left, xmax = box.right - 1, ymin = box.top, ymax = box.bottom - 1;
    std::vector<std::vector<PointF>> runs(1);
    const auto finish = [&runs] {
        if (runs.back().size() >= 2)
            runs.emplace_back();
        else
            runs.back().clear();
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PointF p = points[i - 1], q = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y)) {
            finish();
            continue;
        }
        // Liang–Barsky: the part t0 .. t1 of p + t (q - p) inside the box.
        const double dx = q.x - p.x, dy = q.y - p.y;
        double t0 = 0, t1 = 1;
        const double edges[4][2] = {{-dx, p.x - xmin}, {dx, xmax - p.x}, {-dy, p.y - ymin}, {dy, ymax - p.y}};
        bool visible = true;
        for (const auto& [a, b] : edges) {
            if (a == 0) {
                if (b < 0) visible = false;
            } else {
                const double t = b / a;
                if (a < 0)
                    t0 = std::max(t0, t);
                else
                    t1 = std::min(t1, t);
            }
        }
        if (!visible || t0 > t1) {
            finish();
            continue;
        }
        const PointF from{p.x + t0 * dx, p.y + t0 * dy};
        const PointF to{p.x + t1 * dx, p.y + t1 * dy};
        std::vector<PointF>& run = runs.back();
        if (run.empty() || t0 > 0) {
            if (!run.empty()) finish();
            runs.back().push_back(from);
        }
        runs.back().push_back(to);
        if (t1 < 1) finish();
    }
    if (runs.back().size() < 2) runs.pop_back();
    return runs;
}

// The points of a line that matter at the picture's resolution: those that
// keep every left-out point within `tolerance` pixels of the line through the
// kept ones (Douglas–Peucker). A sweep has many points to a pixel near Vd and
// few pixels of curvature elsewhere; the canvas strokes only what shows.
std::vector<PointF> simplified(const std::vector<PointF>& points, double tolerance)
{
    if (points.size() < 3) return points;
    std::vector<char> keep(points.size(), 0);
    keep.front() = keep.back() = 1;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const PointF a = points[first], b = points[last];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        double farthest = -1;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double ex = points[i].x - a.x, ey = points[i].y - a.y;
            const double distance = length > 0 ? std::fabs(ex * dy - ey * dx) / length : std::hypot(ex, ey);
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (farthest > tolerance) {
            keep[at] = 1;
            if (at - first > 1) spans.emplace_back(first, at);
            if (last - at > 1) spans.emplace_back(at, last);
        }
    }
    std::vector<PointF> out;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i]) out.push_back(points[i]);
    return out;
}

void curve(PlotCanvas& c, const std::vector<PointF>& points, const Box& frame, diagram::Colour colour,
           diagram::PenStyle style, int width = kCurveWidth)
{
    c.setPenColor(colour);
    c.setPenStyle(style);
    c.setPenWidth(width);
    for (const auto& run : clipped(points, frame)) c.polyline(simplified(run, kCurveTolerance));
    c.setPenWidth(1);
    c.setPenStyle(diagram::PenStyle::Solid);
}

void marker(PlotCanvas& c, double x, double y, const Box& frame, diagram::Colour fill,
            diagram::Colour outline)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !frame.contains(x, y)) return;
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    c.setBrushColor(fill);
    c.setPenColor(outline);
    c.ellipse(cx - kMarkerRadius, cy - kMarkerRadius, cx + kMarkerRadius + 1, cy + kMarkerRadius + 1);
}

int pixelOf(double v)
{
    // Every caller has checked the value against a frame: it lies within the picture.
    return static_cast<int>(std::lround(v));
}

struct LegendEntry {
    std::string label;
    diagram::Colour colour;
    diagram::PenStyle style;
    int width;
};

// The entries stacked at the top right of the frame, their right edge at `right`.
void legend(PlotCanvas& c, const Box& frame, int right, const std::vector<LegendEntry>& entries)
{
    const int h = c.textHeight();
    int widest = 0;
    for (const auto& e : entries) widest = std::max(widest, c.textWidth(e.label));
    const int left = right - 4 - widest - 4 - kLegendSample;
    if (left <= frame.left + 2) return;
    int y = frame.top + 4;
    for (const auto& e : entries) {
        if (y + h >= frame.bottom) return;
        const double mid = y + h / 2;
        c.setPenColor(e.colour);
        c.setPenStyle(e.style);
        c.setPenWidth(e.width);
        c.polyline({{static_cast<double>(left), mid}, {static_cast<double>(left + kLegendSample), mid}});
        c.setPenWidth(1);
        c.setPenStyle(diagram::PenStyle::Solid);
        text(c, left + kLegendSample + 4, y, e.label);
        y += h + 2;
    }
}

// --- Layout ------------------------------------------------------------------------

int titleRow(PlotCanvas& c)
{
    return c.textHeight() + 6;
}

// `count` frames stacked in the cell, sharing the x axis: each below the title
// of its y axis (the first also below the plot's title), room on the left for
// the y labels, below the last the x labels and the x axis's title.
std::vector<Box> stackedFrames(PlotCanvas& c, const Box& cell, int count, int yLabelWidth)
{
    const int h = c.textHeight();
    const int top = cell.top + titleRow(c);
    const int bottom = cell.bottom - (2 * h + 10);
    const int gap = 4;
    const int perFrame = h + 4;  // the y title above each frame
    const int available = bottom - top - count * perFrame - (count - 1) * gap;
    const int height = std::max(10, available / count);
    std::vector<Box> frames;
    int y = top;
    for (int i = 0; i < count; ++i) {
        y += perFrame;
        frames.push_back({cell.left + yLabelWidth + 8, y, cell.right - kFrameRightRoom, y + height});
        y += height + gap;
    }
    return frames;
}

// The widest label of an axis.
int labelWidth(PlotCanvas& c, const Axis& axis, const std::string& separator)
{
    int widest = 0;
    for (const double t : axis.ticks) widest = std::max(widest, c.textWidth(axis.label(t, separator)));
    return widest;
}

// Every how many ticks a label fits, `room` pixels each.
int labelEvery(const Axis& axis, int room)
{
    if (axis.ticks.size() < 2) return 1;
    const double spacing = std::fabs(axis.pixel(axis.ticks[1]) - axis.pixel(axis.ticks[0]));
    if (!(spacing > 0)) return 1;
    // Ticks closer than a pixel apart (an axis of the double range's extremes)
    // need no more than every tick-count-th label.
    const double every = std::ceil(room / spacing);
    return every < static_cast<double>(axis.ticks.size()) ? std::max(1, static_cast<int>(every))
                                                          : static_cast<int>(axis.ticks.size());
}

// Whether the i-th tick has a label: on a linear axis the multiples of `every`
// steps, so that zero keeps its label.
bool labelled(const Axis& axis, std::size_t i, int every)
{
    if (every <= 1) return true;
    if (axis.log || axis.step == 0) return i % static_cast<std::size_t>(every) == 0;
    return std::llround(axis.ticks[i] / axis.step) % every == 0;
}

// Grid, frame outline, ticks and labels of one frame; the x labels and title
// only where asked.
void drawAxes(PlotCanvas& c, const Box& frame, const Axis& x, const Axis& y, const std::string& yTitle,
              const std::string* xTitle, int minLabelX, const std::string& separator)
{
    const int h = c.textHeight();
    c.setBrushColor(diagram::colour::white);
    c.setPenColor(diagram::colour::black);
    c.rectangle(frame.left, frame.top, frame.right, frame.bottom);
    const int everyY = labelEvery(y, h + 2);
    for (std::size_t i = 0; i < y.ticks.size(); ++i) {
        const double t = y.ticks[i];
        const int py = pixelOf(y.pixel(t));
        if (py < frame.top || py >= frame.bottom) continue;
        if (py > frame.top && py < frame.bottom - 1) line(c, frame.left + 1, py, frame.right - 1, py, kGrid);
        line(c, frame.left - kTickLength, py, frame.left, py, diagram::colour::black);
        if (!labelled(y, i, everyY)) continue;
        const std::string label = y.label(t, separator);
        const int x0 = frame.left - kTickLength - 2 - c.textWidth(label);
        if (x0 >= minLabelX) text(c, x0, py - h / 2, label);
    }
    const int everyX = labelEvery(x, labelWidth(c, x, separator) + 10);
    for (std::size_t i = 0; i < x.ticks.size(); ++i) {
        const double t = x.ticks[i];
        const int px = pixelOf(x.pixel(t));
        if (px < frame.left || px >= frame.right) continue;
        if (px > frame.left && px < frame.right - 1) line(c, px, frame.top + 1, px, frame.bottom - 1, kGrid);
        line(c, px, frame.bottom, px, frame.bottom + kTickLength, diagram::colour::black);
        if (xTitle != nullptr && labelled(x, i, everyX)) {
            const std::string label = x.label(t, separator);
            // A label at either end may reach past the frame, never past the plot's box.
            const int w = c.textWidth(label);
            const int lastX = frame.right + kFrameRightRoom - w;
            if (lastX >= minLabelX)
                text(c, std::clamp(px - w / 2, minLabelX, lastX), frame.bottom + kTickLength + 1, label);
        }
    }
    // Over the frame's left edge, clear of the top label in the column beside it.
    text(c, frame.left, frame.top - h - 3, yTitle);
    if (xTitle != nullptr)
        text(c, frame.right - c.textWidth(*xTitle), frame.bottom + kTickLength + h + 3, *xTitle);
}

// --- The plots -------------------------------------------------------------------------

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
