#pragma once

#include "board_view.h"
#include "game_state.h"
#include "side.h"

#include <string>

// The rules of one game on the board: the move, the five-in-a-row test and the
// end of a game. They keep no board of their own; the marks live in the view's cells.
class Rules {
public:
    Rules(GameState& state, BoardView& view);

    // A click on cell 1..100 of the open board.
    void PlayCell(int cell);

    void EnableBoard();
    void DisableBoard();

    void CheckWinO();
    void CheckWinX();
    void AnnounceWinnerO();
    void AnnounceWinnerX();
    void CheckDraw();

private:
    void announceWinner(Side side);
    std::int32_t& marksOf(Side side);
    std::int32_t& bestOf(Side side);
    std::string& bestNameOf(Side side);

    GameState& state;
    BoardView& view;
};
