#pragma once

#include "board_view.h"
#include "game_state.h"
#include "rules.h"

#include <QPointer>
#include <QWidget>

#include <array>

class FramedPanel;
class Label;
class QLineEdit;
class QMenuBar;
class QPushButton;

// The state of the game and of the run; one per process.
extern GameState gameState;

// The main window: the board, the side labels, the name-entry panel and the menu.
class TForm1 : public QWidget, private BoardView {
    Q_OBJECT

public:
    TForm1();

    void FormActivate();
    void Button1Click();
    void Novhra1Click();
    void Zavt1Click();
    void Highscores1Click();
    void About1Click();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // BoardView
    std::string cellText(int cell) const override;
    void setCellText(int cell, const std::string& text) override;
    void setCellColour(int cell, Side side) override;
    void setCellEnabled(int cell, bool enabled) override;
    void setTurnIndicator(Side side) override;
    void showCount(Side side, int count) override;
    std::string nameEntry(Side side) const override;
    void showMessage(const std::string& text) override;
    void openWinnerDialog() override;

    void createMenu(QMenuBar* menu);
    FramedPanel& cell(int number) const;
    // Tells screen readers the cell's place and content.
    void describeCell(int number);

    Rules rules{gameState, *this};
    bool activated = false;
    bool shownOnce = false;

    QWidget* client;
    Label* Label8;
    Label* Label9;
    Label* Label10;
    Label* Label11;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label12;
    std::array<FramedPanel*, BoardView::CellCount> cells; // Panel1 .. Panel100
    FramedPanel* Panel101;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* Button1;
};

extern QPointer<TForm1> Form1;
