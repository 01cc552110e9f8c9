#pragma once
// The languages of the interface and how the user's preferences choose one.
// Japanese is the program's own language; English is the translation.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

enum class Language { Japanese, English };

// The ISO 639-1 code: "ja", "en".
std::string_view languageCode(Language language);
// The language of a code as languageCode gives it; none for any other text.
std::optional<Language> languageOfCode(std::string_view code);

// The interface language for the user's preferred interface languages, most
// preferred first, in BCP 47 ("ja-JP") or POSIX ("ja_JP.UTF-8") form: Japanese
// when the first of them is Japanese, English otherwise (also for none, or "C").
Language preferredLanguage(const std::vector<std::string>& uiLanguages);

}  // namespace texts
