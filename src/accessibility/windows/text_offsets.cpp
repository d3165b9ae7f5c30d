// SPDX-License-Identifier: MIT
#include "accessibility/text_offsets.h"

// Both counts are UTF-16 units here, so offsets pass unchanged, negative ones included.
int unitsOf(const QString&, int offset)
{
    return offset;
}

int offsetOfUnits(const QString&, int units)
{
    return units;
}
