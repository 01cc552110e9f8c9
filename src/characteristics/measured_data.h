#pragma once
// A measured C–V curve in the characteristics window: the file as read, the
// user's choices about it (the sign convention, the capacitance unit when the
// file gives none, the fit range), and the Mott–Schottky line fitted through
// its points, with what the line gives for the window's device kind, area and
// permittivity. The file never changes what the model computes; it is shown
// beside it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "measurement/line_fit.h"
#include "measurement/measured_cv.h"
#include "physics/device.h"
#include "physics/parameters.h"
#include "texts/catalogue.h"

namespace characteristics {

// At most this many markers are drawn per curve; the fit takes every point.
inline constexpr std::size_t kMostMarkers = 2000;

// The Mott–Schottky line through the points of the fit range:
//   1/C² = slope·V + offset,  Vbi = −offset/slope,  N = −2 / (q ε0 εr S² slope),
// N the effective density of the device kind (sweep.h), each with its standard
// uncertainty, σN = N σslope / |slope|.
struct MeasuredFit {
    measurement::LineFit line;             // in F⁻² against V
    double density = 0, densitySigma = 0;  // m⁻³
    double builtIn = 0, builtInSigma = 0;  // V
    bool straight = true;
    double lower = 0, upper = 0;  // the range fitted, V
};

// Why a file was not read: the catalogue's text and what fills it in (the
// file's name, then for a row that cannot be read its number and its text).
// Kept as such, not as a text, so that the line follows a change of language.
struct FileMessage {
    texts::TextId text = texts::TextId::MeasuredUnreadable;
    std::array<std::string, 3> values;
    std::string in(const texts::Catalogue& catalogue) const
    {
        return texts::substitute(catalogue.text(text), {values[0], values[1], values[2]});
    }
    friend bool operator==(const FileMessage&, const FileMessage&) = default;
};

class MeasuredData {
public:
    // Reads a file's text (UTF-8). On success the data replaces what was shown
    // and the fit range becomes the reverse-bias points; on failure nothing
    // changes and the message (naming the file and the first bad line) is
    // returned.
    std::optional<FileMessage> open(std::string text, std::string fileName, std::string_view separator);
    void close();
    bool shown() const { return !cv_.points.empty(); }
    const std::string& fileName() const { return fileName_; }

    // Read again with another convention or unit: the file is kept.
    void setReversePositive(bool on);
    bool reversePositive() const { return options_.reversePositive; }
    void setCapacitanceUnit(measurement::CapacitanceUnit unit);
    measurement::CapacitanceUnit capacitanceUnit() const { return cv_.capacitanceUnit; }
    bool capacitanceUnitFromFile() const { return unitFromFile_; }
    std::size_t skippedRows() const { return cv_.skippedRows; }

    const std::vector<measurement::CvPoint>& points() const { return cv_.points; }
    // The points to draw: all of them up to kMostMarkers, else evenly thinned.
    const std::vector<measurement::CvPoint>& markers() const { return markers_; }

    const std::string& rangeText(int end) const { return rangeTexts_[static_cast<std::size_t>(end)]; }
    void setRangeText(int end, std::string text)
    {
        rangeTexts_[static_cast<std::size_t>(end)] = std::move(text);
    }

    enum class FitProblem { None, RangeNotANumber, TooFewPoints, NoLine };
    // The fit over the range as typed, with the area and permittivity of the
    // window's boxes.
    FitProblem fit(const physics::Parameters& p, std::string_view separator, MeasuredFit& out) const;

private:
    std::optional<FileMessage> read();
    void thin();
    void defaultRange(std::string_view separator);

    std::string text_;
    std::string fileName_;
    std::string separator_ = ".";
    measurement::ReadOptions options_;
    measurement::MeasuredCv cv_;
    bool unitFromFile_ = true;
    std::vector<measurement::CvPoint> markers_;
    std::array<std::string, 2> rangeTexts_;
};

}  // namespace characteristics
