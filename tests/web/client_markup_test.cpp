// The page's markup of the main window, written from the layout's table: every
// control once, by its id, each box named by its caption, and the focusable
// controls in the order Tab takes on the desktop.

#include "web/client_markup.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "main_window/control_jobs.h"
#include "main_window/layout.h"

namespace web {
namespace {

using main_window::Control;
using main_window::layoutOf;

std::string idOf(Control control)
{
    return std::string(layoutOf(control).elementId);
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

TEST(ClientMarkup, EveryControlOnceByItsIdWithItsCaption)
{
    const std::string markup = clientMarkup();
    for (const main_window::ControlLayout& entry : main_window::mainWindowLayout()) {
        SCOPED_TRACE(idOf(entry.control));
        EXPECT_EQ(count(markup, " id=\"" + idOf(entry.control) + "\""), 1u);
        if (entry.caption) {
            EXPECT_GE(count(markup, "{{text:" + std::string(texts::nameOf(*entry.caption)) + "}}"), 1u);
        }
    }
}

// A box is named by the <label> for it, or by both lines of a two-line caption;
// its unit describes it; its text is page_maker's placeholder.
TEST(ClientMarkup, EachBoxIsNamedByItsCaptionAndDescribedByItsUnit)
{
    const std::string markup = clientMarkup();
    for (int i = 0; i < main_window::kBoxCount; ++i) {
        const main_window::BoxCaptions& captions = main_window::captionsOf(static_cast<main_window::Box>(i));
        const std::string box = idOf(captions.box);
        SCOPED_TRACE(box);
        std::smatch input;
        ASSERT_TRUE(std::regex_search(markup, input, std::regex("<input id=\"" + box + "\"[^>]*>")));
        const std::string element = input.str();
        EXPECT_NE(element.find("value=\"{{box:" + box + "}}\""), std::string::npos);
        if (captions.upperLine) {
            EXPECT_NE(element.find("aria-labelledby=\"" + idOf(*captions.upperLine) + " " +
                                   idOf(captions.caption) + "\""),
                      std::string::npos);
            EXPECT_EQ(count(markup, "for=\"" + box + "\""), 0u);
        } else {
            EXPECT_NE(markup.find("<label id=\"" + idOf(captions.caption) + "\" class=\"label r1"),
                      std::string::npos);
            EXPECT_EQ(count(markup, "for=\"" + box + "\""), 1u);
        }
        EXPECT_EQ(element.find("aria-describedby") != std::string::npos, captions.unit.has_value());
        if (captions.unit) {
            EXPECT_NE(element.find("aria-describedby=\"" + idOf(*captions.unit) + "\""), std::string::npos);
        }
    }
}

// The page's Tab follows the document's order: it must be the desktop's.
TEST(ClientMarkup, TheFocusableControlsComeInTheTabOrder)
{
    const std::string markup = clientMarkup();
    std::vector<std::string> inMarkup;
    const std::regex focusable("<(input|button)[^>]* id=\"([a-z0-9-]+)\"");
    for (auto it = std::sregex_iterator(markup.begin(), markup.end(), focusable);
         it != std::sregex_iterator(); ++it)
        inMarkup.push_back((*it)[2]);
    std::vector<std::string> expected;
    for (Control control : main_window::tabOrder()) expected.push_back(idOf(control));
    EXPECT_EQ(inMarkup, expected);
}

}  // namespace
}  // namespace web
