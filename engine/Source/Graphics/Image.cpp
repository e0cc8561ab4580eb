/*
 * Keeps one ARGB array per image, alongside an optional PixelSource that can decode it again.
 * Pixels() and SourcePixels() reload a dropped array on demand, and GetTexture drops it again once
 * the texture holds it and a source can remake it. Every image holding a texture sits in a doubly
 * linked global list headed by g_firstWithTexture; EndFrame advances a frame counter, and
 * ReleaseIdleTextures walks that list. MemoryTally is raised and lowered by the size of each array
 * as it appears or goes, and derived images start as blank arrays from MakeDerived filled from
 * SourcePixels.
 */
#include "Graphics/Image.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Base/MemoryTally.h"
#include "Graphics/ImageRotationCache.h"
#include "Graphics/TextureContainerBase.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace Brantle::Graphics
{
namespace
{
// 256 Mpixel (1 GiB): far beyond any picture of the game, small enough that a
// pixel index always fits an int.
constexpr std::int64_t MaxPixels = std::int64_t(1) << 28;

// The product is taken in 64 bits, so 70000 x 70000 is refused rather than wrapping an int. 16384
// x 16384 is exactly MaxPixels and passes.
std::int64_t CheckedPixelCount(int width, int height)
{
    if (width < 0 || height < 0)
        throw engine_error(__FILE__, __LINE__,
                           "Image: negative size " + std::to_string(width) + "x" + std::to_string(height));
    const std::int64_t count = std::int64_t(width) * height;
    if (count > MaxPixels)
        throw engine_error(__FILE__, __LINE__,
                           "Image: size " + std::to_string(width) + "x" + std::to_string(height) +
                               " is too large");
    return count;
}

// A zero count, as for 0 x 100, gives null rather than an empty array, which is what the 0 x 0
// cases of the other methods expect.
std::unique_ptr<std::uint32_t[]> AllocatePixels(int width, int height)
{
    const std::int64_t count = CheckedPixelCount(width, height);
    if (count == 0)
        return nullptr;
    return std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(count)); // zero-filled
}

int ClampByte(std::int64_t value)
{
    // Takes 64-bit input so products from darkening and tinting clamp instead of wrapping: 300
    // becomes 255 and -5 becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, 255));
}

// Read by DropPixels on every call; SetDropPixels switches it for all images at once.
std::atomic<bool> g_dropPixels{true};

// Frames ended so far and the images holding a texture (UI thread only).
std::uint64_t g_frame = 0;
// Head of the list threaded through m_previousWithTexture and m_nextWithTexture; only ResetTexture
// links or unlinks entries.
Image* g_firstWithTexture = nullptr;

std::int64_t PixelBytes(const std::uint32_t* pixels, int width, int height)
{
    // Zero for a null array, so each Add and Remove of the tally matches whether or not pixels are
    // resident: 100 x 50 counts 20000 bytes.
    return pixels ? std::int64_t(width) * height * 4 : 0;
}

std::uint32_t WithColour(std::uint32_t pixel, int red, int green, int blue)
{
    // The channels must already be bytes (callers pass ClampByte results); the alpha byte of pixel
    // is kept as it was.
    return (pixel & 0xFF000000u) | static_cast<std::uint32_t>(red) << 16 |
           static_cast<std::uint32_t>(green) << 8 | static_cast<std::uint32_t>(blue);
}
} // namespace

Image::Image(std::unique_ptr<std::uint32_t[]> pixels, int width, int height, bool hasAlpha, bool keyedAlpha)
    : Image(std::string(), std::move(pixels), width, height, hasAlpha, keyedAlpha)
{
}

Image::Image(const std::string& name, std::unique_ptr<std::uint32_t[]> pixels, int width, int height,
             bool hasAlpha, bool keyedAlpha)
    : m_name(name), m_pixels(std::move(pixels)), m_width(width), m_height(height), m_hasAlpha(hasAlpha),
      m_keyedAlpha(keyedAlpha)
{
    // The size check throws first for negative or oversize dimensions; a null array is accepted
    // only when the size is zero.
    if (CheckedPixelCount(width, height) > 0 && !m_pixels)
        throw engine_error(__FILE__, __LINE__,
                           "Image: no pixels for a " + std::to_string(width) + "x" + std::to_string(height) +
                               " image \"" + name + "\"");
    MemoryTally::Add(MemoryTally::DecodedImages, PixelBytes(m_pixels.get(), m_width, m_height));
}

