// The mixer's inner loops. The accumulator holds interleaved stereo floats in
// 16-bit units; positions are 32.32 fixed-point frame numbers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Brantle::Platform::MixKernels
{
inline constexpr std::uint64_t kUnitStep = std::uint64_t(1) << 32;

// Adds frames of 16-bit data at the output rate, starting at frame first.
void AddInt16(float* accumulator, const std::int16_t* data, int channels, std::size_t first,
              std::size_t frames, float gain);

// Adds count output frames of 16-bit data read at position, position + step,
// ... with linear interpolation; the frame after the last (dataFrames - 1) is
// taken as the last again. Returns the position after the last frame used.
std::uint64_t AddInt16Resampled(float* accumulator, const std::int16_t* data, int channels,
                                std::size_t dataFrames, std::uint64_t position, std::uint64_t step,
                                std::size_t count, float gain);

// Adds stereo float frames (already at the output rate) scaled by gain.
void AddFloatStereo(float* accumulator, const float* stereo, std::size_t frames, float gain);

// Converts the accumulator to 16-bit samples, rounding to nearest and
// saturating at the 16-bit range.
void ConvertToInt16(std::int16_t* out, const float* accumulator, std::size_t samples);
} // namespace Brantle::Platform::MixKernels
