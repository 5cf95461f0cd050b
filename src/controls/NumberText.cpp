#include "controls/NumberText.h"

#include "controls/DecimalConversion.h"
#include "controls/HalfWidthText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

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
FixedDigits RoundMagnitude(long double x, int decimals)
{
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
std::string NonFiniteText(long double x, bool withSign)
{
    if (std::isnan(x)) {
        return "NAN";
    }
    return withSign && x < 0 ? "-INF" : "INF";
}

int ShownDecimals(int precision) { return precision < 0 || precision > SignificantDigits ? 2 : precision; }

// Fixed notation with exactly `precision` decimals, optionally with "," between groups of
// three integer digits. A negative number keeps its "-" also when it rounds to zero;
// a negative zero is not negative.
std::string FixedText(long double x, int precision, bool thousands)
{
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

std::size_t PadWidth(int width, std::size_t length)
{
    return width > 0 && static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length
                                                                 : 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<long double> ConvertNumber(std::string_view text)
{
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

std::string DigitText(long double x)
{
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

std::string DisplayText(long double x, int width, int precision, bool thousands)
{
    std::string text = FixedText(x, precision, thousands);
    text.insert(0, PadWidth(width, text.size()), ' ');
    return text;
}

std::string EntryText(long double x, int width, int precision)
{
    std::string text = FixedText(x, precision, false);
    text.append(PadWidth(width, text.size()), ' ');
    return text;
}

long double ParseText(std::string_view text, char leadingChar)
{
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

long double PowerOfTen(int exponent)
{
    // The text "1.0e<exponent>" has the one significant digit 1.
    return DecimalToBinary("1", exponent);
}

} // namespace pellox
