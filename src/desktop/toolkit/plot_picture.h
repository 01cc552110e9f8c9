#pragma once
// A picture of plots: an image at the widget's size and the screen's device
// pixel ratio, drawn anew by its drawing function through a PlotPictureCanvas when
// asked (redraw) and when the widget is resized, and painted from the image on
// every repaint. While hidden it only notes that it must be drawn: a window
// lays out its picture when shown, and draws it once then.

#include <QImage>
#include <QSize>
#include <QWidget>
#include <functional>

#include "desktop/toolkit/plot_picture_canvas.h"

class PlotPicture : public QWidget {
public:
    using Drawing = std::function<void(diagram::PlotCanvas& canvas, QSize size)>;

    PlotPicture(QWidget* parent, Drawing drawing, const QFont& font);

    void redraw();
    const QImage& image() const { return image_; }
    // The picture drawn anew into an image of that logical size and ratio.
    QImage render(QSize size, qreal ratio);
    // Another drawing (the picture with more around it) with the same labels' font.
    QImage render(QSize size, qreal ratio, const Drawing& drawing);
    // The canvas outside drawing, for the widths and heights of texts as the
    // drawing measures them (where a drawing placed its frames).
    diagram::PlotCanvas& measuringCanvas() { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;  // follows a change of the device pixel ratio

private:
    void drawInto(QImage& image, QSize size, const Drawing& drawing);

    Drawing drawing_;
    PlotPictureCanvas canvas_;
    QImage image_;
    bool stale_ = true;  // asked to redraw while hidden
};
