#pragma once

#include "form.h"
#include "game_state.h"

#include <QPointer>

// The Winner dialog: a picture that greets the two special winners.
class TForm4 : public Form {
    Q_OBJECT

public:
    explicit TForm4(const GameState& state);

    // Creates a new dialog and shows it modally; returns when it is closed.
    static void openModal(const GameState& state);

    void Image1Click();

private:
    const GameState& state;
};

// The dialog opened last, while it is open.
extern QPointer<TForm4> Form4;
