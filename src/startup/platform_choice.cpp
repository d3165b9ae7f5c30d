// SPDX-License-Identifier: MIT
#include "startup/platform_choice.h"

#include "startup/qt_options.h"

#include <QtGlobal>

// Scans the arguments only where QT_QPA_PLATFORM is unset or empty, which count alike.
bool platformChosen(const QStringList& arguments)
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || choosesPlatform(arguments);
}
