// Formats arbitrary 80-bit values with arbitrary widths and precisions and checks that the
// texts agree with each other and read back as the number they show.
#include "controls/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::string WithoutGroups(std::string_view text)
{
    std::string plain;
    for (const char c : text) {
        if (c != ',') {
            plain += c;
        }
    }
    return plain;
}

// Any sign, 15-bit exponent and 64-bit significand, built as a valid 80-bit value (the
// hardware would not produce unnormals, so neither do we).
long double NumberFrom(const std::uint8_t* bytes)
{
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    const int field = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    const bool negative = (bytes[9] & 0x80) != 0;
    long double magnitude = field == 0x7FFF
                                ? (significand & 1 ? std::numeric_limits<long double>::quiet_NaN()
                                                   : std::numeric_limits<long double>::infinity())
                                : std::ldexp(static_cast<long double>(significand), field - 16445);
    return negative ? -magnitude : magnitude;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 12) {
        return 0;
    }
    const long double x = NumberFrom(data);
    const int width = data[10] % 48;
    const int precision = static_cast<int>(data[11] % 24) - 2;
    const int decimals = precision < 0 || precision > 18 ? 2 : precision;

    const std::string grouped = pellox::DisplayText(x, width, precision, true);
    const std::string plain = pellox::DisplayText(x, width, precision, false);
    const std::string entry = pellox::EntryText(x, width, precision);
    const std::string digits = pellox::DigitText(x);
    Check(grouped.size() >= static_cast<std::size_t>(width));
    Check(plain.size() >= static_cast<std::size_t>(width));
    Check(entry.size() >= static_cast<std::size_t>(width));
    Check(Trimmed(plain) == Trimmed(entry));
    Check(Trimmed(WithoutGroups(grouped)) == Trimmed(plain));
    if (!std::isfinite(x)) {
        return 0;
    }

    // The shown number is x to within half a shown unit plus the 18-digit reduction.
    const auto shown = pellox::ConvertNumber(entry);
    Check(shown.has_value());
    const long double magnitude = std::fabs(x);
    if (magnitude < 1e300L) {
        const long double unit = pellox::PowerOfTen(-decimals);
        Check(std::fabs(*shown - x) <= unit / 2 + magnitude * 1e-17L);
        Check((*shown < 0) == (x < 0) || *shown == 0);
    }
    // The field reads its own grouped text back as the same number.
    Check(pellox::ParseText(Trimmed(grouped), ' ') == *shown);

    const auto digitValue = pellox::ConvertNumber(digits);
    Check(digitValue.has_value() && *digitValue >= 0);
    if (magnitude < 1e300L) {
        Check(std::fabs(*digitValue - magnitude) <= 0.5e-14L + magnitude * 1e-17L);
    }
    return 0;
}
