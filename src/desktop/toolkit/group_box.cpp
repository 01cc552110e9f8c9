#include "desktop/toolkit/group_box.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>

namespace {

// The frame's top, at the middle of a title line; where the gap in the frame's
// top line for the title begins, and the gap on either side of the title's text
// (which therefore begins 8 px from the left, as the old platform drew it).
constexpr int kFrameTop = 6;
constexpr int kTitleLeft = 6;
constexpr int kTitlePadding = 2;

}  // namespace

void EtchedGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colors = palette();
    const QRect frame(0, kFrameTop, width(), height() - kFrameTop);
    qDrawShadeRect(&painter, frame, colors, /*sunken=*/true, /*lineWidth=*/1, /*midLineWidth=*/0);

    if (title().isEmpty()) return;
    const QFontMetrics metrics = fontMetrics();
    const QRect text(kTitleLeft + kTitlePadding, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(text.adjusted(-kTitlePadding, 0, kTitlePadding, 0), colors.color(QPalette::Window));
    style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, colors,
                          isEnabled(), title(), QPalette::WindowText);
}
