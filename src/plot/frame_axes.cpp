#include "plot/frame_axes.h"

#include <algorithm>
#include <cmath>

#include "plot/layout.h"
#include "plot/primitives.h"

namespace plot {

int labelEvery(const Axis& axis, int room)
{
    if (axis.ticks.size() < 2) return 1;
    const double spacing = std::fabs(axis.pixel(axis.ticks[1]) - axis.pixel(axis.ticks[0]));
    if (!(spacing > 0)) return 1;
    // Ticks closer than a pixel apart need no more than every tick-count-th label.
    const double every = std::ceil(room / spacing);
    return every < static_cast<double>(axis.ticks.size()) ? std::max(1, static_cast<int>(every))
                                                          : static_cast<int>(axis.ticks.size());
}

bool labelled(const Axis& axis, std::size_t i, int every)
{
    if (every <= 1) return true;
    if (axis.log || axis.step == 0) return i % static_cast<std::size_t>(every) == 0;
    return std::llround(axis.ticks[i] / axis.step) % every == 0;
}

void drawAxes(diagram::PlotCanvas& c, const Box& frame, const Axis& x, const Axis& y,
              const std::string& yTitle, const std::string* xTitle, int minLabelX,
              const std::string& separator)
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
        if (py > frame.top && py < frame.bottom - 1)
            line(c, frame.left + 1, py, frame.right - 1, py, kGridColour);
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
        if (px > frame.left && px < frame.right - 1)
            line(c, px, frame.top + 1, px, frame.bottom - 1, kGridColour);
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

}  // namespace plot
