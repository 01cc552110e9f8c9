#include "numbers/plain_number.h"

#include <fast_float/fast_float.h>

#include <cmath>

namespace numbers {

std::optional<double> plainNumber(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto result = fast_float::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace numbers