Image::Image(const std::string& name, int width, int height)
    : m_name(name), m_pixels(AllocatePixels(width, height)), m_width(width), m_height(height),
      m_hasAlpha(true), m_keyedAlpha(false)
{
    MemoryTally::Add(MemoryTally::DecodedImages, PixelBytes(m_pixels.get(), m_width, m_height));
}

// No array and no tally entry yet: the first Pixels(), SourcePixels() or GetTexture calls Reload,
// which adds to the tally.
Image::Image(int width, int height, bool hasAlpha, bool keyedAlpha, PixelSource source)
    : m_source(std::move(source)), m_width(width), m_height(height), m_hasAlpha(hasAlpha),
      m_keyedAlpha(keyedAlpha)
{
    // Called only for its throw on a bad size.
    CheckedPixelCount(width, height);
}

// The rotation cache goes first: its frames may have textures of their own.
Image::~Image()
{
    // Dropping the texture also unlinks this image from the global list, so ReleaseIdleTextures
    // never reaches a destroyed image.
    m_rotations.reset();
    ResetTexture(nullptr);
    MemoryTally::Remove(MemoryTally::DecodedImages, PixelBytes(m_pixels.get(), m_width, m_height));
}

void Image::SetName(const char* name)
{
    m_name = name ? name : "";
}

std::uint32_t Image::GetPixel(int x, int y) const
{
    // Pixels() may decode the array again here and mark it to be kept.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return Pixels()[static_cast<std::size_t>(y) * m_width + x];
}

void Image::SetPixel(int x, int y, std::uint32_t argb)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    // MarkDirty follows only an in-range write.
    Pixels()[static_cast<std::size_t>(y) * m_width + x] = argb;
    MarkDirty();
}

void Image::Reload(bool keep) const
{
    // m_keepPixels only ever turns on: once a caller has read the pixels, a later Reload(false)
    // does not let them be dropped again.
    m_keepPixels = m_keepPixels || keep;
    std::unique_ptr<std::uint32_t[]> pixels;
    try
    {
        pixels = m_source();
    }
    catch (const std::exception& error)
    {
        BRANTLE_LOG("Image %s could not be loaded again: %s\n", m_name.c_str(), error.what());
    }
    // Reached both when the source returned null and when it threw.
    if (!pixels)
    {
        // Transparent rather than a crash: the texture still shows the picture.
        BRANTLE_LOG("Image %s could not be loaded again.\n", m_name.c_str());
        pixels = AllocatePixels(m_width, m_height);
    }
    m_pixels = std::move(pixels);
    MemoryTally::Add(MemoryTally::DecodedImages, PixelBytes(m_pixels.get(), m_width, m_height));
    // A write to the new array must reach the texture on its next refresh.
    if (m_texture)
        m_texture->RebindPixels(m_pixels.get());
}

// Pixels() first brings back a dropped array so the caller gets real pixels.
std::unique_ptr<std::uint32_t[]> Image::TakePixels()
{
    Pixels();
    // Without a source and without pixels, HasResidentPixels turns false for a non-empty image,
    // and ReleaseIdleTextures leaves its texture alone.
    m_source = nullptr;
    MemoryTally::Remove(MemoryTally::DecodedImages, PixelBytes(m_pixels.get(), m_width, m_height));
    if (m_texture)
        m_texture->RebindPixels(nullptr);
    return std::move(m_pixels);
}

void Image::SetDropPixels(bool drop)
{
    g_dropPixels = drop;
}

