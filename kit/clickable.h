// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QWidget>

// A widget that reports a click: the primary button pressed and released on it,
// or Space or Enter while it has the keyboard focus. A disabled widget gets no
// mouse or key events and so takes no click. Screen readers see it in the given
// role; where a click does something, its press action is the same click, and
// like the mouse it does nothing while a modal window other than its own is open.
class Clickable : public QWidget {
    Q_OBJECT

public:
    Clickable(QWidget* parent, QAccessible::Role role);

    QAccessible::Role accessibleRole() const { return role; }
    // True when a click does something: something listens to clicked().
    bool isPressable() const;

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAccessible::Role role;
    bool pressed = false;
};
