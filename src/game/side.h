// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The two players. O always moves first and is drawn in red; X in blue.
enum class Side : std::uint8_t { O, X };

// Where a side's value sits in a per-side array.
constexpr std::size_t indexOf(Side side)
{
    return static_cast<std::size_t>(side);
}

// The one-character text of a side's mark.
constexpr std::string_view markOf(Side side)
{
    return side == Side::O ? "O" : "X";
}

constexpr Side opponentOf(Side side)
{
    return side == Side::O ? Side::X : Side::O;
}
