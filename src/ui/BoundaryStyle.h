#pragma once
// Where the window and its fields share one background, as in a high-contrast scheme, a check
// box, a radio button or a field is seen by its outline alone, and the styles shade that
// outline from the background, which leaves it unseen there. The outline is then drawn again
// in the palette's window text. Every other scheme keeps the style's own look.

class QWidget;

namespace pellox {

// Gives the window's boxes, radio buttons and fields that outline, over the user's style.
void OutlineWhereBackgroundsMeet(QWidget* window);

} // namespace pellox
