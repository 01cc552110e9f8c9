// The exports of the share menu: the set-up of both windows as a file's text
// or a link's fragment, and a set-up read and replayed (web::Session).

#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>

#include "web/web_exports.h"

using web::give;

namespace {

std::optional<std::uint32_t> problemOf(double number)
{
    if (!(number >= 0 && number <= 4294967295.0)) return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

}  // namespace

extern "C" {

// `problem` is the open practice problem's number, or negative when the
// practice window is closed (a JavaScript number holds every uint32).
EMSCRIPTEN_KEEPALIVE const char* depletion_setup_text(double problem)
{
    return give(web::pageSession() ? web::pageSession()->setUpText(problemOf(problem)) : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* depletion_setup_fragment(double problem)
{
    return give(web::pageSession() ? web::pageSession()->setUpFragment(problemOf(problem)) : std::string());
}

// 1 when the set-up was applied; 0 when it could not be read, with its message
// among the requests (named after the file when a file's name is given).
EMSCRIPTEN_KEEPALIVE int depletion_setup_apply(const char* text, int fragment, const char* fileName)
{
    web::Session* session = web::pageSession();
    return session && session->applySetUp(text, fragment != 0, fileName) ? 1 : 0;
}

}  // extern "C"
