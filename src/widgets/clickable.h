// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QWidget>

// A widget that reports a click: the primary button pressed and released on it,
// or Space or Enter while it has the keyboard focus. A locked widget takes no
// click but, unlike a disabled one, can still hold the focus and be read.
// Screen readers see it in the given role, and unavailable while locked; where a
// click does something, its press action is the same click, and like the mouse
// it does nothing while a modal window other than its own is open. While it has
// the focus and the keyboard is in use (the focus came by Tab, a key was pressed
// on it, or the program says so), it shows that it has the focus; focus given
// for any other reason shows nothing until a key is pressed.
class Clickable : public QWidget {
    Q_OBJECT

public:
    Clickable(QWidget* parent, QAccessible::Role role);

    QAccessible::Role accessibleRole() const { return role; }
    // True when a click does something: something listens to clicked().
    bool isPressable() const;
    bool isLocked() const { return locked; }
    void setLocked(bool locked);
    // Shows the focus whenever the widget has it, until the focus moves on, or
    // hides it until a key is pressed or Tab comes again.
    void showFocusRectangle(bool shown = true);
    bool showsFocusRectangle() const { return focusShown; }

signals:
    void clicked();
    // Space or Enter while locked: for the owner to say why nothing happened.
    void pressRefused();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAccessible::Role role;
    bool pressed = false;
    bool locked = false;
    bool focusShown = false;
};
