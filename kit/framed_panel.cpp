// SPDX-License-Identifier: MIT
#include "framed_panel.h"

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
    if (showsFocusRectangle() && hasFocus()) {
        painter.setPen(QPen(colours.buttonText(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}
