#pragma once
// Text from outside the program (an argument, a path, the environment) as a message shows it:
// on one line, with nothing a terminal would act on.

#include <cstddef>
#include <string>
#include <string_view>

namespace pellox {

// How much of an argument a message echoes, in bytes as shown.
inline constexpr std::size_t LongestEcho = 40;

// text with every byte that is not part of a printable UTF-8 character written as \xNN (a line
// break, CR and tab as \n, \r and \t): the control characters (ESC, DEL, the C1 controls), the
// characters that reorder or break a line on screen, and every byte of no valid character.
std::string Escaped(std::string_view text);

// text escaped and, when that is longer than LongestEcho, cut to it where a character (or an
// escape) starts and followed by «...».
std::string ShownArgument(std::string_view text);

} // namespace pellox
