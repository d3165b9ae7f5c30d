// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// The executable's file name without folder and extension, its first letter
// as it is and the rest in lower case.
QString applicationTitle();

// A modal box with the text as plain text, one "OK" button and no icon,
// centred on the screen and transient for `owner`. Returns when the user has
// closed it.
void showMessage(QWidget* owner, const QString& text);
