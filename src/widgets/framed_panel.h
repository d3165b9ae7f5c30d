// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/clickable.h"

// A panel with a one-pixel raised bevel and a centred caption. A disabled panel
// takes no click but still draws its caption in the caption's own colour. While
// the keyboard is in use on it, a dotted rectangle shows inside it.
class FramedPanel : public Clickable {
    Q_OBJECT

public:
    // role: Button for a panel played by clicks, Grouping for one that holds controls.
    FramedPanel(const QString& name, QWidget* parent, QAccessible::Role role);

    QString caption() const { return text; }
    void setCaption(const QString& caption);
    QColor captionColour() const { return pen; }
    void setCaptionColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text;
    QColor pen = Qt::black;
};
