#pragma once

#include "board_view.h"
#include "game_state.h"

#include <array>
#include <string>
#include <vector>

// A board without a window: 100 cells and the three display values, recording
// every message and Winner dialog together with what the display showed then.
class BoardStore : public BoardView {
public:
    struct Cell {
        std::string text;
        char colour = 'k'; // 'k' black as laid out, 'r' red, 'b' blue
        bool enabled = false;
    };

    std::array<Cell, CellCount + 1> cells; // cells[0] is unused
    std::string turn = "O";
    int countO = 0;
    int countX = 0;
    std::string nameO;
    std::string nameX;
    const GameState* state = nullptr; // read when the Winner dialog opens
    std::vector<std::string> events;

    // Ten rows of ten characters: '.' empty, 'O' or 'X'.
    void load(const std::vector<std::string>& rows)
    {
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column) {
                const char c = rows.at(row).at(column);
                cells[10 * row + column + 1].text = c == '.' ? "" : std::string(1, c);
            }
    }

    bool boardEnabled(bool enabled) const
    {
        for (int cell = 1; cell <= CellCount; ++cell)
            if (cells[cell].enabled != enabled)
                return false;
        return true;
    }

    std::string cellText(int cell) const override { return cells.at(cell).text; }
    void setCellText(int cell, const std::string& text) override { cells.at(cell).text = text; }
    void setCellColour(int cell, Side side) override
    {
        cells.at(cell).colour = side == Side::O ? 'r' : 'b';
    }
    void setCellEnabled(int cell, bool enabled) override { cells.at(cell).enabled = enabled; }
    void setTurnIndicator(Side side) override { turn = std::string(markOf(side)); }
    void showCount(Side side, int count) override { (side == Side::O ? countO : countX) = count; }
    std::string nameEntry(Side side) const override { return side == Side::O ? nameO : nameX; }
    void showMessage(const std::string& text) override
    {
        events.push_back(text + " | turn " + turn + ", O " + std::to_string(countO) + ", X "
                         + std::to_string(countX) + (boardEnabled(false) ? ", locked" : ""));
    }
    void openWinnerDialog() override
    {
        events.push_back("Winner dialog, WinnerIsZud "
                         + std::to_string(state ? state->WinnerIsZud : -1));
    }
};
