// SPDX-License-Identifier: MIT
#pragma once

#include "game/side.h"

#include <QColor>
#include <QString>

// A mark as cells and labels show it: its letter, red for O, blue for X.
inline QString markText(Side side)
{
    return QString::fromLatin1(markOf(side));
}

inline QColor markColour(Side side)
{
    return side == Side::O ? QColor(255, 0, 0) : QColor(0, 0, 255);
}
