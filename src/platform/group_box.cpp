#include "platform/group_box.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {

// The frame's top, below the middle of a title line; the title's left edge and
// the background on either side of its text that cuts the frame's line.
constexpr int kFrameTop = 6;
constexpr int kTitleLeft = 6;
constexpr int kTitlePadding = 2;

}  // namespace

// Drawing the box here rather than with a style sheet keeps the style-sheet
// machinery (its parser and a second style wrapped around the first) out of the
// program, which nothing else uses.
EtchedGroupBox::EtchedGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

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
    style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, colors, isEnabled(),
                          title(), QPalette::WindowText);
}
