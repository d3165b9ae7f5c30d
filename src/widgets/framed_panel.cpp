// SPDX-License-Identifier: MIT
#include "widgets/framed_panel.h"

#include "widgets/contrast.h"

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
    // The theme's bevel, but each line seen on the face: some themes' light line
    // is the face's own white, and neighbouring cells would melt into one field.
    const QColor face = colours.button().color(), light = colours.light().color(),
                 mid = colours.mid().color(), dark = colours.dark().color(),
                 shadow = colours.shadow().color();
    colours.setColor(QPalette::Light, standingOut({light, mid, dark, shadow}, face));
    colours.setColor(QPalette::Dark, standingOut({dark, shadow, mid, light}, face));
    QPainter painter(this);
    painter.fillRect(rect(), face);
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