void Image::DropPixels()
{
    // Pixels are dropped only when the source can remake them, no reader asked to keep them,
    // unsaved writes are not pending, no rotation cache builds from them, and the global switch is
    // on.
    if (!m_source || m_keepPixels || !m_pixels || m_pixelsDirty || m_rotations || !g_dropPixels)
        return;
    MemoryTally::Remove(MemoryTally::DecodedImages, PixelBytes(m_pixels.get(), m_width, m_height));
    m_pixels.reset();
    if (m_texture)
        m_texture->RebindPixels(nullptr);
}

void Image::MarkDirty()
{
    m_pixelsDirty = true;
    // Any rotation cache stamped with an older generation now fails HasRotation.
    ++m_generation;
}

void Image::ResetTexture(std::unique_ptr<TextureContainerBase> texture)
{
    // The list changes only when a texture appears or vanishes; replacing one container with
    // another keeps this image's place.
    const bool had = m_texture != nullptr;
    m_texture = std::move(texture);
    // Removing head A from A <-> B sets g_firstWithTexture to B and clears B's previous link.
    if (had && !m_texture)
    {
        (m_previousWithTexture ? m_previousWithTexture->m_nextWithTexture : g_firstWithTexture) =
            m_nextWithTexture;
        if (m_nextWithTexture)
            m_nextWithTexture->m_previousWithTexture = m_previousWithTexture;
        m_previousWithTexture = m_nextWithTexture = nullptr;
    }
    else if (!had && m_texture)
    {
        // New holders go to the front of the list.
        m_nextWithTexture = g_firstWithTexture;
        if (m_nextWithTexture)
            m_nextWithTexture->m_previousWithTexture = this;
        g_firstWithTexture = this;
    }
}

void Image::EndFrame()
{
    ++g_frame;
}

// Works for any idleFrames: 0 releases every eligible texture. With g_frame 100, last use at frame
// 90 and idleFrames 10, the difference 10 meets the test and the texture goes.
int Image::ReleaseIdleTextures(std::uint64_t idleFrames)
{
    int released = 0;
    for (Image* image = g_firstWithTexture; image;)
    {
        // Read before ResetTexture, which clears this image's links.
        Image* next = image->m_nextWithTexture;
        // Pixels handed over without a source could not fill a new texture.
        if (g_frame - image->m_textureFrame >= idleFrames && (image->HasResidentPixels() || image->m_source))
        {
            image->ResetTexture(nullptr);
            ++released;
        }
        image = next;
    }
    return released;
}

TextureContainerBase* Image::GetTexture(ITextureMaker& maker)
{
    // Stamped before anything else, so even a failed make counts as use.
    m_textureFrame = g_frame;
    if (!m_texture || !m_texture->HasSurface())
    {
        // The old container and its list entry go before the maker builds the replacement.
        ResetTexture(nullptr);
        // Reload(false) leaves the array free to be dropped again at the end of this call.
        if (!m_pixels && m_source)
            Reload(false);
        ResetTexture(maker.MakeTexture(*this));
        if (!m_texture)
            return nullptr;
        // A new container was filled from the pixels as they are now.
        m_pixelsDirty = false;
    }
    if (m_pixelsDirty)
    {
        m_texture->CopyPixelsToSurface();
        m_pixelsDirty = false;
    }
    // The texture now holds the pixels, so a source-backed array can go until something reads it.
    if (m_pixels && m_source && !m_keepPixels)
        DropPixels();
    return m_texture.get();
}

void Image::SetRotationCache(std::unique_ptr<ImageRotationCache> cache)
{
    // Stamped with the current generation, so the cache's frames count as current until the next
    // MarkDirty.
    if (cache)
        cache->SetGeneration(m_generation);
    m_rotations = std::move(cache);
}

std::unique_ptr<ImageRotationCache> Image::TakeRotationCache()
{
    return std::move(m_rotations);
}

bool Image::HasRotation(Angle angle) const
{
    if (!m_rotations || m_rotations->GetGeneration() != m_generation)
        return false;
    return m_rotations->GetSlot(m_rotations->GetIndex(angle)) != nullptr;
}

