#include "desktop/toolkit/panel_canvas.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/toolkit/panel_picture.h"
#include "desktop/toolkit/qt_colors.h"
#include "diagram/line_clip.h"

namespace {

// The old platform computed pen positions in 32 bits; a text ending beyond the
// range wraps around as it did there.
int wrapped(std::int64_t coordinate)
{
    return static_cast<int>(static_cast<std::uint32_t>(coordinate));
}

std::vector<int> deviceEdges(int logicalLength, qreal ratio)
{
    std::vector<int> edges(static_cast<std::size_t>(logicalLength) + 1);
    for (int k = 0; k <= logicalLength; ++k)
        edges[static_cast<std::size_t>(k)] = static_cast<int>(std::lround(k * ratio));
    return edges;
}

}  // namespace

PanelCanvas::PanelCanvas(PanelPicture& picture, const QFont& font)
    : picture_(picture), font_(font), metrics_(font)
{
}

void PanelCanvas::setBrushColor(diagram::Colour color)
{
    brush_ = color;
}

void PanelCanvas::setPenColor(diagram::Colour color)
{
    pen_ = color;
}

// The panel's drawings use only the solid pen (the dashed and dotted ones are
// the plots'), and every line is drawn solid: nothing to keep.
void PanelCanvas::setPenStyle(diagram::PenStyle /*style*/) {}

void PanelCanvas::setFontColor(diagram::Colour color)
{
    fontColor_ = color;
}

void PanelCanvas::moveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void PanelCanvas::clear()
{
    brush_ = kStartBrush;
    pen_ = kStartPen;
    fontColor_ = kStartFont;
    penX_ = 0;
    penY_ = 0;
    QImage& image = preparedImage();
    image.fill(Qt::transparent);
    const QRect panel = picture_.clientRect();
    markDirty({panel.left(), panel.top(), std::int64_t{panel.left()} + panel.width(),
               std::int64_t{panel.top()} + panel.height()});
}

void PanelCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    const Area whole{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (whole.left == whole.right || whole.top == whole.bottom) return;
    QImage& image = preparedImage();
    const Area changed = fill(image, whole, devicePixel(brush_));
    const QRgb pen = devicePixel(pen_);
    fill(image, {whole.left, whole.top, whole.right, whole.top + 1}, pen);
    fill(image, {whole.left, whole.bottom - 1, whole.right, whole.bottom}, pen);
    fill(image, {whole.left, whole.top, whole.left + 1, whole.bottom}, pen);
    fill(image, {whole.right - 1, whole.top, whole.right, whole.bottom}, pen);
    markDirty(changed);
}

void PanelCanvas::lineTo(int x, int y)
{
    const QRect panel = picture_.clientRect();
    lineclip::LineWalk walk =
        lineclip::clipLine(penX_, penY_, x, y, {panel.left(), panel.top(), panel.width(), panel.height()});
    penX_ = x;
    penY_ = y;
    if (walk.count == 0) return;

    QImage& image = preparedImage();
    const QRgb pixel = devicePixel(pen_);
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const std::int64_t firstX = walk.x;
    const std::int64_t firstY = walk.y;
    std::int64_t lastX = firstX;
    std::int64_t lastY = firstY;
    while (walk.count > 0) {
        const auto column = static_cast<std::size_t>(walk.x - panel.left());
        const auto row = static_cast<std::size_t>(walk.y - panel.top());
        const int left = columnEdges_[column];
        const int width = columnEdges_[column + 1] - left;
        for (int deviceRow = rowEdges_[row]; deviceRow < rowEdges_[row + 1]; ++deviceRow) {
            QRgb* const line = reinterpret_cast<QRgb*>(bits + deviceRow * bytesPerLine);
            std::fill_n(line + left, width, pixel);
        }
        lastX = walk.x;
        lastY = walk.y;
        walk.advance();
    }
    markDirty({std::min(firstX, lastX), std::min(firstY, lastY), std::max(firstX, lastX) + 1,
               std::max(firstY, lastY) + 1});
}

