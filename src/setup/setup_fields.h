#pragma once
// What the text and the fragment of a set-up share: its fields as key and
// value pairs, and the reading of one pair.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "setup/setup.h"

namespace setup::detail {

inline constexpr std::string_view kVersionKey = "depletion-setup";

using Field = std::pair<std::string, std::string>;

// The version first, then every field that is set, each value cleaned.
std::vector<Field> fieldsOf(const SetUp& setUp);

// Reads one pair into the set-up: nothing for an unknown key, an error for a
// known key whose value cannot be taken or is too long.
std::optional<ReadError> readField(SetUp& setUp, std::string_view key, std::string_view value);

// Every control character (C0, DEL and C1) a space: a value fits on one line.
std::string cleanValue(std::string_view value);
// At most kQuotedBytes bytes of a text, cut at a character's start, for a message.
inline constexpr std::size_t kQuotedBytes = 80;
std::string quoted(std::string_view text);
bool isUtf8(std::string_view bytes);

}  // namespace setup::detail
