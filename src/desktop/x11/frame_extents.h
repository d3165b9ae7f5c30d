// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// The frame and title bar that the X11 window manager puts around a window, or
// will put around it once shown, and whether the manager told it: the window's
// _NET_FRAME_EXTENTS where the manager has set them, else those of a window of
// ours already shown, else asked of the manager (_NET_REQUEST_FRAME_EXTENTS). Qt
// learns a frame only after the window is mapped, too late to place the window as
// a whole. Nothing on other platforms. Creates the native window.
struct FrameAnswer {
    QMargins frame;
    bool told = false; // else no frame is known yet
};
std::optional<FrameAnswer> frameAround(QWidget& window);

// True on X11 while a window manager runs that tells the frames it draws
// (_NET_FRAME_EXTENTS); dwm and i3, for two, never do.
bool windowManagerTellsFrames();
