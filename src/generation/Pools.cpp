/*
 * Builds the character pools passwords draw from: letters by case, symbols by mask or by check box
 * caption, and one joined pool. The two symbol builders give the same string for the same boxes,
 * provided the captions arrive in table order. The joined pool takes the letter and symbol pools
 * ready made and applies only the record's on/off switches.
 */
#include "generation/Pools.h"

namespace pellox {

// The order gives a stored mask its meaning: flag 1 is the exclamation mark and flag 33 the blank,
// so moving an entry would make saved masks select other symbols.
constexpr SymbolTableType SymbolTable{{{
    {'!', "!", "感嘆符 !"},
    {'"', "\"", "二重引用符 \""},
    {'#', "#", "シャープ #"},
    {'$', "$", "ドル記号 $"},
    {'%', "%", "パーセント %"},
    {'&', "&&", "アンパサンド &"},
    {'\'', "'", "アポストロフィ '"},
    {'(', "(", "左丸括弧 ("},
    {')', ")", "右丸括弧 )"},
    {'=', "=", "等号 ="},
    {'^', "^", "キャレット ^"},
    {'~', "~", "チルダ ~"},
    {'\\', "\\", "バックスラッシュ \\"},
    {'|', "|", "縦線 |"},
    {'@', "@", "アットマーク @"},
    {'`', "`", "バッククォート `"},
    {'[', "[", "左角括弧 ["},
    {']', "]", "右角括弧 ]"},
    {'{', "{", "左波括弧 {"},
    {'}', "}", "右波括弧 }"},
    {';', ";", "セミコロン ;"},
    {':', ":", "コロン :"},
    {'<', "<", "小なり <"},
    {'>', ">", "大なり >"},
    {'?', "?", "疑問符 ?"},
    {'/', "/", "スラッシュ /"},
    {'*', "*", "アスタリスク *"},
    {'-', "-", "ハイフン -"},
    {'+', "+", "プラス +"},
    {'.', ".", "ピリオド ."},
    {',', ",", "カンマ ,"},
    {'_', "_", "アンダースコア _"},
    {' ', "Space", "スペース"},
}}};

std::string BuildLetterPool(CaseKind letterCase)
{
    constexpr std::string_view capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view smalls = "abcdefghijklmnopqrstuvwxyz";
    switch (letterCase) {
    case CaseKind::Upper:
        return std::string(capitals);
    case CaseKind::Lower:
        return std::string(smalls);
    case CaseKind::Both:
        break;
    }
    // Both, and any value outside the enumeration that a careless caller casts in.
    return std::string(capitals).append(smalls);
}

std::string BuildSymbolPool(const SymbolSet& mask)
{
    std::string pool;
    for (int i = 1; i <= SymbolSet::Count; ++i) {
        if (mask[i]) {
            // Code rather than Caption, since the captions of the ampersand and the blank are
            // longer than the character they stand for.
            pool += SymbolTable[i].Code;
        }
    }
    return pool;
}

std::string BuildSymbolPoolFromCaptions(std::span<const std::string_view> checkedCaptions)
{
    std::string pool;
    for (const std::string_view caption : checkedCaptions) {
        // Appended as it is, "&&" would put the ampersand in the pool twice and double its chance,
        // and "Space" would add five letters.
        if (caption == "&&") {
            pool += '&';
        } else if (caption == "Space") {
            pool += ' ';
        } else {
            pool += caption;
        }
    }
    return pool;
}

std::array<std::string_view, 3> CombinedPoolParts(const GenerationSettings& settings,
                                                  std::string_view letterPool, std::string_view symbolPool)
{
    // These are views, not copies: the caller's pools must outlive the result.
    return {settings.UseLetters ? letterPool : std::string_view{},
            settings.UseDigits ? DigitPool : std::string_view{},
            settings.UseSymbols ? symbolPool : std::string_view{}};
}

std::string BuildCombinedPool(const GenerationSettings& settings, std::string_view letterPool,
                              std::string_view symbolPool)
{
    std::string pool;
    // With both cases, digits and all symbols on, this gives 52 + 10 + 33 = 95 characters; with
    // every kind off, an empty pool.
    for (const std::string_view part : CombinedPoolParts(settings, letterPool, symbolPool)) {
        pool += part;
    }
    return pool;
}

} // namespace pellox
