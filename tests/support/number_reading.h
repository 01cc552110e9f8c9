#pragma once
// Reads back a number as significantText writes it ("9.990×10¹⁴", "0.7130"),
// so that tests compare the numbers of a text with the values they stand for.

#include <optional>
#include <string>
#include <string_view>

#include "numbers/text_to_number.h"

namespace numbers::testing {

inline std::optional<double> readSignificant(std::string_view text)
{
    static constexpr std::string_view kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string plain;
    const std::size_t times = text.find("×10");
    plain = std::string(text.substr(0, times));
    if (times != std::string_view::npos) {
        std::string_view power = text.substr(times + std::string_view("×10").size());
        plain += 'E';
        if (power.starts_with("⁻")) {
            plain += '-';
            power.remove_prefix(std::string_view("⁻").size());
        }
        while (!power.empty()) {
            bool found = false;
            for (int d = 0; d < 10; ++d)
                if (power.starts_with(kDigits[d])) {
                    plain += static_cast<char>('0' + d);
                    power.remove_prefix(kDigits[d].size());
                    found = true;
                }
            if (!found) return std::nullopt;
        }
    }
    try {
        return numbers::textToNumber(plain);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace numbers::testing
