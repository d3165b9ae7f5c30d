// SPDX-License-Identifier: MIT
#include "support/heap_in_use.h"

#include <malloc.h>

qint64 heapInUse()
{
    // Large blocks are mapped outside the arenas and counted separately.
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
}
