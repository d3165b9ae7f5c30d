// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// Workaround: Wayland (xdg-shell) lets no client place its windows, and Qt 6 prefers
//   Wayland where both are.
// Drop when a Wayland protocol for a client's placement is in the compositors players have.
//   Guarded by: wayland_desktop.
// Where an X display is there (XWayland, on a Wayland desktop) and the person has
// chosen no platform (no QT_QPA_PLATFORM, no -platform), runs on X11, as Qt 5 did
// on a Wayland desktop: there the window manager draws the frame the window asks
// for, without a maximise button, and takes the window's place in the middle of
// the screen. A native Wayland client can place no window. Where X11 cannot be
// reached (a stale DISPLAY), Qt falls back to Wayland where WAYLAND_DISPLAY names one. Call before the
// application object exists.
void preferX11(const QStringList& arguments);
