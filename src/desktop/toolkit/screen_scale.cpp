#include "desktop/toolkit/screen_scale.h"

#include <private/qhighdpiscaling_p.h>

#include <QHash>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "desktop/toolkit/settings.h"

namespace {

const QString kFitKey = QStringLiteral("fitToScreen");

// By screen name, as Qt keeps its own factors.
QHash<QString, double>& scales()
{
    static QHash<QString, double> byName;
    return byName;
}

}  // namespace

double programScale(const QScreen& screen)
{
    return scales().value(screen.name(), 1.0);
}

void setProgramScale(QScreen& screen, double scale)
{
    if (!(scale > 0)) return;
    if (qFuzzyCompare(scale, programScale(screen))) return;
    scales().insert(screen.name(), scale);
    // Qt lays out every window on the screen anew and sends the windows the
    // change of their device pixel ratio.
    QHighDpiScaling::setScreenFactor(&screen, scale);
}

double fillingScale(QSize content, QSize native)
{
    if (content.isEmpty() || native.isEmpty()) return 1;
    return std::min(double(native.width()) / content.width(), double(native.height()) / content.height());
}

void fitWindowsToScreen(QWidget& window, QWidget* beside, bool on)
{
    QScreen* shown = window.screen();
    if (shown == nullptr) return;
    if (!on) {
        setProgramScale(*shown, 1);
        return;
    }
    // Both windows in logical pixels with their frames; the screen's free
    // area in device pixels, which no scale changes.
    constexpr int kGap = 8;
    QSize content = window.frameGeometry().size();
    if (beside != nullptr) {
        const QSize other = beside->frameGeometry().size();
        content = QSize(content.width() + kGap + other.width(), std::max(content.height(), other.height()));
    }
    const qreal ratio = shown->devicePixelRatio();
    const QSize native = shown->availableGeometry().size() * ratio;
    // The screen's own ratio (a high-density screen's) stays under the program's scale.
    const double screenRatio = ratio / programScale(*shown);
    setProgramScale(*shown, fillingScale(content, native) / screenRatio);
    const QRect free = shown->availableGeometry();
    window.move(free.topLeft());
    if (beside != nullptr) beside->move(free.left() + window.frameGeometry().width() + kGap, free.top());
}

bool rememberedFitToScreen()
{
    return userSettings().value(kFitKey, false).toBool();
}

void rememberFitToScreen(bool on)
{
    userSettings().setValue(kFitKey, on);
}
