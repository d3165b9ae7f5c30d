#pragma once

#include <cstdint>
#include <string>

// Everything the rules remember about the current game and the whole run.
// Lives in memory only; nothing is ever saved.
struct GameState {
    bool XOnTurn = false; // true: X moves next
    std::string NameX;    // as confirmed with OK
    std::string NameO;
    std::string BestNameO;   // goes with BestO
    std::string BestNameX;   // goes with BestX
    std::int32_t MarksO = 0; // marks placed by O in this game, 0..50
    std::int32_t MarksX = 0;
    std::int32_t BestX = 0; // fewest X marks in a won game; 0: X has not won yet
    std::int32_t BestO = 0;
    bool GameOver = false; // the current game has been won (never set by a draw)
    std::uint8_t WinnerIsZud = 0;
};
