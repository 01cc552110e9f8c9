#include "desktop/toolkit/screen_scale.h"

#include <private/qhighdpiscaling_p.h>

#include <QHash>
#include <QScreen>
#include <QString>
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

bool rememberedFitToScreen()
{
    return userSettings().value(kFitKey, false).toBool();
}

void rememberFitToScreen(bool on)
{
    userSettings().setValue(kFitKey, on);
}
