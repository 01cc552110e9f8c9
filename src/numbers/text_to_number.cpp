#include "numbers/text_to_number.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "numbers/decimal_integer.h"
#include "numbers/failure.h"

namespace numbers {

namespace {

// Exponent digits are read only while their value is below this; a digit left
// over after it makes the text fail.
constexpr int kExponentReadLimit = 500;

// The decimal exponent of the extended format's largest value (about 1.19e4932).
constexpr long long kExtendedLimit = 4932;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The pieces of a text that matched the grammar: the value is
// sign (integerDigits.fractionDigits) x 10^exponent.
struct DecimalText {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    bool accept(char c)
    {
        if (atEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool accept(std::string_view s)
    {
        if (s.empty() || text_.substr(pos_).substr(0, s.size()) != s) return false;
        pos_ += s.size();
        return true;
    }
    bool atDigit() const { return !atEnd() && isDigit(text_[pos_]); }
    char take() { return text_[pos_++]; }
    void skipSpaces()
    {
        while (accept(' ')) {
        }
    }
    std::string_view digits()
    {
        const size_t start = pos_;
        while (atDigit()) ++pos_;
        return text_.substr(start, pos_ - start);
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Splits a text of the grammar into its pieces; false when it does not match.
bool scan(std::string_view text, std::string_view decimalSeparator, DecimalText& out)
{
    Scanner s(text);
    s.skipSpaces();
    if (!s.accept('+')) out.negative = s.accept('-');

    out.integerDigits = s.digits();
    const bool hasSeparator = s.accept(decimalSeparator);
    if (hasSeparator) out.fractionDigits = s.digits();
    if (out.integerDigits.empty() && !hasSeparator) return false;

    if (s.accept('E') || s.accept('e')) {
        bool exponentNegative = false;
        if (!s.accept('+')) exponentNegative = s.accept('-');
        int exponent = 0;
        while (exponent < kExponentReadLimit && s.atDigit()) exponent = exponent * 10 + (s.take() - '0');
        out.exponent = exponentNegative ? -exponent : exponent;
    }

    s.skipSpaces();
    return s.atEnd();
}

// The decimal digits of 2^16384 - 2^16319, the least value that the 80-bit
// extended format rounds to infinity: its largest value is (2 - 2^-63) x 2^16383,
// and the midpoint between that and 2^16384 rounds to the even one, infinity.
// 4933 digits, the last one not zero.
const std::string& extendedOverflowDigits()
{
    static const std::string digits = [] {
        using Integer = DecimalInteger<550>;
        Integer low(1);
        low.multiplyByPowerOfTwo(16319);
        Integer value = low;
        value.multiplyByPowerOfTwo(65);
        value.subtract(low);
        std::string text(Integer::kMaxDigits, '0');
        text.resize(value.writeDigits(text.data()));
        return text;
    }();
    return digits;
}

// Whether the value 0.<digits> x 10^(extendedLimit + 1), digits without leading
// or trailing zeros, lies beyond the extended range, i.e. rounds to infinity
// there. Exact: the digits are compared with those of the least such value.
bool beyondExtendedRange(std::string_view digits)
{
    const std::string& limit = extendedOverflowDigits();
    const std::size_t common = std::min(digits.size(), limit.size());
    const int order = digits.substr(0, common).compare(std::string_view(limit).substr(0, common));
    if (order != 0) return order > 0;
    return digits.size() >= limit.size();  // equal, or longer with more non-zero digits
}

// The value of the pieces, correctly rounded to double. The digits are handed to
// fast_float as one ASCII text "<digits>e<scale>", which no locale affects.
double valueOf(const DecimalText& number, std::string_view wholeText)
{
    std::string digits;
    digits.reserve(number.integerDigits.size() + number.fractionDigits.size() + 16);
    digits.append(number.integerDigits);
    digits.append(number.fractionDigits);

    // value = digits x 10^scale; leading and trailing zeros carry no information.
    long long scale =
        static_cast<long long>(number.exponent) - static_cast<long long>(number.fractionDigits.size());
    const size_t firstSignificant = digits.find_first_not_of('0');
    const double signedZero = number.negative ? -0.0 : 0.0;
    if (firstSignificant == std::string::npos) return signedZero;
    const size_t lastSignificant = digits.find_last_not_of('0');
    scale += static_cast<long long>(digits.size() - 1 - lastSignificant);
    digits.erase(lastSignificant + 1);
    digits.erase(0, firstSignificant);

    // The decimal exponent of the leading digit: the value lies in [10^k, 10^(k+1)).
    const long long k = static_cast<long long>(digits.size()) - 1 + scale;

    // Beyond the extended range (of the 80-bit format, whatever long double is
    // where the program runs) the text fails as if it were no number at all.
    if (k > kExtendedLimit || (k == kExtendedLimit && beyondExtendedRange(digits)))
        raiseConversionError(wholeText);

    digits += 'e';
    std::array<char, 24> scaleText{};
    const auto scaleEnd = std::to_chars(scaleText.data(), scaleText.data() + scaleText.size(), scale).ptr;
    digits.append(scaleText.data(), scaleEnd);

    double value = 0;
    const auto result = fast_float::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc()) raiseConversionError(wholeText);  // not reached: the digits are well formed
    // Out of range is either side: too large (infinity) is the overflow failure,
    // too small rounds to zero silently.
    if (std::isinf(value)) raise(FailureKind::Overflow);
    return number.negative ? -value : value;
}

}  // namespace

double textToNumber(std::string_view text, std::string_view decimalSeparator)
{
    DecimalText number;
    if (!scan(text, decimalSeparator, number)) raiseConversionError(text);
    return valueOf(number, text);
}

}  // namespace numbers
