// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

// Where a top-level window goes: arithmetic apart from the window system, so
// that it can be checked alone.

// A window manager's frame, told in the screen's own pixels, in the window's
// device-independent ones at the given device pixel ratio.
QMargins inWindowPixels(const QMargins& screenPixels, qreal ratio);

// The client area of the given size placed so that its frame lies centred in the
// area (a monitor). Where the frame is not a frame (a negative side) or is larger
// than the area, the client area alone is centred, and so stays on the monitor.
QRect centredClientArea(const QRect& area, QSize client, const QMargins& frame);

// The monitor a window opens on: that of the window it belongs to, where it
// belongs to one (a box or dialog of the main window); otherwise its own, the
// one the desktop gives new windows.
QScreen* monitorFor(const QWidget& window);
