/*
 * Answers the machine queries declared beside it. CPUID and the time-stamp counter are read only
 * on x86 builds, and memory comes from sysconf page counts. Every query falls back to 0.
 */
#include "Platform/SystemInfo.h"

#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <x86intrin.h>
#define BRANTLE_HAS_CPUID 1
#endif

namespace Brantle::Platform
{
std::uint32_t GetCpuidMaxLeaf()
{
#ifdef BRANTLE_HAS_CPUID
    return __get_cpuid_max(0, nullptr);
#else
    return 0;
#endif
}

std::uint32_t GetCpuidFeatureBits()
{
#ifdef BRANTLE_HAS_CPUID
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return 0;
    return edx;
#else
    return 0;
#endif
}

std::uint32_t ReadTimeStampCounter()
{
#ifdef BRANTLE_HAS_CPUID
    // The cast keeps only the low 32 bits, so readings wrap around and only short differences
    // between them mean anything.
    return static_cast<std::uint32_t>(__rdtsc());
#else
    return 0;
#endif
}

namespace
{
std::uint64_t Pages(int name)
{
    const long pages = sysconf(name);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 on failure; either count unknown yields 0 rather than a wrapped product.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}
} // namespace

std::uint64_t GetAvailablePhysicalMemory()
{
    return Pages(_SC_AVPHYS_PAGES);
}

std::uint64_t GetTotalPhysicalMemory()
{
    return Pages(_SC_PHYS_PAGES);
}
} // namespace Brantle::Platform
