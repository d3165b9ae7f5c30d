// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Makes screen readers read the focused widget again, as when the focus has just
// arrived: Orca does not speak a name change of the focused object, but it does
// speak the focus landing on a new one. Does nothing unless the widget has the
// focus and accessibility is active. Any QAccessibleInterface* held for the
// widget is stale afterwards.
void announceFocusAgain(QWidget& widget);
