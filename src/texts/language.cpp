#include "texts/language.h"

namespace texts {

std::string_view languageCode(Language language)
{
    return language == Language::Japanese ? "ja" : "en";
}

std::optional<Language> languageOfCode(std::string_view code)
{
    for (const Language language : {Language::Japanese, Language::English})
        if (code == languageCode(language)) return language;
    return std::nullopt;
}

Language preferredLanguage(const std::vector<std::string>& uiLanguages)
{
    if (uiLanguages.empty()) return Language::English;
    // The language subtag ends at the region, script, encoding or modifier.
    const std::string& first = uiLanguages.front();
    const std::string_view subtag = std::string_view(first).substr(0, first.find_first_of("-_.@"));
    const bool japanese = subtag.size() == 2 && (subtag[0] == 'j' || subtag[0] == 'J') &&
                          (subtag[1] == 'a' || subtag[1] == 'A');
    return japanese ? Language::Japanese : Language::English;
}

}  // namespace texts
