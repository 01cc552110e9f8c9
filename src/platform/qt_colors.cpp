#include "platform/qt_colors.h"

namespace {

// The old platform's system colour indices (the low byte of a system TColor) and
// the palette roles that play the same part in a Qt window.
QPalette::ColorRole roleOfSystemColor(int index)
{
    switch (index) {
        case 5:
            return QPalette::Base;  // window (background of edit boxes)
        case 7:
            return QPalette::WindowText;  // menu text
        case 8:
            return QPalette::WindowText;  // window text
        case 13:
            return QPalette::Highlight;
        case 14:
            return QPalette::HighlightedText;
        case 15:
            return QPalette::Button;  // button face
        case 16:
            return QPalette::Dark;  // button shadow
        case 18:
            return QPalette::ButtonText;
        case 20:
            return QPalette::Light;  // button highlight
        case 21:
            return QPalette::Shadow;  // 3-D dark shadow
        case 22:
            return QPalette::Midlight;  // 3-D light
        case 23:
            return QPalette::ToolTipText;
        case 24:
            return QPalette::ToolTipBase;
        default:
            return QPalette::Window;  // desktop, captions, frames, menus
    }
}

}  // namespace

QColor toQColor(TColor color, const QPalette& palette)
{
    if (isSystemColor(color)) {
        // The old platform's system colours do not change with window activation.
        return palette.color(QPalette::Active, roleOfSystemColor(static_cast<int>(color & 0xFF)));
    }
    return QColor(redOf(color), greenOf(color), blueOf(color));
}
