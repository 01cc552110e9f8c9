// The plots through a recording canvas: nothing outside the four plot boxes,
// the operating point's marker on its curve, the straight line of 1/C² on the
// voltage axis at Vd, grey data where the inputs went wrong.

#include "characteristics/plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "characteristics/characteristics_model.h"
#include "numbers/text_to_number.h"
#include "preset_inputs.h"
#include "support/recording_canvas.h"

namespace characteristics {
namespace {

using diagram::PointF;
using diagram::testing::Call;
using diagram::testing::Op;
using diagram::testing::RecordingCanvas;
using physics::Device;
using physics::Relation;

// The example values of a device kind under the relation that gives it a barrier.
Inputs presetInputs(Device device)
{
    return fixtures::presetInputs(device, fixtures::rectifying(device));
}

// The calls with the pen colour and style in force at each.
struct Drawn {
    Call call;
    diagram::Colour pen;
    diagram::PenStyle style;
};
std::vector<Drawn> drawn(const RecordingCanvas& canvas)
{
    std::vector<Drawn> out;
    diagram::Colour pen = diagram::colour::black;
    diagram::PenStyle style = diagram::PenStyle::Solid;
    for (const Call& c : canvas.calls) {
        if (c.op == Op::PenColor) pen = c.color;
        if (c.op == Op::PenStyle) style = c.style;
        out.push_back({c, pen, style});
    }
    return out;
}

bool inside(const Box& box, double x, double y)
{
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// Where a call puts ink, as the corners of what it covers (a recording canvas's
// text is 12 pixels a character, 12 high).
std::vector<PointF> reach(const Call& c)
{
    switch (c.op) {
        case Op::Rectangle:
        case Op::Ellipse:
            return {{double(c.x1), double(c.y1)}, {double(c.x2), double(c.y2)}};
        case Op::MoveTo:
        case Op::LineTo:
            return {{double(c.x1), double(c.y1)}};
        case Op::TextOut: {
            int characters = 0;
            for (const unsigned char ch : c.text) characters += (ch & 0xC0) != 0x80 ? 1 : 0;
            return {{double(c.x1), double(c.y1)}, {double(c.x1 + 12 * characters), double(c.y1 + 12)}};
        }
        case Op::Polyline:
            return c.points;
        default:
            return {};
    }
}

double distanceToPolyline(PointF p, const std::vector<PointF>& line)
{
    double best = INFINITY;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const PointF a = line[i - 1], b = line[i];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    return best;
}

TEST(Plots, NothingIsDrawnOutsideThePlotBoxes)
{
    for (const PictureSize size :
         {PictureSize{760, 480}, PictureSize{964, 590}, PictureSize{1500, 1000}, PictureSize{360, 1000}})
        // Each device with a barrier, and an ohmic contact, which has nothing to plot.
        for (const Inputs& inputs :
             {presetInputs(Device::Pn), presetInputs(Device::SchottkyP), presetInputs(Device::SchottkyN),
              fixtures::presetInputs(Device::SchottkyN, Relation::MetalBelow)})
            for (const char* V : {"-5", "0.3", "0.7", "-40"})
                for (const PlotPage page : {PlotPage::Voltage, PlotPage::Bands})
                    for (const bool log : {false, true}) {
                        SCOPED_TRACE(testing::Message()
                                     << size.width << "x" << size.height << " device "
                                     << static_cast<int>(*inputs.device) << " relation "
                                     << static_cast<int>(*inputs.relation) << " V " << V << " page "
                                     << static_cast<int>(page) << " log " << log);
                        CharacteristicsModel model;
                        model.open(inputs);
                        model.setVoltageText(V);
                        model.setLogCapacitance(log);
                        model.setPage(page);
                        RecordingCanvas canvas;
                        model.draw(canvas, size);
                        const auto boxes = plotBoxes(size, page);
                        bool background = true;  // the first rectangle is the whole picture's
                        for (const Call& c : canvas.calls) {
                            if (c.op == Op::Rectangle && background) {
                                EXPECT_EQ(c, diagram::testing::rec::rect(0, 0, size.width, size.height));
                                background = false;
                                continue;
                            }
                            for (const PointF p : reach(c)) {
                                const bool anywhere =
                                    std::any_of(boxes.begin(), boxes.end(),
                                                [&](const Box& b) { return inside(b, p.x, p.y); });
                                EXPECT_TRUE(anywhere) << c << " reaches " << p.x << "," << p.y;
                            }
                        }
                    }
}

// The plots of a page share the picture without overlapping: in two columns on
// a wide picture, one under the other at the full width on a tall one (a phone
// held upright), top to bottom in the order a page reads.
TEST(Plots, ThePlotsOfAPageShareThePictureOnePerRowWhenItIsTall)
{
    for (const PictureSize size : {PictureSize{760, 384}, PictureSize{360, 1000}, PictureSize{390, 1170}})
        for (const PlotPage page : {PlotPage::Voltage, PlotPage::Bands})
            for (const bool residuals : {false, true}) {
                SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " page "
                                                << static_cast<int>(page) << " residuals " << residuals);
                const auto boxes = plotBoxes(size, page, residuals);
                std::vector<Box> shown;
                for (int i = 0; i < kPlotCount; ++i) {
                    const Plot plot = static_cast<Plot>(i);
                    const Box& b = boxes[static_cast<std::size_t>(i)];
                    const bool wanted = onPage(plot, page) && (plot != Plot::Residuals || residuals);
                    EXPECT_EQ(b.right > b.left && b.bottom > b.top, wanted) << "plot " << i;
                    if (!wanted) continue;
                    EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= size.width &&
                                b.bottom <= size.height);
                    EXPECT_GE(b.bottom - b.top, plot == Plot::Residuals ? 40 : 100) << "plot " << i;
                    for (const Box& other : shown)
                        EXPECT_TRUE(b.left >= other.right || other.left >= b.right || b.top >= other.bottom ||
                                    other.top >= b.bottom)
                            << "plot " << i << " overlaps another";
                    shown.push_back(b);
                }
                if (size.height <= size.width) continue;
                std::sort(shown.begin(), shown.end(),
                          [](const Box& a, const Box& b) { return a.top < b.top; });
                for (const Box& b : shown) EXPECT_EQ(b.right - b.left, size.width - 16);
                EXPECT_EQ(shown.back().bottom, size.height - 8);
                const Box& first = boxes[static_cast<std::size_t>(
                    page == PlotPage::Voltage ? Plot::CapacitanceVoltage : Plot::Bands)];
                EXPECT_EQ(first.top, shown.front().top);
            }
}

// Parameters at the ends of the double range: whatever the model gives, every
// coordinate handed to the canvas is a finite point of the picture.
TEST(Plots, ExtremeParametersDrawOnlyFinitePointsInsideThePicture)
{
    const struct {
        const char* S;
        const char* er;
        const char* Vd;
        const char* N;
        const char* lower;
        const char* upper;
        const char* V;
    } cases[] = {
        {"1E-300", "1E-300", "1E-300", "1E300", "-1E-299", "1E-300", "0"},
        {"1E300", "1E300", "1E300", "1E-300", "-1E300", "1E300", "-1E299"},
        {"1E-6", "11.8", "0.6", "1E10", "-1E300", "0.6", "1E300"},
        {"1E3", "11.8", "0.6", "1E22", "0.5999999999", "0.6", "0.59999999995"},
        {"0.1", "11.8", "1E20", "1E16", "99999999999999999999.99", "1E21", "-1E20"},
        {"1E302", "1E5", "1E5", "1E-302", "-1", "1", "0"},
    };
    for (const auto& c : cases)
        for (const Device device : {Device::Pn, Device::SchottkyN}) {
            SCOPED_TRACE(testing::Message() << c.S << " " << c.er << " " << c.Vd << " " << c.N << " range "
                                            << c.lower << " .. " << c.upper << " V " << c.V);
            Inputs in = presetInputs(device);
            in.parameterTexts = {c.S, c.er, c.Vd, c.N, c.N, "0"};
            CharacteristicsModel model;
            model.open(in);
            model.setRangeText(RangeEnd::Lower, c.lower);
            model.setRangeText(RangeEnd::Upper, c.upper);
            model.setVoltageText(c.V);
            for (const PlotPage page : {PlotPage::Voltage, PlotPage::Bands})
                for (const bool log : {false, true}) {
                    model.setLogCapacitance(log);
                    model.setPage(page);
                    RecordingCanvas canvas;
                    const PictureSize size{964, 590};
                    model.draw(canvas, size);
                    for (const Call& call : canvas.calls)
                        for (const PointF p : reach(call)) {
                            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << call;
                            ASSERT_TRUE(inside({0, 0, size.width, size.height}, p.x, p.y)) << call;
                        }
                }
            (void)model.operatingTexts();
            (void)model.mottSchottkyTexts();
            (void)model.csv();
        }
}

TEST(Plots, TheMarkerOfTheOperatingPointLiesOnTheCapacitanceCurve)
{
    for (const Device device : {Device::Pn, Device::SchottkyP, Device::SchottkyN})
        for (const char* V : {"-4.37", "0", "0.5"})
            for (const bool log : {false, true}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(device) << " V " << V << " log " << log);
                CharacteristicsModel model;
                model.open(presetInputs(device));
                model.setVoltageText(V);
                model.setLogCapacitance(log);
                RecordingCanvas canvas;
                const PictureSize size{964, 590};
                model.draw(canvas, size);
                const Box cv = plotBoxes(size)[static_cast<std::size_t>(Plot::CapacitanceVoltage)];
                std::vector<std::vector<PointF>> curves;
                std::vector<PointF> markers;
                for (const Drawn& d : drawn(canvas)) {
                    if (!inside(cv, d.call.x1, d.call.y1) && d.call.op != Op::Polyline) continue;
                    if (d.call.op == Op::Polyline && d.pen == kBlue &&
                        inside(cv, d.call.points[0].x, d.call.points[0].y))
                        curves.push_back(d.call.points);
                    if (d.call.op == Op::Ellipse)
                        markers.push_back(
                            {(d.call.x1 + d.call.x2 - 1) / 2.0, (d.call.y1 + d.call.y2 - 1) / 2.0});
                }
                ASSERT_EQ(markers.size(), 1u);
                ASSERT_FALSE(curves.empty());
                double nearest = INFINITY;
                for (const auto& curve : curves)
                    nearest = std::min(nearest, distanceToPolyline(markers[0], curve));
                EXPECT_LE(nearest, 0.75) << "the marker's centre is a whole pixel";
            }
}

