#pragma once
// Replaces a file's whole content so that, at every moment and after a crash, the file holds
// either its old or its new content. The caller keeps other writers out (FileLock).

#include <string>

namespace pellox {

// Writes the text to a side file beside it (path + ".saving"), flushes it to the disk and
// renames it over the file; false, with the file untouched, when any step fails. Every
// system call's result is checked: Qt 6.4's QSaveFile commits a file cut short by a failed
// write as if it were whole. The file keeps its permissions; a new one is private to the user.
bool ReplaceFile(const std::string& path, const std::string& text);

} // namespace pellox
