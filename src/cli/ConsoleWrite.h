#pragma once
// pellox-cli's text on its way out. Its texts are UTF-8; a Windows console shows text in its own
// code page (932 on Japanese Windows), so there it goes as UTF-16, which every code page shows.

#include <cstdio>
#include <string_view>

namespace pellox {

// Writes the UTF-8 text to stream: as UTF-16 when the stream is a Windows console, as the UTF-8
// bytes otherwise (a file, a pipe, any stream elsewhere). False, with errno set, when it cannot.
bool WriteText(std::string_view text, std::FILE* stream);

} // namespace pellox
