// SPDX-License-Identifier: MIT
#include "accessibility/focus_announcement.h"

#include <QAccessible>
#include <QWidget>
#include <QtGui/private/qaccessiblecache_p.h>

void announceFocusAgain(QWidget& widget)
{
    if (!QAccessible::isActive() || !widget.hasFocus())
        return;
    // Workaround: Qt 6.4's accessibility cache keeps its connection to an object's
    //   destroyed signal when the object's interface is deleted, and adds another
    //   with the next: 144 bytes an announcement.
    // Drop when deleting an interface leaves the object no connection of the cache's.
    //   Guarded by: memory (announcementsDoNotGrow).
    QObject::disconnect(&widget, &QObject::destroyed, QAccessibleCache::instance(), nullptr);
    // A new accessible object, which the bridge presents under a new path.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&widget)));
    QAccessibleEvent focus(&widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
