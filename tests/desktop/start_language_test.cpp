// The language the program starts in, under the system's language settings
// that CTest gives each run (tests/desktop/CMakeLists.txt): the system's
// preferred interface language decides until the user chooses in the menu,
// whose choice is remembered and wins over the system's from then on.
//
//   start_language_test ja|en   (the language the environment asks for)

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <string>

#include "desktop/toolkit/language.h"

namespace {

texts::Language expectedFromSystem = texts::Language::English;
QString settingsFolder;

TEST(StartLanguage, TheSystemDecidesUntilTheUserChooses)
{
    EXPECT_EQ(rememberedLanguage(), std::nullopt);
    EXPECT_EQ(systemLanguage(), expectedFromSystem)
        << QLocale::system().uiLanguages().join(u',').toStdString();
    EXPECT_EQ(startLanguage(), expectedFromSystem);

    const texts::Language other = expectedFromSystem == texts::Language::Japanese ? texts::Language::English
                                                                                  : texts::Language::Japanese;
    rememberLanguage(other);
    EXPECT_EQ(startLanguage(), other);
    // Kept in the test's own settings folder, never the user's.
    EXPECT_TRUE(QDir(settingsFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size() > 0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2 || !texts::languageOfCode(argv[1])) {
        std::fprintf(stderr, "usage: start_language_test ja|en\n");
        return 2;
    }
    expectedFromSystem = *texts::languageOfCode(argv[1]);
    QApplication application(argc, argv);
    const QTemporaryDir settings;
    settingsFolder = settings.path();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder);
    return RUN_ALL_TESTS();
}
