// SPDX-License-Identifier: MIT
#include "accessibility/accessible_anew.h"

#include <QAccessible>
#include <QtGui/private/qaccessiblecache_p.h>

void dropAccessibleInterface(QObject& object)
{
    // Workaround: Qt 6.4's accessibility cache keeps its connection to an object's
    //   destroyed signal when the object's interface is deleted, and adds another
    //   with the next: 88 to 144 bytes each time.
    // Drop when deleting an interface leaves the object no connection of the cache's.
    //   Guarded by: memory (announcementsDoNotGrow, labelsShownAnewDoNotGrow).
    QObject::disconnect(&object, &QObject::destroyed, QAccessibleCache::instance(), nullptr);
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&object)));
}
