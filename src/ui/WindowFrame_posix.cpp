/*
 * Adds no window flags and takes the frame rectangle straight from Qt.
 */
#include "ui/WindowFrame.h"

#include <QWidget>

namespace pellox {

Qt::WindowFlags FixedFrameHints() { return {}; }

QRect OuterFrame(const QWidget& window) { return window.frameGeometry(); }

} // namespace pellox
