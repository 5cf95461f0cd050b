/*
 * Looks up a symbol's spoken name by its position in a fixed compile-time table of string
 * literals.
 */
#include "ui/SpokenSymbolNames.h"

#include "generation/GenerationSettings.h"

#include <array>
#include <cstddef>

namespace pellox {

namespace {

// In SymbolTable order.
constexpr std::array<std::string_view, SymbolSet::Count> SpokenNames{
    "感嘆符 !",
    "二重引用符 \"",
    "シャープ #",
    "ドル記号 $",
    "パーセント %",
    "アンパサンド &",
    "アポストロフィ '",
    "左丸括弧 (",
    "右丸括弧 )",
    "等号 =",
    "キャレット ^",
    "チルダ ~",
    "バックスラッシュ \\",
    "縦線 |",
    "アットマーク @",
    "バッククォート `",
    "左角括弧 [",
    "右角括弧 ]",
    "左波括弧 {",
    "右波括弧 }",
    "セミコロン ;",
    "コロン :",
    "小なり <",
    "大なり >",
    "疑問符 ?",
    "スラッシュ /",
    "アスタリスク *",
    "ハイフン -",
    "プラス +",
    "ピリオド .",
    "カンマ ,",
    "アンダースコア _",
    "スペース",
};

} // namespace

// The index counts from 1, so 1 gives the first entry, "感嘆符 !". An index of 0 becomes -1, wraps to
// a huge size_t, and at() throws std::out_of_range.
std::string_view SpokenSymbolName(int index) { return SpokenNames.at(static_cast<std::size_t>(index - 1)); }

} // namespace pellox
