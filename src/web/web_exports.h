#pragma once
// What the exports of the page's core share between their files (Emscripten only).

#include <string>

#include "web/web_session.h"

namespace web {

// The page's session; null before depletion_start.
Session* pageSession();
// Keeps the text until the next call that returns one, for the page to read.
const char* give(std::string text);

}  // namespace web
