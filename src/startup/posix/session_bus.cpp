// SPDX-License-Identifier: MIT
#include "startup/posix/session_bus.h"

#include <QFileInfo>
#include <QtGlobal>

void withoutAutolaunchedBus()
{
    // Workaround: libdbus 1.14 runs dbus-launch where no session bus runs, which outlives
    //   the game and writes under HOME.
    // Drop when libdbus no longer autolaunches a bus (or Debian builds it without X11
    //   autolaunch). Guarded by: nothing_written.
    // Qt reaches the desktop (accessibility, global menus) over the session bus. With
    // no address and no bus at its usual place, libdbus would run dbus-launch, which
    // starts a daemon that outlives the game and writes files under HOME. An address
    // of a kind libdbus does not know makes every connection fail at once instead.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
