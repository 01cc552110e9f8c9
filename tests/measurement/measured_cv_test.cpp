// The reader of measured C–V files against the shapes real instruments and
// spreadsheets write, and against files that are not C–V data at all.

#include "measurement/measured_cv.h"

#include <gtest/gtest.h>

#include <string>

namespace measurement {
namespace {

struct Shape {
    const char* name;
    std::string text;
    ReadOptions options;
    // The points expected: V in volts, C in farads.
    std::vector<CvPoint> points;
    bool unitKnown = true;
    std::size_t skipped = 0;
};

MeasuredCv readOk(const std::string& text, const ReadOptions& options = {})
{
    const ReadResult result = readMeasuredCv(text, options);
    if (const auto* error = std::get_if<ReadError>(&result)) {
        ADD_FAILURE() << "error " << error->kind << " at line " << error->line << ": " << error->text;
        return {};
    }
    return std::get<MeasuredCv>(result);
}

TEST(MeasuredCv, ReadsTheShapesInstrumentsAndSpreadsheetsWrite)
{
    const std::vector<CvPoint> two{{-1, 100e-12}, {-0.5, 120e-12}};
    const Shape shapes[] = {
        {"comma, header with units in brackets", "V [V],C [pF]\n-1,100\n-0.5,120\n", {}, two},
        {"semicolon and decimal comma", "Spannung;Kapazität\nV;C (pF)\n-1,0;100,0\n-0,5;120\n", {}, two},
        {"tab, units after _ and /, mV", "V_mV\tCp/pF\n-1000\t100\n-500\t120\n", {}, two},
        {"spaces with a decimal comma", "-1,0   100\n-0,5   120\n", {}, two, false},
        {"no header, farads known from their size", "-1\t1.00E-10\n-0.5\t1.2E-10\n", {}, two},
        {"byte-order mark, CR LF, comments, blank lines",
         "\xEF\xBB\xBF# LCR meter\r\n% 1 MHz\r\n\r\n// swept\r\nV,C(pF)\r\n;note\r\n-1,100\r\n-0.5,120\r\n",
         {},
         two},
        {"trailing separators and extra columns",
         "Freq,V,G,Cp[nF],\n1e6,-1,3,0.1,\n1e6,-0.5,3,0.12,\n",
         {},
         two},
        {"Japanese names", "電圧(V),容量(pF)\n-1,100\n-0.5,120\n", {}, two},
        {"empty cells and NaN are skipped",
         "V,C[pF]\n-1,100\n-0.75,\n-0.6,NaN\n-0.5,120\n",
         {},
         two,
         true,
         2},
        {"reverse bias recorded as positive", "V,C[pF]\n1,100\n0.5,120\n", {true, std::nullopt}, two},
        {"the unit the user chose", "-1,0.1\n-0.5,0.12\n", {false, CapacitanceUnit::Nanofarad}, two},
        {"a plus sign and exponents", "V;C[F]\n-1E0;+1e-10\n-5e-1;1.2E-10\n", {}, two},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        const MeasuredCv cv = readOk(s.text, s.options);
        ASSERT_EQ(cv.points.size(), s.points.size());
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            EXPECT_DOUBLE_EQ(cv.points[i].V, s.points[i].V) << i;
            EXPECT_NEAR(cv.points[i].C / s.points[i].C, 1, 1e-12) << i;
        }
        EXPECT_EQ(cv.capacitanceUnitKnown, s.unitKnown);
        EXPECT_EQ(cv.skippedRows, s.skipped);
    }
}

TEST(MeasuredCv, AFileThatIsNotCvDataIsOneErrorNamingItsFirstBadLine)
{
    const struct {
        const char* name;
        std::string text;
        ReadError::Kind kind;
        std::size_t line;
        const char* quoted;
    } cases[] = {
        {"empty", "", ReadError::Empty, 0, ""},
        {"comments only", "# nothing\n\n% here\n", ReadError::Empty, 0, ""},
        {"binary", std::string("PK\x03\x04\0\0\x14", 7), ReadError::Binary, 0, ""},
        {"one column", "V\n1\n2\n", ReadError::NoTwoColumns, 0, ""},
        {"prose", "This is a letter,\nnot data.\n", ReadError::NoTwoColumns, 0, ""},
        {"text in a row", "V,C[pF]\n-1,100\n-0.5,12O\n0,140\n", ReadError::UnreadableRow, 3, "-0.5,12O"},
        {"a short row", "V,C[pF]\n-1,100\n-0.5\n", ReadError::UnreadableRow, 3, "-0.5"},
        {"infinity", "-1,100\n-0.5,inf\n", ReadError::UnreadableRow, 2, "-0.5,inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result = readMeasuredCv(c.text);
        const auto* error = std::get_if<ReadError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, c.kind);
        EXPECT_EQ(error->line, c.line);
        EXPECT_EQ(error->text, c.quoted);
    }
}

TEST(MeasuredCv, AMillionRowsAreReadAndOneMoreIsTooMany)
{
    std::string text = "V,C[pF]\n";
    text.reserve(kMostRows * 12);
    for (std::size_t i = 0; i < kMostRows; ++i) text += "-1,100\n";
    EXPECT_EQ(readOk(text).points.size(), kMostRows);
    text += "-1,100\n";
    const ReadResult result = readMeasuredCv(text);
    ASSERT_TRUE(std::holds_alternative<ReadError>(result));
    EXPECT_EQ(std::get<ReadError>(result).kind, ReadError::TooManyRows);
}

TEST(MeasuredCv, TellsUtf8FromShiftJis)
{
    EXPECT_TRUE(isUtf8("V,C\n"));
    EXPECT_TRUE(isUtf8("\xEF\xBB\xBF電圧,容量"));
    // "電圧" in Shift_JIS: 0x93 0x64 0x88 0xB3.
    EXPECT_FALSE(isUtf8("\x93\x64\x88\xB3,C"));
    EXPECT_FALSE(isUtf8("\xE9\x9B"));  // cut inside a character
}

}  // namespace
}  // namespace measurement
