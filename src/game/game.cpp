// SPDX-License-Identifier: MIT
#include "game/game.h"

#include "game/five_in_a_row.h"
#include "game/player_names.h"

#include <cassert>

// Holds the rules and state of a game between O and X, and reports changes through the listener. A
// round runs in order: newGame() empties the board and asks for names, confirmNames() opens it,
// and play() places marks until a win or a draw locks it again. The best results outlast
// newGame(); start() resets them.
Game::Game(GameListener& listener) : listener(listener) {}

void Game::start()
{
    makerWon = false;
    over = false;
    marksOf = {0, 0};
    bests = {Best{0, "None1"}, Best{0, "None2"}};
    toMove = Side::O;
}

void Game::confirmNames(std::string nameO, std::string nameX)
{
    // A confirmation counts once per newGame(); a repeated one cannot rename the players or reopen
    // a locked board.
    if (!askingNames)
        return;
    askingNames = false;
    names = {std::move(nameO), std::move(nameX)};
    open = true;
    listener.boardOpened(true);
}

void Game::play(int cell)
{
    if (cell < 1 || cell > cellCount) {
        assert(!"cell number out of range");
        return;
    }
    // A locked board and a taken cell are refused alike, and the turn stays with the same side.
    if (!open || cells[cell - 1]) {
        listener.moveRefused(cell);
        return;
    }
    const Side mover = toMove;
    // The turn passes before the listener is called, so the later steps use the saved mover, not
    // toMove.
    toMove = opponentOf(mover);
    cells[cell - 1] = mover;
    const std::int32_t count = ++marksOf[indexOf(mover)];
    listener.markPlaced(cell, mover);
    listener.turnChanged(toMove);
    listener.countChanged(mover, count);
    checkWin(mover);
    checkDraw();
}

void Game::newGame()
{
    over = false;
    makerWon = false;
    toMove = Side::O;
    marksOf = {0, 0};
    listener.turnChanged(Side::O);
    for (Side side : {Side::O, Side::X})
        listener.countChanged(side, 0);
    cells = {};
    listener.boardEmptied();
    askingNames = true;
    open = false;
    listener.boardOpened(false);
}

void Game::checkWin(Side mover)
{
    if (holdsFiveInARow(cells, mover))
        announceWinner(mover);
}

void Game::announceWinner(Side winner)
{
    // Locked and over before anyone hears of it: nothing can be played while the
    // message is up.
    open = false;
    over = true;
    const std::string& name = names[indexOf(winner)];
    listener.victory(winner, name);
    listener.boardOpened(false);
    Best& best = bests[indexOf(winner)];
    // Fewer marks are better, and 0 means no win recorded yet. After a win with 7 marks, one with
    // 6 replaces it; another with 7 leaves the earlier name.
    if (best.marks == 0 || marksOf[indexOf(winner)] < best.marks)
        best = {marksOf[indexOf(winner)], name};
    if (name == makerName)
        makerWon = true;
    if (opensWinnerPicture(name))
        listener.winnerPictureWanted();
}

void Game::checkDraw()
{
    // checkWin() runs first, so a mark that fills the last cell and completes five counts as a
    // win, not also a draw.
    if (over)
        return;
    if (!isFull(cells))
        return;
    open = false;
    listener.draw();
    listener.boardOpened(false);
}
