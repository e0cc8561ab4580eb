#include "Platform/HeapMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The heap settings are compiled in on glibc: a build that lost sight of the
// C library would keep every freed page resident.
TEST(HeapMemoryTest, GlibcBuildsHandFreePagesBack)
{
#if defined(__GLIBC__)
    EXPECT_TRUE(Brantle::Platform::CanReleaseFreeHeapPages());
#else
    EXPECT_FALSE(Brantle::Platform::CanReleaseFreeHeapPages());
#endif
    Brantle::Platform::KeepLargeBlocksMapped();
    Brantle::Platform::ReleaseFreeHeapPages();
}
