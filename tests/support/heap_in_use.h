// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// The bytes the C allocator has handed out and not had back. Resident memory
// would also count the allocator's free pages, which it keeps or returns as it
// likes.
qint64 heapInUse();
