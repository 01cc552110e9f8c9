// A polyline cut to a frame: the runs the canvas strokes, each inside the box
// of pixel centres, ending where the line crosses an edge.

#include "plot/clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace plot {
namespace {

using diagram::PointF;
using Runs = std::vector<std::vector<PointF>>;

// Pixel centres 0 .. 10 on both axes.
constexpr Box kFrame{0, 0, 11, 11};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void expectRuns(const Runs& expected, const Runs& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(expected[r].size(), actual[r].size()) << "run " << r;
        for (std::size_t i = 0; i < expected[r].size(); ++i) {
            EXPECT_NEAR(expected[r][i].x, actual[r][i].x, 1e-12) << "run " << r << ", point " << i;
            EXPECT_NEAR(expected[r][i].y, actual[r][i].y, 1e-12) << "run " << r << ", point " << i;
        }
    }
}

TEST(Clip, APolylineKeepsItsRunsInsideTheFrame)
{
    const struct {
        const char* name;
        std::vector<PointF> points;
        Runs expected;
    } cases[] = {
        {"inside", {{1, 1}, {5, 5}, {9, 2}}, {{{1, 1}, {5, 5}, {9, 2}}}},
        {"along the frame's edges", {{0, 0}, {10, 0}, {10, 10}}, {{{0, 0}, {10, 0}, {10, 10}}}},
        {"leaving through one edge", {{5, 5}, {15, 5}}, {{{5, 5}, {10, 5}}}},
        {"entering through one edge", {{5, -5}, {5, 5}, {8, 5}}, {{{5, 0}, {5, 5}, {8, 5}}}},
        {"across two edges", {{-5, 5}, {15, 5}}, {{{0, 5}, {10, 5}}}},
        {"across two corners", {{-2, -2}, {12, 12}}, {{{0, 0}, {10, 10}}}},
        {"out and back in: two runs", {{5, 5}, {15, 5}, {5, 6}}, {{{5, 5}, {10, 5}}, {{10, 5.5}, {5, 6}}}},
        {"outside", {{12, 0}, {20, 5}, {12, 10}}, {}},
        {"past a corner, never inside", {{8, -4}, {14, 2}}, {}},
        {"a point that is not finite breaks the line",
         {{1, 1}, {2, 2}, {kNaN, 3}, {4, 4}, {5, 5}},
         {{{1, 1}, {2, 2}}, {{4, 4}, {5, 5}}}},
        {"an infinite point too",
         {{1, 1}, {2, 2}, {std::numeric_limits<double>::infinity(), 2}, {3, 3}},
         {{{1, 1}, {2, 2}}}},
        {"no points", {}, {}},
        {"one point", {{3, 3}}, {}},
        {"a segment of no length outside", {{-3, 3}, {-3, 3}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRuns(c.expected, clipped(c.points, kFrame));
    }
}

// The frame of a plot at the picture's size and a curve that shoots far off it,
// as C does near Vd: every run stays within the pixel centres of the frame.
TEST(Clip, ACurveFarOutsideTheFrameIsCutToItsPixelCentres)
{
    const Box frame{40, 30, 400, 200};
    std::vector<PointF> points;
    for (int i = 0; i <= 100; ++i) points.push_back({40 + 3.6 * i, 199 - 3400.0 / (101 - i)});
    const Runs runs = clipped(points, frame);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].front(), points.front());
    EXPECT_NEAR(runs[0].back().y, frame.top, 1e-9);
    for (const auto& run : runs) {
        ASSERT_GE(run.size(), 2u);
        for (const PointF& p : run) {
            EXPECT_GE(p.x, frame.left - 1e-9);
            EXPECT_LE(p.x, frame.right - 1 + 1e-9);
            EXPECT_GE(p.y, frame.top - 1e-9);
            EXPECT_LE(p.y, frame.bottom - 1 + 1e-9);
        }
    }
}

}  // namespace
}  // namespace plot
