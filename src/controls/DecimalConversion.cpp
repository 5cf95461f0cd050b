#include "controls/DecimalConversion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace pellox {
namespace {

// An unsigned integer of any size, just enough arithmetic for the conversion below.
class BigNumber {
public:
    explicit BigNumber(std::uint32_t value) : limbs_{value} {}

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    void MultiplyByPowerOfTen(std::size_t exponent)
    {
        for (; exponent >= 9; exponent -= 9) {
            MultiplyAdd(1000000000u, 0);
        }
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) {
            rest *= 10;
        }
        MultiplyAdd(rest, 0);
    }

    void ShiftLeft(std::size_t bits)
    {
        limbs_.insert(limbs_.begin(), bits / 32, 0);
        const unsigned part = bits % 32;
        if (part == 0) {
            return;
        }
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0) {
            limbs_.push_back(carry);
        }
    }

    // Requires *this >= other.
    void Subtract(const BigNumber& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow -
                                      (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        Trim();
    }

    int Compare(const BigNumber& other) const
    {
        if (limbs_.size() != other.limbs_.size()) {
            return limbs_.size() < other.limbs_.size() ? -1 : 1;
        }
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            if (limbs_[i] != other.limbs_[i]) {
                return limbs_[i] < other.limbs_[i] ? -1 : 1;
            }
        }
        return 0;
    }

    std::size_t BitLength() const
    {
        return (limbs_.size() - 1) * 32 + static_cast<std::size_t>(std::bit_width(limbs_.back()));
    }

    bool IsZero() const { return limbs_.size() == 1 && limbs_[0] == 0; }

private:
    void Trim()
    {
        while (limbs_.size() > 1 && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    std::vector<std::uint32_t> limbs_; // least significant first, never empty
};

// The 80-bit format: 64 significant bits with the integer bit explicit; the smallest normal
// value is 2^-16382 and the smallest subnormal 2^-16445.
constexpr int MantissaBits = 64;
constexpr int MinNormalExponent = -16382;
constexpr int MinSubnormalExponent = -16445;
// Beyond these decimal magnitudes the result is infinite or zero whatever the digits.
constexpr long MaxDecimalExponent = 4933;
constexpr long MinDecimalExponent = -4952;
// A halfway point between two 80-bit values has at most about 11,520 significant digits, so
// digits beyond these only matter as a nonzero tail.
constexpr std::size_t KeptDigits = 11600;

} // namespace

long double DecimalToBinary(std::string digits, long exponent)
{
    if (digits.size() > KeptDigits) {
        const bool tail = digits.find_first_not_of('0', KeptDigits) != std::string::npos;
        exponent += static_cast<long>(digits.size() - KeptDigits);
        digits.resize(KeptDigits);
        if (tail) {
            digits += '1';
            --exponent;
        }
    }
    const long magnitude = static_cast<long>(digits.size()) + exponent;
    if (magnitude - 1 >= MaxDecimalExponent) {
        return std::numeric_limits<long double>::infinity();
    }
    if (magnitude < MinDecimalExponent) {
        return 0;
    }

    // The number is a / b with whole a and b.
    BigNumber a(0);
    for (std::size_t i = 0; i < digits.size(); i += 9) {
        const std::size_t count = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t j = i; j < i + count; ++j) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[j] - '0');
            scale *= 10;
        }
        a.MultiplyAdd(scale, chunk);
    }
    BigNumber b(1);
    if (exponent >= 0) {
        a.MultiplyByPowerOfTen(static_cast<std::size_t>(exponent));
    } else {
        b.MultiplyByPowerOfTen(static_cast<std::size_t>(-exponent));
    }

    // Scale so that 1 <= a / b < 2; the number then lies in [2^e, 2^(e+1)).
    long e = static_cast<long>(a.BitLength()) - static_cast<long>(b.BitLength());
    if (e < 0) {
        a.ShiftLeft(static_cast<std::size_t>(-e));
    } else {
        b.ShiftLeft(static_cast<std::size_t>(e));
    }
    if (a.Compare(b) < 0) {
        a.ShiftLeft(1);
        --e;
    }
    a.Subtract(b);
    // Subnormal numbers keep fewer significant bits.
    const long precision = e >= MinNormalExponent ? MantissaBits : e - MinSubnormalExponent + 1;
    if (precision < 0) {
        return 0;
    }
    const auto nextBit = [&] {
        a.ShiftLeft(1);
        if (a.Compare(b) >= 0) {
            a.Subtract(b);
            return true;
        }
        return false;
    };
    std::uint64_t mantissa = precision > 0 ? 1 : 0;
    for (long i = 1; i < precision; ++i) {
        mantissa = (mantissa << 1) | (nextBit() ? 1u : 0u);
    }
    const bool half = precision > 0 ? nextBit() : true;
    const bool beyondHalf = !a.IsZero();
    long scale = e - precision + 1;
    if (half && (beyondHalf || (mantissa & 1) != 0)) {
        ++mantissa;
        if (mantissa == 0) { // carried out of all 64 bits
            mantissa = std::uint64_t{1} << (MantissaBits - 1);
            ++scale;
        }
    }
    return std::ldexp(static_cast<long double>(mantissa), static_cast<int>(scale));
}

} // namespace pellox
