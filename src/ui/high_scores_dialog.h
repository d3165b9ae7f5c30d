// SPDX-License-Identifier: MIT
#pragma once

#include "game/game.h"
#include "widgets/dialog_window.h"

// The High Scores dialog: each side's fewest marks to a victory in this run.
class HighScoresDialog : public DialogWindow {
    Q_OBJECT

public:
    HighScoresDialog(QWidget* owner, const Game::Best& bestO, const Game::Best& bestX);
};
