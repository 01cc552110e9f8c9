// Texts put into markup: what a user typed stays text in an SVG file or the page.

#include "texts/markup.h"

#include <gtest/gtest.h>

namespace texts {
namespace {

TEST(Markup, ReservedCharactersBecomeReferencesAndForbiddenControlsAreLeftOut)
{
    const struct {
        std::string_view typed;
        std::string_view escaped;
    } cases[] = {
        {"1E16", "1E16"},
        {"a<b>&\"c\" 'd'", "a&lt;b&gt;&amp;&quot;c&quot; &#39;d&#39;"},
        {"&amp;", "&amp;amp;"},
        {std::string_view("x\0y\x1f\x7fz", 6), "xy\x7fz"},
        {"tab\tline\nreturn\r", "tab\tline\nreturn\r"},
        {"Ｎ＝１×10¹⁶ cm⁻³", "Ｎ＝１×10¹⁶ cm⁻³"},
    };
    for (const auto& c : cases) EXPECT_EQ(markupEscaped(c.typed), c.escaped) << c.typed;
}

}  // namespace
}  // namespace texts
