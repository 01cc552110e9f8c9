// The catalogue: the Japanese texts as the windows show them, and the messages
// that a view makes from a failure's kind and data.

#include "texts/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace texts {
namespace {

using numbers::Failure;
using numbers::FailureKind;

TEST(Catalogue, EveryIdentifierHasItsOwnNameAndTheJapaneseCatalogueGivesTheSourceText)
{
    std::set<std::string> names;
    for (int i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        EXPECT_TRUE(names.insert(std::string(nameOf(id))).second) << nameOf(id);
        EXPECT_EQ(japaneseCatalogue().text(id), japanese(id));
    }
    EXPECT_EQ(japanese(TextId::TotalWidthLabel), "全空乏層幅ｄ＝　");  // ends in an ideographic space
    EXPECT_EQ(japanese(TextId::PWidthLabel), "空乏層幅ｄa＝");         // a half-width "a"
}

TEST(Catalogue, HelpTextIsThirteenLinesWithAnEmptyLineBetweenTheSteps)
{
    const std::string help = helpText(japaneseCatalogue());
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(help.substr(start, end - start));
    lines.push_back(help.substr(start));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "☆このアプリケーションの使い方☆");
    for (std::size_t i = 1; i < lines.size(); i += 2) EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[8], "４．加える電圧の正負を「順バイアス」「逆バイアス」のボタンで選択してください。　");
    EXPECT_EQ(lines[12], "６．加える電圧によって変化する空乏層幅や静電容量が下に表示されます。");
}

TEST(Catalogue, FailureMessagesAreMadeFromTheKindAndTheWholeBoxText)
{
    const Catalogue& ja = japaneseCatalogue();
    const std::string withNul("1\0x%1", 5);
    const struct {
        Failure failure;
        std::string message;
    } cases[] = {
        {Failure(FailureKind::Conversion, "abc"), "'abc' は浮動小数点数ではありません"},
        {Failure(FailureKind::Conversion, ""), "'' は浮動小数点数ではありません"},
        // The box text is taken whole and never read as a format.
        {Failure(FailureKind::Conversion, withNul), "'" + withNul + "' は浮動小数点数ではありません"},
        {Failure(FailureKind::InvalidOperation), "不正な浮動小数点数演算命令"},
        {Failure(FailureKind::DivideByZero), "0 による浮動小数点数除算"},
        {Failure(FailureKind::Overflow), "浮動小数点数のオーバーフロー"},
    };
    for (const auto& c : cases) EXPECT_EQ(failureMessage(ja, c.failure), c.message);
    EXPECT_EQ(domainErrorMessage(ja, "sqrt"), "sqrt: DOMAIN error");
}

TEST(Catalogue, FailureReportAppendsAFullStopOnlyAfterACharacterThatSortsAfterIt)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"abc", "abc."},
        {"ends.", "ends."},
        {"dash-", "dash-"},
        {"comma,", "comma,"},
        {"space ", "space "},
        {"slash/", "slash/."},
        {"浮動小数点数のオーバーフロー", "浮動小数点数のオーバーフロー."},
        {"copyright\u00A9", "copyright\u00A9."},  // two bytes in UTF-8
        {"emoji\U0001F600", "emoji\U0001F600."},  // four bytes
    };
    for (const auto& [message, report] : cases) EXPECT_EQ(failureReportText(message), report) << message;
}

TEST(Catalogue, ATranslationReplacesTheTextsItGives)
{
    struct Upper : Catalogue {
        std::string_view text(TextId id) const override
        {
            return id == TextId::ConversionError ? "not a number: %1" : Catalogue::text(id);
        }
    } translated;
    EXPECT_EQ(failureMessage(translated, Failure(FailureKind::Conversion, "x")), "not a number: x");
    EXPECT_EQ(failureMessage(translated, Failure(FailureKind::Overflow)), "浮動小数点数のオーバーフロー");
}

}  // namespace
}  // namespace texts
