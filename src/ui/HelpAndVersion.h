#pragma once
// What pellox's command line asks before any window opens: its usage, its version, or the window.
// Only --help (-h) and --version are the program's own; Qt's options (-platform xcb and the
// like) and any other argument open the window, as they always did, and Qt reads its own.

#include <QStringList>

#include <cstdio>
#include <optional>

namespace pellox {

// Writes the usage or the version that the arguments ask for to out and gives the exit status:
// 0, or 1 with one line on errors when out cannot be written. Gives nothing when the window is
// to open. Needs no application object, so that it answers without a display.
std::optional<int> AnswerHelpAndVersion(const QStringList& arguments, std::FILE* out, std::FILE* errors);

} // namespace pellox
