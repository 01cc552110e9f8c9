#include "desktop/toolkit/panel_picture.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

// Device pixels of a logical length; the canvas maps pixel edges the same way,
// so the last logical pixel ends exactly at the image's edge.
int deviceLength(int logical, qreal ratio)
{
    return static_cast<int>(std::lround(logical * ratio));
}

}  // namespace

PanelPicture::PanelPicture(QWidget* parent, const QRect& clientRect)
    : QWidget(parent), clientRect_(clientRect)
{
    setGeometry(clientRect);
    // The bevel and the window background beneath must show through the pixels
    // that were never drawn, and the picture is no control: clicks go to the
    // window and it never takes the focus.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The image waits for the first drawing: until then the picture is all
    // transparent, which painting nothing shows as well, and start-up need not
    // allocate and clear it.
}

QImage& PanelPicture::image()
{
    ensureResolution();
    return image_;
}

const QImage& PanelPicture::image() const
{
    // Readers see the transparent picture even before anything was drawn.
    if (image_.isNull()) ensureResolution();
    return image_;
}

qreal PanelPicture::imageDevicePixelRatio() const
{
    return image_.isNull() ? devicePixelRatioF() : image_.devicePixelRatio();
}

QColor PanelPicture::pixelAt(int clientX, int clientY) const
{
    const QPoint logical = QPoint(clientX, clientY) - clientRect_.topLeft();
    if (image_.isNull() || !QRect(QPoint(0, 0), clientRect_.size()).contains(logical))
        return QColor(Qt::transparent);
    const qreal ratio = image_.devicePixelRatio();
    // The first device pixel of the logical pixel's block.
    const QPoint device(deviceLength(logical.x(), ratio), deviceLength(logical.y(), ratio));
    return image_.pixelColor(device);
}

void PanelPicture::markDirty(const QRect& clientArea)
{
    const QRect local = clientArea.translated(-clientRect_.topLeft()).intersected(rect());
    if (!local.isEmpty()) update(local);
}

void PanelPicture::paintEvent(QPaintEvent* event)
{
    if (image_.isNull()) return;  // nothing drawn yet: all transparent
    ensureResolution();
    const QRect exposed = event->rect();
    const qreal ratio = image_.devicePixelRatio();
    const QRectF source(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                        exposed.height() * ratio);
    QPainter painter(this);
    painter.drawImage(QRectF(exposed), image_, source);
}

bool PanelPicture::event(QEvent* event)
{
    // A ratio change that comes without one of these events is still caught when
    // the picture is next painted or drawn on.
    const bool ratioMayHaveChanged = event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                                     || event->type() == QEvent::DevicePixelRatioChange
#endif
        ;
    const bool handled = QWidget::event(event);
    if (ratioMayHaveChanged && !image_.isNull()) ensureResolution();
    return handled;
}

void PanelPicture::ensureResolution() const
{
    const qreal ratio = devicePixelRatioF();
    if (!image_.isNull() && image_.devicePixelRatio() == ratio) return;
    const QSize deviceSize(deviceLength(clientRect_.width(), ratio),
                           deviceLength(clientRect_.height(), ratio));
    if (image_.isNull()) {
        image_ = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
    } else {
        // Keep what was drawn; the next command redraws it sharp at the new ratio.
        image_ = image_.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    image_.setDevicePixelRatio(ratio);
}
