#pragma once
// Where the per-user settings file of a key path lives; computes the path, touches nothing.

#include <optional>
#include <string>

namespace pellox {

// The key path's last element with ".ini" ("\Software\Harvane" gives "Harvane.ini") in the
// user's configuration directory: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config, with the home directory of the user database when HOME is unset or not
// absolute. Nothing when the key path names no usable file or no home directory is known.
std::optional<std::string> SettingsFilePath(const std::string& keyPath);

} // namespace pellox
