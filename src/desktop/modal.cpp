// SPDX-License-Identifier: MIT
#include "desktop/modal.h"

#include "desktop/window_manager.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>

bool takesInput(const QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || widget.window() == modal;
}

namespace {

// Workaround: Qt 6.4 gives the focus back after a dialog to the widget that had it, a menu
//   bar no longer open included.
// Drop when Qt skips a closed menu bar when it gives the focus back. Guarded by:
//   menu_bar_left_* (to High Scores and About), keyboard, modal.
// The widget that last had the focus outside the menus: a menu bar driven by the
// keyboard holds the focus while it is open, and a dialog run from it would
// otherwise hand the focus back to the menu bar, no longer open. Followed from
// the program's start, before any widget has the focus: the first dialog may be
// run from the menu bar.
QPointer<QWidget> focusOutsideMenus;

void followFocusOutsideMenus()
{
    QTimer::singleShot(0, [] {
        if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
            QObject::connect(application, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
                if (now && !qobject_cast<QMenuBar*>(now) && !qobject_cast<QMenu*>(now))
                    focusOutsideMenus = now;
            });
    });
}
Q_COREAPP_STARTUP_FUNCTION(followFocusOutsideMenus)

// Whether the program kept the keyboard while a dialog was shown: another
// program taking it deactivates the dialog while it is still shown, and leaves
// no window of the program active; the dialog's own closing does not count. A
// click in the dialog brings the player back, however late the manager tells
// the dialog it is active again (on a busy machine, after the click has closed it).
class KeyboardWatch : public QObject {
public:
    explicit KeyboardWatch(QDialog& dialog) : dialog(dialog), kept(QApplication::activeWindow())
    {
        qApp->installEventFilter(this);
    }
    ~KeyboardWatch() override { qApp->removeEventFilter(this); }
    bool stayedInTheProgram() const { return kept; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &dialog)
            kept = true;
        else if (watched != &dialog)
            return false;
        else if (type == QEvent::WindowActivate)
            kept = true;
        else if (type == QEvent::WindowDeactivate && !dialog.isHidden())
            kept = QApplication::activeWindow();
        return false;
    }

private:
    QDialog& dialog;
    bool kept;
};

} // namespace

int execModal(QDialog& dialog)
{
    // When boxes follow each other, none is active between them: keep the window
    // and the focus that were there before the first.
    static QPointer<QWidget> focusOwner;
    static QPointer<QWidget> focus;
    if (QWidget* active = QApplication::activeWindow()) {
        focusOwner = active;
        focus = focusOutsideMenus;
    }
    const QPointer<QWidget> previous = focusOwner;
    const QPointer<QWidget> previousFocus = focus;
    KeyboardWatch keyboard(dialog);
    const int result = dialog.exec();
    if (previous) {
        if (previousFocus && previousFocus->window() == previous && previousFocus->isVisible())
            previousFocus->setFocus(Qt::ActiveWindowFocusReason);
        // Closed from elsewhere (a screen reader, the manager's close button)
        // while another program has the keyboard, the box leaves it there.
        if (keyboard.stayedInTheProgram())
            previous->activateWindow();
        // Once the caller has had its turn: a box that follows at once (the
        // second notice, Winner after the victory message) is the manager's to
        // focus, and setting the focus now would outrun the manager's own.
        QTimer::singleShot(0, previous, [previous] {
            if (!QApplication::activeModalWidget())
                WindowManager::of().reclaimKeyboardFocus(*previous);
        });
    }
    return result;
}
