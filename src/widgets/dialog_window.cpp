// SPDX-License-Identifier: MIT
#include "widgets/dialog_window.h"

#include "desktop/centring.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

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
    if (fill.isValid())
        QPainter(this).fillRect(rect(), fill);
    else
        QDialog::paintEvent(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

void DialogWindow::showEvent(QShowEvent* event)
{
    // Workaround: Qt 6.4, scaled, tells the manager a base size of -1; fluxbox 1.3 makes
    //   the dialog 65,534 pixels wide.
    // Drop when Qt tells no base size where none was set. Guarded by:
    //   windows_centred_fluxbox_1.5x.
    // Scaled, Qt 6.4 tells the manager a base size of -1 device-independent
    // pixel where none was set, and fluxbox makes a resizable dialog 65,534
    // pixels wide. A base size of zero is told as none.
    if (QWindow* window = windowHandle())
        window->setBaseSize(QSize(0, 0));
    QDialog::showEvent(event);
    centreOnScreen(*this); // again, now that the frame may be known
}
