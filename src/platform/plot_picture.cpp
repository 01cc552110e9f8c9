#include "platform/plot_picture.h"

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

void PlotPicture::drawInto(QImage& image, QSize size)
{
    canvas_.begin(image);
    drawing_(canvas_, size);
    canvas_.end();
}

QImage PlotPicture::render(QSize size, qreal ratio)
{
    QImage image(QSize(static_cast<int>(std::lround(size.width() * ratio)),
                       static_cast<int>(std::lround(size.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    drawInto(image, size);
    return image;
}

void PlotPicture::redraw()
{
    if (size().isEmpty()) return;
    image_ = render(size(), devicePixelRatioF());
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
