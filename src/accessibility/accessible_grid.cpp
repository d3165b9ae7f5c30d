// SPDX-License-Identifier: MIT
#include "accessibility/accessible_grid.h"

// Converts between a flat list of children and table positions: the grid turns a row and column
// into a child index, and a cell divides its own index by the column count its parent's table
// reports.
AccessibleGrid::AccessibleGrid(QWidget* widget, int columns)
    : QAccessibleWidget(widget, QAccessible::Table), columns(columns)
{
}

void* AccessibleGrid::interface_cast(QAccessible::InterfaceType type)
{
    // The table base lies at its own address, which a void* cannot adjust later.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* AccessibleGrid::cellAt(int row, int column) const
{
    // Unchecked, column 3 of 3 in row 0 would name row 1's first cell.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns)
        return nullptr;
    return child(row * columns + column);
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
