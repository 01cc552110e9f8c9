#include "measurement/measured_cv.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "numbers/plain_number.h"

namespace measurement {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Values below this many farads are farads: no junction of a teaching
// laboratory reaches a microfarad, and a capacitance in pF or nF is above it.
constexpr double kLargestFarads = 1e-6;
constexpr std::size_t kQuotedBytes = 80;

enum class Separator { Tab, Semicolon, Comma, Spaces };

std::string_view trim(std::string_view s)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

bool isComment(std::string_view line)
{
    return line.starts_with('#') || line.starts_with('%') || line.starts_with(';') || line.starts_with("//");
}

std::vector<std::string_view> split(std::string_view line, Separator separator)
{
    std::vector<std::string_view> fields;
    if (separator == Separator::Spaces) {
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
            if (i > start) fields.push_back(line.substr(start, i - start));
        }
        return fields;
    }
    const char c = separator == Separator::Tab ? '\t' : separator == Separator::Semicolon ? ';' : ',';
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(c, start);
        fields.push_back(
            trim(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

bool isNotANumber(std::string_view field)
{
    if (!field.empty() && (field.front() == '-' || field.front() == '+')) field.remove_prefix(1);
    if (field.size() != 3) return false;
    return (field[0] | 0x20) == 'n' && (field[1] | 0x20) == 'a' && (field[2] | 0x20) == 'n';
}

// A finite number in C's notation ("-1.5", "+2E-12"), with a decimal comma
// where the separator is not a comma.
std::optional<double> number(std::string_view field, bool decimalComma)
{
    std::string text(field);
    if (decimalComma) std::replace(text.begin(), text.end(), ',', '.');
    std::string_view s = text;
    if (s.starts_with('+')) s.remove_prefix(1);
    if (s.empty() ||
        !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '-' || s.front() == '.'))
        return std::nullopt;
    return numbers::plainNumber(s);
}

// How many numbers the row holds under the separator; -1 if a non-empty field
// is not one.
int numbersIn(std::string_view line, Separator separator)
{
    int count = 0;
    for (const std::string_view field : split(line, separator)) {
        if (field.empty()) continue;
        if (!number(field, separator != Separator::Comma)) return -1;
        ++count;
    }
    return count;
}

// The separator of a data row: the first under which the row is two or more
// numbers and nothing else. Spaces come before the comma, so that "0,5 1,2"
// is two numbers with decimal commas.
std::optional<Separator> separatorOf(std::string_view line)
{
    for (const Separator s : {Separator::Tab, Separator::Semicolon, Separator::Spaces, Separator::Comma})
        if (numbersIn(line, s) >= 2) return s;
    return std::nullopt;
}

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct Column {
    std::string name;  // lower case
    std::string unit;  // lower case, empty if none
};

// "C [pF]", "C (pF)", "C_pF", "V/mV", "Voltage".
Column columnOf(std::string_view field)
{
    field = trim(field);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        field = field.substr(1, field.size() - 2);
    for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'(', ')'}}) {
        const std::size_t a = field.find(open), b = field.rfind(close);
        if (a != std::string_view::npos && b != std::string_view::npos && b > a)
            return {lower(trim(field.substr(0, a))), lower(trim(field.substr(a + 1, b - a - 1)))};
    }
    for (const char mark : {'_', '/'}) {
        const std::size_t a = field.find(mark);
        if (a != std::string_view::npos)
            return {lower(trim(field.substr(0, a))), lower(trim(field.substr(a + 1)))};
    }
    return {lower(field), {}};
}

bool isVoltageName(const std::string& name)
{
    return name == "v" || name == "voltage" || name == "bias" || name == "vbias" || name == "電圧" ||
           name == "バイアス" || name == "印加電圧";
}

bool isCapacitanceName(const std::string& name)
{
    return name == "c" || name == "cp" || name == "cs" || name == "capacitance" || name == "容量" ||
           name == "静電容量";
}

std::optional<double> voltsPer(const std::string& unit)
{
    if (unit.empty() || unit == "v") return 1.0;
    if (unit == "mv") return 1e-3;
    return std::nullopt;
}

std::optional<CapacitanceUnit> capacitanceUnitNamed(const std::string& unit)
{
    if (unit == "f") return CapacitanceUnit::Farad;
    if (unit == "pf") return CapacitanceUnit::Picofarad;
    if (unit == "nf") return CapacitanceUnit::Nanofarad;
    if (unit == "uf" ||
        unit ==
            "\xC2\xB5"
            "f" ||
        unit ==
            "\xCE\xBC"
            "f")
        return CapacitanceUnit::Microfarad;
    return std::nullopt;
}

bool looksBinary(std::string_view bytes)
{
    std::size_t controls = 0;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u == 0) return true;
        if (u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') ++controls;
    }
    return controls * 100 > bytes.size();
}

ReadError unreadable(std::size_t line, std::string_view text)
{
    std::string quoted(text.substr(0, kQuotedBytes));
    // Not half a UTF-8 character at the cut.
    while (!quoted.empty() && (static_cast<unsigned char>(quoted.back()) & 0xC0) == 0x80) quoted.pop_back();
    if (!quoted.empty() && static_cast<unsigned char>(quoted.back()) >= 0xC0) quoted.pop_back();
    return {ReadError::UnreadableRow, line, quoted};
}

}  // namespace

