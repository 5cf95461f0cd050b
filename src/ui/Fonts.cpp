#include "ui/Fonts.h"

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

// The face that draws a design family: the family itself where it is installed, else the first
// installed of its substitutes; empty where none is. Asked for a name that it does not list,
// Qt sorts every face of the system as fallbacks before it tries a substitute, once for each
// face and weight that the window draws. A name is looked up in the list of installed
// families first, since hasFamily runs fontconfig's substitution rules on it; hasFamily still
// finds a face that the system lists under another name (a localized one on Windows).
QString InstalledFace(const QString& family)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : QStringList{family} + QFont::substitutes(family)) {
        const auto face = std::find_if(installed.begin(), installed.end(), [&candidate](const QString& name) {
            return name.compare(candidate, Qt::CaseInsensitive) == 0;
        });
        if (face != installed.end()) {
            return *face;
        }
        if (QFontDatabase::hasFamily(candidate)) {
            return candidate;
        }
    }
    return {};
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
    static const QString face = InstalledFace(WindowFamily);
    QFont font(face.isEmpty() ? WindowFamily : face);
    font.setPixelSize(13);
    BorrowGlyphsOnlyWithoutOwnFace(font, !face.isEmpty());
    return font;
}

QFont TerminalFont()
{
    static const QString face = InstalledFace(TerminalFamily);
    QFont font(face.isEmpty() ? TerminalFamily : face);
    font.setPixelSize(19);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    BorrowGlyphsOnlyWithoutOwnFace(font, !face.isEmpty());
    return font;
}

} // namespace pellox
