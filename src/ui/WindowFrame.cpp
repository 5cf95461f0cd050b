/*
 * Centres a copy of the frame, then pulls an oversized one back to the left and top limits.
 */
#include "ui/WindowFrame.h"

#include <algorithm>

namespace pellox {

QPoint CentredFramePosition(const QRect& frame, const QRect& workArea)
{
    QRect placed = frame;
    placed.moveCenter(workArea.center());
    return {std::max(placed.left(), workArea.left()), std::max(placed.top(), workArea.top())};
}

} // namespace pellox
