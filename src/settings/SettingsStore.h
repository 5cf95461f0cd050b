#pragma once
// The load and save of the stored values (StoredChoices) over a settings backend;
// knows nothing of the window.

#include "settings/SettingsBackend.h"
#include "settings/StoredChoices.h"

#include <functional>
#include <string>

namespace pellox {

inline constexpr const char* DefaultKeyPath = "\\Software\\Harvane";
inline constexpr const char* DefaultSection = "Pellox";

// Called right after each value is read, with the record holding it (and those read before).
using LoadSink = std::function<void(SettingId id, const StoredChoices& choices)>;

// Reads the values in load order, handing each to the sink at once. A SettingsError stops the
// load at that value (the earlier ones have reached the sink), closes the key and propagates.
StoredChoices LoadChoices(SettingsBackend& backend, const LoadSink& sink,
                          const std::string& keyPath = DefaultKeyPath,
                          const std::string& section = DefaultSection);

// Writes every value in table order; a SettingsError stops the save at that value.
void SaveChoices(SettingsBackend& backend, const StoredChoices& choices,
                 const std::string& keyPath = DefaultKeyPath, const std::string& section = DefaultSection);

} // namespace pellox
