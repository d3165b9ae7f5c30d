// SPDX-License-Identifier: MIT
#include "startup/startup_environment.h"

#include "startup/posix/prefer_x11.h"
#include "startup/posix/runtime_folder.h"
#include "startup/posix/session_bus.h"

void prepareEnvironment(const QStringList& arguments)
{
    withOwnRuntimeFolder(); // first: the session bus may be in the folder chosen
    withoutAutolaunchedBus();
    preferX11(arguments);
}
