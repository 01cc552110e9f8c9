#pragma once
// Texts put into markup (an SVG file, the page's HTML): the five characters
// that markup reserves written as references, and the control characters that
// XML 1.0 forbids (all but tab and the line breaks) left out, so that any text
// a user typed stays text.

#include <string>
#include <string_view>

namespace texts {

std::string markupEscaped(std::string_view text);

}  // namespace texts
