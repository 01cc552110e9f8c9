#include "desktop/toolkit/qt_colors.h"

namespace {

// The palette roles that play the parts of the old platform's system colours in a
// Qt window: the two that the windows use (colors.h names no other), and the
// window background for any other.
QPalette::ColorRole roleOfSystemColor(TColor color)
{
    switch (color) {
        case clWindowText:
            return QPalette::WindowText;
        case clBtnFace:
            return QPalette::Button;
        default:
            return QPalette::Window;
    }
}

}  // namespace

QColor toQColor(TColor color, const QPalette& palette)
{
    if (isSystemColor(color)) {
        // The old platform's system colours do not change with window activation.
        return palette.color(QPalette::Active, roleOfSystemColor(color));
    }
    return QColor(redOf(color), greenOf(color), blueOf(color));
}
