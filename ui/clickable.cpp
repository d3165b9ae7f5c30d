/*
 * Turns a left press followed by a left release inside the widget into clicked(); a release
 * outside it cancels.
 */
#include "clickable.h"

#include <QMouseEvent>

void Clickable::mousePressEvent(QMouseEvent* event)
{
    pressed = event->button() == Qt::LeftButton;
}

void Clickable::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    pressed = false;
    if (click)
        emit clicked();
}
