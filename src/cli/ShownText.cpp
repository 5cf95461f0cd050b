#include "cli/ShownText.h"

#include <cstdio>
#include <utility>

namespace pellox {

namespace {

// One character of UTF-8 text: its length in bytes, 0 for a byte that starts no valid character.
struct Character {
    std::size_t Length;
    char32_t Code;
};

Character CharacterAt(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {1, lead};
    }
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (length == 0 || text.size() < length) {
        return {0, 0};
    }
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {0, 0};
        }
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    // Overlong forms, surrogates and codes beyond Unicode are no characters.
    constexpr char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < lowest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        return {0, 0};
    }
    return {length, code};
}

// Controls, and the line and paragraph separators and bidirectional controls, which move or
// reorder what a terminal shows.
bool ActsOnScreen(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E ||
           code == 0x200F || (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// The shown form of the character or stray byte at the start of text, and its length in text.
std::string_view NextPiece(std::string_view text, std::size_t& taken, char (&escape)[64])
{
    const Character character = CharacterAt(text);
    if (character.Length != 0 && !ActsOnScreen(character.Code)) {
        taken = character.Length;
        return text.substr(0, taken);
    }
    taken = character.Length == 0 ? 1 : character.Length;
    for (const auto& [code, shown] :
         {std::pair{U'\n', "\\n"}, std::pair{U'\r', "\\r"}, std::pair{U'\t', "\\t"}}) {
        if (character.Length == 1 && character.Code == code) {
            return shown;
        }
    }
    std::size_t written = 0;
    for (std::size_t i = 0; i < taken; ++i) {
        written += static_cast<std::size_t>(std::snprintf(escape + written, sizeof escape - written,
                                                          "\\x%02x", static_cast<unsigned char>(text[i])));
    }
    return std::string_view(escape, written);
}

} // namespace

std::string Escaped(std::string_view text)
{
    std::string shown;
    char escape[64];
    for (std::size_t at = 0, taken = 0; at < text.size(); at += taken) {
        shown += NextPiece(text.substr(at), taken, escape);
    }
    return shown;
}

std::string ShownArgument(std::string_view text)
{
    std::string shown;
    char escape[64];
    for (std::size_t at = 0, taken = 0; at < text.size(); at += taken) {
        const std::string_view piece = NextPiece(text.substr(at), taken, escape);
        if (shown.size() + piece.size() > LongestEcho) {
            return shown + "...";
        }
        shown += piece;
    }
    return shown;
}

} // namespace pellox
