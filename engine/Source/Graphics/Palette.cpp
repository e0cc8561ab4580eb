/*
 * Palettes are counted references. Each accepted SetEntry marks the palette dirty and advances its
 * generation, and CreateGreyscalePalette fills a new palette and then clears the dirty flag.
 */
#include "Graphics/Palette.h"

#include "Base/EngineError.h"

namespace Brantle::Graphics
{
Palette::Palette(int bits) : m_bits(bits), m_mask(0)
{
    if (bits < 1 || bits > 16)
        throw engine_error(__FILE__, __LINE__, "A palette has from 1 to 16 bits per index.");
    // For example, 8 bits give mask 255 and 256 entries.
    m_mask = (1u << bits) - 1;
    m_entries.assign(static_cast<std::size_t>(m_mask) + 1, 0);
}

void Palette::AddRef()
{
    ++m_refCount;
}

void Palette::Release()
{
    // The palette deletes itself on the last Release, so it must not be used after that.
    if (--m_refCount == 0)
        delete this;
}

void Palette::SetEntry(int index, std::uint32_t argb)
{
    if (index < 0 || static_cast<std::uint32_t>(index) > m_mask)
        return;
    m_entries[static_cast<std::size_t>(index)] = argb;
    m_dirty = true;
    ++m_generation;
}

Palette* CreateGreyscalePalette(int bits)
{
    if (bits < 1 || bits > 8)
        throw engine_error(__FILE__, __LINE__, "A greyscale palette has from 1 to 8 bits per index.");
    Palette* palette = new Palette(bits);
    const int count = 1 << bits;
    for (int i = 0; i < count; ++i)
    {
        // With 2 bits the count is 4 and the levels are 0, 85, 170 and 255.
        const auto level = static_cast<std::uint8_t>(i * 255 / (count - 1));
        palette->SetEntry(i, MakeOpaqueRgb(level, level, level));
    }
    // A new palette starts clean, although its generation already counts the fills.
    palette->ClearDirty();
    return palette;
}
} // namespace Brantle::Graphics
