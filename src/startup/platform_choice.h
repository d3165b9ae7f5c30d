// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// True when the person chose a platform (QT_QPA_PLATFORM, -platform). Ask before
// prepareEnvironment(), which may choose one itself.
bool platformChosen(const QStringList& arguments);
