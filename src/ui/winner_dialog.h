// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/dialog_window.h"

// The Winner dialog: a picture that greets the two special winners. A click on
// the picture names the winner.
class WinnerDialog : public DialogWindow {
    Q_OBJECT

public:
    // makerWon: the winner is the maker, not the other special name.
    WinnerDialog(QWidget* owner, bool makerWon);
};
