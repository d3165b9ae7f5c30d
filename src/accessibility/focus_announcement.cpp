// SPDX-License-Identifier: MIT
#include "accessibility/focus_announcement.h"

#include "accessibility/accessible_anew.h"

#include <QAccessible>
#include <QWidget>

void announceFocusAgain(QWidget& widget)
{
    if (!QAccessible::isActive() || !widget.hasFocus())
        return;
    // A new accessible object, which the bridge presents under a new path.
    dropAccessibleInterface(widget);
    QAccessibleEvent focus(&widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
