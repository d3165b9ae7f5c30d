/*
 * Draws a raised one-pixel bevel over the button colour with the caption centred in it; the
 * setters store a value and ask for a repaint, so several changes can share one paint.
 */
#include "framedpanel.h"

#include <QPainter>
#include <qdrawutil.h>

FramedPanel::FramedPanel(const QString& name, QWidget* parent) : Clickable(parent)
{
    setObjectName(name);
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
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    qDrawShadePanel(&painter, rect(), palette(), false, 1);
    if (!text.isEmpty()) {
        painter.setPen(pen);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
    }
}
