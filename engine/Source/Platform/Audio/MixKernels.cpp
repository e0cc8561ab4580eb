/*
 * Adds decoded sound, scaled by a gain, into a float accumulator of interleaved stereo frames, and
 * turns the finished sum into 16-bit samples. Sources already at the output rate use the plain
 * adders. The resampler returns its 32.32 read position so the next call carries on from it. Mono
 * data is doubled into left and right.
 */
#include "Platform/Audio/MixKernels.h"

#include <algorithm>

namespace Brantle::Platform::MixKernels
{
void AddInt16(float* __restrict accumulator, const std::int16_t* __restrict data, int channels,
              std::size_t first, std::size_t frames, float gain)
{
    // Stereo data already matches the accumulator's layout, so samples are added one for one; any
    // other channel count is read as mono.
    if (channels == 2)
    {
        const std::int16_t* source = data + first * 2;
        for (std::size_t i = 0; i < frames * 2; ++i)
            accumulator[i] += static_cast<float>(source[i]) * gain;
        return;
    }
    const std::int16_t* source = data + first;
    for (std::size_t i = 0; i < frames; ++i)
    {
        float value = static_cast<float>(source[i]) * gain;
        accumulator[2 * i] += value;
        accumulator[2 * i + 1] += value;
    }
}

std::uint64_t AddInt16Resampled(float* __restrict accumulator, const std::int16_t* __restrict data,
                                int channels, std::size_t dataFrames, std::uint64_t position,
                                std::uint64_t step, std::size_t count, float gain)
{
    const std::size_t last = dataFrames - 1;
    constexpr float kFractionScale = 1.0f / 4294967296.0f;
    for (std::size_t i = 0; i < count; ++i, position += step)
    {
        // The high 32 bits pick the source frame and the low 32 bits the fraction: position
        // 0x180000000 is frame 1, halfway to frame 2.
        std::size_t frame = static_cast<std::size_t>(position >> 32);
        // Clamping next to the last frame lets the final frame interpolate against itself instead
        // of reading past the data.
        std::size_t next = std::min(frame + 1, last);
        float fraction = static_cast<float>(static_cast<std::uint32_t>(position)) * kFractionScale;
        if (channels == 2)
        {
            float left = data[2 * frame], right = data[2 * frame + 1];
            left += (data[2 * next] - left) * fraction;
            right += (data[2 * next + 1] - right) * fraction;
            accumulator[2 * i] += left * gain;
            accumulator[2 * i + 1] += right * gain;
        }
        else
        {
            float value = data[frame];
            value += (data[next] - value) * fraction;
            accumulator[2 * i] += value * gain;
            accumulator[2 * i + 1] += value * gain;
        }
    }
    return position;
}

void AddFloatStereo(float* __restrict accumulator, const float* __restrict stereo, std::size_t frames,
                    float gain)
{
    for (std::size_t i = 0; i < frames * 2; ++i)
        accumulator[i] += stereo[i] * gain;
}

void ConvertToInt16(std::int16_t* __restrict out, const float* __restrict accumulator, std::size_t samples)
{
    for (std::size_t i = 0; i < samples; ++i)
    {
        float value = std::clamp(accumulator[i], -32768.0f, 32767.0f);
        // Adding a half away from zero and truncating rounds to nearest: 2.5 becomes 3, -2.5
        // becomes -3, and the clamped ends stay in range, as 32767.5 truncates to 32767.
        value += value >= 0.0f ? 0.5f : -0.5f;
        out[i] = static_cast<std::int16_t>(static_cast<int>(value));
    }
}
} // namespace Brantle::Platform::MixKernels
