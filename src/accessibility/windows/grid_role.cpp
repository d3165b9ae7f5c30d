// SPDX-License-Identifier: MIT
#include "accessibility/grid_role.h"

// UI Automation's readers move through a table's cells one at a time.
QAccessible::Role gridRole()
{
    return QAccessible::Table;
}
