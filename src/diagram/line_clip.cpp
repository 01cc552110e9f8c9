#include "diagram/line_clip.h"

#include <algorithm>
#include <cstdlib>

namespace lineclip {
namespace {

// The minor offsets of a line: offset(i) = floor((i * minor + floor(major / 2)) / major)
// for 0 <= i < major, nondecreasing in i.
class Offsets {
public:
    Offsets(std::uint64_t major, std::uint64_t minor) : major_(major), minor_(minor), half_(major / 2) {}

    std::uint64_t numerator(std::uint64_t i) const { return i * minor_ + half_; }
    std::uint64_t at(std::uint64_t i) const { return numerator(i) / major_; }

    // The smallest i in [0, major] with offset(i) >= k (major when there is none).
    // A double estimate lands within a step or two of it; the exact comparisons
    // around it make the answer exact whatever the estimate's rounding was.
    std::uint64_t firstReaching(std::uint64_t k) const
    {
        if (k == 0) return 0;
        if (minor_ == 0) return major_;
        const double majorAsDouble = static_cast<double>(major_);
        const double estimate = (static_cast<double>(k) * majorAsDouble - static_cast<double>(half_)) /
                                static_cast<double>(minor_);
        std::uint64_t i = static_cast<std::uint64_t>(std::clamp(estimate, 0.0, majorAsDouble));
        i = std::min(i, major_);
        while (i > 0 && at(i - 1) >= k) --i;
        while (i < major_ && at(i) < k) ++i;
        return i;
    }

private:
    std::uint64_t major_;
    std::uint64_t minor_;
    std::uint64_t half_;
};

struct IndexRange {  // inclusive; empty when last < first
    std::int64_t first;
    std::int64_t last;
};

// The steps i at which start + sign * offset lies in [low, low + length): the same
// bounds serve for the major position (offset = i) and the minor offsets.
IndexRange offsetsInside(std::int64_t start, int sign, std::int64_t low, std::int64_t length)
{
    const std::int64_t high = low + length - 1;
    return sign > 0 ? IndexRange{low - start, high - start} : IndexRange{start - high, start - low};
}

}  // namespace

LineWalk clipLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, const Box& box)
{
    LineWalk walk;
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    if ((dx == 0 && dy == 0) || box.width <= 0 || box.height <= 0) return walk;

    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t majorStart = xMajor ? x0 : y0;
    const std::int64_t minorStart = xMajor ? y0 : x0;
    const std::int64_t majorDelta = xMajor ? dx : dy;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const int majorSign = majorDelta > 0 ? 1 : -1;
    const int minorSign = minorDelta >= 0 ? 1 : -1;
    const std::uint64_t majorLength = static_cast<std::uint64_t>(std::abs(majorDelta));
    const std::uint64_t minorLength = static_cast<std::uint64_t>(std::abs(minorDelta));

    const std::int64_t majorLow = xMajor ? box.left : box.top;
    const std::int64_t majorSize = xMajor ? box.width : box.height;
    const std::int64_t minorLow = xMajor ? box.top : box.left;
    const std::int64_t minorSize = xMajor ? box.height : box.width;

    // Steps whose major position is inside the box, and within the line.
    const IndexRange byMajor = offsetsInside(majorStart, majorSign, majorLow, majorSize);
    std::int64_t first = std::max<std::int64_t>(byMajor.first, 0);
    std::int64_t last = std::min<std::int64_t>(byMajor.last, static_cast<std::int64_t>(majorLength) - 1);

    // Steps whose minor offset is inside the box.
    const IndexRange wantedOffsets = offsetsInside(minorStart, minorSign, minorLow, minorSize);
    if (wantedOffsets.last < 0 || first > last) return walk;
    const Offsets offsets(majorLength, minorLength);
    if (wantedOffsets.first > 0) {
        first = std::max(first, static_cast<std::int64_t>(
                                    offsets.firstReaching(static_cast<std::uint64_t>(wantedOffsets.first))));
    }
    last = std::min(last, static_cast<std::int64_t>(
                              offsets.firstReaching(static_cast<std::uint64_t>(wantedOffsets.last) + 1)) -
                              1);
    if (first > last) return walk;

    const std::uint64_t numerator = offsets.numerator(static_cast<std::uint64_t>(first));
    const std::int64_t majorPos = majorStart + majorSign * first;
    const std::int64_t minorPos = minorStart + minorSign * static_cast<std::int64_t>(numerator / majorLength);

    walk.x = xMajor ? majorPos : minorPos;
    walk.y = xMajor ? minorPos : majorPos;
    walk.count = last - first + 1;
    walk.majorStepX_ = xMajor ? majorSign : 0;
    walk.majorStepY_ = xMajor ? 0 : majorSign;
    walk.minorStepX_ = xMajor ? 0 : minorSign;
    walk.minorStepY_ = xMajor ? minorSign : 0;
    walk.minorDelta_ = minorLength;
    walk.majorDelta_ = majorLength;
    walk.remainder_ = numerator % majorLength;
    return walk;
}

}  // namespace lineclip
