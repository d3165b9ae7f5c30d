// SPDX-License-Identifier: MIT
#include "widgets/clickable.h"

#include "accessibility/accessible_factory.h"
#include "accessibility/accessible_grid.h"
#include "desktop/modal.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>

namespace {

class AccessibleClickable : public QAccessibleWidget {
public:
    explicit AccessibleClickable(Clickable* widget)
        : QAccessibleWidget(widget, widget->accessibleRole())
    {
    }

    QStringList actionNames() const override
    {
        return pressable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        // Assistive technology may ask for the action at any moment, so the conditions that hold
        // back a mouse click are checked here again.
        if (action == pressAction() && pressable() && widget()->isEnabled()
            && !clickable()->isLocked() && takesInput(*widget()))
            emit clickable()->clicked();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Added to the base state, so a widget that is disabled but not locked still reads as
        // unavailable.
        state.disabled |= clickable()->isLocked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only a widget in the Cell role offers the table cell interface; the pointer is to a
        // member, so it lives no longer than this object.
        if (type == QAccessible::TableCellInterface && role() == QAccessible::Cell)
            return static_cast<QAccessibleTableCellInterface*>(&gridCell);
        return QAccessibleWidget::interface_cast(type);
    }

private:
    AccessibleGridCell gridCell{*this};

    Clickable* clickable() const { return static_cast<Clickable*>(widget()); }

    bool pressable() const { return clickable()->isPressable(); }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    // The cast takes subclasses too; null for any other object leaves it to Qt's other factories.
    auto* clickable = qobject_cast<Clickable*>(object);
    return clickable ? new AccessibleClickable(clickable) : nullptr;
}

} // namespace

Clickable::Clickable(QWidget* parent, QAccessible::Role role) : QWidget(parent), role(role)
{
    installAccessibleFactoryOnce<accessibleFor>();
}

bool Clickable::isPressable() const
{
    // Asked afresh each time, so connecting or disconnecting a listener changes the answer at
    // once.
    return isSignalConnected(QMetaMethod::fromSignal(&Clickable::clicked));
}

void Clickable::setLocked(bool lock)
{
    if (lock == locked)
        return;
    // Set before the event goes out, since a reader answering it asks state(), which reads this
    // field.
    locked = lock;
    QAccessible::State changed;
    // Marks which state changed, not its new value, so it is true for unlocking as well.
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void Clickable::showFocusRectangle(bool shown)
{
    focusShown = shown;
    update();
}

void Clickable::focusInEvent(QFocusEvent* event)
{
    // Other reasons leave the flag alone, so a rectangle asked for before the focus arrives still
    // shows.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        showFocusRectangle();
    QWidget::focusInEvent(event);
}

void Clickable::focusOutEvent(QFocusEvent* event)
{
    // Another window or a menu taking the focus for a while leaves it as it is.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && reason != Qt::MenuBarFocusReason)
        showFocusRectangle(false);
    QWidget::focusOutEvent(event);
}

void Clickable::keyPressEvent(QKeyEvent* event)
{
    showFocusRectangle();
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key clicks once; its repeats end here and do not reach the parent.
        if (event->isAutoRepeat())
            break;
        if (locked)
            emit pressRefused();
        else
            emit clicked();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Clickable::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed while the left is held clears this, and the click is given up.
    pressed = event->button() == Qt::LeftButton;
}

void Clickable::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed && !locked && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    // Cleared before the signal, whose listener may open a message box and run its own event loop
    // before returning.
    pressed = false;
    if (click)
        emit clicked();
}
