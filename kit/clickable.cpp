/*
 * Turns a left-button press and release into clicked(), and offers the same signal to assistive
 * tools as a button's press action. Constructing the first Clickable installs the accessibility
 * factory that supplies this interface.
 */
#include "clickable.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

class AccessibleClickable : public QAccessibleWidget {
public:
    explicit AccessibleClickable(Clickable* widget) : QAccessibleWidget(widget, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            emit static_cast<Clickable*>(widget())->clicked();
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    // Null for other objects leaves them to Qt's other factories.
    auto* clickable = qobject_cast<Clickable*>(object);
    return clickable ? new AccessibleClickable(clickable) : nullptr;
}

} // namespace

Clickable::Clickable(QWidget* parent) : QWidget(parent)
{
    // A function-local static runs the installation once per process, however many widgets are
    // built; the comma expression only supplies a value to store.
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
}

void Clickable::mousePressEvent(QMouseEvent* event)
{
    pressed = event->button() == Qt::LeftButton;
}

void Clickable::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the widget before letting go cancels the click.
    const bool click = pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    pressed = false;
    if (click)
        emit clicked();
}
