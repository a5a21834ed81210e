#include "qt/memory_policy.h"

#include <malloc.h>

// Every thread allocates from the program's one heap: Qt's threads (the window
// system's events, the worker that draws enemies) each with a heap of its own
// would keep a megabyte or more apiece for the little they hold. Large blocks
// (a render, a canvas's surface) get mappings of their own, given back when
// freed, instead of leaving holes in the heap that it never returns.
void Memory_policy()
{
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}
