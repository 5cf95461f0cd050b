#pragma once
// What pellox's command line asks before any window opens: its usage, its version, or the window.
// Only --help (-h) and --version are the program's own; Qt's options and any other argument
// open the window, as they always did, and Qt reads its own.

#include <QStringList>

#include <cstdio>
#include <optional>
#include <string>

namespace pellox {

// The usage or the version that the arguments ask for; nothing when the window is to open. Needs
// no application object, so that it answers without a display.
std::optional<std::string> HelpAndVersionText(const QStringList& arguments);

// Writes the answer to out and gives the exit status: 0, or 1 with one line on errors when out
// cannot be written.
int WriteAnswer(const std::string& text, std::FILE* out, std::FILE* errors);

} // namespace pellox
