// SPDX-License-Identifier: MIT
#pragma once

class QDialog;
class QWidget;

// How the program's top-level windows behave on any desktop, with a window
// manager or without one.

// Moves a top-level window, frame included, to the middle of its screen. Call it
// before the window is first shown, because some window managers (weston's for
// X11) take a new window's place only from its creation, and again as it is
// shown, when its size is final. Under X11 the window manager is asked for the
// frame before the window is mapped; where it cannot tell (KWin), the window is
// centred again once it has been framed.
void centreOnScreen(QWidget& window);

// True when the widget may take input: no modal window is open, or the widget
// lies on the modal window that is open. Input from the mouse and the keyboard
// is held to this by Qt itself; other paths must ask.
bool takesInput(const QWidget& widget);

// Runs a modal dialog and then hands the focus back to the window that had it,
// also where no window manager would.
int execModal(QDialog& dialog);
