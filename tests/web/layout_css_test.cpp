// The page's layout sheet, made from the main window's layout table: one rule
// per control, by its element's id, that puts the element where the table puts
// the control.

#include "web/layout_css.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "main_window/layout.h"

namespace web {
namespace {

using main_window::ControlKind;
using Properties = std::map<std::string, int>;  // "left" -> pixels

// The sheet's rules by selector; a selector given twice fails the test.
std::map<std::string, Properties> parsedRules(const std::string& sheet)
{
    std::map<std::string, Properties> rules;
    std::istringstream lines(sheet);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] != '#') continue;
        const std::size_t open = line.find(" { ");
        const std::size_t close = line.rfind(" }");
        EXPECT_NE(open, std::string::npos) << line;
        EXPECT_NE(close, std::string::npos) << line;
        if (open == std::string::npos || close == std::string::npos) continue;
        const std::string selector = line.substr(1, open - 1);
        EXPECT_EQ(rules.count(selector), 0u) << "a second rule for " << selector;
        Properties& properties = rules[selector];
        std::istringstream body(line.substr(open + 3, close - open - 3));
        std::string declaration;
        while (std::getline(body, declaration, ';')) {
            if (declaration.empty()) continue;
            const std::size_t colon = declaration.find(": ");
            const std::size_t begin = declaration.find_first_not_of(' ');
            EXPECT_NE(colon, std::string::npos) << line;
            if (colon == std::string::npos) continue;
            const std::string value = declaration.substr(colon + 2);
            EXPECT_TRUE(value == "0" || value.ends_with("px")) << "a length in pixels: " << value;
            properties[declaration.substr(begin, colon - begin)] = std::stoi(value);
        }
    }
    return rules;
}

TEST(LayoutSheet, OneRulePerControlWithTheTablesPlace)
{
    const std::map<std::string, Properties> rules = parsedRules(layoutStyleSheet());
    EXPECT_EQ(rules.size(), static_cast<std::size_t>(main_window::kControlCount));

    for (const main_window::ControlLayout& entry : main_window::mainWindowLayout()) {
        const main_window::Rect& place = entry.place;
        std::string selector(entry.elementId);
        // The page sizes what its classes fix: an edit box's height (20), a radio
        // button's (17) and the panel (441 square). A label or radio button is at
        // least its size. An etched outline draws its light line outside its box.
        Properties expected = {{"left", place.x}, {"top", place.y}};
        switch (entry.kind) {
            case ControlKind::Bevel: {
                const int outline = entry.bevel == main_window::BevelStyle::Etched ? 1 : 0;
                expected["width"] = place.width - outline;
                expected["height"] = place.height - outline;
                break;
            }
            case ControlKind::Label:
                expected["min-width"] = place.width;
                expected["min-height"] = place.height;
                break;
            case ControlKind::RadioButton:
                selector += "-box";
                expected["min-width"] = place.width;
                EXPECT_EQ(place.height, 17);
                break;
            case ControlKind::EditBox:
                expected["width"] = place.width;
                EXPECT_EQ(place.height, 20);
                break;
            case ControlKind::Button:
            case ControlKind::GroupBox:
                expected["width"] = place.width;
                expected["height"] = place.height;
                break;
            case ControlKind::Panel:
                EXPECT_EQ(place.width, 441);
                EXPECT_EQ(place.height, 441);
                break;
        }
        SCOPED_TRACE(selector);
        const auto rule = rules.find(selector);
        ASSERT_NE(rule, rules.end()) << "no rule";
        EXPECT_EQ(rule->second, expected);
    }
}

}  // namespace
}  // namespace web
