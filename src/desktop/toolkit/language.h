#pragma once
// The language of the desktop windows. Japanese is the program's own language
// and needs no translator; English comes from the translation compiled into the
// program (translations/depletion_en.ts, embedded as :/i18n/depletion_en.qm).
//
// The program starts in the language the user chose in the menu "Language /
// 言語" (remembered with QSettings), else in the one the system's preferred
// interface languages ask for (QLocale::system().uiLanguages(): LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG): Japanese when the first is Japanese, English
// otherwise.

#include <QString>
#include <QStringList>
#include <optional>

#include "texts/catalogue.h"
#include "texts/language.h"

// The language for a list of preferred interface languages, and the system's.
texts::Language languageOf(const QStringList& uiLanguages);
texts::Language systemLanguage();

// The user's choice in the menu, kept in the program's settings; none until
// the user has chosen.
std::optional<texts::Language> rememberedLanguage();
void rememberLanguage(texts::Language language);

// The remembered choice, else the system's language.
texts::Language startLanguage();

// Makes the application speak `language` and returns its catalogue, which lives
// as long as the program: the program's texts and Qt's own (standard buttons,
// file dialogs, context menus), which in Japanese come from qtTranslationsFile().
// Before any call the language is Japanese, Qt's texts English.
const texts::Catalogue& useLanguage(texts::Language language);
texts::Language currentLanguage();
// Qt's Japanese texts: qtbase_ja.qm in the translations folder of the Qt in use.
QString qtTranslationsFile();
const texts::Catalogue& currentCatalogue();
