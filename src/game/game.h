// SPDX-License-Identifier: MIT
#pragma once

#include "game/board.h"
#include "game/game_listener.h"
#include "game/side.h"

#include <array>
#include <cstdint>
#include <string>

// One run of the game: the board, the players' names, the counts, the turn and
// each side's best result. Every change of state happens here, and the listener
// hears of it afterwards. Lives in memory only; nothing is ever saved.
class Game {
public:
    // A side's fewest marks to a victory in this run, with the winner's name.
    struct Best {
        std::int32_t marks = 0; // 0: the side has not won yet
        std::string name;
    };

    explicit Game(GameListener& listener);

    // The start of a run, before its first game: no best results yet, O to move,
    // both counts 0. The board is empty and locked and the names asked for, as
    // after construction.
    void start();
    // The players' names, taken as they stand; opens the board. Does nothing
    // unless the names are asked for (after start() and newGame()).
    void confirmNames(std::string nameO, std::string nameX);
    // A move on cell 1..100. Refused, with no effect but the listener told, on a
    // locked board or an occupied cell.
    void play(int cell);
    // Abandons the game: empties and locks the board, O to move, both counts 0;
    // the best results stay; the names are asked for again.
    void newGame();

    const Board& board() const { return cells; }
    Side sideToMove() const { return toMove; }
    std::int32_t marks(Side side) const { return marksOf[indexOf(side)]; }
    const std::string& name(Side side) const { return names[indexOf(side)]; }
    const Best& best(Side side) const { return bests[indexOf(side)]; }
    bool isOpen() const { return open; }
    bool isOver() const { return over; }
    bool winnerIsMaker() const { return makerWon; }

private:
    void checkWin(Side mover);
    void announceWinner(Side winner);
    void checkDraw();

    GameListener& listener;
    Board cells{};
    Side toMove = Side::O;
    std::array<std::string, 2> names;
    std::array<std::int32_t, 2> marksOf{};
    std::array<Best, 2> bests;
    bool open = false;
    bool over = false;       // won; a draw leaves it false
    bool askingNames = true; // until confirmNames(), and again after newGame()
    bool makerWon = false;   // this game's winner is the maker
};
