/*
 * Gives a dialog its caption, size, title-bar buttons and optional background colour, and centres
 * it at each show.
 */
#include "form.h"

#include "windows.h"

#include <QKeyEvent>
#include <QPainter>

Form::Form(const QString& caption, QSize clientSize, Qt::WindowFlags borderIcons)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | borderIcons)
{
    setWindowTitle(caption);
    resize(clientSize);
}

void Form::setBackground(const QColor& colour)
{
    background = colour;
    update();
}

void Form::paintEvent(QPaintEvent* event)
{
    // An invalid colour, as a default-constructed QColor is, leaves the painting to QDialog.
    if (background.isValid())
        QPainter(this).fillRect(rect(), background);
    else
        QDialog::paintEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Esc with reject().
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

void Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
}
