#pragma once
// The exact entropy and min-entropy, in bits, of the passwords one record composes; draws nothing.

#include "generation/GenerationSettings.h"

#include <optional>

namespace pellox {

struct EntropyBits {
    double Entropy = 0;    // the Shannon entropy of the composed text (lengths differ: texts differ)
    double MinEntropy = 0; // -log2 of the probability of the likeliest password
};

// The figures of ComposePassword with the same record, over the pools it builds (no character
// twice, none in two kinds); no value where it would give NoCharacters.
std::optional<EntropyBits> MeasureEntropy(const GenerationSettings& settings);

} // namespace pellox
