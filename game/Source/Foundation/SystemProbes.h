// Developer probes of the machine the game runs on. Nothing in the game calls
// them; they are kept for diagnostics.
#pragma once

namespace Quillbeck
{
// The highest standard CPUID leaf; 0 without CPUID.
int GetCpuidMaxLeaf();
// True when CPUID leaf 1's EDX has any bit of mask set; false when the highest
// leaf is below 1.
bool HasCpuFeature(unsigned mask);
// The processor's speed in MHz measured against the performance counter; 0
// without a time-stamp counter (feature bit 16) or a counter frequency. Spins
// for a few milliseconds.
int MeasureCpuMhz();
// Physical memory in MiB (bytes shifted right by 20).
int GetAvailablePhysicalMemoryMB();
int GetTotalPhysicalMemoryMB();
// Video memory in MiB; 0 because the display cannot tell it.
int GetVideoMemoryMB();
} // namespace Quillbeck
