// The sample files of samples/ read, and the Mott–Schottky line over their
// reverse-bias points gives back the density and built-in voltage they were
// made from (scripts/make-samples.py), within the fit's uncertainty.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "measurement/line_fit.h"
#include "measurement/measured_cv.h"

namespace measurement {
namespace {

std::string bytesOf(const std::string& name)
{
    std::ifstream file(std::string(DEPLETION_SAMPLES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

TEST(Samples, EverySampleFitsToTheValuesItWasMadeFrom)
{
    constexpr double q = 1.60219e-19, eps0 = 8.855e-12;
    const struct {
        const char* file;
        double area;  // mm²
        double er;
        double density;  // cm⁻³
        double builtIn;  // V
        bool utf8;
    } samples[] = {
        {"schottky-n-si.csv", 0.785, 11.7, 2e16, 0.62, true},
        {"pn-si.txt", 1.0, 11.7, 1 / (1 / 1e18 + 1 / 5e15), 0.82, true},
        // Read as bytes: the Shift_JIS header names nothing the reader knows, so
        // the first two numeric columns are taken, in pF by default.
        {"schottky-n-sjis.csv", 0.5, 11.7, 5e15, 0.55, false},
        {"schottky-p-decimal-comma.csv", 0.785, 11.7, 1e16, 0.5, true},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.file);
        const std::string bytes = bytesOf(s.file);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(isUtf8(bytes), s.utf8);
        const ReadResult result = readMeasuredCv(bytes);
        ASSERT_TRUE(std::holds_alternative<MeasuredCv>(result));
        std::vector<double> V, inverseC2;
        for (const CvPoint& p : std::get<MeasuredCv>(result).points)
            if (p.V < 0) {
                V.push_back(p.V);
                inverseC2.push_back(1 / (p.C * p.C));
            }
        const std::optional<LineFit> fit = fitLine(V, inverseC2);
        ASSERT_TRUE(fit.has_value());
        EXPECT_TRUE(looksStraight(*fit, inverseC2));
        const double S = s.area * 1e-6;
        const double N = -2 / (q * eps0 * s.er * S * S * fit->slope) / 1e6;
        const double sigmaN = N * fit->slopeSigma / std::fabs(fit->slope);
        EXPECT_NEAR(N, s.density, 3 * sigmaN + 1e-3 * s.density) << "σ " << sigmaN;
        EXPECT_NEAR(fit->axisCrossing(), s.builtIn, 3 * fit->axisCrossingSigma() + 1e-3)
            << "σ " << fit->axisCrossingSigma();
    }
}

}  // namespace
}  // namespace measurement
