// SPDX-License-Identifier: MIT
#pragma once

#include "game/board.h"

#include <array>

// Five cells in a straight line: start, start + step, ..., start + 4 * step.
// The start is the lowest-numbered cell of the window.
struct Window {
    int start;
    int step;
};

// All 192 windows of the 10 x 10 board, in the order in which they are scanned:
// horizontal row by row, vertical column by column, then the two diagonals.
extern const std::array<Window, 192> boardWindows;

// True when all five cells of at least one window hold the side's mark; stops at
// the first full window.
bool holdsFiveInARow(const Board& board, Side side);
