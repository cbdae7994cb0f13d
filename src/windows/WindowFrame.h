#pragma once

#include <QSize>

class QWidget;

namespace windowframe {

// The top-level window's outer size, frame and title bar included. Before its first show a
// window manager has not framed it yet, so the frame is the one the window manager promises;
// without a window manager there is no frame.
[[nodiscard]] QSize outerSize(const QWidget& window);

}  // namespace windowframe
