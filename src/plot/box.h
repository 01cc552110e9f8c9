#pragma once
// A rectangle of a picture in whole pixels, right and bottom exclusive: the cell
// a plot is drawn in, or the frame of its axes. The plots are laid out in whole
// pixels so that frames, ticks and grid lines fall on pixel rows and columns.

namespace plot {

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Whether the point lies on the box or inside it (its right and bottom
    // lines included: a marker may sit on the last row of a frame).
    bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

}  // namespace plot
