#pragma once
// The main window's controls, one row each: its name, the control that holds it, its
// rectangle in device-independent pixels within that parent's client area, its kind, its
// caption, the record member it holds, its spoken name and the control it serves. The
// window and the benchmark's stock window are both made from these rows, in their order,
// which is also the order of the tab stops; the symbol boxes come from their own table and
// rule. A control whose caption needs more room grows from its rectangle. Standard C++ alone,
// as the record and the stored values' table are, so that the end-to-end tests' layout dump,
// which tells the tests where to click, is built from this table with any compiler.

#include "generation/GenerationSettings.h"
#include "settings/StoredChoices.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace pellox {

// The window's own name, the parent of the controls that stand in no group box.
inline constexpr std::string_view WindowName = "frmMain";

enum class ControlKind {
    Label,
    PasswordField,
    Button,
    Group,
    Radio,
    Check,
    LengthField,
    Spinner,
};

// Whether a control of this kind is a tab stop.
constexpr bool TakesTheFocus(ControlKind kind)
{
    return kind != ControlKind::Label && kind != ControlKind::Group && kind != ControlKind::Spinner;
}

// What a control holds of the generation record: a check box is on while its member is; a
// radio button is on while its member has the button's value, and turning it on sets that
// value; a length field holds its member's number.
struct RecordChoice {
    enum class Of { Nothing, OnOff, Number };
    // What it holds; told apart without comparing the function pointers, which a compiler
    // need not do while it checks the table.
    Of Holds = Of::Nothing;
    // The stored value that holds the member; none for a control that holds nothing.
    std::optional<SettingId> Value;
    bool (*IsOn)(const GenerationSettings&) = nullptr;
    void (*Turn)(GenerationSettings&, bool on) = nullptr;
    using NumberMember = std::int32_t GenerationSettings::*;
    NumberMember Number = nullptr;
};

// The stored value of a record member; a member that is not stored does not compile.
template <auto Member>
consteval SettingId StoredValueOf()
{
    for (const SettingId id : WriteOrder) {
        if (HoldsMember(id, Member)) {
            return id;
        }
    }
    throw "no stored value holds this record member";
}

// A check box's on/off member, or a length field's number.
template <auto Member>
constexpr RecordChoice Holds()
{
    using Type = std::remove_cvref_t<decltype(FirstRunSettings.*Member)>;
    if constexpr (std::is_same_v<Type, bool>) {
        return {RecordChoice::Of::OnOff, StoredValueOf<Member>(),
                [](const GenerationSettings& settings) { return settings.*Member; },
                [](GenerationSettings& settings, bool on) { settings.*Member = on; }};
    } else {
        static_assert(std::is_same_v<Type, std::int32_t>, "a control holds an on/off choice or a number");
        return {RecordChoice::Of::Number, StoredValueOf<Member>(), nullptr, nullptr, Member};
    }
}

// A radio button, which selects one value of its member.
template <auto Member, auto Selected>
constexpr RecordChoice Holds()
{
    return {RecordChoice::Of::OnOff, StoredValueOf<Member>(),
            [](const GenerationSettings& settings) { return settings.*Member == Selected; },
            [](GenerationSettings& settings, bool on) {
                if (on) {
                    settings.*Member = Selected;
                }
            }};
}

struct ControlPlace {
    std::string_view Name;
    // The control that holds it: the window (frmMain) or a group box.
    std::string_view Parent;
    int Left;
    int Top;
    int Width;
    int Height;
    ControlKind Kind = ControlKind::Label;
    // UTF-8; a label, button, group box, radio button or check box shows it.
    std::string_view Caption = {};
    RecordChoice Choice = {};
    // What a screen reader says for it, where its caption alone would not tell it apart.
    std::string_view Spoken = {};
    // The control that it serves: the field that a label names or a spinner turns.
    std::string_view Buddy = {};
};

// Whether a check box or radio button is on in the first-run choices.
constexpr bool OnAtFirstRun(const ControlPlace& place)
{
    return place.Choice.Holds == RecordChoice::Of::OnOff && place.Choice.IsOn(FirstRunSettings);
}

// The seven columns of symbol boxes, 50 px apart. The last stands 4 px further left than the
// design's 51 px steps put it, so that «Space» keeps its margin to the frame.
inline constexpr std::array<int, 7> SymbolColumnLefts = {16, 66, 116, 166, 216, 266, 316};

