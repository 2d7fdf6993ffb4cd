#pragma once
// The frame a window manager puts around a window, known before the window
// is first shown, so that the whole frame can be centred without a jump.
#include <QMargins>
#include <optional>

class QWidget;

namespace tobrek::qt {

// Asks the window manager which frame it will give `window` (X11's
// frame-extents request), in the window's logical pixels. Nothing where
// the platform has no such request or no window manager answers it soon;
// a desktop without a window manager has no frame at all.
std::optional<QMargins> RequestFrameExtents(QWidget& window);

}  // namespace tobrek::qt
