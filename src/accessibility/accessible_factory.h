// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

// Installs the factory the first time it is asked, and never again: Qt asks every
// factory installed for every object, and would ask one installed twice twice.
template <QAccessible::InterfaceFactory factory> void installAccessibleFactoryOnce()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}
