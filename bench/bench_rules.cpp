// SPDX-License-Identifier: MIT
#include "game/five_in_a_row.h"
#include "support/test_games.h"

#include <QtTest>

namespace {

// The drawn board: full, without five in a row.
Board drawnCells()
{
    // Value-initialised, though the loop then sets every cell from 1 to cellCount.
    Board board{};
    // Cell numbers start at 1 and the array at 0: cell 37 goes to board[36] and is read from row
    // 3, column 6.
    for (int cell = 1; cell <= cellCount; ++cell)
        board[cell - 1] = drawnBoard[(cell - 1) / 10][(cell - 1) % 10] == 'O' ? Side::O : Side::X;
    return board;
}

} // namespace

class BenchRules : public QObject {
    Q_OBJECT

private slots:
    void fiveInARowOnAFullBoardWithoutLine()
    {
        const Board board = drawnCells();
        // Gathering each result keeps the call's value in use and lets one wrong answer in any
        // repetition fail the test.
        bool found = false;
        QBENCHMARK
        {
            found |= holdsFiveInARow(board, Side::O);
        }
        QVERIFY(!found);
    }

    void drawTestOnAFullBoard()
    {
        const Board board = drawnCells();
        bool full = true;
        QBENCHMARK
        {
            full &= isFull(board);
        }
        QVERIFY(full);
    }
};

// Creates no application object, as these tests touch only plain boards.
QTEST_APPLESS_MAIN(BenchRules)
#include "bench_rules.moc"
