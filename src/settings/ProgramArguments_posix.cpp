// A POSIX program gets its arguments as the bytes typed, which a UTF-8 locale writes in UTF-8.

#include "settings/ProgramArguments.h"

namespace pellox {

std::vector<std::string> Utf8Arguments(int argc, const char* const* argv) { return {argv, argv + argc}; }

} // namespace pellox
