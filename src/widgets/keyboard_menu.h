// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

class QMenu;
class QKeyEvent;
class QMenuBar;
class QWidget;

// F10 for a menu bar, as in GTK and GNOME programs: it opens the first menu on its
// first command, as that menu's Alt+letter does, and pressed again it leaves the
// bar, as one Escape or Alt alone does. However the bar is left (Escape, Alt, F10,
// a click, a command), the keyboard goes back to where it was before the bar took
// it: Qt does that only for a bar it entered itself, by Alt.
class MenuBarKeyboard : public QObject
{
public:
    MenuBarKeyboard(QMenuBar& bar, QMenu& first);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressF10();
    bool inTheBar(QObject* watched) const;
    bool leavesAfterF10(QObject* watched, const QKeyEvent& key);
    void enterBeforeAltLetter(QObject* watched, const QKeyEvent& key);
    void leave();
    void giveTheKeyboardBackLater();
    void giveTheKeyboardBack();

    QMenuBar& bar;
    QMenu& first;
    QPointer<QWidget> keyboardBefore; // the last focus in the bar's window outside the bar
    bool enteredByF10 = false;        // until the bar is left
    bool altAlone = false;            // Alt pressed, and no other key since
};
