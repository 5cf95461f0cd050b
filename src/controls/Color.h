#pragma once
// A font colour of the numeric field: an RGB value or the platform's window-text colour.
// It carries no palette or widget knowledge; the field widget maps it to its text colour.

#include <cstdint>

namespace pellox {

struct Color {
    // The high bit marks a colour of the platform's scheme rather than an RGB value.
    static constexpr std::uint32_t WindowTextValue = 0x80000008u;

    std::uint32_t Value = WindowTextValue;

    static constexpr Color WindowText() { return Color{WindowTextValue}; }
    static constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        return Color{(std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue};
    }
    constexpr bool IsWindowText() const { return Value == WindowTextValue; }
    constexpr std::uint8_t Red() const { return static_cast<std::uint8_t>(Value >> 16); }
    constexpr std::uint8_t Green() const { return static_cast<std::uint8_t>(Value >> 8); }
    constexpr std::uint8_t Blue() const { return static_cast<std::uint8_t>(Value); }

    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace pellox
