// A program started from a terminal writes to it; started from a menu, its output goes where
// the desktop sends it, as any program's does.

#include "ui/ShowAnswer.h"

#include "ui/HelpAndVersion.h"

#include <cstdio>

namespace pellox {

int ShowAnswer(const std::string& text, const QString&) { return WriteAnswer(text, stdout, stderr); }

} // namespace pellox