std::unique_ptr<Image> Image::MakeDerived(const char* suffix, int width, int height) const
{
    // The array is zero-filled, so anything a derived method skips stays transparent black. Size
    // errors throw from AllocatePixels.
    return std::make_unique<Image>(m_name + suffix, AllocatePixels(width, height), width, height, m_hasAlpha,
                                   m_keyedAlpha);
}

std::unique_ptr<Image> Image::Clone() const
{
    auto copy = MakeDerived(" Copy", m_width, m_height);
    // A 0 x 0 image has no source pixels and its copy no array, so the copy is skipped.
    if (SourcePixels())
        std::memcpy(copy->m_pixels.get(), SourcePixels(), sizeof(std::uint32_t) * m_width * m_height);
    return copy;
}

std::unique_ptr<Image> Image::CreateFlipped() const
{
    auto flipped = MakeDerived(" Flipped", m_width, m_height);
    for (int y = 0; y < m_height; ++y)
    {
        const std::uint32_t* source = SourcePixels() + static_cast<std::size_t>(y) * m_width;
        std::uint32_t* destination = flipped->m_pixels.get() + static_cast<std::size_t>(y) * m_width;
        std::reverse_copy(source, source + m_width, destination);
    }
    return flipped;
}

// Width and height swap; destination row i is source column i read bottom to top. A 2 x 1 row [a
// b] becomes a 1 x 2 column with a above b.
std::unique_ptr<Image> Image::CreateRotated90() const
{
    auto rotated = MakeDerived(" Rotate", m_height, m_width);
    std::uint32_t* destination = rotated->m_pixels.get();
    for (int i = 0; i < m_width; ++i)
        for (int j = 0; j < m_height; ++j)
            *destination++ = SourcePixels()[static_cast<std::size_t>(m_height - 1 - j) * m_width + i];
    return rotated;
}

std::unique_ptr<Image> Image::CreateRotated180() const
{
    auto rotated = MakeDerived(" Rotate", m_width, m_height);
    const std::size_t count = static_cast<std::size_t>(m_width) * m_height;
    // Reversing the whole array reverses both rows and columns. The guard skips images with no
    // array.
    if (count > 0)
        std::reverse_copy(SourcePixels(), SourcePixels() + count, rotated->m_pixels.get());
    return rotated;
}

// Destination row i is source column width-1-i read top to bottom, so [a b] becomes b above a.
std::unique_ptr<Image> Image::CreateRotated270() const
{
    auto rotated = MakeDerived(" Rotate", m_height, m_width);
    std::uint32_t* destination = rotated->m_pixels.get();
    for (int i = 0; i < m_width; ++i)
        for (int j = 0; j < m_height; ++j)
            *destination++ = SourcePixels()[static_cast<std::size_t>(j) * m_width + (m_width - 1 - i)];
    return rotated;
}

