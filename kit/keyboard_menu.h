// SPDX-License-Identifier: MIT
#pragma once

class QMenu;
class QMenuBar;

// Opens a menu of the bar from the keyboard, as its Alt+letter does: on its first
// command, the bar taking the arrows along it while it is open, and the focus back
// where it was once the bar is left with Escape.
void openFromKeyboard(QMenuBar& bar, QMenu& menu);
