// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

class QWidget;

// The frame and title bar that the X11 window manager will put around a window
// not yet shown, asked of the manager itself (_NET_REQUEST_FRAME_EXTENTS): Qt
// learns a frame only once the window is mapped, too late to place the window as
// a whole. Empty on other platforms and without a manager that answers.
QMargins expectedFrame(QWidget& window);
