/*
 * Turns rectangles, one-pixel lines and text backgrounds into fills of whole pixels on the page's
 * plot surface, and hands curves, ellipses and glyphs on to it. Those fills pass through one
 * private method that clips them to the picture, so callers may compute with coordinates outside
 * it. lineTo and textOut move the inherited pen position, which is where the next line starts.
 */
#include "web/web_plot_canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "diagram/line_clip.h"
#include "diagram/pen_pattern.h"

namespace web {

void WebPlotCanvas::fill(long long left, long long top, long long right, long long bottom,
                         diagram::Colour color)
{
    // With width_ 100, a fill from -5 to 3 becomes 0 to 3, and one from 100 to 120 is empty and
    // dropped. What remains fits an int.
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min(right, static_cast<long long>(width_));
    bottom = std::min(bottom, static_cast<long long>(height_));
    if (left >= right || top >= bottom) return;
    surface_.fill(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                  static_cast<int>(bottom), color);
}

void WebPlotCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom) return;
    // The brush goes first because the pen's edges overwrite it. Right and bottom are exclusive:
    // corners (2, 3) and (6, 8) ink columns 2 and 5, rows 3 and 7.
    fill(left, top, right, bottom, brush_);
    fill(left, top, right, top + 1, pen_);
    fill(left, bottom - 1, right, bottom, pen_);
    fill(left, top, left + 1, bottom, pen_);
    fill(right - 1, top, right, bottom, pen_);
}

void WebPlotCanvas::lineTo(int x, int y)
{
    const int fromX = penX_, fromY = penY_;
    penX_ = x;
    penY_ = y;
    const bool xMajor = std::llabs(std::int64_t{x} - fromX) >= std::llabs(std::int64_t{y} - fromY);
    // The inked pixels, the pen style counted from the line's first pixel;
    // consecutive ones in a row or a column are filled as one run.
    long long runLeft = 0, runTop = 0, runRight = 0, runBottom = 0;
    bool open = false;
    for (lineclip::LineWalk walk = lineclip::clipLine(fromX, fromY, x, y, {0, 0, width_, height_});
         walk.count > 0; walk.advance()) {
        // Counted from the unclipped start: a line from x = -10 that becomes visible at x = 0
        // enters with index 10, so clipping does not shift its dashes.
        const long long index = xMajor ? std::llabs(walk.x - fromX) : std::llabs(walk.y - fromY);
        if (!diagram::penInks(penStyle_, index)) {
            if (open) fill(runLeft, runTop, runRight, runBottom, pen_);
            open = false;
            continue;
        }
        const long long px = walk.x, py = walk.y;
        if (open) {
            // A single pixel may grow along either axis, in either direction; after that the
            // one-pixel thickness test holds the run to that axis. A diagonal step fits neither
            // and starts a new run.
            const bool sameRow = runTop == py && runBottom == py + 1 && (px == runRight || px + 1 == runLeft);
            const bool sameColumn =
                runLeft == px && runRight == px + 1 && (py == runBottom || py + 1 == runTop);
            if (sameRow || sameColumn) {
                runLeft = std::min(runLeft, px);
                runTop = std::min(runTop, py);
                runRight = std::max(runRight, px + 1);
                runBottom = std::max(runBottom, py + 1);
                continue;
            }
            fill(runLeft, runTop, runRight, runBottom, pen_);
        }
        runLeft = px;
        runTop = py;
        runRight = px + 1;
        runBottom = py + 1;
        open = true;
    }
    if (open) fill(runLeft, runTop, runRight, runBottom, pen_);
}

void WebPlotCanvas::textOut(int x, int y, const std::string& text)
{
    const int width = surface_.textWidth(text);
    // The pen moves even when the text lies outside the picture. The sum wraps to 32 bits: x =
    // 2147483647 with width 1 gives -2147483648.
    penX_ = static_cast<int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(x) + width));
    penY_ = y;
    const long long right = static_cast<long long>(x) + width;
    const long long bottom = static_cast<long long>(y) + surface_.textHeight();
    if (right <= 0 || bottom <= 0 || x >= width_ || y >= height_) return;
    fill(x, y, right, bottom, brush_);
    surface_.drawText(x, y, text, fontColor_);
}

void WebPlotCanvas::clear()
{
    resetPen();
    surface_.clear();
}

void WebPlotCanvas::polyline(const std::vector<diagram::PointF>& points)
{
    if (points.size() < 2) return;
    surface_.polyline(points, pen_, std::max(penWidth_, 1), penStyle_);
}

void WebPlotCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (right - left < 2 || bottom - top < 2) return;
    surface_.ellipse(left, top, right, bottom, pen_, brush_);
}

}  // namespace web
