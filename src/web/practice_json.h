#pragma once
// A practice problem as the page shows it, in JSON: the same texts and answers
// natively (the browser tests' reference) and in WebAssembly.

#include <cstdint>
#include <string>
#include <string_view>

#include "texts/catalogue.h"

namespace web {

// {"number":N,"text":"…","asked":[{"label":"…","unit":"…","answer":"…"},…],
//  "answers":["label ＝ value unit",…],"steps":["…",…]}: the answers with four
// significant digits, the steps of the worked solution.
std::string practiceProblemJson(std::uint32_t number, const texts::Catalogue& catalogue,
                                std::string_view decimalSeparator);

// The marks of answers typed for problem N, "right", "wrong" or "unreadable",
// as a JSON array; answers are separated by newlines.
std::string practiceCheckJson(std::uint32_t number, std::string_view answers,
                              std::string_view decimalSeparator);

}  // namespace web
