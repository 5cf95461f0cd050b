/*
 * Converts text to single code-page bytes by decoding one code point at a time and mapping it by
 * range, and turns a single byte back into UTF-8. Both directions share the katakana offset, so
 * they stay inverse for those characters.
 */
#include "controls/HalfWidthText.h"

#include <cstddef>

namespace pellox {
namespace {

// The half-width katakana: single bytes of the code page, U+FF61 to U+FF9F in UTF-8.
constexpr unsigned char FirstKatakanaByte = 0xA1;
constexpr unsigned char LastKatakanaByte = 0xDF;
// The distance from a katakana byte to its code point, 0xFEC0: byte 0xB1 becomes U+FF71.
constexpr long KatakanaOffset = 0xFF61 - FirstKatakanaByte;

// One code point of UTF-8 text, or -1 for a malformed sequence; advances pos.
long NextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    long cp = 0;
    // The smallest code point that needs this many bytes. E0 80 80 decodes to 0, below 0x800, and
    // is refused as overlong.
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

} // namespace

bool ToHalfWidth(std::string_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const long cp = NextCodePoint(text, pos);
        if (cp < 0) {
            // The scan stops at the first misfit, so out then holds only the part converted so
            // far.
            return false;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp >= 0xFF01 && cp <= 0xFF5E) {
            // U+FF11, the full-width 1, less 0xFEE0 is 0x31, the ASCII digit.
            out += static_cast<char>(cp - 0xFEE0);
        } else if (cp == 0xFFE5 || cp == 0xA5) {
            out += '\\';
        } else if (cp >= FirstKatakanaByte + KatakanaOffset && cp <= LastKatakanaByte + KatakanaOffset) {
            out += static_cast<char>(cp - KatakanaOffset);
        } else {
            return false;
        }
    }
    return true;
}

std::string CodePageCharText(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x80) {
        return std::string(1, byte);
    }
    if (code < FirstKatakanaByte || code > LastKatakanaByte) {
        return {};
    }
    // U+FF61 to U+FF9F take three bytes: 1110xxxx 10xxxxxx 10xxxxxx.
    const long cp = code + KatakanaOffset;
    // U+FF71 gives EF BD B1.
    return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
            static_cast<char>(0x80 | (cp & 0x3F))};
}

} // namespace pellox
