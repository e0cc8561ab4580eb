// PalettizedImage: an 8-bit indexed picture, one index byte per pixel
// (row-major, top row first, all 0 at first), coloured through a shared
// Palette (index & mask). Drawn by every canvas that takes images: the
// software canvases through the palettised blitters, the accelerated canvas
// through a texture filled from the palette.
//
// Flags: FlagBlend (bit 0) blends the image over what is below on the
// software canvases, and its texture is made without alpha; FlagKeyed (bit 1)
// makes index 0 transparent on the software canvases.
//
// The texture follows the pixels: SetIndex, MarkDirty and any change of the
// palette's entries make the next GetTexture upload again. UI thread only.
#pragma once

#include "Base/InternedName.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Brantle::Graphics
{
class CDisplay;
class Palette;
class TextureContainer;

class PalettizedImage
{
public:
    static constexpr int FlagBlend = 1;
    static constexpr int FlagKeyed = 2;

    // Takes a reference to palette (which may be null: every pixel is then 0).
    // Throws engine_error for a negative or too large size.
    PalettizedImage(InternedName name, int width, int height, Palette* palette);
    ~PalettizedImage();
    PalettizedImage(const PalettizedImage&) = delete;
    PalettizedImage& operator=(const PalettizedImage&) = delete;

    InternedName GetName() const { return m_name; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // Writers call MarkDirty.
    std::uint8_t* GetIndices() { return m_indices.data(); }
    const std::uint8_t* GetIndices() const { return m_indices.data(); }
    Palette* GetPalette() const { return m_palette; }

    int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }
    bool HasFlag(int bit) const { return (m_flags & bit) != 0; }

    // 0 outside the image.
    std::uint8_t GetIndex(int x, int y) const;
    // The palette colour there; 0 outside the image or without a palette.
    std::uint32_t GetPixel(int x, int y) const;
    // Ignored outside the image.
    void SetIndex(int x, int y, std::uint8_t index);
    // The indices changed: the texture is uploaded again on its next use.
    void MarkDirty() { m_textureDirty = true; }

    // The texture on display's device, made when there is none or its surface
    // was dropped and uploaded again when stale. Null without a palette or
    // when the device cannot make it. The image keeps owning it.
    TextureContainer* GetTexture(CDisplay& display);

private:
    InternedName m_name;
    std::vector<std::uint8_t> m_indices;
    int m_width;
    int m_height;
    int m_flags = 0;
    Palette* m_palette;
    std::unique_ptr<TextureContainer> m_texture;
    bool m_textureDirty = false;
    std::uint64_t m_paletteGeneration = 0;
};
} // namespace Brantle::Graphics
