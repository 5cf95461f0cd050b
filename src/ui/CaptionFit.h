#pragma once
// The window's check boxes and radio buttons sized from the style's own metrics, so that no
// style, however wide its indicator, cuts a caption or an indicator.

class QWidget;

namespace pellox {

// Fits every check box and radio button among parent's children; none reaches past rightLimit.
void FitBoxes(QWidget* parent, int rightLimit);

} // namespace pellox
