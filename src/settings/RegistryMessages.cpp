/*
 * Builds the Japanese failure texts by putting the given value or section name, unchanged, into a
 * fixed sentence without a final full stop.
 */
#include "RegistryMessages.h"

namespace pellox {

std::string DataTypeMessage(const std::string& valueName)
{
    return "'" + valueName + "' のデータ型が不正です";
}

std::string ReadFailedMessage(const std::string& valueName)
{
    return "'" + valueName + "' の取得に失敗しました";
}

std::string CreateKeyFailedMessage(const std::string& section)
{
    return "キー " + section + " の作成に失敗しました";
}

std::string SetValueFailedMessage(const std::string& valueName)
{
    return "'" + valueName + "' の設定に失敗しました";
}

} // namespace pellox
