#include "platform/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {

// The program's settings, in the user's configuration folder
// (~/.config/depletion/depletion.conf on Linux). The language is all they hold.
QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("depletion"),
                     QStringLiteral("depletion"));
}

const QString kLanguageKey = QStringLiteral("language");

struct LanguageState {
    texts::Language language = texts::Language::Japanese;
    QPointer<QTranslator> translator;              // installed while English is in use
    std::unique_ptr<TranslatedCatalogue> english;  // read once, with the translator installed
};

LanguageState& state()
{
    static LanguageState languages;
    return languages;
}

}  // namespace

TranslatedCatalogue::TranslatedCatalogue()
{
    for (int i = 0; i < texts::kTextCount; ++i) {
        const auto id = static_cast<texts::TextId>(i);
        const std::string name(texts::nameOf(id));
        texts_[static_cast<std::size_t>(i)] =
            QCoreApplication::translate(texts::kContext, texts::japanese(id).data(), name.c_str())
                .toStdString();
    }
}

std::string_view TranslatedCatalogue::text(texts::TextId id) const
{
    return texts_[static_cast<std::size_t>(id)];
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
    return texts::languageOfCode(settings().value(kLanguageKey).toString().toStdString());
}

void rememberLanguage(texts::Language language)
{
    settings().setValue(kLanguageKey, QString::fromUtf8(texts::languageCode(language).data()));
}

texts::Language startLanguage()
{
    return rememberedLanguage().value_or(systemLanguage());
}

const texts::Catalogue& useLanguage(texts::Language language)
{
    LanguageState& s = state();
    s.language = language;
    if (language == texts::Language::Japanese) {
        if (s.translator) {
            QCoreApplication::removeTranslator(s.translator);
            delete s.translator;
        }
        return texts::japaneseCatalogue();
    }
    if (!s.translator) {
        // Owned by the application, so it goes with it.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral(":/i18n/depletion_en.qm")))
            qWarning("The English texts are missing from the program's resources");
        QCoreApplication::installTranslator(translator);
        s.translator = translator;
    }
    if (!s.english) s.english = std::make_unique<TranslatedCatalogue>();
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
