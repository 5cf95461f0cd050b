#pragma once
// The window's two faces by their design names, with the substitutions that give them a
// Japanese proportional face and a monospace face on systems that lack the originals.

#include <QFont>

namespace pellox {

// Maps the design names to faces that this system ships; call once, before any widget exists
// and before the first WindowFont or TerminalFont, which pick their faces from these.
void RegisterFontSubstitutions();
// The program's font set-up: the substitutions, and the window's font as the application's, so
// that no widget lays out its text in a face the window never shows (a new line edit does so
// before it takes its parent's font). Call once, before any widget exists.
void SetUpProgramFonts();

// Each font names the face that draws it: the design face where installed, else its first
// installed substitute.
// "ＭＳ Ｐゴシック", 13 pixels: every caption of the window.
QFont WindowFont();
// "Terminal", 19 pixels: the password field and the symbol boxes.
QFont TerminalFont();

} // namespace pellox
