#pragma once
// Where the main window's controls stand, in device-independent pixels within their parent's
// client area: the design's rectangle of every control that the layout places by name, and
// the table and rule that place the symbol boxes. A control whose caption needs
// more room grows from here. Standard C++ alone, so that the end-to-end tests' layout dump,
// which tells the tests where to click, is built from this table with any compiler.

#include <array>
#include <cstddef>
#include <string_view>

namespace pellox {

struct ControlPlace {
    std::string_view Name;
    // The control that holds it: the window (frmMain) or a group box.
    std::string_view Parent;
    int Left;
    int Top;
    int Width;
    int Height;
};

// The seven columns of symbol boxes, 50 px apart. The last stands 4 px further left than the
// design's 51 px steps put it, so that «Space» keeps its margin to the frame.
inline constexpr std::array<int, 7> SymbolColumnLefts = {16, 66, 116, 166, 216, 266, 316};

inline constexpr std::array ControlPlaces = {
    ControlPlace{"lblPasswd", "frmMain", 8, 16, 73, 25},
    ControlPlace{"txtPassword", "frmMain", 80, 16, 257, 26},
    ControlPlace{"cmdMake", "frmMain", 344, 16, 65, 27},
    ControlPlace{"grpNum", "frmMain", 8, 56, 401, 97},
    ControlPlace{"grpCase", "frmMain", 8, 160, 313, 105},
    ControlPlace{"grpMark", "frmMain", 8, 272, 401, 153},
    ControlPlace{"grpNeed", "frmMain", 328, 160, 81, 105},
    ControlPlace{"optNum1", "grpNum", 16, 24, 73, 21},
    ControlPlace{"numFix", "grpNum", 96, 24, 73, 21},
    ControlPlace{"UpDown1", "grpNum", 169, 24, 15, 21},
    ControlPlace{"Label1", "grpNum", 192, 24, 25, 21},
    ControlPlace{"optNum2", "grpNum", 16, 56, 73, 21},
    ControlPlace{"numRnd1", "grpNum", 96, 56, 73, 21},
    ControlPlace{"UpDown2", "grpNum", 169, 56, 15, 21},
    ControlPlace{"Label2", "grpNum", 192, 56, 25, 21},
    ControlPlace{"numRnd2", "grpNum", 224, 56, 73, 21},
    ControlPlace{"UpDown3", "grpNum", 297, 56, 15, 21},
    ControlPlace{"Label3", "grpNum", 320, 56, 25, 21},
    ControlPlace{"chkKind1", "grpCase", 16, 24, 97, 17},
    ControlPlace{"optCase1", "grpCase", 120, 24, 65, 17},
    ControlPlace{"optCase2", "grpCase", 184, 24, 65, 17},
    ControlPlace{"optCase3", "grpCase", 248, 24, 57, 17},
    ControlPlace{"chkKind2", "grpCase", 16, 48, 97, 17},
    ControlPlace{"chkKind3", "grpCase", 16, 72, 97, 17},
    ControlPlace{"chkNeed1", "grpNeed", 16, 24, 57, 17},
    ControlPlace{"chkNeed2", "grpNeed", 16, 48, 57, 17},
    ControlPlace{"chkNeed3", "grpNeed", 16, 72, 57, 17},
    // Below the last symbol box of the last column.
    ControlPlace{"cmdOnOff", "grpMark", SymbolColumnLefts.back(), 112, 65, 25},
    // Declared among the controls, but it has no caption and no place of its own.
    ControlPlace{"lblAbout", "frmMain", 0, 0, 0, 0},
};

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

// The rectangle of a symbol box: five to a column, numbered down each column, and the last
// one («Space») wider.
constexpr ControlPlace SymbolBoxPlace(const SymbolBoxEntry& box)
{
    const auto column = static_cast<std::size_t>((box.Index - 1) / 5);
    const int row = (box.Index - 1) % 5;
    const bool last = box.Index == static_cast<int>(SymbolBoxTable.size());
    return {box.Name, "grpMark", SymbolColumnLefts[column], 24 + 24 * row, last ? 65 : 49, 17};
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

// The place of a control that the table holds; any other name does not compile.
consteval const ControlPlace& PlaceOf(std::string_view name)
{
    const std::size_t index = IndexOf(name);
    if (index == ControlPlaces.size()) {
        throw "the layout table has no control of this name";
    }
    return ControlPlaces[index];
}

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

} // namespace pellox
