#pragma once
// The stored values: their one table, and the ids, the record and the one mapping between them
// and the generation record that follow from it: the window saves its choices and loads them
// back through it, and pellox-cli --stored reads the window's choices through it.

#include "generation/GenerationSettings.h"
#include "generation/SymbolMaskText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace pellox {

// The first-run choices are those of a fresh generation record, so that a value read as its
// default gives the window the state it is laid out in.
inline constexpr GenerationSettings FirstRunSettings{};

// The numbers that the length mode and the letter case are stored as.
constexpr std::int32_t StoredMode(LengthKind mode) { return mode == LengthKind::Fixed ? 0 : 1; }
constexpr std::int32_t StoredCase(CaseKind letterCase)
{
    switch (letterCase) {
    case CaseKind::Upper:
        return 0;
    case CaseKind::Lower:
        return 1;
    case CaseKind::Both:
        break;
    }
    return 2;
}
// The case that a stored number names: 0 upper, 1 lower, 2 both; any other number names none.
std::optional<CaseKind> StoredCaseKind(std::int32_t alphaCase);
// A length field's value as stored: truncated toward zero to 64 bits, then its low 32 bits
// (7.9 gives 7). Values beyond the 64-bit range saturate, NaN gives 0.
std::int32_t StoredLength(long double fieldValue);

// Every stored value, once, in the order in which they are written: its name, its encoding,
// its place in the order of the reads, and the record member that it holds. Its default when
// read is that member of a fresh record, as stored. The reads take the lengths first, so that
// the window can set its spinners before the mode, the case and the checks.
// One line per value; clang-format would run them together.
// clang-format off
#define PELLOX_STORED_CHOICES(Value)              \
    Value(NumOption,   Integer,    4,  LengthMode)  \
    Value(FixNumber,   Integer,    1,  FixedLength) \
    Value(StNumber,    Integer,    2,  RangeStart)  \
    Value(EdNumber,    Integer,    3,  RangeEnd)    \
    Value(Alpha,       Boolean,    6,  UseLetters)  \
    Value(Numeric,     Boolean,    7,  UseDigits)   \
    Value(Mark,        Boolean,    8,  UseSymbols)  \
    Value(AlphaNeed,   Boolean,    9,  NeedLetter)  \
    Value(NumericNeed, Boolean,    10, NeedDigit)   \
    Value(MarkNeed,    Boolean,    11, NeedSymbol)  \
    Value(AlphaCase,   Integer,    5,  LetterCase)  \
    Value(MarkString,  SymbolMask, 12, SymbolMask)
// clang-format on

enum class SettingEncoding {
    Integer,    // decimal text of a 32-bit signed integer
    Boolean,    // "1" or "0"
    SymbolMask, // 33 characters "1" or "0"
};

template <SettingEncoding>
struct Encoded;
template <>
struct Encoded<SettingEncoding::Integer> {
    using Type = std::int32_t;
};
template <>
struct Encoded<SettingEncoding::Boolean> {
    using Type = bool;
};
template <>
struct Encoded<SettingEncoding::SymbolMask> {
    using Type = std::string;
};

// A record member as it is stored, and back: a non-zero mode is Variable, a case number that
// names no case gives the first-run case (which the window then keeps selected), and the mask
// is read by SymbolMaskFromText.
constexpr std::int32_t StoredForm(LengthKind mode) { return StoredMode(mode); }
constexpr std::int32_t StoredForm(CaseKind letterCase) { return StoredCase(letterCase); }
constexpr std::int32_t StoredForm(std::int32_t length) { return length; }
constexpr bool StoredForm(bool on) { return on; }
inline std::string StoredForm(const SymbolSet& mask) { return SymbolMaskToText(mask); }
constexpr void FromStoredForm(std::int32_t stored, LengthKind& mode)
{
    mode = stored != 0 ? LengthKind::Variable : LengthKind::Fixed;
}
inline void FromStoredForm(std::int32_t stored, CaseKind& letterCase)
{
    letterCase = StoredCaseKind(stored).value_or(FirstRunSettings.LetterCase);
}
constexpr void FromStoredForm(std::int32_t stored, std::int32_t& length) { length = stored; }
constexpr void FromStoredForm(bool stored, bool& on) { on = stored; }
inline void FromStoredForm(const std::string& stored, SymbolSet& mask) { mask = SymbolMaskFromText(stored); }

