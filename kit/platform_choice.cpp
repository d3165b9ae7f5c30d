// SPDX-License-Identifier: MIT
#include "platform_choice.h"

#include "qt_options.h"

#include <QtGlobal>

void preferX11(const QStringList& arguments)
{
    // A platform already chosen in the environment or on the command line wins; otherwise Qt tries
    // xcb first, then wayland.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && !choosesPlatform(arguments))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
