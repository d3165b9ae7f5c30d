// SPDX-License-Identifier: MIT
#pragma once

#include "game/game.h"
#include "game/game_listener.h"

#include <functional>
#include <string>
#include <vector>

// A listener without a window: keeps the display the game asks for (turn mark,
// counts, the board open or locked) and records every message and Winner
// picture, with what the display and the game showed at that moment.
class GameRecorder : public GameListener {
public:
    Game game{*this};
    std::string turn = "O";
    int countO = 0;
    int countX = 0;
    bool open = false;
    std::vector<std::string> events;
    std::vector<int> refused; // the cells of refused moves, in order
    // Runs while a message is up, as a person's input would.
    std::function<void()> duringMessage;

    void play(const std::vector<int>& cells)
    {
        for (int cell : cells)
            game.play(cell);
    }

    // The game's cell: 'O', 'X' or '.' for empty.
    char at(int cell) const
    {
        const auto mark = game.board()[cell - 1];
        return mark ? markOf(*mark)[0] : '.';
    }

    void markPlaced(int, Side) override {}
    void moveRefused(int cell) override { refused.push_back(cell); }
    void boardEmptied() override {}
    void turnChanged(Side side) override { turn = std::string(markOf(side)); }
    void countChanged(Side side, int count) override
    {
        (side == Side::O ? countO : countX) = count;
    }
    void boardOpened(bool opened) override { open = opened; }
    void victory(Side, const std::string& name) override { message("Výtězem je: " + name); }
    void draw() override { message("Remíza"); }
    void winnerPictureWanted() override
    {
        events.push_back("Winner picture, maker won " + std::to_string(game.winnerIsMaker()));
    }

private:
    void message(const std::string& text)
    {
        events.push_back(text + " | turn " + turn + ", O " + std::to_string(countO) + ", X "
                         + std::to_string(countX) + (open ? ", open" : ", locked")
                         + (game.isOpen() ? "" : ", game locked")
                         + (game.isOver() ? ", over" : ""));
        if (duringMessage)
            duringMessage();
    }
};
