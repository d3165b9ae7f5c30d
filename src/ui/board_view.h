// SPDX-License-Identifier: MIT
#pragma once

#include "game/board.h"
#include "game/side.h"

#include <QWidget>

#include <array>

class FramedPanel;

// The board: a hundred cells in ten rows of ten, numbered 1 to 100 row by row,
// and a keyboard cursor over them. While a game runs the board is one tab stop:
// the arrow keys move the cursor from cell to cell (Home and End to the row's
// ends, Page Up and Down to the column's, Ctrl+Home and Ctrl+End to the board's
// corners), Space or Enter plays the cell under it, and a click takes the cursor
// to the cell clicked. Screen readers see a table of cells named by what they
// hold; at each move of the cursor they hear the cell and its place, and nothing
// else; a step past the edge is told as such. The situation the window hands over
// (whose turn, the counts) is told when it changes, with the mark just placed,
// and on demand (T); a refused move is told with why.
class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent);

    FramedPanel* cell(int number) const;

    // What the game tells.
    void placeMark(int number, Side side);
    // A move asked for was refused; why is told, in words.
    void refuse(const QString& why);
    void empty();
    void setOpen(bool open);

    // The game begins: the cursor on the top-left cell, with the focus; from the
    // keyboard, with the focus rectangle shown.
    void enter(bool byKeyboard);
    // After a victory or a draw: the cursor on the cell last played, so that the
    // finished board can be read with the arrows.
    void returnToLastPlayed();
    // No tab stop on the board until the next game begins.
    void leave();
    // Whose turn it is and the counts, or the result: told when it changes.
    void describeSituation(const QString& text);

signals:
    void cellClicked(int number);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A click on a cell: the move is asked for.
    void play(int number);
    void moveCursor(int number, bool byKeyboard);
    void describeCell(int number);
    // What changed, told once the game is done telling: one message, not one a change.
    void tellLater();
    void tell();
    // What is still to tell: a refusal, the situation; told as taken.
    QString takeNews();
    void tellNow(const QString& news);

    std::array<FramedPanel*, cellCount> panels;
    int cursor = 1; // the cell that holds the board's tab stop
    int lastPlayed = 1;
    QString situation;
    bool situationUntold = false; // told at the next chance: now, or when the focus comes
    QString refusal;              // why the last move asked for was refused
    bool changed = false;         // something to tell since last told
    bool tellQueued = false;
};
