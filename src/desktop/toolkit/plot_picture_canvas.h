#pragma once
// The plot canvas over a QImage, for the characteristics window: coordinates are
// the image's logical pixels (its device pixel ratio applied), one-pixel lines
// and fills are whole logical pixels as on the panel, and the curves and
// markers are smoothed. Drawing happens between begin() and end().

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStaticText>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "diagram/pen_state_canvas.h"

class PlotPictureCanvas : public diagram::PenStateCanvas {
public:
    // font: the labels' font; palette: where the system colours come from.
    PlotPictureCanvas(const QFont& font, const QPalette& palette);

    void begin(QImage& image);
    void end();

    void rectangle(int x1, int y1, int x2, int y2) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const std::string& text) override;
    // The image transparent (while drawing) and the settings as at the start.
    void clear() override;

    void polyline(const std::vector<diagram::PointF>& points) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    int textWidth(const std::string& text) override;
    int textHeight() override { return metrics_.height(); }

private:
    struct Caption {
        int width;
        QStaticText layout;
    };
    const Caption& caption(const std::string& text);
    // A marker (an ellipse of that size and colours), drawn once at the image's
    // ratio: thousands of measured points are then copies of one picture.
    const QImage& marker(int width, int height);
    QColor colour(diagram::Colour color) const;
    // Fills whole logical pixels, right and bottom exclusive.
    void fill(int left, int top, int right, int bottom, const QColor& colour);

    QFont font_;
    QFontMetrics metrics_;
    QPalette palette_;
    QPainter painter_;
    QImage* image_ = nullptr;
    std::unordered_map<std::string, Caption> captions_;
    // By pen, brush, width and height.
    std::map<std::tuple<diagram::Colour, diagram::Colour, int, int>, QImage> markers_;
    qreal captionsRatio_ = 0;  // the ratio the captions were laid out for
};
