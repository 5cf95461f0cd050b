#include "ui/WindowFrame.h"

#include <QMargins>
#include <QWidget>
#include <QtMath>

#include <windows.h>

namespace pellox {

// The dialog frame: a single, fixed border, and no sizing entry in the system menu.
Qt::WindowFlags FixedFrameHints() { return Qt::MSWindowsFixedSizeDialogHint; }

QRect OuterFrame(const QWidget& window)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT outer{};
    RECT client{};
    POINT origin{};
    if (!GetWindowRect(handle, &outer) || !GetClientRect(handle, &client) ||
        !ClientToScreen(handle, &origin)) {
        return window.frameGeometry();
    }
    // The border's widths in the screen's pixels, then in the window's own, rounded up so that
    // the frame is never counted smaller than it is.
    const qreal ratio = window.devicePixelRatioF();
    const auto scaled = [ratio](LONG pixels) { return qCeil(pixels / ratio); };
    const QMargins border(scaled(origin.x - outer.left), scaled(origin.y - outer.top),
                          scaled(outer.right - (origin.x + client.right)),
                          scaled(outer.bottom - (origin.y + client.bottom)));
    return window.geometry().marginsAdded(border);
}

} // namespace pellox
