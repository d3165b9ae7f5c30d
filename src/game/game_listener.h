// SPDX-License-Identifier: MIT
#pragma once

#include "game/side.h"

#include <string>

// What a game tells its window, always after its own state has changed. Output
// only: nothing here answers the game or changes it.
class GameListener {
public:
    virtual ~GameListener() = default;

    // Cell 1..100 now holds the side's mark.
    virtual void markPlaced(int cell, Side side) = 0;
    // A move on cell 1..100 was refused: the board is locked or the cell holds a mark.
    virtual void moveRefused(int cell) = 0;
    // Every cell is empty again.
    virtual void boardEmptied() = 0;
    // The side that moves next.
    virtual void turnChanged(Side side) = 0;
    // Marks the side has placed in this game.
    virtual void countChanged(Side side, int count) = 0;
    // The whole board takes moves (true) or takes none (false).
    virtual void boardOpened(bool open) = 0;
    // Each of these three returns only when the person has closed what it shows.
    virtual void victory(Side side, const std::string& name) = 0;
    virtual void draw() = 0;
    virtual void winnerPictureWanted() = 0;
};
