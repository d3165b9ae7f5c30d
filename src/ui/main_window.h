// SPDX-License-Identifier: MIT
#pragma once

#include "game/game.h"
#include "game/game_listener.h"

#include <QWidget>

#include <array>

class BoardView;
class FramedPanel;
class Label;
class QLineEdit;
class QMenuBar;
class QPushButton;

// The main window: the board, the side labels, the name-entry panel and the menu.
// It owns the run's game and shows what the game tells it. No command does
// anything while a modal window is open, whichever way it arrives.
class MainWindow : public QWidget, private GameListener {
    Q_OBJECT

public:
    MainWindow();

    const Game& game() const { return run; }

    // The start of a run, at the window's first activation: resets the game and
    // shows the two notices.
    void startRun();
    // OK on the name-entry panel: the names are taken and the game begins.
    void confirmNames();
    // Abandons the game and asks for the names again.
    void newGame();
    void showHighScores();
    void showAbout();
    void closeProgram();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // GameListener
    void markPlaced(int cell, Side side) override;
    void moveRefused(int cell) override;
    void boardEmptied() override;
    void turnChanged(Side side) override;
    void countChanged(Side side, int count) override;
    void boardOpened(bool open) override;
    void victory(Side side, const std::string& name) override;
    void draw() override;
    void winnerPictureWanted() override;

    void createMenu(QMenuBar* menu);
    // The game is over: the message shown, and what is heard of it kept for the
    // board's situation.
    void announceResult(const QString& message, const QString& heard);
    // Tells the board whose turn it is (the mark and the player's name), or the
    // result once the game is over, and the counts, in the labels' words: what
    // "where am I" reads without leaving the board.
    void describeSituation();

    Game run{*this};
    bool activated = false;
    bool shownOnce = false;
    bool okByKeyboard = false; // OK was last pressed with a key, not the mouse
    QString result;            // the victory or draw as heard, once the game is over

    QWidget* client;
    std::array<Label*, 2> playerLines; // by side
    Label* turnCaption;
    Label* turnMark;
    Label* countsCaption;
    std::array<Label*, 2> countCaptions; // "O =", "X ="
    std::array<Label*, 2> counts;
    BoardView* board;
    FramedPanel* namePanel;
    std::array<QLineEdit*, 2> nameEntries;
    QPushButton* okButton;
};
