/*
 * Plays a click as one move: the cell is marked through the view, the turn passes, the mark is
 * counted, and then the mover is tested for a win and the board for a draw. Marks are read back
 * from the view, while turn, counts, best results and the won flag sit in the caller's GameState.
 * The win test must come before the draw test, which relies on the flag a win sets.
 */
#include "rules.h"

#include "five_in_a_row.h"

#include <cassert>

Rules::Rules(GameState& state, BoardView& view) : state(state), view(view) {}

void Rules::PlayCell(int cell)
{
    if (cell < 1 || cell > BoardView::CellCount) {
        assert(!"cell number out of range");
        return;
    }
    if (!view.cellText(cell).empty())
        return;
    // Taken before the turn flips; all later steps go by mover, not by the state.
    const Side mover = state.XOnTurn ? Side::X : Side::O;
    state.XOnTurn = !state.XOnTurn;
    view.setCellText(cell, std::string(markOf(mover)));
    view.setCellColour(cell, mover);
    view.setTurnIndicator(opponentOf(mover));
    view.showCount(mover, ++marksOf(mover));
    if (mover == Side::O)
        CheckWinO();
    else
        CheckWinX();
    CheckDraw();
}

void Rules::EnableBoard()
{
    for (int cell = 1; cell <= BoardView::CellCount; ++cell)
        view.setCellEnabled(cell, true);
}

void Rules::DisableBoard()
{
    for (int cell = 1; cell <= BoardView::CellCount; ++cell)
        view.setCellEnabled(cell, false);
}

void Rules::CheckWinO()
{
    if (holdsFiveInARow(view, Side::O))
        AnnounceWinnerO();
}

void Rules::CheckWinX()
{
    if (holdsFiveInARow(view, Side::X))
        AnnounceWinnerX();
}

void Rules::AnnounceWinnerO()
{
    announceWinner(Side::O);
}

void Rules::AnnounceWinnerX()
{
    announceWinner(Side::X);
}

void Rules::announceWinner(Side side)
{
    // Read once, before the message box waits for the user, so that the message, the stored record
    // and the comparisons below use the same text.
    const std::string name = view.nameEntry(side);
    view.showMessage("Výtězem je: " + name);
    DisableBoard();
    state.GameOver = true;
    // A best of 0 means no win yet, so the first win is stored. With a best of 7, a win in 6
    // replaces it, while another in 7 leaves the earlier name.
    if (bestOf(side) == 0 || marksOf(side) < bestOf(side)) {
        bestOf(side) = marksOf(side);
        bestNameOf(side) = name;
    }
    if (name == "Zud")
        state.WinnerIsZud = 1;
    if (name == "ZoRIMBak" || name == "Zud")
        view.openWinnerDialog();
}

void Rules::CheckDraw()
{
    // A winning mark can also fill the last cell; that game is not announced as a draw as well.
    if (state.GameOver)
        return;
    for (int cell = 1; cell <= BoardView::CellCount; ++cell)
        if (view.cellText(cell).empty())
            return;
    view.showMessage("Remíza");
    DisableBoard();
}

std::int32_t& Rules::marksOf(Side side)
{
    return side == Side::O ? state.MarksO : state.MarksX;
}

std::int32_t& Rules::bestOf(Side side)
{
    return side == Side::O ? state.BestO : state.BestX;
}

std::string& Rules::bestNameOf(Side side)
{
    return side == Side::O ? state.BestNameO : state.BestNameX;
}
