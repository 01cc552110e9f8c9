// The English texts as the browser edition gets them: the table that
// scripts/translation-table.py made from translations/depletion_en.ts at build
// time. (The desktop reads the same file compiled by lrelease; the GUI tests
// check that both give the same texts.)

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "texts/catalogue.h"
#include "texts/table_catalogue.h"

namespace texts {
namespace {

TableCatalogue englishTable()
{
    std::ifstream file(DEPLETION_EN_TABLE, std::ios::binary);
    std::stringstream json;
    json << file.rdbuf();
    std::string error;
    std::optional<TableCatalogue> table = readTextTable(json.str(), &error);
    if (!table) ADD_FAILURE() << DEPLETION_EN_TABLE << ": " << error;
    return table.value_or(TableCatalogue{});
}

// A text added to the catalogue needs its English in translations/depletion_en.ts.
TEST(EnglishTexts, EveryTextOfTheCatalogueHasItsEnglish)
{
    const TableCatalogue english = englishTable();
    for (int i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        if (japanese(id).empty()) continue;  // nothing to translate: empty in every language
        EXPECT_TRUE(english.has(id) && !english.text(id).empty())
            << "TextId::" << nameOf(id) << " (\"" << japanese(id) << "\") has no English text. Run "
            << "`cmake --build <build> --target update_translations`, translate the new message in "
            << "translations/depletion_en.ts (Qt Linguist, or write the text and remove type=\"unfinished\") "
            << "and build again; README, \"Languages\".";
    }
}

// English writes exponents as superscripts ("cm⁻³", "1/C²") and "≥", not the
// Japanese texts' "cm^-3" or "≧".
TEST(EnglishTexts, WriteExponentsAsSuperscriptsAndNoJapaneseSigns)
{
    const TableCatalogue english = englishTable();
    for (int i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        const std::string_view text = english.text(id);
        EXPECT_EQ(text.find('^'), std::string_view::npos) << nameOf(id) << ": " << text;
        EXPECT_EQ(text.find("≧"), std::string_view::npos) << nameOf(id) << ": " << text;
    }
    EXPECT_EQ(english.text(TextId::DensityUnit), "(cm⁻³)");
    EXPECT_EQ(english.text(TextId::AxisInverseSquare), "1/C² (%1pF⁻²)");
}

TEST(EnglishTexts, TheHelpKeepsItsThirteenLines)
{
    const std::string help = helpText(englishTable());
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 12);
    EXPECT_EQ(help.find("\n\n\n"), std::string::npos);
}

}  // namespace
}  // namespace texts
