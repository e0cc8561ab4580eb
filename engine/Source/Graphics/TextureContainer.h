// The device texture of one Image or PalettizedImage. It does not own the
// picture: it points at the source's pixels (and palette) and can make its
// texture again from them at any time. Every container stands in one
// process-wide list so the display can drop all textures at once when the
// device goes away; each is made again lazily when its image is next drawn.
//
// Rules:
// - The texture size is the display's (GetTextureSize): powers of two and
//   square where the device needs them, clamped to its largest texture. It is
//   kept here as integers.
// - A texture larger than its image gets one extra column and row repeating
//   the image's edge, so filtering at the edge does not sample outside the
//   image. An image larger than the largest texture is scaled down into it.
// - Uploads never write outside the texture; palette look-ups take index & mask.
// - Owned by its image; no static object deletes one. UI thread only.
// - Failures are logged with the device's result; nothing throws.
#pragma once

#include "Graphics/TextureContainerBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Brantle::Platform
{
class IRenderTexture;
}

namespace Brantle::Graphics
{
class CDisplay;

class TextureContainer : public TextureContainerBase
{
public:
    // Empty: no size, no pixels, no texture. Joins the front of the list.
    // name is cut to 79 characters; stage is the texture-stage hint.
    TextureContainer(const std::string& name, int stage);
    // Releases the texture and leaves the list.
    ~TextureContainer() override;
    TextureContainer(const TextureContainer&) = delete;
    TextureContainer& operator=(const TextureContainer&) = delete;

    // A true-colour source of width x height pixels (not owned).
    void SetPixels(int width, int height, bool hasAlpha, const std::uint32_t* pixels);
    // An indexed source: width x height index bytes and a palette of mask + 1
    // colours (neither owned).
    void SetIndexedPixels(int width, int height, bool hasAlpha, const std::uint8_t* indices,
                          const std::uint32_t* palette, std::uint32_t mask);

    // Makes the texture on display's device and uploads the source. 0, or the
    // device's negative result (E_INVALIDARG for a null display).
    std::int32_t Restore(CDisplay* display);
    // Uploads the true-colour pixels (with the edge column and row); 0.
    std::int32_t CopyRGBADataToSurface();
    // Uploads the indices through the palette; 0.
    std::int32_t CopyIndexDataToSurface();

    // TextureContainerBase
    bool HasSurface() const override { return m_surface != nullptr; }
    void CopyPixelsToSurface() override;
    void RebindPixels(const std::uint32_t* pixels) override { m_pixels = pixels; }

    const std::string& GetName() const { return m_name; }
    int GetStage() const { return m_stage; }
    bool HasAlpha() const { return m_hasAlpha; }
    unsigned GetImageWidth() const { return m_imageWidth; }
    unsigned GetImageHeight() const { return m_imageHeight; }
    int GetTextureWidth() const { return m_textureWidth; }
    int GetTextureHeight() const { return m_textureHeight; }
    // The fraction of the texture the image covers (1 for an image scaled down).
    float GetUScale() const { return m_uScale; }
    float GetVScale() const { return m_vScale; }
    Platform::IRenderTexture* GetSurface() const { return m_surface.get(); }

    // Drops every container's texture; each is made again on its next use.
    static std::int32_t InvalidateAll();
    // Restore on every container.
    static std::int32_t RestoreAll(CDisplay* display);
    // Logs the sizes of every texture and the memory they waste, as readable
    // lines or (csv) as comma-separated values.
    static void DumpStatistics(bool csv);
    // Containers in the list (tests).
    static int CountAll();
    // A byte count as a size with a unit: "512 bytes", "234 KB", "1.50 MB".
    static std::string FormatByteSize(std::uint64_t bytes);

private:
    std::string m_name;
    int m_stage;
    unsigned m_imageWidth = 0;
    unsigned m_imageHeight = 0;
    bool m_hasAlpha = false;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    float m_uScale = 0.0f;
    float m_vScale = 0.0f;
    std::unique_ptr<Platform::IRenderTexture> m_surface;
    const std::uint32_t* m_pixels = nullptr;
    const std::uint8_t* m_indices = nullptr;
    const std::uint32_t* m_palette = nullptr;
    std::uint32_t m_paletteMask = 0;
    TextureContainer* m_next = nullptr;
    TextureContainer* m_previous = nullptr;
};
} // namespace Brantle::Graphics
