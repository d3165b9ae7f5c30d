// SPDX-License-Identifier: MIT
#include "windows.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen.center());
    window.move(frame.topLeft());
}

bool takesInput(const QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || widget.window() == modal;
}

namespace {

// The widget that last had the focus outside the menus: a menu bar driven by the
// keyboard holds the focus while it is open, and a dialog run from it would
// otherwise hand the focus back to the menu bar, no longer open.
QWidget* focusOutsideMenus()
{
    static QPointer<QWidget> last;
    static const bool tracking = [] {
        QObject::connect(qApp, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
            if (now && !qobject_cast<QMenuBar*>(now) && !qobject_cast<QMenu*>(now))
                last = now;
        });
        return true;
    }();
    Q_UNUSED(tracking);
    return last;
}

} // namespace

int execModal(QDialog& dialog)
{
    // When boxes follow each other, none is active between them: keep the window
    // and the focus that were there before the first.
    static QPointer<QWidget> focusOwner;
    static QPointer<QWidget> focus;
    if (QWidget* active = QApplication::activeWindow()) {
        focusOwner = active;
        focus = focusOutsideMenus();
    }
    const QPointer<QWidget> previous = focusOwner;
    const QPointer<QWidget> previousFocus = focus;
    const int result = dialog.exec();
    if (previous) {
        if (previousFocus && previousFocus->window() == previous && previousFocus->isVisible())
            previousFocus->setFocus(Qt::ActiveWindowFocusReason);
        previous->activateWindow();
    }
    return result;
}
