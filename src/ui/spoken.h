// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <initializer_list>

// What the game says to screen readers alone, beside what the windows show: in
// words, with no colon, equals sign or dots that a reader set to speak
// punctuation would read out. Sentences end in a full stop, as a reader pauses.

// A cell's place on the board: "řádek 2 sloupec 3" for cell 23.
QString spokenPlace(int cell);
// What a cell holds: its mark, or "prázdné".
QString spokenContent(const QString& caption);
// A caption of the window as heard: "Na řadě je:" is "Na řadě je".
QString spokenCaption(const QString& caption);
// Sentences joined, the empty ones left out.
QString spokenSentences(std::initializer_list<QString> sentences);

// A move refused on an occupied cell, and on a board whose game is over.
QString spokenOccupied();
QString spokenGameOver(const QString& result);
// The cursor asked to go past the board's edge.
QString spokenEdge();
