#pragma once
// Every choice that drives one password, as a plain value; holds no pools and draws nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pellox {

// The longest password: the window's length fields hold whole numbers of up to three digits.
// Every reader of a length (the composition, pellox-cli, the fields) takes its limit from here.
inline constexpr std::int32_t MaxLength = 999;

enum class LengthKind { Fixed, Variable };
enum class CaseKind { Upper, Lower, Both };

// One flag per symbol, indexed 1 to 33 in symbol-table order; all allowed by default.
class SymbolSet {
public:
    static constexpr int Count = 33;

    constexpr SymbolSet()
    {
        flags_.fill(true);
        flags_[0] = false;
    }
    static constexpr SymbolSet None()
    {
        SymbolSet none;
        none.flags_.fill(false);
        return none;
    }

    constexpr bool& operator[](int index) { return flags_[static_cast<std::size_t>(index)]; }
    constexpr bool operator[](int index) const { return flags_[static_cast<std::size_t>(index)]; }
    friend constexpr bool operator==(const SymbolSet&, const SymbolSet&) = default;

private:
    std::array<bool, Count + 1> flags_{}; // index 0 is unused
};

// A set of byte characters; empty by default.
class CharacterSet {
public:
    constexpr CharacterSet() = default;
    constexpr explicit CharacterSet(std::string_view characters)
    {
        for (const char character : characters) {
            flags_[Index(character)] = true;
        }
    }

    constexpr bool Contains(char character) const { return flags_[Index(character)]; }
    friend constexpr bool operator==(const CharacterSet&, const CharacterSet&) = default;

private:
    static constexpr std::size_t Index(char character) { return static_cast<unsigned char>(character); }
    std::array<bool, 256> flags_{};
};

// The member initialisers are the defaults of every choice: the window's first state and a
// first run's stored values both come from a default-constructed record.
struct GenerationSettings {
    LengthKind LengthMode = LengthKind::Fixed;
    std::int32_t FixedLength = 8;
    std::int32_t RangeStart = 1;
    std::int32_t RangeEnd = 1;
    bool UseLetters = true;
    bool UseDigits = true;
    bool UseSymbols = false;
    CaseKind LetterCase = CaseKind::Both;
    bool NeedLetter = false;
    bool NeedDigit = false;
    bool NeedSymbol = false;
    SymbolSet SymbolMask;
    // The exclusions (generation/Exclusions.h), each taken out of every pool: characters of
    // their own, and the look-alikes. pellox-cli's, for one run; never stored, not in the window.
    CharacterSet Excluded;
    bool ExcludeLookAlikes = false;

    friend constexpr bool operator==(const GenerationSettings&, const GenerationSettings&) = default;
};

} // namespace pellox
