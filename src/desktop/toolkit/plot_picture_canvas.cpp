#include "desktop/toolkit/plot_picture_canvas.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "desktop/toolkit/qt_colors.h"
#include "diagram/line_clip.h"
#include "diagram/pen_pattern.h"

PlotPictureCanvas::PlotPictureCanvas(const QFont& font, const QPalette& palette)
    : font_(font), metrics_(font), palette_(palette)
{
}

void PlotPictureCanvas::begin(QImage& image)
{
    image_ = &image;
    if (image.devicePixelRatio() != captionsRatio_) {
        captions_.clear();  // laid out for another ratio
        markers_.clear();
        captionsRatio_ = image.devicePixelRatio();
    }
    painter_.begin(&image);
    painter_.setFont(font_);
}

void PlotPictureCanvas::clear()
{
    resetPen();
    if (image_ == nullptr) return;
    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(QRectF(QPointF(0, 0), image_->deviceIndependentSize()), Qt::transparent);
    painter_.restore();
}

void PlotPictureCanvas::end()
{
    painter_.end();
    image_ = nullptr;
}

QColor PlotPictureCanvas::colour(diagram::Colour color) const
{
    return toQColor(color, palette_);
}

void PlotPictureCanvas::fill(int left, int top, int right, int bottom, const QColor& colour)
{
    if (left >= right || top >= bottom) return;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), colour);
}

void PlotPictureCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom) return;
    fill(left, top, right, bottom, colour(brush_));
    const QColor pen = colour(pen_);
    fill(left, top, right, top + 1, pen);
    fill(left, bottom - 1, right, bottom, pen);
    fill(left, top, left + 1, bottom, pen);
    fill(right - 1, top, right, bottom, pen);
}

void PlotPictureCanvas::lineTo(int x, int y)
{
    const int fromX = penX_, fromY = penY_;
    penX_ = x;
    penY_ = y;
    if (image_ == nullptr) return;
    const QColor pen = colour(pen_);
    const qreal ratio = image_->devicePixelRatio();
    const lineclip::Box picture{0, 0, static_cast<std::int64_t>(image_->width() / ratio),
                                static_cast<std::int64_t>(image_->height() / ratio)};
    // The common case, a solid line along a row or column: one fill. The end
    // pixel is left out; the picture clips the rest.
    const auto span = [](int a, int b, int& low, int& high) {
        low = b > a ? a : b + 1;
        high = b > a ? b : a + 1;
    };
    if (penStyle_ == diagram::PenStyle::Solid && (fromY == y || fromX == x)) {
        int low = 0, high = 0;
        if (fromY == y) {
            span(fromX, x, low, high);
            fill(std::max(low, -1), y, std::min<int>(high, static_cast<int>(picture.width) + 1), y + 1, pen);
        } else {
            span(fromY, y, low, high);
            fill(x, std::max(low, -1), x + 1, std::min<int>(high, static_cast<int>(picture.height) + 1), pen);
        }
        return;
    }
    // Pixel by pixel, the pen style counted from the line's first pixel.
    const bool xMajor = std::llabs(std::int64_t{x} - fromX) >= std::llabs(std::int64_t{y} - fromY);
    for (lineclip::LineWalk walk = lineclip::clipLine(fromX, fromY, x, y, picture); walk.count > 0;
         walk.advance()) {
        const long long index = xMajor ? std::llabs(walk.x - fromX) : std::llabs(walk.y - fromY);
        if (diagram::penInks(penStyle_, index)) {
            const int px = static_cast<int>(walk.x), py = static_cast<int>(walk.y);
            fill(px, py, px + 1, py + 1, pen);
        }
    }
}

void PlotPictureCanvas::polyline(const std::vector<diagram::PointF>& points)
{
    if (points.size() < 2) return;
    // A point (x, y) is the centre of pixel (x, y), as on the one-pixel lines.
    std::vector<QPointF> centres;
    centres.reserve(points.size());
    for (const diagram::PointF& p : points) centres.emplace_back(p.x + 0.5, p.y + 0.5);

    QPen pen(colour(pen_), std::max(penWidth_, 1));
    pen.setJoinStyle(Qt::RoundJoin);
    switch (penStyle_) {
        case diagram::PenStyle::Solid:
            pen.setCapStyle(Qt::RoundCap);
            break;
        case diagram::PenStyle::Dash:  // in units of the pen's width
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({3.5, 2.5});
            break;
        case diagram::PenStyle::Dot:
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({1, 1.5});
            break;
    }
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(centres.data(), static_cast<int>(centres.size()));
}

void PlotPictureCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (right - left < 2 || bottom - top < 2) return;
    // At a whole ratio every logical pixel begins on a device pixel, so a copy
    // of the one picture is the ellipse drawn there; at a fractional ratio the
    // ellipse is drawn where it falls.
    const qreal ratio = image_ != nullptr ? image_->devicePixelRatio() : 1;
    if (ratio == std::floor(ratio)) {
        painter_.drawImage(QPointF(left, top), marker(right - left, bottom - top));
        return;
    }
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(QPen(colour(pen_), 1));
    painter_.setBrush(colour(brush_));
    painter_.drawEllipse(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
    painter_.setBrush(Qt::NoBrush);
}

const QImage& PlotPictureCanvas::marker(int width, int height)
{
    const auto key = std::tuple{pen_, brush_, width, height};
    if (const auto found = markers_.find(key); found != markers_.end()) return found->second;
    const qreal ratio = captionsRatio_ > 0 ? captionsRatio_ : 1;
    QImage picture(QSize(width, height) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colour(pen_), 1));
    painter.setBrush(colour(brush_));
    painter.drawEllipse(QRectF(0.5, 0.5, width - 1, height - 1));
    painter.end();
    return markers_.emplace(key, std::move(picture)).first->second;
}

const PlotPictureCanvas::Caption& PlotPictureCanvas::caption(const std::string& text)
{
    if (const auto found = captions_.find(text); found != captions_.end()) return found->second;
    // Tick labels change with the ranges; keep the cache bounded all the same.
    constexpr std::size_t kMostCaptions = 512;
    if (captions_.size() >= kMostCaptions) captions_.clear();
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QStaticText layout(qtext);
    layout.setTextFormat(Qt::PlainText);
    const qreal ratio = captionsRatio_ > 0 ? captionsRatio_ : 1;
    layout.prepare(QTransform::fromScale(ratio, ratio), font_);
    // The laid-out text's width is its advance: no second shaping to measure it.
    const int width = static_cast<int>(std::ceil(layout.size().width()));
    return captions_.emplace(text, Caption{width, std::move(layout)}).first->second;
}

int PlotPictureCanvas::textWidth(const std::string& text)
{
    return caption(text).width;
}

void PlotPictureCanvas::textOut(int x, int y, const std::string& text)
{
    const Caption& drawn = caption(text);
    penX_ = x + drawn.width;
    penY_ = y;
    if (image_ == nullptr) return;
    fill(x, y, x + drawn.width, y + metrics_.height(), colour(brush_));
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(colour(fontColor_));
    painter_.drawStaticText(QPoint(x, y), drawn.layout);
}
