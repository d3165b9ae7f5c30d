// SPDX-License-Identifier: MIT
#include "windows.h"

#include <QApplication>
#include <QDialog>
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

int execModal(QDialog& dialog)
{
    // When boxes follow each other, none is active between them: keep the window
    // that had the focus before the first.
    static QPointer<QWidget> focusOwner;
    if (QWidget* active = QApplication::activeWindow())
        focusOwner = active;
    const QPointer<QWidget> previous = focusOwner;
    const int result = dialog.exec();
    if (previous)
        previous->activateWindow();
    return result;
}
