#pragma once
// Tells a screen reader what the window has just done, without moving the focus: a polite
// message, spoken once. Qt 6.8 announces it itself; before it, a notification of the window's
// that shows anew carries it, which Orca speaks. One file per way, chosen by CMake.

#include <QString>

class QWidget;

namespace pellox {

void Announce(QWidget* window, const QString& message);

// After 生成: how long the new password is and that it is on the clipboard, never the
// password itself.
void AnnounceMadePassword(QWidget* window, qsizetype length);

} // namespace pellox
