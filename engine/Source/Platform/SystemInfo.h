// Facts about the machine for the game's developer probes: processor features
// (CPUID), the time-stamp counter and physical memory. Where a fact cannot be
// had (no CPUID on this processor, no counter), the answer is 0.
#pragma once

#include <cstdint>

namespace Brantle::Platform
{
// The highest standard CPUID leaf; 0 without CPUID.
std::uint32_t GetCpuidMaxLeaf();
// EDX of CPUID leaf 1 (the standard feature bits); 0 when that leaf is missing.
std::uint32_t GetCpuidFeatureBits();
// The low 32 bits of the processor's time-stamp counter; 0 without one.
std::uint32_t ReadTimeStampCounter();

// Physical memory in bytes: what is free now, and all of it; 0 when unknown.
std::uint64_t GetAvailablePhysicalMemory();
std::uint64_t GetTotalPhysicalMemory();
} // namespace Brantle::Platform
