#pragma once
// A measured C–V curve as laboratory instruments and spreadsheets write it: a
// text of voltage–capacitance pairs. Without I/O: a view reads the file's bytes,
// decodes them to UTF-8 (UTF-8 with or without a byte-order mark as it is; a
// text that is not UTF-8 from Shift_JIS, which many Japanese instruments write:
// isUtf8() tells which) and hands the text here.
//
// What is read:
//   - separators: tab, semicolon, comma or runs of spaces, the same on every
//     row; where the separator is not a comma, a decimal comma ("0,25");
//   - header lines before the data: column names choose the columns ("V",
//     "Voltage", "Bias", "電圧"; "C", "Cp", "Capacitance", "容量") and their
//     units ("V", "mV"; "F", "pF", "nF", "µF"/"uF"), written after the name in
//     brackets "C [pF]", "C (pF)", or after "_" or "/": "C_pF", "V/mV";
//     without names that say so, the first two numeric columns are V and C;
//   - a capacitance without a unit: in F if its values are below 1 µ (no
//     junction of a teaching laboratory has a microfarad), else the unit is
//     not known and pF is taken until the user says otherwise;
//   - comment lines (#, %, ;, //) and blank lines, CR LF line ends, trailing
//     separators, a row whose V or C cell is empty or "NaN" (skipped, counted);
//   - the program's sign convention, reverse bias negative; instruments that
//     record the reverse bias as a positive magnitude are read with
//     `reversePositive`.
// Anything else is one error naming the first line that cannot be read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace measurement {

inline constexpr std::size_t kMostRows = 1'000'000;

enum class CapacitanceUnit { Farad, Microfarad, Nanofarad, Picofarad };
inline constexpr CapacitanceUnit kCapacitanceUnits[] = {CapacitanceUnit::Farad, CapacitanceUnit::Microfarad,
                                                        CapacitanceUnit::Nanofarad,
                                                        CapacitanceUnit::Picofarad};
double faradsPer(CapacitanceUnit unit);
// The unit's symbol: "F", "µF", "nF", "pF" (the same in every language).
std::string_view symbolOf(CapacitanceUnit unit);

struct CvPoint {
    double V = 0;  // V, forward positive
    double C = 0;  // F
};

struct ReadOptions {
    bool reversePositive = false;
    // The unit the user chose for a capacitance column that does not name one.
    std::optional<CapacitanceUnit> capacitanceUnit;
};

struct MeasuredCv {
    std::vector<CvPoint> points;  // in the file's order
    CapacitanceUnit capacitanceUnit = CapacitanceUnit::Picofarad;
    // The unit came from the header, the values' size or the user, not the default.
    bool capacitanceUnitKnown = true;
    std::size_t skippedRows = 0;  // empty or NaN cells
};

struct ReadError {
    enum Kind {
        Empty,          // no data rows at all
        Binary,         // NUL bytes or control characters: not a text
        TooManyRows,    // more than kMostRows
        NoTwoColumns,   // no row with two numbers
        UnreadableRow,  // a row that is not numbers where numbers are
    } kind = Empty;
    std::size_t line = 0;  // 1-based, for UnreadableRow
    std::string text;      // that line, as the file has it (at most 80 bytes)
};

using ReadResult = std::variant<MeasuredCv, ReadError>;

ReadResult readMeasuredCv(std::string_view utf8, const ReadOptions& options = {});

// Whether the bytes are UTF-8 (a byte-order mark allowed); if not, a view
// decodes them as Shift_JIS.
bool isUtf8(std::string_view bytes);

}  // namespace measurement
