#include "Audio/BASSSound.h"

#include "Audio/BASSSoundManager.h"
#include "Audio/SoundFileData.h"
#include "Platform/Clock.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace Brantle
{
namespace
{
// Variants are picked on the UI thread and on the end-of-sound thread, so the
// pick has a generator of its own instead of the UI thread's (Base/Random.h).
std::atomic<std::uint32_t> s_variantRandom{static_cast<std::uint32_t>(Platform::GetPerformanceCounter()) |
                                           1u};

// A uniform index in [0, count) from the high bits of a linear congruential step.
std::size_t PickVariant(std::size_t count)
{
    std::uint32_t state = s_variantRandom.load(std::memory_order_relaxed);
    std::uint32_t next = 0;
    do
        next = state * 1664525u + 1013904223u;
    while (!s_variantRandom.compare_exchange_weak(state, next, std::memory_order_relaxed));
    return static_cast<std::size_t>((static_cast<std::uint64_t>(next >> 8) * count) >> 24);
}
} // namespace

BASSSound::BASSSound(int type, float volume) : m_type(type), m_volume(volume) {}

BASSSound::~BASSSound()
{
    if (BASSSoundManager::IsInitialised())
        BASSSoundManager::StopSound(this);
}

void BASSSound::AddVariant(SoundFileData* data)
{
    AddVariant(std::unique_ptr<SoundFileData>(data));
}

void BASSSound::AddVariant(std::unique_ptr<SoundFileData> data)
{
    if (data)
        m_variants.push_back(std::move(data));
}

Platform::AudioHandle BASSSound::CreateChannel()
{
    if (m_variants.empty())
        return 0;
    return m_variants[PickVariant(m_variants.size())]->CreateChannel();
}
} // namespace Brantle
