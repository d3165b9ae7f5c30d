// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

// The role a grid of cells presents to this platform's screen readers. Its rows,
// columns and cells are there either way, through the table interface.
QAccessible::Role gridRole();
