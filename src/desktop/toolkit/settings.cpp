#include "desktop/toolkit/settings.h"

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("depletion"),
                     QStringLiteral("depletion"));
}
