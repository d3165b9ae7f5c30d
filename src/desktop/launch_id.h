// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Ties every top-level window of the program to the launch that started it: each
// carries the launch's id (_NET_STARTUP_ID) before it is first mapped, as window
// managers read it to match a window to its launch and to decide whether it may
// take the focus. Qt ends the launch's feedback but sets no id on the windows. Read
// the id (DESKTOP_STARTUP_ID) before the application object exists, which takes it
// from the environment; call this once the application exists. Nothing off X11 or
// without an id.
void tieWindowsToLaunch(const QByteArray& startupId);
