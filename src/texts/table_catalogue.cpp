#include "texts/table_catalogue.h"

#include <cstdint>

namespace texts {

bool TableCatalogue::set(std::string_view name, std::string text)
{
    const std::optional<TextId> id = textIdNamed(name);
    if (!id) return false;
    texts_[index(*id)] = std::move(text);
    return true;
}

std::string_view TableCatalogue::text(TextId id) const
{
    const std::optional<std::string>& text = texts_[index(id)];
    return text ? std::string_view(*text) : japanese(id);
}

namespace {

// A reader of the one JSON shape the tables have: an object of strings.
class TableReader {
public:
    explicit TableReader(std::string_view json) : json_(json) {}

    std::optional<TableCatalogue> read(std::string& error)
    {
        TableCatalogue table;
        skipSpace();
        if (!take('{')) return fail(error, "the table is not a JSON object");
        skipSpace();
        if (!take('}')) {
            do {
                skipSpace();
                std::string name;
                std::string text;
                if (!readString(name)) return fail(error, "a name is not a JSON string");
                skipSpace();
                if (!take(':')) return fail(error, "':' missing after \"" + name + '"');
                skipSpace();
                if (!readString(text))
                    return fail(error, "the text of \"" + name + "\" is not a JSON string");
                if (!table.set(name, std::move(text))) return fail(error, "\"" + name + "\" names no text");
                skipSpace();
            } while (take(','));
            if (!take('}')) return fail(error, "',' or '}' missing");
        }
        skipSpace();
        if (pos_ != json_.size()) return fail(error, "text after the table");
        return table;
    }

private:
    std::optional<TableCatalogue> fail(std::string& error, std::string what)
    {
        error = std::move(what) + " (at byte " + std::to_string(pos_) + ")";
        return std::nullopt;
    }

    bool take(char c)
    {
        if (pos_ < json_.size() && json_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void skipSpace()
    {
        while (pos_ < json_.size() &&
               (json_[pos_] == ' ' || json_[pos_] == '\t' || json_[pos_] == '\n' || json_[pos_] == '\r'))
            ++pos_;
    }

    // Four hexadecimal digits of a \u escape.
    std::optional<std::uint32_t> readHex4()
    {
        if (json_.size() - pos_ < 4) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = json_[pos_++];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return value;
    }

    // The code point of a \u escape, a surrogate pair joined.
    std::optional<std::uint32_t> readUnicodeEscape()
    {
        const std::optional<std::uint32_t> first = readHex4();
        if (!first || (*first >= 0xDC00 && *first <= 0xDFFF)) return std::nullopt;
        if (*first < 0xD800 || *first > 0xDBFF) return first;
        if (!take('\\') || !take('u')) return std::nullopt;
        const std::optional<std::uint32_t> second = readHex4();
        if (!second || *second < 0xDC00 || *second > 0xDFFF) return std::nullopt;
        return 0x10000 + ((*first - 0xD800) << 10) + (*second - 0xDC00);
    }

    static void appendUtf8(std::string& out, std::uint32_t c)
    {
        const auto byte = [&out](std::uint32_t b) {
            out += static_cast<char>(static_cast<unsigned char>(b));
        };
        if (c < 0x80) {
            byte(c);
        } else if (c < 0x800) {
            byte(0xC0 | (c >> 6));
            byte(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            byte(0xE0 | (c >> 12));
            byte(0x80 | ((c >> 6) & 0x3F));
            byte(0x80 | (c & 0x3F));
        } else {
            byte(0xF0 | (c >> 18));
            byte(0x80 | ((c >> 12) & 0x3F));
            byte(0x80 | ((c >> 6) & 0x3F));
            byte(0x80 | (c & 0x3F));
        }
    }

    bool readString(std::string& out)
    {
        if (!take('"')) return false;
        while (pos_ < json_.size()) {
            const char c = json_[pos_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return false;  // control characters come escaped
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ == json_.size()) return false;
            switch (json_[pos_++]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    const std::optional<std::uint32_t> code = readUnicodeEscape();
                    if (!code) return false;
                    appendUtf8(out, *code);
                    break;
                }
                default:
                    return false;
            }
        }
        return false;  // no closing quote
    }

    std::string_view json_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<TableCatalogue> readTextTable(std::string_view json, std::string* error)
{
    std::string ignored;
    return TableReader(json).read(error != nullptr ? *error : ignored);
}

}  // namespace texts
