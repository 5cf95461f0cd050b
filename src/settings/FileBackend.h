#pragma once
// The per-user settings file as a settings backend: the platform backend off Windows.

#include "settings/SettingsBackend.h"

#include <chrono>
#include <memory>

namespace pellox {

// How long a save waits for another copy of the program to finish its own: far longer than a
// save holds the lock, short enough that a lock held by a stuck program only briefly
// freezes the window before the error box tells the user.
inline constexpr std::chrono::milliseconds FileLockWait{2000};

// What a load makes of a file that is there and cannot be read (no access, not a regular file,
// larger than the cap): no values, as the window wants it, or the failure of every read.
enum class UnreadableFile { ReadsAsEmpty, FailsTheLoad };

std::unique_ptr<SettingsBackend> MakeFileBackend(std::chrono::milliseconds lockWait = FileLockWait,
                                                 UnreadableFile unreadable = UnreadableFile::ReadsAsEmpty);

} // namespace pellox
