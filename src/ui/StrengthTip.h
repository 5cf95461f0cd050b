#pragma once
// Tells the two figures of a password's settings on its field: the tooltip and the accessible
// description, in Japanese.

#include "generation/MeasureEntropy.h"

#include <QString>

#include <optional>

class QWidget;

namespace pellox {

// «エントロピー 47.6 ビット（最も出やすいパスワードに対して 47.1 ビット）», one decimal each.
QString StrengthText(const EntropyBits& bits);

// Puts the figures on field; no value takes them off.
void ShowStrength(QWidget* field, const std::optional<EntropyBits>& bits);

} // namespace pellox
