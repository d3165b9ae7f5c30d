// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Workaround: Orca 43 does not speak a name change of the focused object.
// Drop when Orca speaks a name change of the focus. Guarded by: orca_game,
//   screen_reader_game.
// Makes screen readers read the focused widget again, as when the focus has just
// arrived: Orca does not speak a name change of the focused object, but it does
// speak the focus landing on a new one. Does nothing unless the widget has the
// focus and accessibility is active. Any QAccessibleInterface* held for the
// widget is stale afterwards.
void announceFocusAgain(QWidget& widget);
