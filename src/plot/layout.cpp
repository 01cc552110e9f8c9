#include "plot/layout.h"

#include <algorithm>

namespace plot {

int titleRow(diagram::PlotCanvas& c)
{
    return c.textHeight() + 6;
}

std::vector<Box> stackedFrames(diagram::PlotCanvas& c, const Box& cell, int count, int yLabelWidth)
{
    const int h = c.textHeight();
    const int top = cell.top + titleRow(c);
    const int bottom = cell.bottom - (2 * h + 10);  // the x labels and the x title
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

int labelWidth(diagram::PlotCanvas& c, const Axis& axis, const std::string& separator)
{
    int widest = 0;
    for (const double t : axis.ticks) widest = std::max(widest, c.textWidth(axis.label(t, separator)));
    return widest;
}

}  // namespace plot
