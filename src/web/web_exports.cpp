// The exports of the browser edition's core: what the page's script calls, and
// the panel surface that calls back into the page. The script forwards the
// user's events here by name and mirrors the state it reads back; everything the
// handlers do happens in the session.

#include "web/web_exports.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "web/web_canvas.h"
#include "web/web_session.h"

namespace {

// The page's panel painter, set by the script as the module's "panel".
EM_JS(void, jsFill, (int left, int top, int right, int bottom, unsigned color),
      { Module["panel"].fill(left, top, right, bottom, color >>> 0); });
EM_JS(void, jsDrawText, (double x, double y, const char* text, unsigned color),
      { Module["panel"].drawText(x, y, UTF8ToString(text), color >>> 0); });
EM_JS(int, jsTextWidth, (const char* text), { return Module["panel"].textWidth(UTF8ToString(text)); });
EM_JS(int, jsFontHeight, (), { return Module["panel"].fontHeight(); });
EM_JS(void, jsClear, (), { Module["panel"].clear(); });

class PagePanel : public web::PanelSurface {
public:
    void fill(int left, int top, int right, int bottom, diagram::Colour color) override
    {
        jsFill(left, top, right, bottom, color);
    }
    void drawText(double x, double y, const std::string& text, diagram::Colour color) override
    {
        jsDrawText(x, y, text.c_str(), color);
    }
    int textWidth(const std::string& text) override { return jsTextWidth(text.c_str()); }
    int fontHeight() override { return jsFontHeight(); }
    void clear() override { jsClear(); }
};

struct Edition {
    explicit Edition(std::string decimalSeparator) : session(canvas, std::move(decimalSeparator)) {}
    PagePanel panel;
    web::WebCanvas canvas{panel};
    web::Session session;
};

std::unique_ptr<Edition> edition;
std::string returned;  // the text of the last call that returns one

}  // namespace

namespace web {

Session* pageSession()
{
    return edition ? &edition->session : nullptr;
}

const char* give(std::string text)
{
    returned = std::move(text);
    return returned.c_str();
}

}  // namespace web

using web::give;

extern "C" {

// A new main window with the user's decimal separator; its start is an
// event like the others.
EMSCRIPTEN_KEEPALIVE void depletion_start(const char* decimalSeparator)
{
    edition = std::make_unique<Edition>(decimalSeparator);
}

// Runs a handler or user event by name (see web::Session::handle); 0 for an
// unknown name.
EMSCRIPTEN_KEEPALIVE int depletion_handle(const char* event)
{
    return edition && edition->session.handle(event) ? 1 : 0;
}

// The user's edit of box 0..9: the six parameter boxes, then the four result
// boxes, as main_window::Box counts them.
EMSCRIPTEN_KEEPALIVE int depletion_set_box_text(int box, const char* text)
{
    return edition && edition->session.setBoxText(box, text) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void depletion_set_decimal_separator(const char* separator)
{
    if (edition) edition->session.setDecimalSeparator(separator);
}

// The state as JSON, and the requests made since the last call (which the page
// shows in order). Valid until the next call that returns a text.
EMSCRIPTEN_KEEPALIVE const char* depletion_state()
{
    return give(edition ? edition->session.stateJson() : "{}");
}

EMSCRIPTEN_KEEPALIVE const char* depletion_take_requests()
{
    return give(edition ? edition->session.takeRequestsJson() : "[]");
}

// The language of every text from now on: "ja", or a language's code with its
// table of texts (JSON); 0, and the language stays, for a table that cannot be
// read. The panel is drawn again in the language.
EMSCRIPTEN_KEEPALIVE int depletion_set_language(const char* code, const char* tableJson)
{
    return edition && edition->session.setLanguage(code, tableJson) ? 1 : 0;
}

// The help window's text, and a catalogue text by its identifier's name
// ("VersionDate"; empty for an unknown name), in the language in use.
EMSCRIPTEN_KEEPALIVE const char* depletion_help_text()
{
    return give(edition ? edition->session.helpText() : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* depletion_guide_text()
{
    return give(edition ? edition->session.guideText() : std::string());
}

// Practice problem N as JSON (web::practiceProblemJson), in the language in use;
// and the marks ("right", "wrong", "unreadable") of its answers, one a line.
EMSCRIPTEN_KEEPALIVE const char* depletion_practice_problem(unsigned number)
{
    return give(edition ? edition->session.practiceProblem(number) : std::string("{}"));
}

EMSCRIPTEN_KEEPALIVE const char* depletion_practice_check(unsigned number, const char* answers)
{
    return give(edition ? edition->session.practiceCheck(number, answers) : std::string("[]"));
}

EMSCRIPTEN_KEEPALIVE const char* depletion_text(const char* name)
{
    return give(edition ? edition->session.text(name) : std::string());
}

}  // extern "C"
