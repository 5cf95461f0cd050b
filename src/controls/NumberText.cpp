#include "NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace pellox {
namespace {

// Every text of a number starts from its 18 significant decimal digits, the most that the
// 80-bit value carries; rounding to the shown decimals then works on these digits.
constexpr int SignificantDigits = 18;
constexpr int DigitTextDecimals = 14;

// A finite number as a fixed-point digit string: Digits holds the integer digits (at least
// one) followed by the decimals; PointAt is the count of integer digits.
struct FixedDigits {
    std::string Digits;
    std::size_t PointAt = 1;
};

// The magnitude of a finite x with exactly `decimals` decimals: first reduced to 18
// significant digits (correctly rounded), then rounded with halves away from zero.
FixedDigits RoundMagnitude(long double x, int decimals) {
    // "d.ddddddddddddddddde+XXXX": 17 decimals after the first digit make 18 in all.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                      std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string significant;
    significant += text[0];
    significant.append(text.substr(2, e - 2));
    int exponent = 0;
    const char* expBegin = text.data() + e + 1;
    if (*expBegin == '+') {
        ++expBegin;
    }
    std::from_chars(expBegin, text.data() + text.size(), exponent);

    // Place the digits against the point: leading zeros for a magnitude below 1.
    FixedDigits fixed;
    if (exponent >= 0) {
        fixed.Digits = significant;
        fixed.PointAt = static_cast<std::size_t>(exponent) + 1;
    } else {
        fixed.Digits.assign(static_cast<std::size_t>(-exponent), '0');
        fixed.Digits += significant;
        fixed.PointAt = 1;
    }
    // One digit beyond the kept decimals decides the rounding.
    const std::size_t kept = fixed.PointAt + static_cast<std::size_t>(decimals);
    if (fixed.Digits.size() < kept + 1) {
        fixed.Digits.resize(kept + 1, '0');
    }
    const bool up = fixed.Digits[kept] >= '5';
    fixed.Digits.resize(kept);
    if (up) {
        std::size_t i = kept;
        while (i > 0 && fixed.Digits[i - 1] == '9') {
            fixed.Digits[--i] = '0';
        }
        if (i > 0) {
            ++fixed.Digits[i - 1];
        } else {
            fixed.Digits.insert(fixed.Digits.begin(), '1');
            ++fixed.PointAt;
        }
    }
    return fixed;
}

// Texts for the values that have no digits; the fields clamp before they show, so only
// direct callers meet them.
std::string NonFiniteText(long double x, bool withSign) {
    if (std::isnan(x)) {
        return "NAN";
    }
    return withSign && x < 0 ? "-INF" : "INF";
}

int ShownDecimals(int precision) {
    return precision < 0 || precision > SignificantDigits ? 2 : precision;
}

// Fixed notation with exactly `precision` decimals, optionally with "," between groups of
// three integer digits. A negative number keeps its "-" also when it rounds to zero;
// a negative zero is not negative.
std::string FixedText(long double x, int precision, bool thousands) {
    if (!std::isfinite(x)) {
        return NonFiniteText(x, true);
    }
    const int decimals = ShownDecimals(precision);
    const FixedDigits fixed = RoundMagnitude(x, decimals);
    std::string text;
    if (x < 0) {
        text += '-';
    }
    for (std::size_t i = 0; i < fixed.PointAt; ++i) {
        if (thousands && i > 0 && (fixed.PointAt - i) % 3 == 0) {
            text += ',';
        }
        text += fixed.Digits[i];
    }
    if (decimals > 0) {
        text += '.';
        text.append(fixed.Digits, fixed.PointAt);
    }
    return text;
}

std::size_t PadWidth(int width, std::size_t length) {
    return width > 0 && static_cast<std::size_t>(width) > length
               ? static_cast<std::size_t>(width) - length
               : 0;
}

// One code point of UTF-8 text, or -1 for a malformed sequence; advances pos.
long NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    long cp = 0;
    long least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 1, cp = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 2, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return -1;
    }
    for (int i = 0; i < length; ++i) {
        if (pos >= text.size()) {
            return -1;
        }
        const auto next = static_cast<unsigned char>(text[pos++]);
        if ((next & 0xC0) != 0x80) {
            return -1;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return -1;
    }
    return cp;
}

