// SPDX-License-Identifier: MIT
#include "support/heap_in_use.h"

#include <windows.h>

// The C runtime allocates from the process's heap: its blocks in use, walked.
qint64 heapInUse()
{
    const HANDLE heap = GetProcessHeap();
    qint64 inUse = 0;
    HeapLock(heap);
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            inUse += qint64(entry.cbData);
    }
    HeapUnlock(heap);
    return inUse;
}
