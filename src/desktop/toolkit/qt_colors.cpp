#include "desktop/toolkit/qt_colors.h"

namespace {

// The palette roles that play the parts of the old platform's system colours in a
// Qt window: the two that the windows use (colors.h names no other), and the
// window background for any other.
QPalette::ColorRole roleOfSystemColor(diagram::Colour color)
{
    switch (color) {
        case diagram::colour::windowText:
            return QPalette::WindowText;
        case diagram::colour::buttonFace:
            return QPalette::Button;
        default:
            return QPalette::Window;
    }
}

}  // namespace

QColor toQColor(diagram::Colour color, const QPalette& palette)
{
    if (diagram::isSystemColour(color)) {
        // The old platform's system colours do not change with window activation.
        return palette.color(QPalette::Active, roleOfSystemColor(color));
    }
    return QColor(diagram::redOf(color), diagram::greenOf(color), diagram::blueOf(color));
}
