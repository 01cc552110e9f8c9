#include "desktop/toolkit/plot_picture.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <utility>

PlotPicture::PlotPicture(QWidget* parent, Drawing drawing, const QFont& font)
    : QWidget(parent), drawing_(std::move(drawing)), canvas_(font, palette())
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers the whole widget
}

void PlotPicture::drawInto(QImage& image, QSize size, const Drawing& drawing)
{
    canvas_.begin(image);
    drawing(canvas_, size);
    canvas_.end();
}

namespace {

QSize deviceSize(QSize size, qreal ratio)
{
    return {static_cast<int>(std::lround(size.width() * ratio)),
            static_cast<int>(std::lround(size.height() * ratio))};
}

}  // namespace

QImage PlotPicture::render(QSize size, qreal ratio)
{
    return render(size, ratio, drawing_);
}

QImage PlotPicture::render(QSize size, qreal ratio, const Drawing& drawing)
{
    QImage image(deviceSize(size, ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    drawInto(image, size, drawing);  // the drawing covers the whole picture
    return image;
}

void PlotPicture::redraw()
{
    if (!isVisible() || size().isEmpty()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    // The same image again while the size and ratio stay.
    const qreal ratio = devicePixelRatioF();
    if (image_.size() != deviceSize(size(), ratio) || image_.devicePixelRatio() != ratio) {
        image_ = QImage(deviceSize(size(), ratio), QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio);
    }
    drawInto(image_, size(), drawing_);
    update();
}

void PlotPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (image_.isNull()) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    painter.drawImage(QPointF(0, 0), image_);
}

void PlotPicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    redraw();
}

void PlotPicture::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_) redraw();
}

bool PlotPicture::event(QEvent* event)
{
    const bool ratioMayHaveChanged = event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                                     || event->type() == QEvent::DevicePixelRatioChange
#endif
        ;
    const bool handled = QWidget::event(event);
    if (ratioMayHaveChanged && !image_.isNull() && image_.devicePixelRatio() != devicePixelRatioF()) redraw();
    return handled;
}
