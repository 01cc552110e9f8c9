#pragma once
// The dashes and dots of one-pixel lines, the same on every canvas that draws
// pixel by pixel (the Qt and the web plot canvases): counted from a line's
// first pixel, so a dashed line looks the same wherever it is clipped.

#include "diagram/colors.h"

namespace diagram {

// In pixels: drawn, then left out.
inline constexpr int kDashOn = 4, kDashOff = 3;
inline constexpr int kDotOn = 1, kDotOff = 2;

// Whether the pixel `index` (0 for the line's first) is drawn in that style.
constexpr bool penInks(diagram::PenStyle style, long long index)
{
    switch (style) {
        case diagram::PenStyle::Solid:
            return true;
        case diagram::PenStyle::Dash:
            return index % (kDashOn + kDashOff) < kDashOn;
        case diagram::PenStyle::Dot:
            return index % (kDotOn + kDotOff) < kDotOn;
    }
    return true;
}

}  // namespace diagram