namespace control_kinds {
using enum ControlKind;
using S = GenerationSettings;
// One line per control; clang-format would run them together.
// clang-format off
inline constexpr std::array ControlPlaces = {
    ControlPlace{"lblPasswd",   "frmMain", 8,   16,  73,  25,  Label,         "パスワード：", {}, {}, "txtPassword"},
    ControlPlace{"txtPassword", "frmMain", 80,  16,  257, 26,  PasswordField},
    ControlPlace{"cmdMake",     "frmMain", 344, 16,  65,  27,  Button,        "生成"},
    ControlPlace{"grpNum",      "frmMain", 8,   56,  401, 97,  Group,         "文字数"},
    ControlPlace{"optNum1",     "grpNum",  16,  24,  73,  21,  Radio,         "固定長",
                 Holds<&S::LengthMode, LengthKind::Fixed>()},
    ControlPlace{"numFix",      "grpNum",  96,  24,  73,  21,  LengthField,   {}, Holds<&S::FixedLength>(), "固定長"},
    ControlPlace{"UpDown1",     "grpNum",  169, 24,  15,  21,  Spinner,       {}, {}, {}, "numFix"},
    ControlPlace{"Label1",      "grpNum",  192, 24,  25,  21,  Label,         "文字"},
    ControlPlace{"optNum2",     "grpNum",  16,  56,  73,  21,  Radio,         "可変長",
                 Holds<&S::LengthMode, LengthKind::Variable>()},
    ControlPlace{"numRnd1",     "grpNum",  96,  56,  73,  21,  LengthField,   {}, Holds<&S::RangeStart>(), "可変長 開始"},
    ControlPlace{"UpDown2",     "grpNum",  169, 56,  15,  21,  Spinner,       {}, {}, {}, "numRnd1"},
    ControlPlace{"Label2",      "grpNum",  192, 56,  25,  21,  Label,         "～"},
    ControlPlace{"numRnd2",     "grpNum",  224, 56,  73,  21,  LengthField,   {}, Holds<&S::RangeEnd>(), "可変長 終了"},
    ControlPlace{"UpDown3",     "grpNum",  297, 56,  15,  21,  Spinner,       {}, {}, {}, "numRnd2"},
    ControlPlace{"Label3",      "grpNum",  320, 56,  25,  21,  Label,         "文字"},
    ControlPlace{"grpCase",     "frmMain", 8,   160, 313, 105, Group,         "使用文字種の制限"},
    ControlPlace{"chkKind1",    "grpCase", 16,  24,  97,  17,  Check,         "アルファベット", Holds<&S::UseLetters>()},
    ControlPlace{"optCase1",    "grpCase", 120, 24,  65,  17,  Radio,         "大文字",
                 Holds<&S::LetterCase, CaseKind::Upper>()},
    ControlPlace{"optCase2",    "grpCase", 184, 24,  65,  17,  Radio,         "小文字",
                 Holds<&S::LetterCase, CaseKind::Lower>()},
    ControlPlace{"optCase3",    "grpCase", 248, 24,  57,  17,  Radio,         "両方",
                 Holds<&S::LetterCase, CaseKind::Both>()},
    ControlPlace{"chkKind2",    "grpCase", 16,  48,  97,  17,  Check,         "数字", Holds<&S::UseDigits>()},
    ControlPlace{"chkKind3",    "grpCase", 16,  72,  97,  17,  Check,         "記号", Holds<&S::UseSymbols>()},
    // Its symbol boxes take their tab stops after the kind boxes, before the button below them.
    ControlPlace{"grpMark",     "frmMain", 8,   272, 401, 153, Group,         "記号の制限"},
    // Below the last symbol box of the last column.
    ControlPlace{"cmdOnOff",    "grpMark", SymbolColumnLefts.back(), 112, 65, 25, Button, "On <> Off"},
    ControlPlace{"grpNeed",     "frmMain", 328, 160, 81,  105, Group,         "条件"},
    // Heard alone, the three "必要" would be one name; each says the kind that it requires.
    ControlPlace{"chkNeed1",    "grpNeed", 16,  24,  57,  17,  Check,         "必要", Holds<&S::NeedLetter>(), "アルファベット必要"},
    ControlPlace{"chkNeed2",    "grpNeed", 16,  48,  57,  17,  Check,         "必要", Holds<&S::NeedDigit>(), "数字必要"},
    ControlPlace{"chkNeed3",    "grpNeed", 16,  72,  57,  17,  Check,         "必要", Holds<&S::NeedSymbol>(), "記号必要"},
    // Declared among the controls, but it has no caption and no place of its own.
    ControlPlace{"lblAbout",    "frmMain", 0,   0,   0,   0,   Label},
};
// clang-format on
} // namespace control_kinds
using control_kinds::ControlPlaces;

// A symbol box: the number of its symbol, from 1, and its name.
struct SymbolBoxEntry {
    int Index;
    std::string_view Name;
};

