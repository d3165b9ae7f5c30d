// SPDX-License-Identifier: MIT
#include "accessibility/grid_role.h"

// Workaround: Orca 43: in a table of an application (role table) every move up or
//   down reads the whole new row before the cell (its readFullRowInGUITable).
// Drop when Orca reads a grid's cell alone on a vertical move. Guarded by: orca_game,
//   screen_reader_game.
// A grouping (AT-SPI's panel) with the table interface: Orca reads the cell that
// has the focus, and a client that asks for rows and columns still has them.
QAccessible::Role gridRole()
{
    return QAccessible::Grouping;
}