TEST(Plots, TheStraightLineOf1OverC2MeetsTheVoltageAxisAtTheLineOfVd)
{
    for (const Device device : {Device::Pn, Device::SchottkyP, Device::SchottkyN}) {
        CharacteristicsModel model;
        model.open(presetInputs(device));
        model.setRangeText(RangeEnd::Upper, "0.2");  // the line runs on beyond the sweep
        RecordingCanvas canvas;
        const PictureSize size{964, 590};
        model.draw(canvas, size);
        const Box ms = plotBoxes(size)[static_cast<std::size_t>(Plot::MottSchottky)];
        std::vector<Drawn> vdLines, fitLines;
        const std::vector<Drawn> all = drawn(canvas);
        for (std::size_t i = 1; i < all.size(); ++i) {
            const Drawn& d = all[i];
            if (d.style != diagram::PenStyle::Dash || d.pen != diagram::colour::black) continue;
            if (d.call.op == Op::LineTo && all[i - 1].call.x1 == d.call.x1 &&
                inside(ms, d.call.x1, d.call.y1))
                vdLines.push_back(d);
            // The line falls; the legend's sample of it is level.
            if (d.call.op == Op::Polyline && inside(ms, d.call.points[0].x, d.call.points[0].y) &&
                d.call.points.front().y != d.call.points.back().y)
                fitLines.push_back(d);
        }
        ASSERT_EQ(vdLines.size(), 1u) << static_cast<int>(device);
        ASSERT_EQ(fitLines.size(), 1u);
        const PointF end = fitLines[0].call.points.back();
        EXPECT_NEAR(end.x, vdLines[0].call.x1, 0.5);
        EXPECT_NEAR(end.y, vdLines[0].call.y1, 0.5) << "on the frame's bottom row, 1/C² = 0";
    }
}

