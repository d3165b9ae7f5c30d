#pragma once

class QDialog;
class QWidget;

// How the program's top-level windows behave on any desktop, with a window
// manager or without one.

// Moves a top-level window, frame included, to the middle of its screen.
void centreOnScreen(QWidget& window);

// Runs a modal dialog and then hands the focus back to the window that had it,
// also where no window manager would.
int execModal(QDialog& dialog);
