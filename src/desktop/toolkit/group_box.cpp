#include "desktop/toolkit/group_box.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace {

// The frame's top, at the middle of a title line; where the gap in the frame's
// top line for the title begins, and the gap on either side of the title's text
// (which therefore begins 8 px from the left, as the old platform drew it). A
// title too long for that (an English one in a box sized for Japanese) moves
// left until its gap ends at the frame's right side, but no further than its
// left side: the frame is 2 px wide.
constexpr int kFrameTop = 6;
constexpr int kTitleLeft = 6;
constexpr int kTitlePadding = 2;
constexpr int kFrameWidth = 2;

}  // namespace

void EtchedGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colors = palette();
    const QRect frame(0, kFrameTop, width(), height() - kFrameTop);
    qDrawShadeRect(&painter, frame, colors, /*sunken=*/true, /*lineWidth=*/1, /*midLineWidth=*/0);

    if (title().isEmpty()) return;
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(title());
    const int gapLeft =
        std::max(kFrameWidth, std::min(kTitleLeft, width() - kFrameWidth - textWidth - 2 * kTitlePadding));
    const QRect text(gapLeft + kTitlePadding, 0, textWidth, metrics.height());
    painter.fillRect(text.adjusted(-kTitlePadding, 0, kTitlePadding, 0), colors.color(QPalette::Window));
    style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, colors,
                          isEnabled(), title(), QPalette::WindowText);
}
