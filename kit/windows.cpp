// SPDX-License-Identifier: MIT
#include "windows.h"

#include "frame_extents.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QDebug>

void centreOnScreen(QWidget& window)
{
    const QPoint centre = window.screen()->geometry().center();
    QRect frame = window.frameGeometry();
    if (frame != window.geometry()) { // Qt knows the frame: the window is mapped
        frame.moveCenter(centre);
        window.move(frame.topLeft());
        return;
    }
    // Not mapped yet: the manager is asked for the frame it will add, and the
    // client area is placed inside the frame centred.
    const QMargins margins = expectedFrame(window);
    frame = window.geometry().marginsAdded(margins);
    frame.moveCenter(centre);
    window.move(frame.topLeft() + QPoint(margins.left(), margins.top()));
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
