#pragma once
// A number written as C and spreadsheets write it ("-1.5", "2E-12", ".5"),
// the whole text and nothing else, finite; for data files, not for the boxes
// (which follow the program's own grammar, text_to_number.h). Read alike on the
// desktop and in WebAssembly, whose standard library has no floating-point
// from_chars.

#include <optional>
#include <string_view>

namespace numbers {

std::optional<double> plainNumber(std::string_view text);

}  // namespace numbers
