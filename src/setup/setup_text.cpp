#include <string>

#include "setup/setup.h"
#include "setup/setup_fields.h"

namespace setup {

std::string write(const SetUp& setUp)
{
    std::string text;
    for (const auto& [key, value] : detail::fieldsOf(setUp)) text += key + "=" + value + "\n";
    return text;
}

ReadResult read(std::string_view text)
{
    if (text.size() > kMostBytes) return ReadError{texts::TextId::SetUpTooLarge, {}, {}};
    if (!detail::isUtf8(text)) return ReadError{texts::TextId::SetUpNotUtf8, {}, {}};
    // A byte order mark, which some editors put first, is not part of the version line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    SetUp setUp;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);  // saved with CR LF line ends
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return ReadError{texts::TextId::SetUpBadLine, detail::quoted(detail::cleanValue(line)), {}};
        if (auto error = detail::readField(setUp, line.substr(0, equals), line.substr(equals + 1)))
            return *error;
    }
    return setUp;
}

}  // namespace setup
