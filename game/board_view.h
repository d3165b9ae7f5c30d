#pragma once

#include "side.h"

#include <string>

// The cell and display operations through which the rules reach the board and
// the side display. Cells are numbered 1..100 row-major from the top-left.
class BoardView {
public:
    static constexpr int CellCount = 100;

    virtual ~BoardView() = default;

    // Empty, "O" or "X".
    virtual std::string cellText(int cell) const = 0;
    virtual void setCellText(int cell, const std::string& text) = 0;
    // Red for O, blue for X; an emptied cell keeps its colour.
    virtual void setCellColour(int cell, Side side) = 0;
    virtual void setCellEnabled(int cell, bool enabled) = 0;
    // The mark of the side to move next, in its colour.
    virtual void setTurnIndicator(Side side) = 0;
    virtual void showCount(Side side, int count) = 0;
    // What the side's name entry holds at this moment.
    virtual std::string nameEntry(Side side) const = 0;
    // Both return only when the user has closed the box or dialog.
    virtual void showMessage(const std::string& text) = 0;
    virtual void openWinnerDialog() = 0;
};
