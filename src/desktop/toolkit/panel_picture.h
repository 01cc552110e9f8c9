#pragma once
// The diagram panel's picture: a QImage kept in memory at the screen's device
// pixel ratio and painted on every repaint, so the diagram survives covering,
// minimising and resizing the window. Transparent until first drawn on, so the
// frame bevel and the window background show through; the image itself is made
// on first use.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

class PanelPicture : public QWidget {
public:
    // clientRect: the panel in the window's client coordinates, (304,96,441,441);
    // parent: the client area, on which the picture is placed at that rectangle.
    PanelPicture(QWidget* parent, const QRect& clientRect);

    QRect clientRect() const { return clientRect_; }
    // The picture, in device pixels (logical size x devicePixelRatio()). The
    // non-const access first follows a change of the device pixel ratio.
    QImage& image();
    const QImage& image() const;
    qreal imageDevicePixelRatio() const;

    // The colour of the logical pixel at client coordinates (x, y), read from the
    // picture (transparent where nothing was drawn). For tests and tools.
    QColor pixelAt(int clientX, int clientY) const;

    // Schedules a repaint of the part of the panel given in client coordinates.
    void markDirty(const QRect& clientArea);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;  // follows a change of screen or device pixel ratio

private:
    // (Re)creates the image at the current ratio, keeping content. Const because
    // the image is made on first use, also by a reader.
    void ensureResolution() const;

    QRect clientRect_;
    mutable QImage image_;  // null until first used
};
