// SPDX-License-Identifier: MIT
#include "desktop/launch_id.h"

// Windows ends a launch's busy cursor at the program's first window by itself,
// and has no id to carry.
void tieWindowsToLaunch(const QByteArray&)
{
}