// The dashed line at Vd on the plot of 1/C²: its x and the middle of its rows.
std::optional<PointF> diffusionLineOf(const RecordingCanvas& canvas, const Box& cell)
{
    const std::vector<Drawn> all = drawn(canvas);
    for (std::size_t i = 1; i < all.size(); ++i) {
        const Drawn& d = all[i];
        if (d.style == diagram::PenStyle::Dash && d.pen == diagram::colour::black &&
            d.call.op == Op::LineTo && all[i - 1].call.op == Op::MoveTo && all[i - 1].call.x1 == d.call.x1 &&
            inside(cell, d.call.x1, d.call.y1))
            return PointF{double(d.call.x1), (all[i - 1].call.y1 + d.call.y1) / 2.0};
    }
    return std::nullopt;
}

// A mouse on the picture reads the voltage off the axis of 1/C² that draw()
// laid out, with and without the residuals under it, and only in its frame.
TEST(Plots, ThePictureIsReadAsVoltageOnTheAxisOf1OverC2)
{
    std::string file = "V,C [pF]\n";
    for (int i = 0; i <= 40; ++i)
        file +=
            std::to_string(-6 + 0.15 * i) + "," + std::to_string(100 / std::sqrt(0.8 + 6 - 0.15 * i)) + "\n";
    for (const bool measured : {false, true}) {
        SCOPED_TRACE(measured ? "with a measured line" : "the model alone");
        CharacteristicsModel model;
        model.open(presetInputs(Device::SchottkyN));
        if (measured) model.openMeasured(file, "made.csv");
        ASSERT_EQ(model.measuredForModel().has_value(), measured);
        const PictureSize size{964, 590};
        RecordingCanvas canvas;
        model.draw(canvas, size);
        const std::array<Box, kPlotCount> boxes = plotBoxes(size, PlotPage::Voltage, measured);
        const std::optional<PointF> vd = diffusionLineOf(canvas, boxes[std::size_t(Plot::MottSchottky)]);
        ASSERT_TRUE(vd.has_value());

        const auto at = [&](double x, double y) { return model.mottSchottkyVoltageAt(canvas, size, x, y); };
        const double perPixel = (at(vd->x + 50, vd->y)->voltage - at(vd->x - 50, vd->y)->voltage) / 100;
        ASSERT_GT(perPixel, 0);
        const double Vd = numbers::textToNumber(model.inputs().parameterTexts[2], ".");
        EXPECT_NEAR(at(vd->x, vd->y)->voltage, Vd, 1.5 * perPixel);
        EXPECT_TRUE(at(vd->x, vd->y)->inFrame);
        // Far left: the axis begins at the sweep's lower end, or the file's.
        const double lower = numbers::textToNumber(model.rangeText(RangeEnd::Lower), ".");
        const auto left = at(-100, vd->y);
        EXPECT_FALSE(left->inFrame);
        EXPECT_DOUBLE_EQ(left->voltage, measured ? std::min(lower, -6.0) : lower);
        // Above the frame, in the plot of C over the same axis; under it, the
        // residuals' strip or the picture's margin.
        const Box& cv = boxes[std::size_t(Plot::CapacitanceVoltage)];
        EXPECT_FALSE(at(vd->x, (cv.top + cv.bottom) / 2.0)->inFrame);
        EXPECT_FALSE(at(vd->x, size.height - 3)->inFrame);
    }
    CharacteristicsModel model;
    model.open(presetInputs(Device::Pn));
    RecordingCanvas canvas;
    EXPECT_TRUE(model.mottSchottkyVoltageAt(canvas, {964, 590}, 300, 400).has_value());
    model.setPage(PlotPage::Bands);
    EXPECT_FALSE(model.mottSchottkyVoltageAt(canvas, {964, 590}, 300, 400).has_value()) << "no plot over V";
}

