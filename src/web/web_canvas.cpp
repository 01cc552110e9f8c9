#include "web/web_canvas.h"

#include <algorithm>

#include "diagram/drawings.h"
#include "diagram/line_clip.h"

namespace web {

namespace {

constexpr std::int64_t kLeft = diagram::kPanelLeft;
constexpr std::int64_t kTop = diagram::kPanelTop;
constexpr std::int64_t kRight = diagram::kPanelRight;
constexpr std::int64_t kBottom = diagram::kPanelBottom;

// The old platform computed pen positions in 32 bits; a text ending beyond the
// range wraps around as it did there.
int wrapped(std::int64_t coordinate)
{
    return static_cast<int>(static_cast<std::uint32_t>(coordinate));
}

}  // namespace

bool WebCanvas::fill(Area area, diagram::Colour color)
{
    area.left = std::max(area.left, kLeft);
    area.top = std::max(area.top, kTop);
    area.right = std::min(area.right, kRight);
    area.bottom = std::min(area.bottom, kBottom);
    if (area.left >= area.right || area.top >= area.bottom) return false;
    surface_.fill(static_cast<int>(area.left - kLeft), static_cast<int>(area.top - kTop),
                  static_cast<int>(area.right - kLeft), static_cast<int>(area.bottom - kTop), color);
    return true;
}

void WebCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    const Area whole{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (whole.left == whole.right || whole.top == whole.bottom) return;
    fill(whole, brush_);
    fill({whole.left, whole.top, whole.right, whole.top + 1}, pen_);
    fill({whole.left, whole.bottom - 1, whole.right, whole.bottom}, pen_);
    fill({whole.left, whole.top, whole.left + 1, whole.bottom}, pen_);
    fill({whole.right - 1, whole.top, whole.right, whole.bottom}, pen_);
}

void WebCanvas::lineTo(int x, int y)
{
    lineclip::LineWalk walk =
        lineclip::clipLine(penPos_.x, penPos_.y, x, y, {kLeft, kTop, kRight - kLeft, kBottom - kTop});
    penPos_ = {x, y};

    // Consecutive pixels in one row or one column are filled as one run.
    Area run{0, 0, 0, 0};
    bool open = false;
    for (; walk.count > 0; walk.advance()) {
        const Area pixel{walk.x, walk.y, walk.x + 1, walk.y + 1};
        if (open) {
            const bool sameRow = run.top == pixel.top && run.bottom == pixel.bottom &&
                                 (pixel.left == run.right || pixel.right == run.left);
            const bool sameColumn = run.left == pixel.left && run.right == pixel.right &&
                                    (pixel.top == run.bottom || pixel.bottom == run.top);
            if (sameRow || sameColumn) {
                run = {std::min(run.left, pixel.left), std::min(run.top, pixel.top),
                       std::max(run.right, pixel.right), std::max(run.bottom, pixel.bottom)};
                continue;
            }
            fill(run, pen_);
        }
        run = pixel;
        open = true;
    }
    if (open) fill(run, pen_);
}

void WebCanvas::textOut(int x, int y, const std::string& text)
{
    const int width = surface_.textWidth(text);
    const Area box{x, y, std::int64_t{x} + width, std::int64_t{y} + surface_.fontHeight()};
    penPos_ = {wrapped(box.right), y};
    if (!fill(box, brush_)) return;
    surface_.drawText(static_cast<double>(x - kLeft), static_cast<double>(y - kTop), text, fontColor_);
}

void WebCanvas::clear()
{
    brush_ = diagram::colour::buttonFace;
    pen_ = diagram::colour::black;
    fontColor_ = diagram::colour::windowText;
    penPos_ = {};
    surface_.clear();
}

}  // namespace web
