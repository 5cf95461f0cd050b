// Outside Windows a terminal takes the UTF-8 bytes as they are.

#include "cli/ConsoleWrite.h"

namespace pellox {

bool WriteText(std::string_view text, std::FILE* stream)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

} // namespace pellox
