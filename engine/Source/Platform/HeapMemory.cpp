#include "Platform/HeapMemory.h"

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
} // namespace Brantle::Platform
