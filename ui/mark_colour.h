// SPDX-License-Identifier: MIT
#pragma once

#include "side.h"

#include <QColor>

// Red for O, blue for X, in cells and labels alike.
inline QColor markColour(Side side)
{
    return side == Side::O ? QColor(255, 0, 0) : QColor(0, 0, 255);
}
