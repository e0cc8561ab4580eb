#include "Platform/HeapMemory.h"

// Any C library header tells whether this is glibc; without one the checks
// below would compile the calls out.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Brantle::Platform
{
void KeepLargeBlocksMapped()
{
#if defined(__GLIBC__)
    // glibc's own starting value; fixing it is what stops it from rising.
    constexpr int largeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    // Software OpenGL builds every frame in blocks it frees when the frame is
    // shown. Handed back to the system as soon as they were free at the heap's
    // top, they came back as new pages the next frame, faulted in and cleared
    // again: a third of a frame's drawing. ReleaseFreeHeapPages still gives
    // back all of it at its moments.
    constexpr int heldTopBytes = 8 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, heldTopBytes);
#endif
}

void ReleaseFreeHeapPages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool CanReleaseFreeHeapPages()
{
#if defined(__GLIBC__)
    return true;
#else
    return false;
#endif
}
} // namespace Brantle::Platform
