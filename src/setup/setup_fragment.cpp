#include <string>

#include "setup/setup.h"
#include "setup/setup_fields.h"

namespace setup {
namespace {

bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string percentEncoded(std::string_view text)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only %XX is decoded; a "%" without two hex digits stays as it is.
std::string percentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = i + 2 < text.size() && text[i] == '%' ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string toFragment(const SetUp& setUp)
{
    std::string fragment;
    for (const auto& [key, value] : detail::fieldsOf(setUp)) {
        if (!fragment.empty()) fragment += '&';
        fragment += percentEncoded(key) + "=" + percentEncoded(value);
    }
    return fragment;
}

ReadResult fromFragment(std::string_view fragment)
{
    if (fragment.starts_with('#')) fragment.remove_prefix(1);
    // Every byte of a set-up takes at most three in its fragment.
    if (fragment.size() > 3 * kMostBytes) return ReadError{texts::TextId::SetUpTooLarge, {}, {}};
    SetUp setUp;
    while (!fragment.empty()) {
        const std::size_t end = fragment.find('&');
        const std::string_view pair = fragment.substr(0, end);
        fragment.remove_prefix(end == std::string_view::npos ? fragment.size() : end + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        const std::string key = percentDecoded(pair.substr(0, equals));
        const std::string value =
            equals == std::string_view::npos ? std::string() : percentDecoded(pair.substr(equals + 1));
        if (!detail::isUtf8(key) || !detail::isUtf8(value))
            return ReadError{texts::TextId::SetUpNotUtf8, {}, {}};
        if (equals == std::string_view::npos)
            return ReadError{texts::TextId::SetUpBadLine, detail::quoted(detail::cleanValue(key)), {}};
        if (auto error = detail::readField(setUp, key, value)) return *error;
    }
    return setUp;
}

}  // namespace setup
