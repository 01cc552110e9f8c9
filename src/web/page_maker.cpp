// Makes the page from its template at build time (run by Node.js): the texts of
// the layout come from the catalogue and the state of every control from the
// main window after start, so that the page's first frame already shows the
// whole window as the script will find it.
//
// Placeholders: {{text:Name}} a catalogue text by its identifier's name;
// {{box:N}} the text of box EditN; {{checked:RadioButtonN}} and
// {{disabled:RadioButtonN}} the attribute or nothing; {{menu:NN}} "true" or
// "false" for a menu item's check mark. Any other placeholder fails the build.
//
// Usage: depletion_page_maker <template> <page>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "texts/catalogue.h"
#include "web/web_canvas.h"
#include "web/web_session.h"

namespace {

// start draws nothing; a surface is needed all the same.
class NoSurface : public web::PanelSurface {
public:
    void fill(int, int, int, int, diagram::Colour) override {}
    void drawText(double, double, const std::string&, diagram::Colour) override {}
    int textWidth(const std::string&) override { return 0; }
    int fontHeight() override { return 0; }
    void clear() override {}
};

std::string escapeHtml(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<int> numberAfter(std::string_view text, std::string_view prefix)
{
    if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = text.substr(prefix.size());
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<main_window::RadioButton> radioButtonNamed(std::string_view name)
{
    const std::optional<int> n = numberAfter(name, "RadioButton");
    if (!n || *n < 3 || *n > 6) return std::nullopt;
    return static_cast<main_window::RadioButton>(*n - 3);
}

std::optional<main_window::MenuItem> menuItemNamed(std::string_view name)
{
    const std::optional<int> n = numberAfter(name, "N");
    if (!n || *n < 2 || *n > 5) return std::nullopt;
    return static_cast<main_window::MenuItem>(*n - 2);
}

std::optional<std::string> replacement(const main_window::MainWindowModel& model, std::string_view key)
{
    const std::size_t colon = key.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view kind = key.substr(0, colon);
    const std::string_view name = key.substr(colon + 1);
    if (kind == "text") {
        const std::optional<texts::TextId> id = texts::textIdNamed(name);
        if (!id) return std::nullopt;
        return escapeHtml(model.catalogue().text(*id));
    }
    if (kind == "box") {
        const std::optional<int> n = numberAfter(name, "Edit");
        if (!n || *n < 1 || *n > main_window::kBoxCount) return std::nullopt;
        return escapeHtml(model.boxText(static_cast<main_window::Box>(*n - 1)));
    }
    if (kind == "checked" || kind == "disabled") {
        const std::optional<main_window::RadioButton> button = radioButtonNamed(name);
        if (!button) return std::nullopt;
        const main_window::RadioButtonState state = model.radioButton(*button);
        if (kind == "checked") return std::string(state.checked ? "checked" : "");
        return std::string(state.enabled ? "" : "disabled");
    }
    if (kind == "menu") {
        const std::optional<main_window::MenuItem> item = menuItemNamed(name);
        if (!item) return std::nullopt;
        return std::string(model.isChecked(*item) ? "true" : "false");
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: depletion_page_maker <template> <page>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    NoSurface surface;
    web::WebCanvas canvas(surface);
    web::Session session(canvas, ".");
    session.handle("start");
    if (session.takeRequestsJson() != "[]") {
        std::cerr << "start made a request; the page cannot show it at build time\n";
        return 1;
    }

    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = page.find("{{", pos);
        if (open == std::string::npos) break;
        const std::size_t close = page.find("}}", open);
        if (close == std::string::npos) {
            std::cerr << "unclosed placeholder at byte " << open << '\n';
            return 1;
        }
        const std::string_view key(page.data() + open + 2, close - open - 2);
        const std::optional<std::string> value = replacement(session.model(), key);
        if (!value) {
            std::cerr << "unknown placeholder {{" << key << "}}\n";
            return 1;
        }
        out.append(page, pos, open - pos);
        out += *value;
        pos = close + 2;
    }
    out.append(page, pos, std::string::npos);

    std::ofstream file(argv[2], std::ios::binary);
    file << out;
    return file ? 0 : 1;
}
