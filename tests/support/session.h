// SPDX-License-Identifier: MIT
#pragma once

#include "support/modal_catcher.h"
#include "ui/main_window.h"

#include <QApplication>

#include <initializer_list>

class BoardView;
class FramedPanel;
class Label;
class QLineEdit;
class QPushButton;

// One run of the program in its main window, driven with real mouse and key
// events; message boxes and dialogs are caught and closed by `modals`.
class Session {
public:
    // The program's set-up: the design font throughout.
    Session();

    ModalCatcher modals;
    MainWindow window;

    // Shows the window and waits until both start-up notices have been closed.
    bool start();

    const Game& game() const { return window.game(); }

    template <typename T = QWidget> T* widget(const char* name)
    {
        return window.findChild<T*>(QLatin1String(name));
    }
    Label* label(const char* name);
    BoardView* boardView();
    FramedPanel* cell(int number);
    Label* count(Side side);
    Label* playerLine(Side side);
    Label* turnMark();
    QWidget* namePanel();
    QLineEdit* nameEntry(Side side);
    QPushButton* okButton();

    // Types the names into the emptied entries and presses OK.
    void enterNames(const QString& nameO, const QString& nameX);
    void pressOK();
    void play(std::initializer_list<int> cells);
    // Chooses a menu command with the mouse: newGameAction, closeAction,
    // highScoresAction or aboutAction.
    void menu(const char* command);
    // The board's marks as ten rows of '.', 'O' and 'X'.
    QStringList board();
    // Every cell takes clicks (true), or none does (false).
    bool boardOpen(bool open);
};

// The top-level dialog of the given class that is open, if any.
template <typename Dialog> Dialog* openDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Dialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}
