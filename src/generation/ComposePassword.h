#pragma once
// Turns one record and the two kept pools into a password; reads no control and keeps nothing.

#include "GenerationSettings.h"
#include "RandomSource.h"

#include <optional>
#include <string>
#include <string_view>

namespace pellox {

// No value: NoCharacters, no kind of character was available.
using ComposeResult = std::optional<std::string>;
inline constexpr std::nullopt_t NoCharacters = std::nullopt;

ComposeResult ComposePassword(const GenerationSettings& settings, std::string_view letterPool,
                              std::string_view symbolPool, RandomSource& random);
// The same composition written over password, for callers that make many: the string's room is
// kept from one call to the next, so a run of passwords allocates once. False: NoCharacters, and
// password is left empty.
bool ComposePasswordInto(std::string& password, const GenerationSettings& settings, std::string_view letterPool,
                         std::string_view symbolPool, RandomSource& random);

} // namespace pellox
