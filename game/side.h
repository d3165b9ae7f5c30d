#pragma once

#include <string_view>

// The two players. O always moves first and is drawn in red; X in blue.
enum class Side { O, X };

// The one-character cell text of a side's mark.
constexpr std::string_view markOf(Side side)
{
    return side == Side::O ? "O" : "X";
}

constexpr Side opponentOf(Side side)
{
    return side == Side::O ? Side::X : Side::O;
}