void PanelCanvas::textOut(int x, int y, const std::string& text)
{
    QImage& image = preparedImage();
    const Caption& drawn = caption(text);
    const Area box{x, y, std::int64_t{x} + drawn.width, std::int64_t{y} + metrics_.height()};
    penX_ = wrapped(box.right);
    penY_ = y;

    const Area filled = fill(image, box, devicePixel(brush_));
    if (filled.left >= filled.right || filled.top >= filled.bottom) return;

    // Glyphs may reach a little beyond their advance; the panel clip holds them.
    const QRect panel = picture_.clientRect();
    QPainter painter(&image);
    painter.setClipRect(QRect(QPoint(0, 0), panel.size()));
    painter.setFont(font_);
    painter.setPen(toQColor(fontColor_, picture_.palette()));
    painter.drawStaticText(QPoint(x - panel.left(), y - panel.top()), drawn.layout);
    painter.end();

    const std::int64_t overhang = metrics_.height() / 2;
    markDirty({box.left - overhang, box.top, box.right + overhang, box.bottom});
}

const PanelCanvas::Caption& PanelCanvas::caption(const std::string& text)
{
    if (const auto found = captions_.find(text); found != captions_.end()) return found->second;
    // The program's captions are a dozen; a caller with endless different texts
    // must not make the cache grow without end.
    constexpr std::size_t kMostCaptions = 256;
    if (captions_.size() >= kMostCaptions) captions_.clear();

    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QStaticText layout(qtext);
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform::fromScale(edgesRatio_, edgesRatio_), font_);  // as the painter will scale
    return captions_.emplace(text, Caption{metrics_.horizontalAdvance(qtext), std::move(layout)})
        .first->second;
}

QImage& PanelCanvas::preparedImage()
{
    QImage& image = picture_.image();
    if (image.devicePixelRatio() != edgesRatio_ || columnEdges_.empty()) {
        const QSize logical = picture_.clientRect().size();
        edgesRatio_ = image.devicePixelRatio();
        columnEdges_ = deviceEdges(logical.width(), edgesRatio_);
        rowEdges_ = deviceEdges(logical.height(), edgesRatio_);
        captions_.clear();  // laid out for the old ratio
    }
    return image;
}

PanelCanvas::Area PanelCanvas::fill(QImage& image, Area area, QRgb pixel) const
{
    const QRect panel = picture_.clientRect();
    area.left = std::max<std::int64_t>(area.left, panel.left());
    area.top = std::max<std::int64_t>(area.top, panel.top());
    area.right = std::min<std::int64_t>(area.right, std::int64_t{panel.left()} + panel.width());
    area.bottom = std::min<std::int64_t>(area.bottom, std::int64_t{panel.top()} + panel.height());
    if (area.left >= area.right || area.top >= area.bottom) return {0, 0, 0, 0};

    const int deviceLeft = columnEdges_[static_cast<std::size_t>(area.left - panel.left())];
    const int deviceRight = columnEdges_[static_cast<std::size_t>(area.right - panel.left())];
    const int deviceTop = rowEdges_[static_cast<std::size_t>(area.top - panel.top())];
    const int deviceBottom = rowEdges_[static_cast<std::size_t>(area.bottom - panel.top())];
    if (deviceLeft == 0 && deviceTop == 0 && deviceRight == image.width() && deviceBottom == image.height()) {
        image.fill(pixel);
        return area;
    }
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    for (int row = deviceTop; row < deviceBottom; ++row) {
        QRgb* const line = reinterpret_cast<QRgb*>(bits + row * bytesPerLine);
        std::fill(line + deviceLeft, line + deviceRight, pixel);
    }
    return area;
}

QRgb PanelCanvas::devicePixel(diagram::Colour color) const
{
    return qPremultiply(toQColor(color, picture_.palette()).rgba());
}

void PanelCanvas::markDirty(const Area& area) const
{
    // The dirty area is clipped to the panel by the picture; bring it into int
    // range first, since the area may reach far beyond.
    const QRect panel = picture_.clientRect();
    const auto clampX = [&](std::int64_t v) {
        return static_cast<int>(
            std::clamp<std::int64_t>(v, panel.left() - 1, std::int64_t{panel.left()} + panel.width() + 1));
    };
    const auto clampY = [&](std::int64_t v) {
        return static_cast<int>(
            std::clamp<std::int64_t>(v, panel.top() - 1, std::int64_t{panel.top()} + panel.height() + 1));
    };
    const int left = clampX(area.left);
    const int top = clampY(area.top);
    const int right = clampX(area.right);
    const int bottom = clampY(area.bottom);
    if (left >= right || top >= bottom) return;
    picture_.markDirty(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}
