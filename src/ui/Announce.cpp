/*
 * Words the new-password message from the length alone and hands it to Announce.
 */
#include "ui/Announce.h"

namespace pellox {

void AnnounceMadePassword(QWidget* window, qsizetype length)
{
    Announce(
        window,
        QStringLiteral("%1 文字の新しいパスワードを生成し、クリップボードにコピーしました。").arg(length));
}

} // namespace pellox
