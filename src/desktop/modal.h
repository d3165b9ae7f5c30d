// SPDX-License-Identifier: MIT
#pragma once

class QDialog;
class QWidget;

// How modal windows take the input, on any desktop, with a window manager or
// without one.

// True when the widget may take input: no modal window is open, or the widget
// lies on the modal window that is open. Input from the mouse and the keyboard
// is held to this by Qt itself; other paths must ask.
bool takesInput(const QWidget& widget);

// Runs a modal dialog and then hands the focus back to the window that had it,
// also where no window manager would.
int execModal(QDialog& dialog);