// The half-width form of a text: full-width ASCII forms become ASCII, the yen signs become
// "\" (the yen sign of the Japanese code page). False when any other non-ASCII character
// or malformed UTF-8 is met: such a text is not a number.
bool ToHalfWidth(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const long cp = NextCodePoint(text, pos);
        if (cp < 0) {
            return false;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp >= 0xFF01 && cp <= 0xFF5E) {
            out += static_cast<char>(cp - 0xFEE0);
        } else if (cp == 0xFFE5 || cp == 0xA5) {
            out += '\\';
        } else {
            return false;
        }
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An unsigned integer of any size, just enough arithmetic for the conversion below.
class BigNumber {
public:
    explicit BigNumber(std::uint32_t value) : limbs_{value} {}

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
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

    void MultiplyByPowerOfTen(std::size_t exponent) {
        for (; exponent >= 9; exponent -= 9) {
            MultiplyAdd(1000000000u, 0);
        }
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) {
            rest *= 10;
        }
        MultiplyAdd(rest, 0);
    }

    void ShiftLeft(std::size_t bits) {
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
    void Subtract(const BigNumber& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow -
                                      (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        Trim();
    }

    int Compare(const BigNumber& other) const {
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

    std::size_t BitLength() const {
        return (limbs_.size() - 1) * 32 + static_cast<std::size_t>(std::bit_width(limbs_.back()));
    }

    bool IsZero() const { return limbs_.size() == 1 && limbs_[0] == 0; }

private:
    void Trim() {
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

// The 80-bit value nearest to digits * 10^exponent (ties to even), from a string of decimal
// digits with no leading zero. The C library's long double conversion cannot serve: it
// depends on the locale, and MinGW's from_chars for long double rounds through double.
long double DecimalToBinary(std::string digits, long exponent) {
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

} // namespace

std::optional<long double> ConvertNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' '; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool point = false;
    bool digit = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (IsDigit(c)) {
            digit = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) {
        // A lone point reads as zero; nothing at all, or a lone sign, is refused.
        if (point) {
            return negative ? -0.0L : 0.0L;
        }
        return std::nullopt;
    }
    // Digits with the point removed, so that the number is digits * 10^exponent.
    std::string digits;
    long exponent = 0;
    bool fraction = false;
    for (const char c : text) {
        if (c == '.') {
            fraction = true;
            continue;
        }
        if (digits.empty() && c == '0') {
            exponent -= fraction ? 1 : 0;
            continue;
        }
        digits += c;
        exponent -= fraction ? 1 : 0;
    }
    const long double value = digits.empty() ? 0.0L : DecimalToBinary(std::move(digits), exponent);
    return negative ? -value : value;
}

std::string DigitText(long double x) {
    if (!std::isfinite(x)) {
        return NonFiniteText(x, false);
    }
    const FixedDigits fixed = RoundMagnitude(x, DigitTextDecimals);
    std::string text = fixed.Digits;
    std::size_t end = text.size();
    while (end > fixed.PointAt && text[end - 1] == '0') {
        --end;
    }
    text.resize(end);
    if (end > fixed.PointAt) {
        text.insert(fixed.PointAt, 1, '.');
    }
    return text;
}

std::string DisplayText(long double x, int width, int precision, bool thousands) {
    std::string text = FixedText(x, precision, thousands);
    text.insert(0, PadWidth(width, text.size()), ' ');
    return text;
}

std::string EntryText(long double x, int width, int precision) {
    std::string text = FixedText(x, precision, false);
    text.append(PadWidth(width, text.size()), ' ');
    return text;
}

long double ParseText(std::string_view text, char leadingChar) {
    if (text.empty()) {
        return 0;
    }
    // Each character of a nonempty text maps to one, so t is not empty either.
    std::string t;
    if (!ToHalfWidth(text, t)) {
        return 0;
    }
    if (leadingChar == '\0') {
        leadingChar = ' ';
    }
    // The prefix: the field's own leading character, or else a currency sign.
    const bool prefixed =
        leadingChar != ' ' ? t.front() == leadingChar : t.front() == '$' || t.front() == '\\';
    if (prefixed) {
        t.erase(0, 1);
    }

    // Positions below are 0-based; separators stand exactly 4, 8, 12... characters before
    // the point (or the end when there is no point).
    const std::size_t point = std::min(t.find('.'), t.size());
    std::size_t separators = 0;
    for (std::size_t i = t.size(); i-- > 0;) {
        const char c = t[i];
        if (c == ',') {
            if (i >= point || i == 0 || (point - i) % 4 != 0) {
                return 0;
            }
            ++separators;
        } else if (!(c == '+' || c == '-' || c == '.' || IsDigit(c))) {
            return 0;
        }
    }
    if (separators > 0) {
        std::size_t digits = 0;
        for (std::size_t i = 0; i < point; ++i) {
            digits += IsDigit(t[i]) ? 1 : 0;
        }
        if (digits == 0 || separators != (digits - 1) / 3) {
            return 0;
        }
        std::erase(t, ',');
    }
    return ConvertNumber(t).value_or(0.0L);
}

long double PowerOfTen(int exponent) {
    // The text "1.0e<exponent>" has the one significant digit 1.
    return DecimalToBinary("1", exponent);
}

} // namespace pellox
