// Fuzz target: the reader of set-ups, as a file's text and as a link's fragment.
//
// Either form ends in a set-up or one message, never in anything else. A set-up
// read is written again and reads back the same, as text and as fragment, and
// what it writes holds no control character but the line ends; a message
// quotes at most a line's worth of the input.

#include "setup/setup.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_check.h"

namespace {

void checkReadBack(const setup::ReadResult& result)
{
    if (const auto* error = std::get_if<setup::ReadError>(&result)) {
        FUZZ_CHECK(error->key.size() <= 90 && error->value.size() <= 90, "quoted %zu and %zu bytes",
                   error->key.size(), error->value.size());
        (void)error->message(texts::japaneseCatalogue());
        return;
    }
    const setup::SetUp& s = std::get<setup::SetUp>(result);
    const std::string text = setup::write(s);
    for (const char c : text)
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 || c == '\n', "control character %d written", c);
    const setup::ReadResult again = setup::read(text);
    FUZZ_CHECK(std::holds_alternative<setup::SetUp>(again) && std::get<setup::SetUp>(again) == s,
               "the written text does not read back");
    const setup::ReadResult linked = setup::fromFragment(setup::toFragment(s));
    FUZZ_CHECK(std::holds_alternative<setup::SetUp>(linked) && std::get<setup::SetUp>(linked) == s,
               "the fragment does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReadBack(setup::read(text));
    checkReadBack(setup::fromFragment(text));
    return 0;
}
