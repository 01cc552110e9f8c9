#pragma once
// The visible part of a one-pixel line, found before any pixel is drawn, so that a
// line with end points anywhere in the 32-bit range costs only its pixels inside
// the clip box, and those are exactly the pixels the whole line has there.
//
// The line from (x0, y0) to (x1, y1) leaves out its end pixel. Along the major
// axis (x when |dx| >= |dy|) it has one pixel per step i = 0 .. major-1; the minor
// coordinate is the exact minor offset i * minor / major rounded to the nearest
// integer, halves away from the start point:
//     offset(i) = floor((i * |dminor| + floor(|dmajor| / 2)) / |dmajor|).
// All arithmetic is exact in unsigned 64 bits: |dmajor| < 2^32, so every product
// i * |dminor| stays below 2^64. Plain C++, no toolkit.
//
// The plots' curves are clipped elsewhere (plot/clip.h), to another contract: a
// polyline of fractional points cut in double precision to a frame, before the
// canvas strokes it wide, dashed and smoothed. This clipper answers which whole
// pixels a one-pixel line has inside a box, exactly as if it were drawn whole,
// so that the Qt and web canvases draw the same pixels; it knows nothing of
// polylines or fractions, and the other knows nothing of pixels.

#include <cstdint>

namespace lineclip {

struct Box {  // the pixels left <= x < left + width, top <= y < top + height
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// A walk over the visible pixels: (x, y) is the current pixel, count the pixels
// left including it. advance() moves to the next pixel of the line.
class LineWalk {
public:
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t count = 0;

    void advance()
    {
        x += majorStepX_;
        y += majorStepY_;
        remainder_ += minorDelta_;
        if (remainder_ >= majorDelta_) {
            remainder_ -= majorDelta_;
            x += minorStepX_;
            y += minorStepY_;
        }
        --count;
    }

private:
    friend LineWalk clipLine(std::int32_t, std::int32_t, std::int32_t, std::int32_t, const Box&);

    int majorStepX_ = 0, majorStepY_ = 0;  // one step along the major axis
    int minorStepX_ = 0, minorStepY_ = 0;  // one step along the minor axis
    std::uint64_t minorDelta_ = 0;         // |dminor|
    std::uint64_t majorDelta_ = 1;         // |dmajor|
    std::uint64_t remainder_ = 0;          // of the current offset's division
};

// The pixels of the line from (x0, y0) to (x1, y1), end pixel left out, that lie in
// the box; count is 0 when none does.
LineWalk clipLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, const Box& box);

}  // namespace lineclip