// A drag across the plot of 1/C² sets the fit range to the voltages under its
// ends, in either direction; a click, a press outside the frame or a drag
// without a file sets nothing.
TEST(Plots, ADragAcrossThePlotOf1OverC2SetsTheFitRange)
{
    std::string file = "V,C [pF]\n";
    for (int i = 0; i <= 40; ++i)
        file +=
            std::to_string(-6 + 0.15 * i) + "," + std::to_string(100 / std::sqrt(0.8 + 6 - 0.15 * i)) + "\n";
    const PictureSize size{760, 384};
    RecordingCanvas canvas;
    CharacteristicsModel model;
    model.open(presetInputs(Device::SchottkyN));
    model.draw(canvas, size);
    const auto across = [&](bool residuals) {
        const Box plot = plotBoxes(size, PlotPage::Voltage, residuals)[std::size_t(Plot::MottSchottky)];
        return std::tuple{plot.left + (plot.right - plot.left) * 0.3,
                          plot.left + (plot.right - plot.left) * 0.7, (plot.top + plot.bottom) / 2.0};
    };
    {
        const auto [x0, x1, y] = across(false);
        EXPECT_FALSE(model.startsFitDrag(canvas, size, x0, y)) << "no file";
        EXPECT_FALSE(model.dragFitRange(canvas, size, x0, y, x1, y));
    }

    model.openMeasured(file, "made.csv");
    const auto [x0, x1, y] = across(true);
    const std::string lower = model.measured().rangeText(0), upper = model.measured().rangeText(1);
    const double from = model.mottSchottkyVoltageAt(canvas, size, x0, y)->voltage;
    const double to = model.mottSchottkyVoltageAt(canvas, size, x1, y)->voltage;
    ASSERT_LT(from, to);
    for (const auto& [name, a, b, set] :
         {std::tuple{"a click", x0, x0 + 2, false}, std::tuple{"outside the frame", -50.0, x1, false},
          std::tuple{"rightwards", x0, x1, true}, std::tuple{"leftwards", x1, x0, true}}) {
        SCOPED_TRACE(name);
        model.setFitRangeText(RangeEnd::Lower, lower);
        model.setFitRangeText(RangeEnd::Upper, upper);
        EXPECT_EQ(model.startsFitDrag(canvas, size, a, y), a > 0);
        EXPECT_EQ(model.dragFitRange(canvas, size, a, y, b, y), set);
        if (set) {
            EXPECT_DOUBLE_EQ(numbers::textToNumber(model.measured().rangeText(0), "."), from);
            EXPECT_DOUBLE_EQ(numbers::textToNumber(model.measured().rangeText(1), "."), to);
        } else {
            EXPECT_EQ(model.measured().rangeText(0), lower);
            EXPECT_EQ(model.measured().rangeText(1), upper);
        }
    }
}

