// Palette: the shared colour table of 8-bit indexed images, 2^bits colours of
// 32-bit ARGB, all 0 at first. Reference-counted: whoever keeps a palette holds
// a reference (AddRef) and gives it back with Release; the last Release
// deletes it, so palettes are always made with new. UI thread only.
#pragma once

#include "Graphics/IReferenced.h"

#include <cstdint>
#include <vector>

namespace Brantle::Graphics
{
class Palette : public IReferenced
{
public:
    // bits from 1 to 16. Throws engine_error for any other width.
    explicit Palette(int bits);

    void AddRef() override;
    void Release() override;
    int GetReferenceCount() const { return m_refCount; }

    int GetBits() const { return m_bits; }
    std::uint32_t GetMask() const { return m_mask; }
    // Ignored unless 0 <= index <= mask.
    void SetEntry(int index, std::uint32_t argb);
    // entries[index & mask].
    std::uint32_t GetEntry(int index) const { return m_entries[static_cast<std::uint32_t>(index) & m_mask]; }
    // mask + 1 colours.
    const std::uint32_t* GetEntries() const { return m_entries.data(); }

    // The entries changed since ClearDirty.
    bool IsDirty() const { return m_dirty; }
    void ClearDirty() { m_dirty = false; }
    // Counts the changes to the entries, so textures made from them know when
    // they are stale.
    std::uint64_t GetGeneration() const { return m_generation; }

private:
    ~Palette() override = default;

    int m_refCount = 1;
    int m_bits;
    std::uint32_t m_mask;
    std::vector<std::uint32_t> m_entries;
    bool m_dirty = false;
    std::uint64_t m_generation = 0;
};

// A new palette (one reference, the caller's) of 2^bits opaque greys from
// black to white: entry i is i * 255 / (2^bits - 1). bits from 1 to 8.
Palette* CreateGreyscalePalette(int bits);

inline std::uint32_t MakeArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
}
inline std::uint32_t MakeOpaqueRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return MakeArgb(255, r, g, b);
}
} // namespace Brantle::Graphics
