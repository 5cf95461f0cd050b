#pragma once
// A ring around the control that has the keyboard focus, which every style and colour scheme
// shows: some styles draw their own focus too faintly to see, or not at all on a flat field.
// It is drawn above the control, from the roles of the user's palette alone.

class QWidget;

namespace pellox {

// Follows the focus among the window's controls for as long as the window lives.
void ShowFocusRing(QWidget* window);

} // namespace pellox
