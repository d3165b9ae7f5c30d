// SPDX-License-Identifier: MIT
#include "dialog_window.h"

#include "windows.h"

#include <QKeyEvent>
#include <QPainter>

// CustomizeWindowHint drops the default title bar buttons, so only those passed in borderIcons are
// asked for. The size is set before centring, which depends on it.
DialogWindow::DialogWindow(QWidget* owner, const QString& caption, QSize clientSize,
                           Qt::WindowFlags borderIcons)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | borderIcons)
{
    setWindowTitle(caption);
    resize(clientSize);
    centreOnScreen(*this);
}

void DialogWindow::setBackground(const QColor& colour)
{
    fill = colour;
    update();
}

void DialogWindow::paintEvent(QPaintEvent* event)
{
    // An invalid colour leaves the background to QDialog.
    if (fill.isValid())
        QPainter(this).fillRect(rect(), fill);
    else
        QDialog::paintEvent(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject the dialog on Escape; the key is swallowed here, while others such as
    // Enter keep their usual effect.
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

void DialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this); // again, now that the frame may be known
}
