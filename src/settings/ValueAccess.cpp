/*
 * Converts between the texts a backend holds and the integers, Booleans and strings of the
 * settings code. An integer read passes the text through TextToInteger, which strips blanks, picks
 * the base and lets ParseDigits enforce the range; ReadBool builds on ReadInteger. String reads
 * and writes leave the text as it is, so a caller that wants a normal mask applies
 * NormalSymbolMask itself. Exceptions from the backend are not turned into defaults but pass
 * through to the caller.
 */
#include "settings/ValueAccess.h"

#include "generation/SymbolMaskText.h"

namespace pellox {
namespace {

int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    // The comparison rejects letters in decimal text: 'a' has the value 10, which counts in base
    // 16 but gives -1 in base 10.
    return value < base ? value : -1;
}

// The digits must be the whole text and not empty; accumulates in 64 bits and gives up as
// soon as the value passes the limit, so any number of digits is safe.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base, std::uint64_t limit)
{
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) {
            return std::nullopt;
        }
        // Before this step value is at most limit, so with the 32-bit limits used below, times 16
        // plus 15 cannot overflow 64 bits.
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

std::string_view HexDigitsAfterPrefix(std::string_view text, bool& isHex)
{
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            isHex = true;
            return text.substr(prefix.size());
        }
    }
    isHex = false;
    return text;
}

} // namespace

std::optional<std::int32_t> TextToInteger(std::string_view text)
{
    // Text of blanks alone must become an empty view here, since substr with npos would throw
    // std::out_of_range; ParseDigits then rejects it.
    const auto first = text.find_first_not_of(' ');
    text = first == std::string_view::npos ? std::string_view{} : text.substr(first);

    bool isHex = false;
    // Tested before the sign, so "-$5" goes on to the decimal branch, where "$" is no digit and
    // the text gives no value.
    const std::string_view hexDigits = HexDigitsAfterPrefix(text, isHex);
    if (isHex) {
        const auto bits = ParseDigits(hexDigits, 16, 0xFFFFFFFFu);
        if (!bits) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*bits));
    }

    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto magnitude = ParseDigits(text, 10, limit);
    if (!magnitude) {
        return std::nullopt;
    }
    // Negated in 64 bits, because 2147483648 has no positive 32-bit form.
    const auto wide = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -wide : wide);
}

std::string IntegerToText(std::int32_t value) { return std::to_string(value); }

std::string NormalSymbolMask(const std::string& text) { return SymbolMaskToText(SymbolMaskFromText(text)); }

std::int32_t ReadInteger(SettingsBackend& backend, const std::string& section, const std::string& name,
                         std::int32_t defaultValue)
{
    const auto text = backend.Read(section, name);
    if (!text) {
        return defaultValue;
    }
    return TextToInteger(*text).value_or(defaultValue);
}

bool ReadBool(SettingsBackend& backend, const std::string& section, const std::string& name,
              bool defaultValue)
{
    // The default travels as 1 or 0, so text that is no integer, such as "yes", returns it
    // unchanged.
    return ReadInteger(backend, section, name, defaultValue ? 1 : 0) != 0;
}

std::string ReadString(SettingsBackend& backend, const std::string& section, const std::string& name,
                       const std::string& defaultValue)
{
    return backend.Read(section, name).value_or(defaultValue);
}

void WriteInteger(SettingsBackend& backend, const std::string& section, const std::string& name,
                  std::int32_t value)
{
    backend.Write(section, name, IntegerToText(value));
}

void WriteBool(SettingsBackend& backend, const std::string& section, const std::string& name, bool value)
{
    backend.Write(section, name, value ? "1" : "0");
}

void WriteString(SettingsBackend& backend, const std::string& section, const std::string& name,
                 const std::string& text)
{
    backend.Write(section, name, text);
}

} // namespace pellox
