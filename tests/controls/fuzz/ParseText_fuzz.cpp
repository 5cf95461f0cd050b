// Feeds arbitrary bytes to ParseText: the first byte is the leading character, the rest the
// text. Beyond not failing, a text must read the same once its ASCII characters are written
// in their full-width forms, since the field maps those back before it reads.
#include "controls/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The full-width form of every printable ASCII character but the blank (U+FF01 to U+FF5E).
std::string FullWidth(std::string_view text)
{
    std::string wide;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x21 || code > 0x7E) {
            wide += c;
            continue;
        }
        const unsigned cp = code + 0xFEE0u;
        wide += static_cast<char>(0xE0 | (cp >> 12));
        wide += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        wide += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return wide;
}

bool IsAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

bool Same(long double a, long double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const char leading = static_cast<char>(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const long double number = pellox::ParseText(text, leading);
    if (std::isnan(number)) {
        std::abort();
    }
    if (IsAscii(text) && !Same(pellox::ParseText(FullWidth(text), leading), number)) {
        std::abort();
    }
    return 0;
}