std::unique_ptr<Image> Image::CreateRotated(Angle angle) const
{
    const float degrees = angle.GetDegrees();
    if (!std::isfinite(degrees))
    {
        BRANTLE_LOG("Image: cannot rotate \"%s\" by a non-finite angle, copying it\n", m_name.c_str());
        return Clone();
    }
    // Bounds are exclusive, so a value exactly 0.001 degree off takes the general path.
    const auto near = [degrees](float target)
    { return target - 0.001f < degrees && degrees < target + 0.001f; };
    if (near(90.0f))
        return CreateRotated90();
    if (near(180.0f))
        return CreateRotated180();
    if (near(270.0f))
        return CreateRotated270();
    if (near(0.0f) || near(360.0f))
        return Clone();

    const float s = std::sin(angle.GetRadians());
    const float c = std::cos(angle.GetRadians());
    // The bounding box of the turned image, rounded up by 0.99: 100 x 50 at 45 degrees gives
    // 0.7071 * 150 = 106.07, so 107 x 107.
    const int width = static_cast<int>(m_width * std::fabs(c) + m_height * std::fabs(s) + 0.99f);
    const int height = static_cast<int>(m_height * std::fabs(c) + m_width * std::fabs(s) + 0.99f);
    auto rotated = MakeDerived(" Rotate", width, height);

    // 16.16 fixed point in 64 bits, so large images cannot overflow the coordinates.
    const std::int64_t stepX = static_cast<std::int64_t>(c * 65536.0f);
    const std::int64_t stepY = static_cast<std::int64_t>(-s * 65536.0f);
    // One destination step to the right moves the source point by (cos, -sin) in 16.16; a point is
    // inside the source only while 0 <= fx < width << 16, and the same for fy.
    const std::int64_t limitX = std::int64_t(m_width) << 16;
    const std::int64_t limitY = std::int64_t(m_height) << 16;
    const double halfWidth = width / 2.0;
    std::uint32_t* destination = rotated->m_pixels.get();
    for (int i = 0; i < height; ++i)
    {
        // For each destination row, the source point of its left end: the destination offset from
        // its centre rotated back about the source centre. m_width / 2 is integer division.
        const double m = i - height / 2.0;
        const double u = m_width / 2 + m * s - halfWidth * c;
        const double v = m_height / 2 + m * c + halfWidth * s;
        std::int64_t fx = static_cast<std::int64_t>(u * 65536.0);
        std::int64_t fy = static_cast<std::int64_t>(v * 65536.0);
        for (int j = 0; j < width; ++j, fx += stepX, fy += stepY)
        {
            // Points outside the source leave the zero-filled destination pixel transparent.
            if (fx >= 0 && fy >= 0 && fx < limitX && fy < limitY)
                *destination = SourcePixels()[static_cast<std::size_t>(fy >> 16) * m_width + (fx >> 16)];
            ++destination;
        }
    }
    return rotated;
}

std::unique_ptr<Image> Image::CreateRadialAngularMask(Vector2<float> centre, float innerRadius,
                                                      float outerRadius, float startDegrees,
                                                      float endDegrees) const
{
    auto mask = MakeDerived(" Radial Angular Mask", m_width, m_height);
    const double start = startDegrees * 3.141592653589793 / 180.0;
    const double end = endDegrees * 3.141592653589793 / 180.0;
    // Any non-finite argument leaves the whole mask transparent.
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(innerRadius) ||
        !std::isfinite(outerRadius) || !std::isfinite(centre.x) || !std::isfinite(centre.y))
        return mask;
    // A million rays is far past any use; a longer sweep would hang the caller.
    if (end - start > 10000.0)
    {
        BRANTLE_LOG("Image: mask sweep of \"%s\" from %g to %g degrees is too long, leaving it transparent\n",
                    m_name.c_str(), startDegrees, endDegrees);
        return mask;
    }
    std::uint32_t* result = mask->m_pixels.get();
    // Rays every 0.01 radian from start up to, but not at, end; end <= start draws none.
    for (double a = start; a < end; a += 0.01)
    {
        const double cosA = std::cos(a);
        const double sinA = std::sin(a);
        // Full strength until 0.4 radian before end: 0.2 radian before end gives 0.5, so a limit
        // of 127.
        const double fade = std::min((end - a) * 2.5, 1.0);
        const std::uint32_t limit = static_cast<std::uint32_t>(fade * 255.0);
        // Samples every half pixel along the ray, stopping at the first sample outside the image.
        for (double r = innerRadius; r <= outerRadius; r += 0.5)
        {
            // Truncation toward zero: anything above -1 lands on column or row 0.
            const double px = centre.x + r * cosA;
            if (!(px > -1.0) || px >= m_width)
                break;
            const double py = centre.y + r * sinA;
            if (!(py > -1.0) || py >= m_height)
                break;
            const std::size_t index =
                static_cast<std::size_t>(static_cast<int>(py)) * m_width + static_cast<int>(px);
            // The first non-zero result stays, so later rays, more faded near the end angle, do
            // not lower it.
            if (result[index] != 0)
                continue;
            const std::uint32_t source = SourcePixels()[index];
            // Alpha is the lower of the source alpha and the fade limit; the colour is copied.
            result[index] = std::min(source >> 24, limit) << 24 | (source & 0x00FFFFFFu);
        }
    }
    return mask;
}

