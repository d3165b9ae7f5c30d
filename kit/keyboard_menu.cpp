// SPDX-License-Identifier: MIT
#include "keyboard_menu.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

void openFromKeyboard(QMenuBar& bar, QMenu& menu)
{
    const QPointer<QWidget> before = QApplication::focusWidget();
    bar.setFocus(Qt::MenuBarFocusReason);
    bar.setActiveAction(menu.menuAction());
    menu.setActiveAction(menu.actions().value(0));
    // Qt hands the focus back only for a bar it opened itself: watch the focus
    // until it leaves the bar for good, to a command's window or to nothing.
    auto* watch = new QObject(&bar);
    QObject::connect(qApp, &QApplication::focusChanged, watch,
                     [&bar, before, watch](QWidget* old, QWidget* now) {
                         if (old != &bar || now == &bar || qobject_cast<QMenu*>(now))
                             return;
                         if (!now && before) // once the bar has done clearing its focus
                             QMetaObject::invokeMethod(before, [before] {
                                 if (!before)
                                     return;
                                 before->activateWindow();
                                 before->setFocus(Qt::MenuBarFocusReason);
                             }, Qt::QueuedConnection);
                         watch->deleteLater();
                     });
}
