// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QWidget>

// A widget that reports a click: the primary button pressed and released on it,
// or Space or Enter while it has the keyboard focus. A locked widget takes no
// click but, unlike a disabled one, can still hold the focus and be read.
// Screen readers see it in the given role, and unavailable while locked; where a
// click does something, its press action is the same click, and like the mouse
// it does nothing while a modal window other than its own is open.
class Clickable : public QWidget {
    Q_OBJECT

public:
    Clickable(QWidget* parent, QAccessible::Role role);

    QAccessible::Role accessibleRole() const { return role; }
    // True when a click does something: something listens to clicked().
    bool isPressable() const;
    bool isLocked() const { return locked; }
    void setLocked(bool locked);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAccessible::Role role;
    bool pressed = false;
    bool locked = false;
};
