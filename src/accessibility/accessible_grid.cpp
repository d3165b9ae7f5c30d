// SPDX-License-Identifier: MIT
#include "accessibility/accessible_grid.h"

#include "accessibility/grid_role.h"

AccessibleGrid::AccessibleGrid(QWidget* widget, int columns)
    : QAccessibleWidget(widget, gridRole()), columns(columns)
{
}

void* AccessibleGrid::interface_cast(QAccessible::InterfaceType type)
{
    // The table base lies at its own address, which a void* cannot adjust later.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State OutsideCell::state() const
{
    QAccessible::State state;
    state.invisible = true;
    return state;
}

void* OutsideCell::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
}

// Workaround: Qt 6.4's AT-SPI bridge: GetRowExtentAt, GetColumnExtentAt, IsSelected
// and GetRowColumnExtentsAtIndex use cellAt()'s answer and its table-cell side
// unchecked, so a client asking outside the table crashes the program.
// Drop when the bridge checks the cell it is given. Guarded by:
// tst_accessibility theBoardIsATable, outsideTheTable; screen_reader_game.
QAccessibleInterface* AccessibleGrid::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns)
        return &outside;
    QAccessibleInterface* cell = child(row * columns + column);
    return cell ? cell : &outside;
}

int AccessibleGrid::rowCount() const
{
    // Rounds up for a part-filled last row: 7 children in 3 columns make 3; columns must not be 0.
    return (childCount() + columns - 1) / columns;
}

int AccessibleGridCell::indexInTable() const
{
    const QAccessibleInterface* parent = cell.parent();
    return parent ? parent->indexOfChild(&cell) : -1;
}

int AccessibleGridCell::columnsInTable() const
{
    QAccessibleInterface* parent = cell.parent();
    QAccessibleTableInterface* table = parent ? parent->tableInterface() : nullptr;
    return table ? table->columnCount() : 0;
}

int AccessibleGridCell::columnIndex() const
{
    const int columns = columnsInTable(), index = indexInTable();
    // Without a parent or table, -1; index 5 of 3 columns gives 2.
    return columns > 0 && index >= 0 ? index % columns : -1;
}

int AccessibleGridCell::rowIndex() const
{
    const int columns = columnsInTable(), index = indexInTable();
    return columns > 0 && index >= 0 ? index / columns : -1;
}
