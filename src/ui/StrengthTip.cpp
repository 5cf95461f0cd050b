/*
 * Turns entropy figures into one text that a widget carries for pointer and screen-reader users
 * alike.
 */
#include "ui/StrengthTip.h"

#include <QWidget>

namespace pellox {

QString StrengthText(const EntropyBits& bits)
{
    return QStringLiteral("エントロピー %1 ビット（最も出やすいパスワードに対して %2 ビット）")
        .arg(QString::number(bits.Entropy, 'f', 1), QString::number(bits.MinEntropy, 'f', 1));
}

void ShowStrength(QWidget* field, const std::optional<EntropyBits>& bits)
{
    // Without figures, the empty string overwrites both earlier texts.
    const QString text = bits ? StrengthText(*bits) : QString();
    field->setToolTip(text);
    field->setAccessibleDescription(text);
}

} // namespace pellox
