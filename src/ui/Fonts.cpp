#include "Fonts.h"

#include <QString>
#include <QStringList>

namespace pellox {

namespace {

const QString WindowFamily = QStringLiteral("ＭＳ Ｐゴシック");
const QString TerminalFamily = QStringLiteral("Terminal");

} // namespace

void RegisterFontSubstitutions()
{
    // fontconfig answers an unknown name with a Latin face and borrows Japanese glyphs one by
    // one; naming Japanese families here makes every caption come from a single face.
    QFont::insertSubstitutions(WindowFamily, {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                              QStringLiteral("Noto Sans CJK JP"),
                                              QStringLiteral("VL PGothic")});
    // A monospace face in which every one of the 33 symbols has its own clear shape
    // (backslash, grave accent, vertical bar, blank-looking punctuation).
    QFont::insertSubstitutions(TerminalFamily, {QStringLiteral("DejaVu Sans Mono"),
                                                QStringLiteral("Liberation Mono"),
                                                QStringLiteral("Noto Sans Mono")});
}

QFont WindowFont()
{
    QFont font(WindowFamily);
    font.setPixelSize(13);
    return font;
}

QFont TerminalFont()
{
    QFont font(TerminalFamily);
    font.setPixelSize(19);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

} // namespace pellox