// Every symbol box, in tab order: down the first column (4 before 3), then up each following
// column from its bottom box to its top box. The window's boxes, their places and their tab
// order all come from here.
// clang-format off
inline constexpr auto SymbolBoxTable = std::to_array<SymbolBoxEntry>({
    {1, "chkMark1"}, {2, "chkMark2"}, {4, "chkMark4"}, {3, "chkMark3"}, {5, "chkMark5"},
    {10, "chkMark10"}, {9, "chkMark9"}, {8, "chkMark8"}, {7, "chkMark7"}, {6, "chkMark6"},
    {15, "chkMark15"}, {14, "chkMark14"}, {13, "chkMark13"}, {12, "chkMark12"}, {11, "chkMark11"},
    {20, "chkMark20"}, {19, "chkMark19"}, {18, "chkMark18"}, {17, "chkMark17"}, {16, "chkMark16"},
    {25, "chkMark25"}, {24, "chkMark24"}, {23, "chkMark23"}, {22, "chkMark22"}, {21, "chkMark21"},
    {30, "chkMark30"}, {29, "chkMark29"}, {28, "chkMark28"}, {27, "chkMark27"}, {26, "chkMark26"},
    {33, "chkMark33"}, {32, "chkMark32"}, {31, "chkMark31"},
});
// clang-format on

// The group box that holds the symbol boxes; they take their tab stops where its row stands.
inline constexpr std::string_view SymbolBoxParent = "grpMark";

// The rectangle of a symbol box: five to a column, numbered down each column, and the last
// one («Space») wider.
constexpr ControlPlace SymbolBoxPlace(const SymbolBoxEntry& box)
{
    const auto column = static_cast<std::size_t>((box.Index - 1) / 5);
    const int row = (box.Index - 1) % 5;
    const bool last = box.Index == static_cast<int>(SymbolBoxTable.size());
    return {box.Name, SymbolBoxParent,   SymbolColumnLefts[column], 24 + 24 * row, last ? 65 : 49,
            17,       ControlKind::Check};
}

// The index of the named control in the table, or the table's size when it has none.
constexpr std::size_t IndexOf(std::string_view name)
{
    std::size_t index = 0;
    while (index < ControlPlaces.size() && ControlPlaces[index].Name != name) {
        ++index;
    }
    return index;
}

// The index of a control that the table holds; any other name does not compile.
consteval std::size_t IndexOfControl(std::string_view name)
{
    const std::size_t index = IndexOf(name);
    if (index == ControlPlaces.size()) {
        throw "the layout table has no control of this name";
    }
    return index;
}

// A control's name as a template argument: Control<"chkKind1">() in the window.
template <std::size_t Size>
struct ControlName {
    consteval ControlName(const char (&name)[Size]) { std::copy_n(name, Size, Text); }
    constexpr std::string_view View() const { return {Text, Size - 1}; }
    char Text[Size];
};

// The control's rectangle within the window's client area: its place moved by the places of
// the group boxes around it.
constexpr ControlPlace InWindow(ControlPlace place)
{
    for (std::size_t parent = IndexOf(place.Parent); parent < ControlPlaces.size();
         parent = IndexOf(ControlPlaces[parent].Parent)) {
        place.Left += ControlPlaces[parent].Left;
        place.Top += ControlPlaces[parent].Top;
    }
    return place;
}

namespace detail {
// Each control is made in the table's order, so its parent is the window or a group box
// made before it; and the choice it holds fits its kind.
constexpr bool EveryRowFits()
{
    for (std::size_t index = 0; index < ControlPlaces.size(); ++index) {
        const ControlPlace& place = ControlPlaces[index];
        const std::size_t parent = IndexOf(place.Parent);
        if (place.Parent != WindowName &&
            (parent >= index || ControlPlaces[parent].Kind != ControlKind::Group)) {
            return false;
        }
        if (IndexOf(place.Name) != index) {
            return false;
        }
        const RecordChoice::Of holds = place.Choice.Holds;
        if (place.Choice.Value.has_value() == (holds == RecordChoice::Of::Nothing)) {
            return false;
        }
        switch (place.Kind) {
        case ControlKind::Check:
        case ControlKind::Radio:
            if (holds == RecordChoice::Of::Number) {
                return false;
            }
            break;
        case ControlKind::LengthField:
            if (holds != RecordChoice::Of::Number) {
                return false;
            }
            break;
        default:
            if (holds != RecordChoice::Of::Nothing) {
                return false;
            }
            break;
        }
        const bool serves = place.Kind == ControlKind::Label || place.Kind == ControlKind::Spinner;
        if (!place.Buddy.empty() && (!serves || IndexOf(place.Buddy) == ControlPlaces.size())) {
            return false;
        }
        // A spinner starts from its field's number, so the field is made first.
        if (place.Kind == ControlKind::Spinner &&
            (place.Buddy.empty() || IndexOf(place.Buddy) >= index ||
             ControlPlaces[IndexOf(place.Buddy)].Kind != ControlKind::LengthField)) {
            return false;
        }
    }
    return ControlPlaces[IndexOf(SymbolBoxParent)].Kind == ControlKind::Group;
}
static_assert(EveryRowFits(), "each control's parent, name, choice and buddy fit its row");
} // namespace detail

} // namespace pellox
