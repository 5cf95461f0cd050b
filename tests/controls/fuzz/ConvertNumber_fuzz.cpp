// Checks the program's own decimal conversion against the C library's strtold, which is
// correctly rounded on glibc and, in a process that never sets a locale, reads "." as the
// point. The input becomes a number text: a sign, a power of ten and a run of digits, so
// that both ends of the 80-bit range and long digit runs are reached.
#include "controls/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4) {
        return 0;
    }
    const bool negative = (data[0] & 1) != 0;
    const int shift = static_cast<int>((data[1] | (data[2] << 8)) % 10600) - 5300;
    std::string digits;
    for (std::size_t i = 3; i < size; ++i) {
        digits += static_cast<char>('0' + data[i] % 10);
    }
    std::string text = negative ? "-" : "";
    if (shift >= 0) {
        text += digits;
        text.append(static_cast<std::size_t>(shift), '0');
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-shift), '0');
        text += digits;
    }

    const auto converted = pellox::ConvertNumber(text);
    const long double expected = std::strtold(text.c_str(), nullptr);
    if (!converted || *converted != expected || std::signbit(*converted) != negative) {
        std::abort();
    }
    const std::string power = "1e" + std::to_string(shift);
    if (pellox::PowerOfTen(shift) != std::strtold(power.c_str(), nullptr)) {
        std::abort();
    }
    return 0;
}
