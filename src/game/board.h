// SPDX-License-Identifier: MIT
#pragma once

#include "game/side.h"

#include <algorithm>
#include <array>
#include <optional>

// The 10 x 10 cells. Cells are numbered 1..100 row-major from the top-left:
// cell n is board[n - 1], and holds the mark of a side or nothing.
constexpr int cellCount = 100;
using Board = std::array<std::optional<Side>, cellCount>;

// True when every cell holds a mark.
inline bool isFull(const Board& board)
{
    return std::all_of(board.begin(), board.end(), [](auto cell) { return cell.has_value(); });
}
