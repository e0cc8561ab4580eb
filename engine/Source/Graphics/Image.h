// Image: the engine's true-colour picture, a named buffer of width x height
// 32-bit ARGB pixels (0xAARRGGBB, row-major, top row first, no padding).
//
// - hasAlpha: the alpha bytes carry information (PNG, masked images, blank
//   drawing targets). keyedAlpha: every alpha is 0 or 255, so the blitters may
//   use a key test instead of blending.
// - Every change to the pixels must go through SetPixel or be followed by
//   MarkDirty: that refreshes the texture on its next use and lets the rotation
//   cache see that its frames are stale (the generation count).
// - Images are never copied implicitly; derived images are new objects owned by
//   the caller.
#pragma once

#include "Base/Angle.h"
#include "Base/Vector2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Brantle::Graphics
{
class ImageRotationCache;
class TextureContainerBase;
class ITextureMaker;

class Image
{
public:
    // Makes the pixels again exactly as they were (the file decoded anew); null
    // when it cannot.
    using PixelSource = std::function<std::unique_ptr<std::uint32_t[]>()>;
    // Adopts a pixel array of (at least) width * height values, a decoder's
    // output; empty name. Throws engine_error for a negative size, or a null array with a
    // non-zero size.
    Image(std::unique_ptr<std::uint32_t[]> pixels, int width, int height, bool hasAlpha, bool keyedAlpha);
    Image(const std::string& name, std::unique_ptr<std::uint32_t[]> pixels, int width, int height,
          bool hasAlpha, bool keyedAlpha);
    // A blank drawing target: every pixel transparent black, hasAlpha set,
    // keyedAlpha clear. Throws engine_error for a negative or too large size.
    Image(const std::string& name, int width, int height);
    // Pixels that wait in source until first use (empty name). Throws
    // engine_error for a negative or too large size.
    Image(int width, int height, bool hasAlpha, bool keyedAlpha, PixelSource source);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    const std::string& GetName() const { return m_name; }
    void SetName(const char* name); // null clears the name

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // The pixel array itself (null for a 0 x 0 image). Writers call MarkDirty.
    // Pixels dropped after their texture was made are made again here and kept
    // from then on: this image is read back.
    std::uint32_t* GetPixels() { return Pixels(); }
    const std::uint32_t* GetPixels() const { return Pixels(); }

    // With a source, the pixels are dropped once the texture holds them, until
    // something reads them.
    void SetPixelSource(PixelSource source) { m_source = std::move(source); }
    // Hands the pixel array over (the image keeps its size, without pixels and
    // without a source): a decoder's output moved on without a copy.
    std::unique_ptr<std::uint32_t[]> TakePixels();
    // Off: no image drops its pixels (the memory report's comparison).
    static void SetDropPixels(bool drop);
    // False while the pixels are dropped.
    bool HasResidentPixels() const { return m_pixels != nullptr || m_width == 0 || m_height == 0; }

    bool HasAlpha() const { return m_hasAlpha; }
    bool HasKeyedAlpha() const { return m_keyedAlpha; }
    void SetHasAlpha(bool hasAlpha) { m_hasAlpha = hasAlpha; }
    void SetKeyedAlpha(bool keyedAlpha) { m_keyedAlpha = keyedAlpha; }

    // 0 outside the image.
    std::uint32_t GetPixel(int x, int y) const;
    std::uint32_t GetAlpha(int x, int y) const { return GetPixel(x, y) >> 24; }
    // Ignored outside the image (the dirty state is left as it was).
    void SetPixel(int x, int y, std::uint32_t argb);

    // The pixels changed: the texture is refreshed on its next use and cached
    // rotations are rebuilt on their next use.
    void MarkDirty();
    bool IsPixelsDirty() const { return m_pixelsDirty; }
    // Counts the changes to the pixels; the rotation cache compares it with the
    // count its frames were built from.
    std::uint64_t GetGeneration() const { return m_generation; }

    // The device texture of this image, made through maker when there is none or
    // its surface was dropped, and refreshed when the pixels are dirty. The image
    // keeps owning it. Null when the maker could not make one.
    TextureContainerBase* GetTexture(ITextureMaker& maker);
    // The current container without making or refreshing anything.
    TextureContainerBase* GetTextureContainer() const { return m_texture.get(); }

    // Idle textures. The window ends every frame with EndFrame;
    // ReleaseIdleTextures then lets go of each texture not asked for during the
    // last idleFrames frames whose image can make it again (its pixels are
    // here or can be decoded anew): a level draws only part of the pictures
    // loaded for it. The next GetTexture makes it again. Returns the textures
    // released. UI thread only, like the textures.
    static void EndFrame();
    static int ReleaseIdleTextures(std::uint64_t idleFrames);

    // Rotation cache: set takes ownership (the cache's frames count as current
    // for the pixels as they are now); take hands it back to the caller.
    void SetRotationCache(std::unique_ptr<ImageRotationCache> cache);
    std::unique_ptr<ImageRotationCache> TakeRotationCache();
    ImageRotationCache* GetRotationCache() const { return m_rotations.get(); }
    // False without a cache; else whether the slot for angle holds a current frame.
    bool HasRotation(Angle angle) const;

    // Derived images: new images owned by the caller, with this image's alpha
    // flags; the source is unchanged. Names are this name plus the suffix noted.
    std::unique_ptr<Image> Clone() const;         // " Copy"
    std::unique_ptr<Image> CreateFlipped() const; // " Flipped": mirrored left-right
    // " Rotate"; a positive angle turns clockwise on the screen (y down). Exact
    // quarter turns (within 0.001 degree) use the exact forms; 0 and 360 give Clone.
    std::unique_ptr<Image> CreateRotated(Angle angle) const;
    std::unique_ptr<Image> CreateRotated90() const; // clockwise
    std::unique_ptr<Image> CreateRotated180() const;
    std::unique_ptr<Image> CreateRotated270() const; // counter-clockwise
    // " Radial Angular Mask": keeps the pixels swept by rays from centre between
    // the two angles (degrees, clockwise on the screen) and between the two
    // radii; alpha fades to 0 over the last 0.4 radian before the end angle.
    std::unique_ptr<Image> CreateRadialAngularMask(Vector2<float> centre, float innerRadius,
                                                   float outerRadius, float startDegrees,
                                                   float endDegrees) const;
    // The sweep from the centre out to the image's diagonal.
    std::unique_ptr<Image> CreateAngularMask(Vector2<float> centre, float startDegrees,
                                             float endDegrees) const;
    // The full turn between the two radii.
    std::unique_ptr<Image> CreateRadialMask(Vector2<float> centre, float innerRadius,
                                            float outerRadius) const;
    // " Bottom Up Mask": the bottom visibleRows rows unchanged, a 20-row alpha
    // ramp above them, everything higher transparent.
    std::unique_ptr<Image> CreateBottomUpMask(int visibleRows) const;
    // " Darken": colour channels times (int)(fraction * 100) / 100; alpha kept.
    std::unique_ptr<Image> CreateDarkened(float fraction) const;
    // Same name: each colour channel c moves toward its target t by
    // ((t - c) * amount) >> 8 (amount 256 reaches the target); alpha kept.
    std::unique_ptr<Image> CreateTinted(int targetRed, int targetGreen, int targetBlue, int amountRed,
                                        int amountGreen, int amountBlue) const;

private:
    std::uint32_t* Pixels() const
    {
        if (!m_pixels && m_source)
            Reload(true);
        return m_pixels.get();
    }
    // For a derived image: made again if dropped, dropped again by the next
    // GetTexture.
    const std::uint32_t* SourcePixels() const
    {
        if (!m_pixels && m_source)
            Reload(false);
        return m_pixels.get();
    }
    void Reload(bool keep) const;
    void DropPixels();
    // Replaces the texture, keeping the list of images holding one.
    void ResetTexture(std::unique_ptr<TextureContainerBase> texture);
    std::unique_ptr<Image> MakeDerived(const char* suffix, int width, int height) const;

    std::string m_name;
    mutable std::unique_ptr<std::uint32_t[]> m_pixels;
    PixelSource m_source;
    mutable bool m_keepPixels = false;
    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = false;
    bool m_keyedAlpha = false;
    std::unique_ptr<TextureContainerBase> m_texture;
    // The frame the texture was last asked for, and the neighbours in the
    // list of images holding a texture.
    std::uint64_t m_textureFrame = 0;
    Image* m_previousWithTexture = nullptr;
    Image* m_nextWithTexture = nullptr;
    std::unique_ptr<ImageRotationCache> m_rotations;
    bool m_pixelsDirty = false;
    std::uint64_t m_generation = 0;
};
} // namespace Brantle::Graphics
