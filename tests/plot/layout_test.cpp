// Frames stacked in a plot's cell, labels thinned so that they do not run into
// each other, and a legend that stays inside its frame or is left out.

#include "plot/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plot/frame_axes.h"
#include "plot/legend.h"
#include "support/recording_canvas.h"

namespace plot {
namespace {

using diagram::testing::Call;
using diagram::testing::Op;
using diagram::testing::RecordingCanvas;

// Texts of the recording canvas are 12 pixels high and 12 a character.
constexpr int kText = 12;

TEST(Layout, StackedFramesLieInTheirCellEachUnderRoomForItsTitle)
{
    RecordingCanvas canvas;
    const Box cell{470, 8, 950, 300};
    for (int count = 1; count <= 3; ++count) {
        SCOPED_TRACE(testing::Message() << count << " frames");
        const std::vector<Box> frames = stackedFrames(canvas, cell, count, 40);
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(count));
        int above = cell.top + titleRow(canvas);  // the plot's title
        for (const Box& f : frames) {
            EXPECT_EQ(f.left, cell.left + 40 + 8);
            EXPECT_EQ(f.right, cell.right - kFrameRightRoom);
            EXPECT_GE(f.top - above, kText) << "no room for the y axis's title";
            EXPECT_EQ(f.bottom - f.top, frames.front().bottom - frames.front().top);
            above = f.bottom;
        }
        EXPECT_GE(cell.bottom - frames.back().bottom, 2 * kText) << "no room for the x labels and title";
    }
}

// An axis of many ticks squeezed into few pixels: the labels drawn keep their
// room apart, and the label of zero is among them.
TEST(Layout, LabelsAreThinnedToTheirRoomAndZeroKeepsItsLabel)
{
    for (const int pixels : {40, 90, 300, 2000}) {
        SCOPED_TRACE(testing::Message() << pixels << " pixels");
        Axis axis = exactAxis(-3.5, 7.2, 20);
        axis.from = 0;
        axis.to = pixels;
        const int room = 30;
        const int every = labelEvery(axis, room);
        std::vector<double> shown;
        for (std::size_t i = 0; i < axis.ticks.size(); ++i)
            if (labelled(axis, i, every)) shown.push_back(axis.pixel(axis.ticks[i]));
        EXPECT_NE(std::find(shown.begin(), shown.end(), axis.pixel(0)), shown.end());
        for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i] - shown[i - 1], room - 1e-9);
    }
}

std::vector<LegendEntry> entries()
{
    return {{"total", 0xB27200, diagram::PenStyle::Solid, 2},
            {"n side", 0x005ED5, diagram::PenStyle::Dash, 2},
            {"p side", 0x739E00, diagram::PenStyle::Dot, 2}};
}

TEST(Legend, EachEntryIsASampleOfItsLineAndItsNameInsideTheFrame)
{
    RecordingCanvas canvas;
    const Box frame{50, 40, 450, 240};
    legend(canvas, frame, 400, entries());
    std::vector<const Call*> samples, names;
    for (const Call& c : canvas.calls) {
        if (c.op == Op::Polyline) samples.push_back(&c);
        if (c.op == Op::TextOut) names.push_back(&c);
    }
    ASSERT_EQ(samples.size(), 3u);
    ASSERT_EQ(names.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(entries()[i].label);
        EXPECT_EQ(names[i]->text, entries()[i].label);
        EXPECT_LE(names[i]->x1 + canvas.textWidth(names[i]->text), 400);
        EXPECT_GT(samples[i]->points.front().x, frame.left);
        EXPECT_LT(samples[i]->points.back().x, names[i]->x1);
        EXPECT_GT(names[i]->y1, frame.top);
        EXPECT_LT(names[i]->y1 + kText, frame.bottom);
    }
    // Each sample with its entry's pen, and the pen left solid and thin after it.
    RecordingCanvas expected;
    expected.setPenColor(entries()[1].colour);
    expected.setPenStyle(diagram::PenStyle::Dash);
    expected.setPenWidth(2);
    const auto at = std::find(canvas.calls.begin(), canvas.calls.end(), expected.calls[0]);
    ASSERT_NE(at, canvas.calls.end());
    EXPECT_TRUE(std::equal(expected.calls.begin(), expected.calls.end(), at));
    EXPECT_EQ(*(at + 4), (Call{Op::PenWidth, 0, diagram::PenStyle::Solid, 0, 0, 0, 0, "", 1, {}}));
}

// Points drawn one by one are named by one of their markers, not a line.
TEST(Legend, AnEntryOfPointsShowsAMarkerInTheMiddleOfTheSample)
{
    RecordingCanvas canvas;
    std::vector<LegendEntry> withPoints = entries();
    withPoints.push_back({"measured", 0xA779CC, diagram::PenStyle::Solid, 1, true});
    legend(canvas, Box{50, 40, 450, 240}, 400, withPoints);
    std::vector<const Call*> lines, rings;
    for (const Call& c : canvas.calls) {
        if (c.op == Op::Polyline) lines.push_back(&c);
        if (c.op == Op::Ellipse) rings.push_back(&c);
    }
    EXPECT_EQ(lines.size(), 3u) << "no line for the points";
    ASSERT_EQ(rings.size(), 1u);
    const double middle = (lines[0]->points.front().x + lines[0]->points.back().x) / 2;
    EXPECT_NEAR((rings[0]->x1 + rings[0]->x2 - 1) / 2.0, middle, 1);
    EXPECT_EQ(rings[0]->x2 - rings[0]->x1, 2 * kLegendMarkerRadius + 1);
    EXPECT_GT(rings[0]->y1, lines[2]->points.front().y) << "below the lines' entries";
}

int namesDrawn(const Box& frame, int right)
{
    RecordingCanvas canvas;
    legend(canvas, frame, right, entries());
    int names = 0;
    for (const Call& c : canvas.calls) names += c.op == Op::TextOut ? 1 : 0;
    return names;
}

TEST(Legend, WhatDoesNotFitTheFrameIsLeftOut)
{
    // Right of the frame's left edge and 2 pixels: the sample, 4 pixels, the
    // widest name ("n side") and 4 pixels before `right`.
    const int narrowest = 50 + 2 + kLegendSample + 4 + 6 * kText + 4;
    EXPECT_EQ(namesDrawn(Box{50, 40, 450, 240}, narrowest), 0);
    EXPECT_EQ(namesDrawn(Box{50, 40, 450, 240}, narrowest + 1), 3);
    // From 4 pixels below the frame's top, 2 pixels between entries, each clear of the bottom.
    const int twoRows = 40 + 4 + 2 * (kText + 2) + kText;
    EXPECT_EQ(namesDrawn(Box{50, 40, 450, twoRows}, 400), 2);
    EXPECT_EQ(namesDrawn(Box{50, 40, 450, twoRows + 1}, 400), 3);
}

}  // namespace
}  // namespace plot
