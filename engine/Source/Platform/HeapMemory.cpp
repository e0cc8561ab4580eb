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
