/*
 * Counts bytes per resource kind in two static atomic arrays: the current total and the highest
 * total seen.
 */
#include "Base/MemoryTally.h"

namespace Brantle
{
std::atomic<std::int64_t> MemoryTally::s_held[KindCount] = {};
std::atomic<std::int64_t> MemoryTally::s_peak[KindCount] = {};

void MemoryTally::Add(Kind kind, std::int64_t bytes)
{
    // Kinds out of range and zero changes are ignored; Remove is Add with a negated count.
    if (kind < 0 || kind >= KindCount || bytes == 0)
        return;
    const std::int64_t now = s_held[kind].fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::int64_t peak = s_peak[kind].load(std::memory_order_relaxed);
    // On failure compare_exchange_weak loads the current peak into peak, so the loop ends once
    // this total is stored or another thread has stored a higher one.
    while (now > peak && !s_peak[kind].compare_exchange_weak(peak, now, std::memory_order_relaxed))
    {
    }
}

std::int64_t MemoryTally::Held(Kind kind)
{
    return kind >= 0 && kind < KindCount ? s_held[kind].load(std::memory_order_relaxed) : 0;
}

std::int64_t MemoryTally::Peak(Kind kind)
{
    return kind >= 0 && kind < KindCount ? s_peak[kind].load(std::memory_order_relaxed) : 0;
}

const char* MemoryTally::Name(Kind kind)
{
    switch (kind)
    {
    case DecodedImages:
        return "decoded images";
    case RotationFrames:
        return "rotation frames";
    case Textures:
        return "textures";
    case Sounds:
        return "sounds";
    default:
        return "?";
    }
}
} // namespace Brantle