// A drag reads both its ends off one layout of the plots: it measures the
// labels no more often than reading one voltage does.
TEST(Plots, ADragAcrossThePlotOf1OverC2LaysThePlotsOutOnce)
{
    struct CountingCanvas : RecordingCanvas {
        int measured = 0;
        int textWidth(const std::string& text) override
        {
            ++measured;
            return RecordingCanvas::textWidth(text);
        }
    } canvas;
    const PictureSize size{760, 384};
    CharacteristicsModel model;
    model.open(presetInputs(Device::SchottkyN));
    model.openMeasured("V,C [pF]\n-4,40\n-3,44\n-2,50\n-1,58\n0,70\n", "made.csv");
    const Box plot = plotBoxes(size, PlotPage::Voltage, true)[std::size_t(Plot::MottSchottky)];
    const double y = (plot.top + plot.bottom) / 2.0, x0 = plot.left + (plot.right - plot.left) * 0.3,
                 x1 = plot.left + (plot.right - plot.left) * 0.7;
    ASSERT_TRUE(model.mottSchottkyVoltageAt(canvas, size, x0, y).has_value());
    const int oneReading = canvas.measured;
    ASSERT_GT(oneReading, 0);
    canvas.measured = 0;
    ASSERT_TRUE(model.dragFitRange(canvas, size, x0, y, x1, y));
    EXPECT_EQ(canvas.measured, oneReading);
}

TEST(Plots, TheDataOfEarlierInputsIsGrey)
{
    Inputs in = presetInputs(Device::Pn);
    CharacteristicsModel model;
    model.open(in);
    in.parameterTexts[3] = "x";
    model.follow(in);
    ASSERT_TRUE(model.greyed());
    RecordingCanvas canvas;
    model.draw(canvas, {964, 590});
    int data = 0;
    for (const Drawn& d : drawn(canvas)) {
        if (d.call.op != Op::Polyline && d.call.op != Op::Ellipse) continue;
        ++data;
        EXPECT_EQ(d.pen, kGrey) << d.call;
    }
    EXPECT_GT(data, 6);
}

}  // namespace
}  // namespace characteristics
