#pragma once
// The choices that the pellox window keeps, for pellox-cli --stored.

#include "generation/GenerationSettings.h"

namespace pellox {

// The record that the window composes with right after it has loaded its kept choices, read
// through the settings store and never written: the first-run record when none are kept. A store
// that cannot be read throws its error.
GenerationSettings ReadKeptChoices();

} // namespace pellox
