// The catalogue of a translation table, as the browser edition reads it, and the
// choice of the interface language from the user's preferred languages.

#include "texts/table_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "texts/language.h"

namespace texts {
namespace {

TEST(TextTable, ReadsAnObjectOfStringsWithEveryEscapeAndFallsBackToJapanese)
{
    std::string error;
    const std::optional<TableCatalogue> table = readTextTable(
        " {\n  \"MenuKinds\": \"Device\",\r\n\t\"MenuHelp\" : \"\\\"H\\\\e\\/l\\np\\u00e9\\t\","
        " \"BandEc\": \"E\\ud835\\udc50 \\u2212\", \"VersionMaker\": \"\"} ",
        &error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->text(TextId::MenuKinds), "Device");
    EXPECT_EQ(table->text(TextId::MenuHelp), "\"H\\e/l\np\u00e9\t");
    EXPECT_EQ(table->text(TextId::BandEc), "E\U0001D450 \u2212");  // a surrogate pair is one character
    EXPECT_TRUE(table->has(TextId::VersionMaker));
    EXPECT_FALSE(table->has(TextId::BandEv));
    EXPECT_EQ(table->text(TextId::BandEv), japanese(TextId::BandEv));
    EXPECT_EQ(failureMessage(*table, numbers::Failure(numbers::FailureKind::Overflow)),
              japanese(TextId::Overflow));

    const std::optional<TableCatalogue> empty = readTextTable("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->has(TextId::MenuKinds));
}

TEST(TextTable, RefusesWhatIsNoObjectOfStringsOfKnownNames)
{
    const char* const cases[] = {
        "",
        "[]",
        "{",
        "{\"MenuKinds\" \"Device\"}",
        "{\"MenuKinds\": 1}",
        "{\"MenuKinds\": \"Device\",}",
        "{\"MenuKinds\": \"Device\"} x",
        "{\"NoSuchText\": \"x\"}",
        "{\"MenuKinds\": \"\\q\"}",
        "{\"MenuKinds\": \"\\ud800\"}",   // half a surrogate pair
        "{\"MenuKinds\": \"\\udc00x\"}",  // the second half alone
        "{\"MenuKinds\": \"\\u12g4\"}",
        "{\"MenuKinds\": \"a\nb\"}",  // a control character unescaped
        "{\"MenuKinds\": \"unterminated}",
    };
    for (const char* json : cases) {
        std::string error;
        EXPECT_FALSE(readTextTable(json, &error)) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
}

TEST(TextTable, SetTakesOnlyTheNamesOfIdentifiers)
{
    TableCatalogue table;
    EXPECT_TRUE(table.set("LegendRed", "red"));
    EXPECT_FALSE(table.set("legendred", "red"));
    EXPECT_EQ(table.text(TextId::LegendRed), "red");
    for (int i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        EXPECT_EQ(textIdNamed(nameOf(id)), id);
    }
    EXPECT_EQ(textIdNamed("Count"), std::nullopt);
}

TEST(Language, TheFirstPreferredLanguageDecidesBetweenJapaneseAndEnglish)
{
    const struct {
        std::vector<std::string> preferred;
        Language language;
    } cases[] = {
        {{"ja"}, Language::Japanese},
        {{"ja-JP", "en-US"}, Language::Japanese},
        {{"ja_JP.UTF-8"}, Language::Japanese},
        {{"JA-jp"}, Language::Japanese},
        {{"en-US", "ja-JP"}, Language::English},
        {{"de-DE"}, Language::English},
        {{"jam"}, Language::English},  // Jamaican Creole
        {{"C"}, Language::English},
        {{}, Language::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(preferredLanguage(c.preferred), c.language) << (c.preferred.empty() ? "" : c.preferred[0]);
    for (const Language language : {Language::Japanese, Language::English})
        EXPECT_EQ(languageOfCode(languageCode(language)), language);
    EXPECT_EQ(languageOfCode("fr"), std::nullopt);
}

}  // namespace
}  // namespace texts
