// Douglas–Peucker: the drawn line keeps to the computed points within the
// tolerance, starts and ends where they do, and drops what does not show.

#include "plot/simplify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace plot {
namespace {

using diagram::PointF;

double distanceToSegment(PointF p, PointF a, PointF b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t =
        lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The distance from each left-out point to the segment between the kept points
// on either side of it; fails when the kept points are not a subsequence.
double largestStray(const std::vector<PointF>& points, const std::vector<PointF>& kept)
{
    double largest = 0;
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (k < kept.size() && points[i] == kept[k]) {
            ++k;
            continue;
        }
        EXPECT_GT(k, 0u) << "point " << i << " left out before the first kept point";
        EXPECT_LT(k, kept.size()) << "point " << i << " left out after the last kept point";
        if (k == 0 || k >= kept.size()) return INFINITY;
        largest = std::max(largest, distanceToSegment(points[i], kept[k - 1], kept[k]));
    }
    EXPECT_EQ(k, kept.size()) << "kept points that are not among the points, or out of order";
    return largest;
}

TEST(Simplify, TheKeptPointsStayWithinTheToleranceOfEveryPointAndKeepTheEnds)
{
    // A sweep of C: steep near its end, flat elsewhere; and a profile with a kink.
    std::vector<PointF> steep, kinked;
    for (int i = 0; i <= 1000; ++i) steep.push_back({i * 0.4, 300 - 3000 / std::sqrt(1001.0 - i)});
    for (int i = 0; i <= 240; ++i) kinked.push_back({i * 1.5, i < 120 ? i * 0.8 : 96 - (i - 120) * 0.3});
    for (const auto* points : {&steep, &kinked})
        for (const double tolerance : {0.0, 0.2, 1.0, 5.0}) {
            SCOPED_TRACE(testing::Message() << points->size() << " points, tolerance " << tolerance);
            const std::vector<PointF> kept = simplified(*points, tolerance);
            ASSERT_GE(kept.size(), 2u);
            EXPECT_EQ(kept.front(), points->front());
            EXPECT_EQ(kept.back(), points->back());
            EXPECT_LE(largestStray(*points, kept), tolerance + 1e-9);
            if (tolerance >= 0.2) {
                EXPECT_LT(kept.size(), points->size() / 4);
            }
        }
}

TEST(Simplify, AStraightLineIsItsEnds)
{
    std::vector<PointF> straight;
    for (int i = 0; i <= 50; ++i) straight.push_back({2.0 * i, 1.0 + 0.5 * i});
    EXPECT_EQ(simplified(straight, 0.2), (std::vector<PointF>{straight.front(), straight.back()}));
    // A line that comes back to its start: the chord has no length, the farthest
    // point is the one farthest from the start.
    const std::vector<PointF> thereAndBack{{0, 0}, {1, 1}, {3, 3}, {1, 1}, {0, 0}};
    EXPECT_EQ(simplified(thereAndBack, 0.2), (std::vector<PointF>{{0, 0}, {3, 3}, {0, 0}}));
}

TEST(Simplify, FewerThanThreePointsStayAsTheyAre)
{
    for (const std::vector<PointF>& points :
         {std::vector<PointF>{}, std::vector<PointF>{{1, 2}}, std::vector<PointF>{{1, 2}, {1, 2}}})
        EXPECT_EQ(simplified(points, 1), points);
}

}  // namespace
}  // namespace plot
