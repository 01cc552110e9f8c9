#include "numbers/eighteen_digits.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "numbers/decimal_integer.h"

namespace numbers {

namespace {

constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000;
constexpr std::uint64_t kTenTo18 = 10 * kTenTo17;

// What follows the eighteen digits, compared with half a unit of the last.
enum class Tail { Zero, BelowHalf, Half, AboveHalf };

// A non-negative integer in base 2^32 of bounded size: m x 5^k below.
class BinaryInteger {
public:
    explicit BinaryInteger(std::uint64_t value)
        : words_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)}, size_(2)
    {
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{words_[i]} * factor + carry;
            words_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) words_[size_++] = static_cast<std::uint32_t>(carry);
    }

    void multiplyByPowerOfFive(int exponent)
    {
        constexpr std::uint32_t kFiveTo13 = 1'220'703'125;
        for (; exponent >= 13; exponent -= 13) multiply(kFiveTo13);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 5;
        multiply(rest);
    }

    bool bit(int index) const
    {
        const auto word = static_cast<std::size_t>(index / 32);
        return word < size_ && ((words_[word] >> (index % 32)) & 1) != 0;
    }

    bool anyBitBelow(int index) const
    {
        const auto whole = static_cast<std::size_t>(index / 32);
        for (std::size_t i = 0; i < whole && i < size_; ++i)
            if (words_[i] != 0) return true;
        const int part = index % 32;
        return whole < size_ && part > 0 && (words_[whole] & ((std::uint32_t{1} << part) - 1)) != 0;
    }

    // The 64 bits from bit `from` up (the caller knows the rest are zero).
    std::uint64_t bitsFrom(int from) const
    {
        const auto first = static_cast<std::size_t>(from / 32);
        const int offset = from % 32;
        const auto word = [&](std::size_t i) -> std::uint64_t { return i < size_ ? words_[i] : 0; };
        std::uint64_t out = (word(first) | word(first + 1) << 32) >> offset;
        if (offset != 0) out |= word(first + 2) << (64 - offset);
        return out;
    }

private:
    // m < 2^53 times 5^k, k <= 17 + 325: below 2^851.
    std::array<std::uint32_t, 28> words_{};
    std::size_t size_;
};

// x = m x 2^e exactly.
struct Binary {
    std::uint64_t m;
    int e;
};

Binary decompose(double x)
{
    std::uint64_t bits = 0;  // std::bit_cast is missing from some standard libraries still
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) return {fraction, -1074};
    return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// floor(|x| x 10^(17 - exponent)) for |x| < 10^17: m x 5^k x 2^(e + k) with
// k = 17 - exponent > 0, a shift of m x 5^k.
std::uint64_t scaledBelow(Binary b, int exponent, Tail& tail)
{
    const int k = 17 - exponent;
    BinaryInteger product(b.m);
    product.multiplyByPowerOfFive(k);
    const int shift = b.e + k;
    if (shift >= 0) {
        tail = Tail::Zero;
        return product.bitsFrom(0) << shift;  // an integer below 10^18: no bit lost
    }
    const bool half = product.bit(-shift - 1);
    const bool rest = product.anyBitBelow(-shift - 1);
    tail = half ? (rest ? Tail::AboveHalf : Tail::Half) : (rest ? Tail::BelowHalf : Tail::Zero);
    return product.bitsFrom(-shift);
}

}  // namespace

EighteenDigits eighteenDigits(double x)
{
    const Binary b = decompose(std::fabs(x));
    std::uint64_t digits = 0;
    int exponent = 0;
    Tail tail = Tail::Zero;

    if (std::fabs(x) < 1e17) {
        // The estimate of the first digit's exponent can be one off next to a
        // power of ten; the digits show it.
        exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
        digits = scaledBelow(b, exponent, tail);
        if (digits >= kTenTo18) digits = scaledBelow(b, ++exponent, tail);
        if (digits < kTenTo17) digits = scaledBelow(b, --exponent, tail);
    } else {
        // An integer m x 2^e of up to 309 digits: written out whole.
        DecimalInteger<35> value(b.m);
        value.multiplyByPowerOfTwo(b.e);
        std::array<char, decltype(value)::kMaxDigits> all{};
        const auto total = static_cast<int>(value.writeDigits(all.data()));
        exponent = total - 1;
        for (int i = 0; i < 18; ++i) digits = digits * 10 + static_cast<std::uint64_t>(all[i] - '0');
        bool rest = false;
        for (int i = 19; i < total && !rest; ++i) rest = all[i] != '0';
        const char next = total > 18 ? all[18] : '0';
        tail = next > '5' || (next == '5' && rest) ? Tail::AboveHalf
               : next == '5'                       ? Tail::Half
               : next > '0' || rest                ? Tail::BelowHalf
                                                   : Tail::Zero;
    }

    if (tail == Tail::AboveHalf || (tail == Tail::Half && digits % 2 == 1)) {
        if (++digits == kTenTo18) {
            digits = kTenTo17;
            ++exponent;
        }
    }
    return {digits, exponent};
}

}  // namespace numbers
