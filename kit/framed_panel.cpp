// SPDX-License-Identifier: MIT
#include "framed_panel.h"

#include <QFocusEvent>
#include <QPainter>
#include <qdrawutil.h>

FramedPanel::FramedPanel(const QString& name, QWidget* parent, QAccessible::Role role)
    : Clickable(parent, role)
{
    setObjectName(name);
    // What lies on the panel shows the button face too.
    setBackgroundRole(QPalette::Button);
}

void FramedPanel::setCaption(const QString& caption)
{
    text = caption;
    update();
}

void FramedPanel::setCaptionColour(const QColor& colour)
{
    pen = colour;
    update();
}

void FramedPanel::showFocusRectangle(bool shown)
{
    focusShown = shown;
    update();
}

void FramedPanel::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        showFocusRectangle();
    Clickable::focusInEvent(event);
}

void FramedPanel::focusOutEvent(QFocusEvent* event)
{
    // Another window or a menu taking the focus for a while leaves it as it is.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && reason != Qt::MenuBarFocusReason)
        showFocusRectangle(false);
    Clickable::focusOutEvent(event);
}

void FramedPanel::keyPressEvent(QKeyEvent* event)
{
    showFocusRectangle();
    Clickable::keyPressEvent(event);
}

void FramedPanel::paintEvent(QPaintEvent*)
{
    // A disabled panel looks exactly like an enabled one.
    QPalette colours = palette();
    colours.setCurrentColorGroup(QPalette::Active);
    QPainter painter(this);
    painter.fillRect(rect(), colours.button());
    qDrawShadePanel(&painter, rect(), colours, false, 1);
    if (!text.isEmpty()) {
        painter.setPen(pen);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    if (focusShown && hasFocus()) {
        painter.setPen(QPen(colours.buttonText(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}
