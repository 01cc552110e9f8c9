// Fuzz target: the reader of measured C–V files.
//
// Every input is read as it is and with the reverse bias recorded as positive.
// The reader must end in points or one error, never in anything else; points
// are finite, at most kMostRows, and the reading with the sign flipped gives
// the same points with V negated; an error of a bad row names a line of the
// input and quotes at most 80 bytes of it.

#include "measurement/measured_cv.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const measurement::ReadResult plain = measurement::readMeasuredCv(text);
    const measurement::ReadResult flipped = measurement::readMeasuredCv(text, {true, std::nullopt});
    FUZZ_CHECK(plain.index() == flipped.index(), "the sign convention changed whether the file reads");
    if (const auto* error = std::get_if<measurement::ReadError>(&plain)) {
        FUZZ_CHECK(error->text.size() <= 80, "quoted %zu bytes", error->text.size());
        if (error->kind == measurement::ReadError::UnreadableRow)
            FUZZ_CHECK(error->line >= 1 && error->line <= size + 1, "line %zu of %zu bytes", error->line,
                       size);
        return 0;
    }
    const auto& a = std::get<measurement::MeasuredCv>(plain).points;
    const auto& b = std::get<measurement::MeasuredCv>(flipped).points;
    FUZZ_CHECK(a.size() == b.size() && a.size() <= measurement::kMostRows, "%zu and %zu points", a.size(),
               b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        FUZZ_CHECK(std::isfinite(a[i].V) && std::isfinite(a[i].C), "point %zu is not finite", i);
        FUZZ_CHECK(a[i].V == -b[i].V && a[i].C == b[i].C, "point %zu differs when flipped", i);
    }
    (void)measurement::isUtf8(text);
    return 0;
}
