/*
 * Builds the path of a per-user .ini file from a backslash-separated key path. The file name comes
 * from the key path alone, the directory from the environment or the user database. Either part
 * can fail, and then there is no path.
 */
#include "settings/SettingsFileLocation.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace pellox {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::optional<std::string> HomeDirectory()
{
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home)) {
        return std::string(home);
    }
    // getpwuid gives null when the user has no entry. Its record lies in storage that a later call
    // may overwrite, so the directory is copied out at once.
    const passwd* user = getpwuid(getuid());
    if (user != nullptr && IsAbsolute(user->pw_dir)) {
        return std::string(user->pw_dir);
    }
    return std::nullopt;
}

std::optional<std::string> ConfigDirectory()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (IsAbsolute(configHome)) {
        return std::string(configHome);
    }
    const auto home = HomeDirectory();
    if (!home) {
        return std::nullopt;
    }
    return *home + "/.config";
}

// The last element of a backslash-separated key path, when it can be a file name.
std::optional<std::string> LastKeyElement(const std::string& keyPath)
{
    // Trailing backslashes are skipped: for "\Software\Harvane\" end is 16 and start is 9, which
    // leaves the 7 characters "Harvane".
    const auto end = keyPath.find_last_not_of('\\');
    if (end == std::string::npos) {
        return std::nullopt;
    }
    const auto start = keyPath.find_last_of('\\', end);
    std::string element = keyPath.substr(start == std::string::npos ? 0 : start + 1,
                                         start == std::string::npos ? end + 1 : end - start);
    // A slash would add a directory level. The explicit length 2 keeps the zero byte in the search
    // set.
    if (element == "." || element == ".." ||
        element.find_first_of(std::string("/\0", 2)) != std::string::npos) {
        return std::nullopt;
    }
    return element;
}

} // namespace

std::optional<std::string> SettingsFilePath(const std::string& keyPath)
{
    const auto name = LastKeyElement(keyPath);
    const auto directory = ConfigDirectory();
    if (!name || !directory) {
        return std::nullopt;
    }
    return *directory + "/" + *name + ".ini";
}

} // namespace pellox
