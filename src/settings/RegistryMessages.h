#pragma once
// The user-facing texts of the settings failures, with the value or section name filled in.

#include <string>

namespace pellox {

// A value that is neither REG_SZ nor REG_EXPAND_SZ and has data.
std::string DataTypeMessage(const std::string& valueName);
// A value that was reported but could not be delivered.
std::string ReadFailedMessage(const std::string& valueName);
// The section could not be created (or, for the file, the file could not be written).
std::string CreateKeyFailedMessage(const std::string& section);
// A value could not be set.
std::string SetValueFailedMessage(const std::string& valueName);

} // namespace pellox
