// Fuzz target: text to number.
//
// Every input is read as a box text with "." and with "," as decimal separator.
// A second, independent reading of the grammar (a regular expression plus the
// rule on the exponent's digits) decides whether the text must be accepted; an
// accepted text must give the same double as strtod on its canonical form
// ("<sign><digits>.<digits>e<exponent>"), or the overflow failure where strtod
// overflows, or the conversion failure where the value lies beyond the extended
// range. Nothing else may leave textToNumber.

#include "numbers/text_to_number.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "numbers/failure.h"

namespace {

// The grammar with the separator written as one character class.
struct ReferenceReading {
    bool matches = false;
    std::string canonical;  // for strtod: never locale-sensitive, "." always
};

std::string regexEscaped(std::string_view s)
{
    std::string out;
    for (char c : s) {
        if (std::strchr(R"(\^$.|?*+()[]{})", c) != nullptr && c != '\0') out += '\\';
        out += c;
    }
    return out;
}

// Exponent digits are read while their value stays below 500: with the leading
// zeros removed, up to three digits always fit, four only when the first three
// are below 500, five never.
bool exponentDigitsFit(const std::string& digits)
{
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return true;
    const std::string significant = digits.substr(first);
    if (significant.size() <= 3) return true;
    if (significant.size() == 4) return std::stoi(significant.substr(0, 3)) < 500;
    return false;
}

// Groups: 1 sign, 2 integer digits, 3 separator, 4 fraction digits,
// 5 exponent marker, 6 exponent sign, 7 exponent digits.
std::regex grammarWith(std::string_view separator)
{
    return std::regex("^ *([+-]?)([0-9]*)(?:(" + regexEscaped(separator) +
                      ")([0-9]*))?(?:([eE])([+-]?)([0-9]*))? *$");
}

ReferenceReading readReference(const std::string& text, std::string_view separator)
{
    static const std::regex withPoint = grammarWith(".");
    static const std::regex withComma = grammarWith(",");
    const std::regex& grammar = separator == "." ? withPoint : withComma;
    ReferenceReading reading;
    std::smatch m;
    // regex_match on text with NUL bytes works on the whole std::string.
    if (!std::regex_match(text, m, grammar)) return reading;
    const bool hasSeparator = m[3].matched;
    if (m[2].length() == 0 && !hasSeparator) return reading;  // neither digit nor separator
    if (!exponentDigitsFit(m[7].str())) return reading;
    reading.matches = true;
    reading.canonical =
        m[1].str() + "0" + m[2].str() + "." + m[4].str() + "e" + m[6].str() + "0" + m[7].str();
    return reading;
}

std::string printable(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void checkOne(const std::string& text, std::string_view separator)
{
    const ReferenceReading reference = readReference(text, separator);

    double value = 0;
    bool accepted = false;
    numbers::FailureKind failure{};
    try {
        value = numbers::textToNumber(text, separator);
        accepted = true;
    } catch (const numbers::Failure& f) {
        failure = f.kind();
        if (f.kind() == numbers::FailureKind::Conversion) {
            // The failure carries the whole text, NUL characters included.
            FUZZ_CHECK(f.boxText() == text, "conversion text of [%s]", printable(text).c_str());
        }
    }

    if (!reference.matches) {
        FUZZ_CHECK(!accepted && failure == numbers::FailureKind::Conversion,
                   "[%s] (separator [%s]) is outside the grammar but was not refused (value %.17g)",
                   printable(text).c_str(), std::string(separator).c_str(), value);
        return;
    }

    // Beyond the extended range the text fails like bad text.
    errno = 0;
    const long double extended = std::strtold(reference.canonical.c_str(), nullptr);
    if (std::isinf(extended)) {
        FUZZ_CHECK(!accepted && failure == numbers::FailureKind::Conversion,
                   "[%s] lies beyond the extended range but gave no conversion failure",
                   printable(text).c_str());
        return;
    }
    errno = 0;
    const double expected = std::strtod(reference.canonical.c_str(), nullptr);
    if (std::isinf(expected)) {
        FUZZ_CHECK(!accepted && failure == numbers::FailureKind::Overflow,
                   "[%s] overflows a double but gave no overflow failure", printable(text).c_str());
        return;
    }
    FUZZ_CHECK(accepted, "[%s] (canonical %s) matches the grammar but was refused (failure %d)",
               printable(text).c_str(), reference.canonical.c_str(), static_cast<int>(failure));
    FUZZ_CHECK(sameBits(value, expected), "[%s]: got %a, strtod of %s gives %a", printable(text).c_str(),
               value, reference.canonical.c_str(), expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Box texts are short. The standard library's regular expressions recurse once
    // per character, so a very long input would exhaust the stack of the reference,
    // not of the code under test.
    if (size > 1024) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkOne(text, ".");
    checkOne(text, ",");
    return 0;
}
