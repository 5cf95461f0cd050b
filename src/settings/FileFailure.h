#pragma once
// Why a step of reading or replacing the settings file failed, as the user is told it: the
// path concerned and the system's reason (or the program's own, such as "not a regular file").

#include <string>
#include <system_error>

namespace pellox {

struct FileFailure {
    std::string Path;
    std::string Reason;
};

// The system's text for an errno value («Permission denied»).
inline std::string SystemReason(int error) { return std::generic_category().message(error); }

} // namespace pellox
