// SPDX-License-Identifier: MIT
#pragma once

#include "game/side.h"

#include <string>
#include <vector>

// A full board with no five in a row for either side, as ten rows.
inline const std::vector<std::string> drawnBoard = {
    "OOXXOOXXOO", "XXOOXXOOXX", "OOXXOOXXOO", "XXOOXXOOXX", "OOXXOOXXOO",
    "XXOOXXOOXX", "OOXXOOXXOO", "XXOOXXOOXX", "OOXXOOXXOO", "XXOOXXOOXX",
};

// The first `count` cells from cell 21 on that hold the side's mark on the drawn
// board: they leave the top two rows free.
inline std::vector<int> drawnCellsOf(Side side, int count)
{
    std::vector<int> cells;
    for (int cell = 21; cell <= 100 && int(cells.size()) < count; ++cell)
        if (drawnBoard[(cell - 1) / 10][(cell - 1) % 10] == markOf(side)[0])
            cells.push_back(cell);
    return cells;
}

// The 100 moves, O first, that fill a full board of ten rows with 50 marks of
// each side, each side's cells in order, but X's cell `lastX` (if any) last.
inline std::vector<int> movesFilling(const std::vector<std::string>& rows, int lastX = 0)
{
    std::vector<int> cells[2];
    for (int cell = 1; cell <= 100; ++cell)
        if (cell != lastX)
            cells[rows[(cell - 1) / 10][(cell - 1) % 10] == 'O' ? 0 : 1].push_back(cell);
    if (lastX != 0)
        cells[1].push_back(lastX);
    std::vector<int> moves;
    for (std::size_t k = 0; k < cells[0].size(); ++k)
        moves.insert(moves.end(), {cells[0][k], cells[1].at(k)});
    return moves;
}

// The 100 moves, O first, that fill the drawn board: a game that ends in a draw.
inline std::vector<int> drawnGame()
{
    return movesFilling(drawnBoard);
}

// The moves, O first, of a game that `winner` wins with exactly `marks` marks
// (5..45): each side's first marks take its cells of the drawn board's rows 2..9,
// which make no line; the winner's last five fill the top row's left end.
inline std::vector<int> winningGame(Side winner, int marks)
{
    std::vector<int> winnerCells = drawnCellsOf(winner, marks - 5);
    for (int cell = 1; cell <= 5; ++cell)
        winnerCells.push_back(cell);
    const std::vector<int> loserCells =
        drawnCellsOf(opponentOf(winner), winner == Side::O ? marks - 1 : marks);
    const auto& first = winner == Side::O ? winnerCells : loserCells;
    const auto& second = winner == Side::O ? loserCells : winnerCells;
    std::vector<int> moves;
    for (std::size_t k = 0; k < first.size(); ++k) {
        moves.push_back(first[k]);
        if (k < second.size())
            moves.push_back(second[k]);
    }
    return moves;
}

// Finds five of `mark` in a row by walking outward from every cell, with rows and
// columns, independently of the rules' window table. markAt(row, column), both
// 0..9, gives the character of that cell.
template <typename MarkAt> bool lineOfFive(MarkAt markAt, char mark)
{
    auto holds = [&](int row, int column) {
        return row >= 0 && row < 10 && column >= 0 && column < 10 && markAt(row, column) == mark;
    };
    const int directions[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            for (const auto& d : directions) {
                int run = 0;
                while (holds(row + run * d[0], column + run * d[1]))
                    ++run;
                if (run >= 5)
                    return true;
            }
    return false;
}
