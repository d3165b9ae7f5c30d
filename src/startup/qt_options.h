// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// The arguments without the options that Qt's GUI and widget classes take for
// themselves, in the forms Qt reads (-platform NAME, -style=NAME, --reverse, ...;
// not -platform=NAME, nor an option missing its value), values included, so
// that the program's own options can be checked before any application object
// exists, with or without a display. The first argument, the program, stays.
QStringList withoutQtOptions(const QStringList& arguments);

// True when the arguments choose Qt's platform (-platform NAME, --platform NAME).
bool choosesPlatform(const QStringList& arguments);
