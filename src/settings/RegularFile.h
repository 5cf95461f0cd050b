#pragma once
// Reads a settings file only when it is a regular file within the size cap, and never blocks
// on whatever else sits at its path (a FIFO, a device, a socket), also behind a link.

#include <cstddef>
#include <optional>
#include <string>
#include <sys/types.h>

namespace pellox {

// Far more than twelve values and a few sections of other programs need; a larger file is not
// read, so that a stray huge file cannot fill the memory or freeze the window.
inline constexpr std::size_t SettingsFileCap = std::size_t{1} << 20;
inline constexpr const char* TooLargeReason = "larger than 1 MiB";
static_assert(SettingsFileCap == 1024 * 1024, "the reason names the cap");

struct RegularFile {
    std::string Content;
    std::optional<mode_t> Mode; // the permission bits; nothing when there is no file
};

// The file's bytes and permission bits. Nothing at the path (also a link to nothing) is an
// empty file without a mode. Throws FileFailure when the path is not a regular file, the file
// is larger than SettingsFileCap or it cannot be read.
RegularFile ReadRegularFile(const std::string& path);

// Throws as ReadRegularFile would for what is at the path, without opening it.
void CheckRegularFile(const std::string& path);

} // namespace pellox
