#include "Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace pellox {

namespace {

const QString WindowFamily = QStringLiteral("ＭＳ Ｐゴシック");
const QString TerminalFamily = QStringLiteral("Terminal");

// Japanese faces, the proportional ones first, each with every character of the window's captions.
const QStringList WindowFaces = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                 QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic")};
// Monospace faces in which every one of the 33 symbols has its own clear shape (backslash,
// grave accent, vertical bar, blank-looking punctuation).
const QStringList TerminalFaces = {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                                   QStringLiteral("Noto Sans Mono")};

bool HasOwnFace(const QString& family, const QStringList& faces)
{
    const auto installed = [](const QString& face) { return QFontDatabase::hasFamily(face); };
    return installed(family) || std::any_of(faces.begin(), faces.end(), installed);
}

// For a text that mixes scripts (the captions hold Han, Hiragana, Katakana and Latin) Qt sorts
// the system's faces once per script to borrow missing glyphs from, a good part of the
// window's start-up. A face of our own holds every character shown in it, so borrowing is
// needed only where none is installed.
void BorrowGlyphsOnlyWithoutOwnFace(QFont& font, bool hasOwnFace)
{
    if (hasOwnFace) {
        font.setStyleStrategy(QFont::NoFontMerging);
    }
}

} // namespace

void RegisterFontSubstitutions()
{
    // fontconfig answers an unknown name with a Latin face and borrows Japanese glyphs one by
    // one; naming Japanese families here makes every caption come from a single face.
    QFont::insertSubstitutions(WindowFamily, WindowFaces);
    QFont::insertSubstitutions(TerminalFamily, TerminalFaces);
}

void SetUpProgramFonts()
{
    RegisterFontSubstitutions();
    QApplication::setFont(WindowFont());
}

QFont WindowFont()
{
    static const bool hasOwnFace = HasOwnFace(WindowFamily, WindowFaces);
    QFont font(WindowFamily);
    font.setPixelSize(13);
    BorrowGlyphsOnlyWithoutOwnFace(font, hasOwnFace);
    return font;
}

QFont TerminalFont()
{
    static const bool hasOwnFace = HasOwnFace(TerminalFamily, TerminalFaces);
    QFont font(TerminalFamily);
    font.setPixelSize(19);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    BorrowGlyphsOnlyWithoutOwnFace(font, hasOwnFace);
    return font;
}

} // namespace pellox
