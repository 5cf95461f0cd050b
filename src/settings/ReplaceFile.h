#pragma once
// Replaces a file's whole content so that, at every moment and after a crash, the file holds
// either its old or its new content. The caller keeps other writers out (FileLock).

#include <string>
#include <sys/types.h>

namespace pellox {

// Writes the text to a side file beside it (path + ".saving") with the permission bits given,
// flushes it to the disk and renames it over the file. Every system call's result is checked;
// when a step fails the file is untouched, the side file removed, and FileFailure thrown.
void ReplaceFile(const std::string& path, const std::string& text, mode_t mode);

} // namespace pellox
