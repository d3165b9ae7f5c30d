// SPDX-License-Identifier: MIT
#include "game/five_in_a_row.h"

namespace {

// Finds wins from a table computed once: each entry gives a window's start and step, and a query
// tests five cells per entry until one window is full. The loop limits keep every window on the
// board, so the scan needs no bounds checks.
constexpr int cellAt(int row, int column)
{
    return 10 * row + column + 1;
}

constexpr std::array<Window, 192> makeWindows()
{
    std::array<Window, 192> windows{};
    std::size_t next = 0;
    for (int row = 0; row <= 9; ++row) // horizontal
        for (int column = 0; column <= 5; ++column)
            windows[next++] = {cellAt(row, column), 1};
    for (int column = 0; column <= 9; ++column) // vertical
        for (int row = 0; row <= 5; ++row)
            windows[next++] = {cellAt(row, column), 10};
    for (int row = 0; row <= 5; ++row) // diagonal down and right
        for (int column = 0; column <= 5; ++column)
            windows[next++] = {cellAt(row, column), 11};
    // Starting at column 4 leaves room for four steps to the left: cell 5 gives 5, 14, 23, 32, 41.
    for (int row = 0; row <= 5; ++row) // diagonal down and left
        for (int column = 4; column <= 9; ++column)
            windows[next++] = {cellAt(row, column), 9};
    return windows;
}

bool holdsWindow(const Board& board, Window window, Side side)
{
    // An empty cell compares unequal to either side, so it ends the test too.
    for (int k = 0; k < 5; ++k)
        if (board[window.start - 1 + k * window.step] != side)
            return false;
    return true;
}

} // namespace

const std::array<Window, 192> boardWindows = makeWindows();

bool holdsFiveInARow(const Board& board, Side side)
{
    for (const Window& window : boardWindows)
        if (holdsWindow(board, window, side))
            return true;
    return false;
}
