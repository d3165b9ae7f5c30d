// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Names the game treats specially. Names are compared as whole texts, character
// for character, case-sensitive and untrimmed.

// The maker's name: its victory is remembered for the Winner picture.
constexpr std::string_view makerName = "Zud";

// True for the winners whom the Winner picture greets.
constexpr bool opensWinnerPicture(std::string_view winner)
{
    return winner == makerName || winner == "ZoRIMBak";
}

// The greeting that a player line puts before the name; empty for most names.
constexpr std::string_view greetingFor(std::string_view name)
{
    if (opensWinnerPicture(name))
        return "Super a nej ";
    if (name == "bráška" || name == "Bráška" || name == "Hvoska" || name == "hvoska")
        return "Ten nej nej ";
    return {};
}
