#pragma once
// The window's frame: the hints that give it the platform's fixed border, its outer rectangle,
// and where it stands on the screen at the first showing.

#include <QPoint>
#include <QRect>
#include <Qt>

class QWidget;

namespace pellox {

// Added to the window's flags. On Windows Qt draws a resizable border around any window that
// is not marked as a fixed-size dialog, with resize cursors on its edges even though its size
// is fixed; elsewhere the fixed size already tells the window manager all it needs.
Qt::WindowFlags FixedFrameHints();

// The outer rectangle of a shown or about to be shown window's frame, title bar included, in
// device-independent pixels. On Windows it is the system's own window rectangle: Qt takes the
// invisible resize border of Windows 10 off every frame, and a dialog frame, thinner than that,
// then counts less than the client area at the sides and the bottom. Elsewhere it is what Qt
// knows, which is the client area alone until a window manager has framed the window.
QRect OuterFrame(const QWidget& window);

// Where a frame of this size goes: centred on the work area, title bar included, but never
// with its top or left edge beyond the work area's, so the title bar stays within reach.
QPoint CentredFramePosition(const QRect& frame, const QRect& workArea);

} // namespace pellox
