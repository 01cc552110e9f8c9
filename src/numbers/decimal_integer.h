#pragma once
// A non-negative integer of bounded size in base 10^9, for the exact decimal
// digits of a binary integer m x 2^e (e >= 0): a large double, or the limit of
// the extended format. (Fractions, m x 5^-e shifted by e decimal places, need
// bit access and use the base-2^32 integer of eighteen_digits.cpp.) No
// allocation; the capacity is chosen by the caller for the largest value it
// makes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace numbers {

template <std::size_t Limbs>
class DecimalInteger {
public:
    static constexpr std::uint32_t kBase = 1'000'000'000;
    static constexpr std::size_t kMaxDigits = 9 * Limbs;

    explicit DecimalInteger(std::uint64_t value)
    {
        do {
            push(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    // factor < 2^32, so a limb times it plus the carry stays below 2^63.
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            push(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    void multiplyByPowerOfTwo(int exponent)
    {
        for (; exponent >= 31; exponent -= 31) multiply(std::uint32_t{1} << 31);
        if (exponent > 0) multiply(std::uint32_t{1} << exponent);
    }

    // this - other; other must not be larger.
    void subtract(const DecimalInteger& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            std::int64_t limb = std::int64_t{limbs_[i]} - borrow - (i < other.size_ ? other.limbs_[i] : 0);
            borrow = limb < 0 ? 1 : 0;
            if (limb < 0) limb += kBase;
            limbs_[i] = static_cast<std::uint32_t>(limb);
        }
        while (size_ > 1 && limbs_[size_ - 1] == 0) --size_;
    }

    // Writes the decimal digits, most significant first, without leading zeros
    // ("0" for zero); out holds kMaxDigits characters. Returns their count.
    std::size_t writeDigits(char* out) const
    {
        std::size_t count = 0;
        std::uint32_t top = limbs_[size_ - 1];
        char first[9];
        std::size_t firstCount = 0;
        do {
            first[firstCount++] = static_cast<char>('0' + top % 10);
            top /= 10;
        } while (top != 0);
        while (firstCount > 0) out[count++] = first[--firstCount];
        for (std::size_t i = size_ - 1; i-- > 0;) {
            std::uint32_t limb = limbs_[i];
            for (int d = 8; d >= 0; --d) {
                out[count + static_cast<std::size_t>(d)] = static_cast<char>('0' + limb % 10);
                limb /= 10;
            }
            count += 9;
        }
        return count;
    }

private:
    void push(std::uint32_t limb)
    {
        if (size_ == Limbs) throw std::length_error("DecimalInteger: capacity exceeded");
        limbs_[size_++] = limb;
    }

    std::array<std::uint32_t, Limbs> limbs_{};
    std::size_t size_ = 0;
};

}  // namespace numbers
