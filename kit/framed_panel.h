// SPDX-License-Identifier: MIT
#pragma once

#include "clickable.h"

// A panel with a one-pixel raised bevel and a centred caption. A disabled panel
// takes no click but still draws its caption in the caption's own colour. While
// it has the focus and the keyboard is in use (the focus came by Tab, a key was
// pressed on it, or the program says so), a dotted rectangle shows inside it;
// focus given for any other reason shows nothing until a key is pressed.
class FramedPanel : public Clickable {
    Q_OBJECT

public:
    // role: Button for a panel played by clicks, Grouping for one that holds controls.
    FramedPanel(const QString& name, QWidget* parent, QAccessible::Role role);

    QString caption() const { return text; }
    void setCaption(const QString& caption);
    QColor captionColour() const { return pen; }
    void setCaptionColour(const QColor& colour);
    // Shows the focus rectangle whenever the panel has the focus, until the
    // focus moves on, or hides it until a key is pressed or Tab comes again.
    void showFocusRectangle(bool shown = true);
    bool showsFocusRectangle() const { return focusShown; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString text;
    QColor pen = Qt::black;
    bool focusShown = false;
};
