// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// Makes the process's environment what Qt needs on this platform to start as the
// person expects: on X11 and Wayland desktops a runtime folder, no session bus
// of the program's own, X11 where both are. Call before the application object
// exists, after platformChosen().
void prepareEnvironment(const QStringList& arguments);
