#pragma once

#include "form.h"
#include "game_state.h"

#include <QPointer>

class Label;

// The High Scores dialog: each side's fewest marks to a victory in this run.
class TForm3 : public Form {
    Q_OBJECT

public:
    explicit TForm3(const GameState& state);

    // Creates a new dialog over the record and shows it modally; returns when it is closed.
    static void openModal(const GameState& state);

    void FormActivate();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const GameState& state;
    bool filled = false;
    Label* Label6;
    Label* Label7;
    Label* Label8;
    Label* Label9;
};

// The dialog opened last, while it is open.
extern QPointer<TForm3> Form3;