#define PELLOX_STORED_ENCODING_FITS(name, encoding, loadPosition, member)                                    \
    static_assert(std::is_same_v<decltype(StoredForm(FirstRunSettings.member)),                              \
                                 Encoded<SettingEncoding::encoding>::Type>,                                  \
                  #name " is stored in another encoding than its member's");
PELLOX_STORED_CHOICES(PELLOX_STORED_ENCODING_FITS)
#undef PELLOX_STORED_ENCODING_FITS

// The stored values, in the order in which they are written.
enum class SettingId {
#define PELLOX_SETTING_ID(name, encoding, loadPosition, member) name,
    PELLOX_STORED_CHOICES(PELLOX_SETTING_ID)
#undef PELLOX_SETTING_ID
};

#define PELLOX_ONE_VALUE(name, encoding, loadPosition, member) +1
inline constexpr std::size_t StoredValueCount = 0 PELLOX_STORED_CHOICES(PELLOX_ONE_VALUE);
#undef PELLOX_ONE_VALUE

inline constexpr std::array<std::string_view, StoredValueCount> StoredNames = {
#define PELLOX_STORED_NAME(name, encoding, loadPosition, member) #name,
    PELLOX_STORED_CHOICES(PELLOX_STORED_NAME)
#undef PELLOX_STORED_NAME
};
constexpr std::string_view StoredName(SettingId id) { return StoredNames[static_cast<std::size_t>(id)]; }

inline constexpr std::array<SettingId, StoredValueCount> WriteOrder = [] {
    std::array<SettingId, StoredValueCount> order{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<SettingId>(i);
    }
    return order;
}();

namespace detail {
inline constexpr std::array<std::size_t, StoredValueCount> LoadPositions = {
#define PELLOX_LOAD_POSITION(name, encoding, loadPosition, member) loadPosition,
    PELLOX_STORED_CHOICES(PELLOX_LOAD_POSITION)
#undef PELLOX_LOAD_POSITION
};
constexpr bool LoadsEveryValueOnce()
{
    for (std::size_t position = 1; position <= StoredValueCount; ++position) {
        if (std::count(LoadPositions.begin(), LoadPositions.end(), position) != 1) {
            return false;
        }
    }
    return true;
}
static_assert(LoadsEveryValueOnce(), "the load positions number the values from 1, each once");
} // namespace detail

// The order of the reads, which is not the order of the writes.
inline constexpr std::array<SettingId, StoredValueCount> LoadOrder = [] {
    std::array<SettingId, StoredValueCount> order{};
    for (std::size_t i = 0; i < StoredValueCount; ++i) {
        order[detail::LoadPositions[i] - 1] = static_cast<SettingId>(i);
    }
    return order;
}();

// The record also holds the defaults that a missing or unreadable value takes at load. After a
// load MarkString is always 33 characters, "1" for a checked symbol box and "0" otherwise; a
// save writes the same normal form of whatever the record holds.
struct StoredChoices {
#define PELLOX_STORED_MEMBER(name, encoding, loadPosition, member)                                           \
    Encoded<SettingEncoding::encoding>::Type name = StoredForm(FirstRunSettings.member);
    PELLOX_STORED_CHOICES(PELLOX_STORED_MEMBER)
#undef PELLOX_STORED_MEMBER

    friend bool operator==(const StoredChoices&, const StoredChoices&) = default;
};

// The one mapping between a record and the stored values.
inline StoredChoices ToStoredChoices(const GenerationSettings& settings)
{
    StoredChoices choices;
#define PELLOX_TO_STORED(name, encoding, loadPosition, member) choices.name = StoredForm(settings.member);
    PELLOX_STORED_CHOICES(PELLOX_TO_STORED)
#undef PELLOX_TO_STORED
    return choices;
}

inline GenerationSettings ToGenerationSettings(const StoredChoices& choices)
{
    GenerationSettings settings;
#define PELLOX_FROM_STORED(name, encoding, loadPosition, member)                                             \
    FromStoredForm(choices.name, settings.member);
    PELLOX_STORED_CHOICES(PELLOX_FROM_STORED)
#undef PELLOX_FROM_STORED
    return settings;
}

// A member of the record, of type Member.
template <class Member>
using RecordMember = Member GenerationSettings::*;

// Whether the value holds this record member, so that a control bound to a member knows its value.
template <class Member>
constexpr bool HoldsMember(SettingId id, RecordMember<Member> member)
{
    switch (id) {
#define PELLOX_HOLDS_MEMBER(name, encoding, loadPosition, field)                                             \
    case SettingId::name:                                                                                    \
        if constexpr (std::is_same_v<decltype(&GenerationSettings::field), decltype(member)>) {              \
            return &GenerationSettings::field == member;                                                     \
        }                                                                                                    \
        return false;
        PELLOX_STORED_CHOICES(PELLOX_HOLDS_MEMBER)
#undef PELLOX_HOLDS_MEMBER
    }
    return false;
}

// The window's length spinners keep their position within these.
inline constexpr std::int32_t SpinnerLowest = 1;
inline constexpr std::int32_t SpinnerHighest = 100;
// A stored length as the window comes up with it: its field drops a minus, since a length is
// never negative, and its spinner writes a length outside its range back as the nearer end.
// So «-5» comes up as 5, «0» as 1 and «500» as 100.
std::int32_t LengthAsLoaded(std::int32_t stored);
// The record that the window composes with right after loading these values: that of
// ToGenerationSettings, with each length as LengthAsLoaded gives it.
GenerationSettings SettingsAsLoaded(const StoredChoices& choices);

} // namespace pellox