std::unique_ptr<Image> Image::CreateAngularMask(Vector2<float> centre, float startDegrees,
                                                float endDegrees) const
{
    // Squares in 64 bits; the radius is the diagonal, 500 for 300 x 400.
    const std::int64_t sum = std::int64_t(m_width) * m_width + std::int64_t(m_height) * m_height;
    return CreateRadialAngularMask(centre, 0.0f, static_cast<float>(std::sqrt(static_cast<double>(sum))),
                                   startDegrees, endDegrees);
}

std::unique_ptr<Image> Image::CreateRadialMask(Vector2<float> centre, float innerRadius,
                                               float outerRadius) const
{
    return CreateRadialAngularMask(centre, innerRadius, outerRadius, 0.0f, 360.0f);
}

std::unique_ptr<Image> Image::CreateBottomUpMask(int visibleRows) const
{
    auto mask = MakeDerived(" Bottom Up Mask", m_width, m_height);
    // Height 100 and visibleRows 30 give limit 70: rows 0-50 get alpha 0, row 60 gets 10 * 255 /
    // 20 = 127, rows 70-99 keep their own alpha.
    const std::int64_t limit = std::int64_t(m_height) - visibleRows;
    for (int y = 0; y < m_height; ++y)
    {
        std::uint32_t alpha;
        if (y <= limit - 20)
            alpha = 0;
        else if (y > limit)
            alpha = 255;
        else
            alpha = static_cast<std::uint32_t>((y - limit + 20) * 255 / 20);
        const std::size_t row = static_cast<std::size_t>(y) * m_width;
        for (int x = 0; x < m_width; ++x)
        {
            const std::uint32_t source = SourcePixels()[row + x];
            // The ramp only lowers alpha, never raises it above the source's.
            mask->m_pixels[row + x] = std::min(source >> 24, alpha) << 24 | (source & 0x00FFFFFFu);
        }
    }
    return mask;
}

std::unique_ptr<Image> Image::CreateDarkened(float fraction) const
{
    auto darkened = MakeDerived(" Darken", m_width, m_height);
    // The percentage is taken in float: 0.29f is a little below 0.29, yet darkens by 29.
    const double scaled = static_cast<double>(fraction * 100.0f);
    // Out-of-range fractions are limited so that every channel stays a byte.
    const std::int64_t k = std::isnan(scaled) ? 0 : static_cast<std::int64_t>(std::clamp(scaled, -1e6, 1e6));
    const std::size_t count = static_cast<std::size_t>(m_width) * m_height;
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::uint32_t p = SourcePixels()[i];
        // 0.5 gives k = 50, so a channel of 200 becomes 100; negative k clamps to 0 and large k to
        // 255.
        darkened->m_pixels[i] =
            WithColour(p, ClampByte(((p >> 16) & 0xFF) * k / 100), ClampByte(((p >> 8) & 0xFF) * k / 100),
                       ClampByte((p & 0xFF) * k / 100));
    }
    return darkened;
}

std::unique_ptr<Image> Image::CreateTinted(int targetRed, int targetGreen, int targetBlue, int amountRed,
                                           int amountGreen, int amountBlue) const
{
    // Empty suffix: the tinted image keeps this image's name.
    auto tinted = MakeDerived("", m_width, m_height);
    const auto move = [](std::uint32_t channel, int target, int amount)
    {
        const std::int64_t c = channel;
        // The shift floors, so moving down rounds away from the target: c 100, t 200, amount 128
        // gives 150; c 200, t 100 gives 200 - 50 = 150.
        return ClampByte(c + (((target - c) * amount) >> 8));
    };
    const std::size_t count = static_cast<std::size_t>(m_width) * m_height;
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::uint32_t p = SourcePixels()[i];
        tinted->m_pixels[i] = WithColour(p, move((p >> 16) & 0xFF, targetRed, amountRed),
                                         move((p >> 8) & 0xFF, targetGreen, amountGreen),
                                         move(p & 0xFF, targetBlue, amountBlue));
    }
    return tinted;
}
} // namespace Brantle::Graphics
