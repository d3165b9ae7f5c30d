// SPDX-License-Identifier: MIT
#include "startup/startup_environment.h"

// Windows has one platform and no session bus or runtime folder to find: Qt
// starts as it is. DISPLAY, which Wine passes through, means nothing here.
void prepareEnvironment(const QStringList&)
{
}
