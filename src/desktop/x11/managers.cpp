// SPDX-License-Identifier: MIT
#include "desktop/x11/manager_ways.h"

#include "desktop/x11/dwm.h"
#include "desktop/x11/fluxbox.h"
#include "desktop/x11/gnome_shell.h"
#include "desktop/x11/i3.h"
#include "desktop/x11/kwin.h"
#include "desktop/x11/openbox.h"

#include <functional>
#include <utility>

// Chooses a manager's own ways by comparing its name, byte for byte, with a fixed table. "KWin"
// gives a KWin built on the connection, while "kwin" or an empty name matches no entry and gets a
// plain ManagerWays with the common defaults. The result is therefore never null, and
// X11WindowManager calls its hooks without checking.
std::unique_ptr<ManagerWays> waysOf(const QByteArray& managerName, xcb_connection_t* connection)
{
    using Make = std::function<std::unique_ptr<ManagerWays>(xcb_connection_t*)>;
    // Built once and kept between calls, so the makers capture nothing and take the connection as
    // an argument.
    static const std::pair<const char*, Make> managers[] = {
        {"dwm", [](xcb_connection_t* c) { return std::make_unique<Dwm>(c); }},
        {"Fluxbox", [](xcb_connection_t*) { return std::make_unique<Fluxbox>(); }},
        {"GNOME Shell", [](xcb_connection_t* c) { return std::make_unique<GnomeShell>(c); }},
        {"i3", [](xcb_connection_t* c) { return std::make_unique<I3>(c); }},
        {"KWin", [](xcb_connection_t* c) { return std::make_unique<KWin>(c); }},
        {"Openbox", [](xcb_connection_t*) { return std::make_unique<Openbox>(); }},
    };
    for (const auto& [name, make] : managers)
        if (managerName == name)
            return make(connection);
    return std::make_unique<ManagerWays>();
}
