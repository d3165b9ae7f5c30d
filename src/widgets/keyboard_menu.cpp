// SPDX-License-Identifier: MIT
#include "widgets/keyboard_menu.h"

#include "accessibility/focus_announcement.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

MenuBarKeyboard::MenuBarKeyboard(QMenuBar& bar, QMenu& first)
    : QObject(&bar), bar(bar), first(first)
{
    // Application-wide, so that F10 reaches the open menu too; a modal window
    // still blocks it.
    new QShortcut(Qt::Key_F10, &bar, this, &MenuBarKeyboard::pressF10, Qt::ApplicationShortcut);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != &this->bar && now->window() == this->bar.window()) {
            keyboardBefore = now;
            enteredByF10 = false;
        }
    });
    // For clicks anywhere in the window, and the bar's own keys.
    qApp->installEventFilter(this);
    for (QAction* action : bar.actions())
        if (QMenu* menu = action->menu())
            connect(menu, &QMenu::aboutToHide, this, &MenuBarKeyboard::giveTheKeyboardBackLater);
    // Workaround: Qt 6.4's QMenuBar, done with a command run from the keyboard, tells
    //   screen readers its item has the focus again, though the keyboard has gone back.
    // Drop when QMenuBar tells no focus it does not hold. Guarded by: orca_game (nothing
    //   of the menu bar after High Scores and About).
    // Done with a command run from the keyboard, the bar tells screen readers its
    // item has the focus again, though the keyboard has gone back: tell them
    // where it is, last. Checked again once the bar is done, since a menu opening
    // highlights its bar item before the bar takes the keyboard.
    connect(&bar, &QMenuBar::hovered, this, [this] {
        auto keyboardLeftTheBar = [this] {
            return !this->bar.hasFocus() && !this->bar.underMouse() && !QApplication::activePopupWidget();
        };
        if (keyboardLeftTheBar())
            QMetaObject::invokeMethod(this, [keyboardLeftTheBar] {
                if (QWidget* focus = QApplication::focusWidget(); focus && keyboardLeftTheBar())
                    announceFocusAgain(*focus);
            }, Qt::QueuedConnection);
    });
}

void MenuBarKeyboard::pressF10()
{
    if (bar.hasFocus() || bar.activeAction()) {
        leave();
        return;
    }
    enteredByF10 = true;
    bar.setFocus(Qt::MenuBarFocusReason);
    bar.setActiveAction(first.menuAction());
    first.setActiveAction(first.actions().value(0));
}

// The bar, or one of its menus.
bool MenuBarKeyboard::inTheBar(QObject* watched) const
{
    if (watched == &bar)
        return true;
    auto* menu = qobject_cast<QMenu*>(watched);
    return menu && bar.actions().contains(menu->menuAction());
}

// Workaround: Qt 6.4's QMenuBar takes Alt alone on a bar it did not enter itself (F10) as
//   entering it, and keeps the focus in the bar; and Escape there only closes the menu.
// Drop when QMenuBar leaves on Alt however it was entered. Guarded by: menu_bar_left_*
//   (F10 Right Alt, F10 Escape), menus.
// After F10, one Escape or Alt alone leaves the bar, as in GTK. Qt's own keys stay
// for a bar entered by Alt: Escape twice, Alt.
bool MenuBarKeyboard::leavesAfterF10(QObject* watched, const QKeyEvent& key)
{
    if (key.type() == QEvent::KeyPress)
        altAlone = key.key() == Qt::Key_Alt;
    if (!enteredByF10 || !inTheBar(watched))
        return false;
    const bool escape = key.type() == QEvent::KeyPress && key.key() == Qt::Key_Escape;
    const bool alt = key.type() == QEvent::KeyRelease && key.key() == Qt::Key_Alt && altAlone;
    if (!escape && !alt)
        return false;
    leave();
    return true;
}

// Workaround: Qt 6.4's QMenuBar, done with a menu opened by its Alt+letter, gives the focus
//   back before running the command chosen in it, and screen readers speak that focus.
// Drop when QMenuBar runs a command before giving the focus back. Guarded by:
//   accessibility (newGameFromTheKeyboardSpeaksNoCell), orca_game.
// A menu's Alt+letter takes the focus into the bar first, as F10 does; the bar
// then has nothing to give back, and the keyboard goes back (from here) only where
// the command left it on the bar.
void MenuBarKeyboard::enterBeforeAltLetter(QObject* watched, const QKeyEvent& key)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget == &bar || widget->window() != bar.window() || !widget->hasFocus())
        return;
    const QKeySequence pressed(key.keyCombination());
    for (QAction* action : bar.actions())
        if (action->menu() && action->isEnabled() && QKeySequence::mnemonic(action->text()) == pressed)
            bar.setFocus(Qt::MenuBarFocusReason);
}

bool MenuBarKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        enterBeforeAltLetter(watched, *static_cast<QKeyEvent*>(event));
        break;
    case QEvent::KeyPress:
        if (leavesAfterF10(watched, *static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::KeyRelease:
        if (leavesAfterF10(watched, *static_cast<QKeyEvent*>(event)))
            return true;
        [[fallthrough]];
    case QEvent::FocusIn: // back from a command's window
        if (watched == &bar)
            giveTheKeyboardBackLater();
        break;
    case QEvent::MouseButtonPress: {
        // A click elsewhere in the window leaves the bar, as in GTK; Qt would keep
        // the keyboard in it.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (bar.hasFocus() && widget && widget != &bar && widget->window() == bar.window())
            leave();
        break;
    }
    default:
        break;
    }
    return false;
}

void MenuBarKeyboard::leave()
{
    enteredByF10 = false;
    bar.setActiveAction(nullptr);
    giveTheKeyboardBack();
}

// Workaround: Qt 6.4's QMenuBar keeps the focus once done with it where it did not take the
//   focus itself (F10).
// Drop when QMenuBar gives the focus back however it was entered. Guarded by:
//   menu_bar_left_openbox, menu_bar_left_none.
// Qt leaves the focus on a bar it did not enter itself once it is done with it:
// nothing highlighted and no menu open. Checked once the bar has handled what
// set it off.
void MenuBarKeyboard::giveTheKeyboardBackLater()
{
    QMetaObject::invokeMethod(this, [this] {
        if (bar.hasFocus() && !bar.activeAction() && !QApplication::activePopupWidget())
            giveTheKeyboardBack();
    }, Qt::QueuedConnection);
}

void MenuBarKeyboard::giveTheKeyboardBack()
{
    if (!keyboardBefore)
        return;
    // The closed menu may have taken the window's activation with it.
    keyboardBefore->activateWindow();
    keyboardBefore->setFocus(Qt::MenuBarFocusReason);
}
