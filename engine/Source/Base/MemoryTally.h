// Bytes held now and at most, per kind of resource: what the soak and the
// benchmarks report against the process's resident size. Counting is a
// relaxed atomic add, safe from the loading thread.
#pragma once

#include <atomic>
#include <cstdint>

namespace Brantle
{
class MemoryTally
{
public:
    enum Kind
    {
        DecodedImages,  // pixel arrays of every Image, rotation frames included
        RotationFrames, // the part of DecodedImages held by rotation caches
        Textures,       // device textures at 4 bytes a texel
        Sounds,         // decoded samples
        KindCount
    };

    static void Add(Kind kind, std::int64_t bytes);
    static void Remove(Kind kind, std::int64_t bytes) { Add(kind, -bytes); }
    static std::int64_t Held(Kind kind);
    static std::int64_t Peak(Kind kind);
    static const char* Name(Kind kind);

private:
    static std::atomic<std::int64_t> s_held[KindCount];
    static std::atomic<std::int64_t> s_peak[KindCount];
};
} // namespace Brantle
