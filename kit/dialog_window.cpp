#include "dialog_window.h"

#include "windows.h"

#include <QKeyEvent>
#include <QPainter>

DialogWindow::DialogWindow(const QString& caption, QSize clientSize, Qt::WindowFlags borderIcons)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | borderIcons)
{
    setWindowTitle(caption);
    resize(clientSize);
}

void DialogWindow::setBackground(const QColor& colour)
{
    background = colour;
    update();
}

void DialogWindow::paintEvent(QPaintEvent* event)
{
    if (background.isValid())
        QPainter(this).fillRect(rect(), background);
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
    QDialog::showEvent(event);
    centreOnScreen(*this);
}
