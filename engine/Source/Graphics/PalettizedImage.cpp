/*
 * Holds an indexed picture's index bytes with a counted reference to its palette, bounds-checks
 * single-pixel reads and writes, and keeps a device texture built from the indices and palette
 * entries. SetIndex sets a dirty flag and the palette exposes a generation counter; GetTexture
 * compares both with what it last recorded to choose between rebuilding, re-uploading or reusing
 * the texture.
 */
#include "Graphics/PalettizedImage.h"

#include "Base/EngineError.h"
#include "Graphics/CDisplay.h"
#include "Graphics/Palette.h"
#include "Graphics/TextureContainer.h"

namespace Brantle::Graphics
{
namespace
{
// Larger pictures are refused rather than risking an overflowing size.
constexpr long long MaxPixels = 1LL << 28;
} // namespace

PalettizedImage::PalettizedImage(InternedName name, int width, int height, Palette* palette)
    : m_name(name), m_width(width), m_height(height), m_palette(palette)
{
    // The product is taken in long long, so 65536 by 65536 is caught instead of wrapping an int;
    // the check comes before AddRef, so a refused size takes no palette reference.
    if (width < 0 || height < 0 || static_cast<long long>(width) * height > MaxPixels)
        throw engine_error(__FILE__, __LINE__, "Invalid size for an indexed image.");
    m_indices.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    if (m_palette)
        m_palette->AddRef();
}

PalettizedImage::~PalettizedImage()
{
    // Reset explicitly so the texture is destroyed before the palette reference is released; left
    // to member destruction it would go after this body.
    m_texture.reset();
    if (m_palette)
        m_palette->Release();
}

std::uint8_t PalettizedImage::GetIndex(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_indices[static_cast<std::size_t>(y) * m_width + x];
}

std::uint32_t PalettizedImage::GetPixel(int x, int y) const
{
    if (!m_palette || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_palette->GetEntry(m_indices[static_cast<std::size_t>(y) * m_width + x]);
}

void PalettizedImage::SetIndex(int x, int y, std::uint8_t index)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_indices[static_cast<std::size_t>(y) * m_width + x] = index;
    MarkDirty();
}

TextureContainer* PalettizedImage::GetTexture(CDisplay& display)
{
    if (!m_palette)
        return nullptr;
    // A texture whose surface was dropped is rebuilt from scratch from the current indices,
    // palette entries and mask, then restored on the display.
    if (!m_texture || !m_texture->HasSurface())
    {
        m_texture.reset();
        m_texture = std::make_unique<TextureContainer>(m_name.c_str(), 0);
        m_texture->SetIndexedPixels(m_width, m_height, !HasFlag(FlagBlend), m_indices.data(),
                                    m_palette->GetEntries(), m_palette->GetMask());
        m_texture->Restore(&display);
    }
    else if (m_textureDirty || m_paletteGeneration != m_palette->GetGeneration())
        m_texture->CopyIndexDataToSurface();
    // Recorded after both paths, so a freshly built texture counts as current; one that failed to
    // get a surface is rebuilt on the next call because HasSurface stays false.
    m_textureDirty = false;
    m_paletteGeneration = m_palette->GetGeneration();
    return m_texture->HasSurface() ? m_texture.get() : nullptr;
}
} // namespace Brantle::Graphics
