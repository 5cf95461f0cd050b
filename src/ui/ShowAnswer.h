#pragma once
// Where pellox's answer to --help or --version reaches the user who asked: the output the
// program was given, or on Windows, where a window program has none of its own, a message box
// unless the output is redirected.

#include <QString>

#include <string>

namespace pellox {

// Shows the answer and gives the exit status: 0, or 1 when it cannot be written. title is the
// program's caption, for a box that shows it.
int ShowAnswer(const std::string& text, const QString& title);

} // namespace pellox
