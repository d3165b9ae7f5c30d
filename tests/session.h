#pragma once

#include "modal_catcher.h"
#include "unit1.h"

#include <initializer_list>

class FramedPanel;
class Label;

// One run of the program in its main window, driven with real mouse and key
// events; message boxes and dialogs are caught and closed by `modals`.
class Session {
public:
    ModalCatcher modals;
    TForm1 form;

    // Shows the window and waits until both start-up notices have been closed.
    bool start();

    FramedPanel* cell(int number);
    Label* label(const char* name);
    template <typename T = QWidget> T* widget(const char* name)
    {
        return form.findChild<T*>(QLatin1String(name));
    }

    // Types the names into the empty entries and presses OK.
    void enterNames(const QString& nameO, const QString& nameX);
    void pressOK();
    void play(std::initializer_list<int> cells);
    // Chooses a menu command with the mouse: Novhra1, Zavt1, Highscores1 or About1.
    void menu(const char* command);
    // The board's marks as ten rows of '.', 'O' and 'X'.
    QStringList board();
    bool boardEnabled(bool enabled);
};
