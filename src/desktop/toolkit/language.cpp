#include "desktop/toolkit/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <optional>
#include <string>
#include <vector>

#include "desktop/toolkit/settings.h"
#include "texts/table_catalogue.h"

namespace {

const QString kLanguageKey = QStringLiteral("language");

struct LanguageState {
    texts::Language language = texts::Language::Japanese;
    std::optional<texts::TableCatalogue> english;  // read once
    QPointer<QTranslator> qtTexts;  // Qt's own Japanese, while installed (owned by the application)
};

LanguageState& state()
{
    static LanguageState languages;
    return languages;
}

// The English texts of the translation compiled into the program: each
// catalogue text looked up in the context "Depletion" with its identifier's
// name as the disambiguation. A text the translation lacks stays Japanese, as
// Qt's translators give the source text of a message they lack. No widget
// calls tr(), so no translator needs to stay installed.
texts::TableCatalogue readEnglish()
{
    QTranslator translator;
    if (!translator.load(QStringLiteral(":/i18n/depletion_en.qm")))
        qWarning("The English texts are missing from the program's resources");
    texts::TableCatalogue english;
    for (int i = 0; i < texts::kTextCount; ++i) {
        const auto id = static_cast<texts::TextId>(i);
        const QString text =
            translator.translate(texts::kContext, texts::japanese(id).data(), texts::nameOf(id).data());
        if (!text.isNull()) english.set(texts::nameOf(id), text.toStdString());
    }
    return english;
}

// Qt's own texts (the buttons of message boxes and file dialogs, the context
// menu of a line edit) follow the program's language: Qt speaks English by
// itself and Japanese from the translations of the system's Qt (qtbase_ja.qm
// of Debian's qt6-translations-l10n). Without them Qt's texts stay English.
void useQtTexts(LanguageState& s, texts::Language language)
{
    if (s.qtTexts) {
        QCoreApplication::removeTranslator(s.qtTexts);
        delete s.qtTexts;
    }
    if (language != texts::Language::Japanese || QCoreApplication::instance() == nullptr) return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(qtTranslationsFile())) {
        qWarning("Qt's Japanese texts are missing (%s): Qt's buttons and dialogs stay English",
                 qPrintable(qtTranslationsFile()));
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    s.qtTexts = translator;
}

}  // namespace

QString qtTranslationsFile()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
}

texts::Language languageOf(const QStringList& uiLanguages)
{
    std::vector<std::string> languages;
    for (const QString& language : uiLanguages) languages.push_back(language.toStdString());
    return texts::preferredLanguage(languages);
}

texts::Language systemLanguage()
{
    return languageOf(QLocale::system().uiLanguages());
}

std::optional<texts::Language> rememberedLanguage()
{
    return texts::languageOfCode(userSettings().value(kLanguageKey).toString().toStdString());
}

void rememberLanguage(texts::Language language)
{
    userSettings().setValue(kLanguageKey, QString::fromUtf8(texts::languageCode(language).data()));
}

texts::Language startLanguage()
{
    return rememberedLanguage().value_or(systemLanguage());
}

const texts::Catalogue& useLanguage(texts::Language language)
{
    LanguageState& s = state();
    s.language = language;
    useQtTexts(s, language);
    if (language == texts::Language::Japanese) return texts::japaneseCatalogue();
    if (!s.english) s.english = readEnglish();
    return *s.english;
}

texts::Language currentLanguage()
{
    return state().language;
}

const texts::Catalogue& currentCatalogue()
{
    const LanguageState& s = state();
    return s.language == texts::Language::English && s.english ? *s.english : texts::japaneseCatalogue();
}