double faradsPer(CapacitanceUnit unit)
{
    switch (unit) {
        case CapacitanceUnit::Farad:
            return 1;
        case CapacitanceUnit::Microfarad:
            return 1e-6;
        case CapacitanceUnit::Nanofarad:
            return 1e-9;
        case CapacitanceUnit::Picofarad:
            break;
    }
    return 1e-12;
}

std::string_view symbolOf(CapacitanceUnit unit)
{
    switch (unit) {
        case CapacitanceUnit::Farad:
            return "F";
        case CapacitanceUnit::Microfarad:
            return "µF";
        case CapacitanceUnit::Nanofarad:
            return "nF";
        case CapacitanceUnit::Picofarad:
            break;
    }
    return "pF";
}

bool isUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t more = 0;
        if (c < 0x80)
            more = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            more = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            more = 3;
        else
            return false;
        if (bytes.size() - i - 1 < more) return false;
        for (std::size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

ReadResult readMeasuredCv(std::string_view text, const ReadOptions& options)
{
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (looksBinary(text)) return ReadError{ReadError::Binary, 0, {}};

    // The lines that hold something, with their numbers.
    struct Line {
        std::size_t number;
        std::string_view text;
    };
    // Reserved from the count of line breaks: growing a million entries by
    // doubling would hold the old and the new array at once.
    std::vector<Line> lines;
    lines.reserve(std::min<std::size_t>(
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1, kMostRows + 65));
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++lineNumber;
        const std::string_view line = trim(text.substr(start, end - start));
        if (!line.empty() && !isComment(line)) lines.push_back({lineNumber, line});
        if (lines.size() > kMostRows + 64) return ReadError{ReadError::TooManyRows, 0, {}};
        start = end + 1;
    }
    if (lines.empty()) return ReadError{ReadError::Empty, 0, {}};

    // The first row of numbers; the lines before it are the header.
    std::size_t first = 0;
    std::optional<Separator> separator;
    for (; first < lines.size() && !separator; ++first) separator = separatorOf(lines[first].text);
    if (!separator) return ReadError{ReadError::NoTwoColumns, 0, {}};
    --first;

    // The columns: named in the last header line, else the first two numbers.
    std::size_t vColumn = 0, cColumn = 1;
    double volts = 1;
    std::optional<CapacitanceUnit> unit = options.capacitanceUnit;
    bool named = false;
    if (first > 0) {
        const std::vector<std::string_view> names = split(lines[first - 1].text, *separator);
        std::optional<std::size_t> v, c;
        std::optional<double> vUnit;
        std::optional<CapacitanceUnit> cUnit;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Column column = columnOf(names[i]);
            if (!v && isVoltageName(column.name) && voltsPer(column.unit)) {
                v = i;
                vUnit = voltsPer(column.unit);
            } else if (!c && isCapacitanceName(column.name) &&
                       (column.unit.empty() || capacitanceUnitNamed(column.unit))) {
                c = i;
                if (!column.unit.empty()) cUnit = capacitanceUnitNamed(column.unit);
            }
        }
        if (v && c) {
            named = true;
            vColumn = *v;
            cColumn = *c;
            volts = *vUnit;
            if (cUnit && !options.capacitanceUnit) unit = cUnit;
        }
    }
    if (!named) {
        const std::vector<std::string_view> fields = split(lines[first].text, *separator);
        std::vector<std::size_t> numeric;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (!fields[i].empty()) numeric.push_back(i);
        vColumn = numeric[0];
        cColumn = numeric[1];
    }

    MeasuredCv out;
    out.points.reserve(std::min(lines.size() - first + 1, kMostRows));
    const bool decimalComma = *separator != Separator::Comma;
    double largest = 0;
    for (std::size_t i = first; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = split(lines[i].text, *separator);
        if (std::max(vColumn, cColumn) >= fields.size()) return unreadable(lines[i].number, lines[i].text);
        const std::string_view vText = fields[vColumn], cText = fields[cColumn];
        if (vText.empty() || cText.empty() || isNotANumber(vText) || isNotANumber(cText)) {
            ++out.skippedRows;
            continue;
        }
        const std::optional<double> V = number(vText, decimalComma), C = number(cText, decimalComma);
        if (!V || !C) return unreadable(lines[i].number, lines[i].text);
        if (out.points.size() == kMostRows) return ReadError{ReadError::TooManyRows, 0, {}};
        out.points.push_back({*V * volts * (options.reversePositive ? -1 : 1), *C});
        largest = std::max(largest, std::fabs(*C));
    }
    if (out.points.empty()) return ReadError{ReadError::Empty, 0, {}};

    if (!unit && largest < kLargestFarads) unit = CapacitanceUnit::Farad;
    out.capacitanceUnitKnown = unit.has_value();
    out.capacitanceUnit = unit.value_or(CapacitanceUnit::Picofarad);
    const double farads = faradsPer(out.capacitanceUnit);
    for (CvPoint& p : out.points) p.C *= farads;
    return out;
}

}  // namespace measurement
