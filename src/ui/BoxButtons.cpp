/*
 * Both overrides replace the style's narrower hit region with rect(), edges included.
 */
#include "ui/BoxButtons.h"

namespace pellox {

bool TCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

bool TRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

} // namespace pellox
