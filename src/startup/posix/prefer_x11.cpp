// SPDX-License-Identifier: MIT
#include "startup/posix/prefer_x11.h"

#include "startup/platform_choice.h"

#include <QtGlobal>

void preferX11(const QStringList& arguments)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || platformChosen(arguments))
        return;
    // Wayland only where a Wayland display is named: elsewhere trying it adds
    // nothing but the Wayland library's own complaint to a failed start.
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
}
