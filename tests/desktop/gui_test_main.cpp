// Entry of the GUI tests: Qt's offscreen platform (also when the binary runs
// outside ctest, as test discovery does), the C locale, one QApplication, and
// the language chosen as the program chooses it at start: with the system's
// interface language pinned to Japanese (whatever the machine's), and the
// program's settings in a folder of their own, never the user's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include "desktop/toolkit/language.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests of the texts read Japanese unless they choose English themselves.
    qputenv("LANGUAGE", "ja");
    // Numbers are read and written with the user's decimal separator: pin it to ".".
    QLocale::setDefault(QLocale::c());
    QApplication application(argc, argv);
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    useLanguage(startLanguage());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
