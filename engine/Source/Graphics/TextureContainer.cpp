/*
 * Keeps every texture container in one process-wide doubly linked list and uploads each
 * container's source pixels, either direct ARGB or palette indices, into a device texture. The Set
 * calls record where the pixels are. Restore makes a texture of the size the display picks and
 * copies the image in, padding or scaling it to fit; CopyPixelsToSurface repeats the copy into the
 * existing texture. InvalidateAll and RestoreAll walk the list to drop or rebuild every texture,
 * and DumpStatistics reports how far texture memory exceeds the image data.
 */
#include "Graphics/TextureContainer.h"

#include "Base/Log.h"
#include "Graphics/CDisplay.h"
#include "Graphics/DisplayResults.h"
#include "Platform/IRenderDevice.h"

#include <algorithm>
#include <cstdio>

namespace Brantle::Graphics
{
namespace
{
// Head of the list of live containers; each constructor pushes at the front.
TextureContainer*& Head()
{
    static TextureContainer* head = nullptr;
    return head;
}

// Source column (or row) of texture column c. A texture at least as large as
// the image repeats the image's last column; a smaller one samples the image
// scaled down to it.
unsigned SourceIndex(int c, unsigned imageSize, int textureSize)
{
    // Example for a 300-pixel image: a 512 texture maps column 400 to the edge column 299, while a
    // 256 texture maps column 255 to 255 * 300 / 256 = 298.
    if (static_cast<unsigned>(textureSize) >= imageSize)
        return std::min(static_cast<unsigned>(c), imageSize - 1);
    // The product is formed in 64 bits before the division.
    return static_cast<unsigned>(static_cast<std::uint64_t>(c) * imageSize /
                                 static_cast<unsigned>(textureSize));
}

// Columns (or rows) an upload writes: the image plus one edge repeat where the
// texture has room, never more than the texture.
int CopyCount(unsigned imageSize, int textureSize, bool padEdge)
{
    if (static_cast<unsigned>(textureSize) < imageSize)
        return textureSize;
    // A 300-pixel image in a 512 texture gives 301 columns with padding and 300 without.
    const unsigned count = imageSize + (padEdge && static_cast<unsigned>(textureSize) > imageSize ? 1 : 0);
    return static_cast<int>(count);
}

float Scale(unsigned imageSize, int textureSize)
{
    // A zero or negative texture size gives 0.
    if (textureSize <= 0)
        return 0.0f;
    // A texture smaller than the image holds it scaled across its whole extent, hence 1. Otherwise
    // the ratio applies, e.g. 300 in 512 gives 0.5859375.
    if (static_cast<unsigned>(textureSize) < imageSize)
        return 1.0f;
    return static_cast<float>(imageSize) / static_cast<float>(textureSize);
}

// Texture bytes less image bytes: negative for an image scaled down into a
// texture smaller than itself.
std::string FormatWaste(std::uint64_t textureBytes, std::uint64_t imageBytes)
{
    if (textureBytes >= imageBytes)
        return TextureContainer::FormatByteSize(textureBytes - imageBytes);
    return "-" + TextureContainer::FormatByteSize(imageBytes - textureBytes);
}

void LogFailure(const char* what, std::int32_t result, const char* text)
{
    BRANTLE_LOG("%s returned 0x%08X - %s\n", what, static_cast<unsigned>(result), text);
}
} // namespace

// The name is kept to at most 79 characters.
TextureContainer::TextureContainer(const std::string& name, int stage)
    : m_name(name.substr(0, 79)), m_stage(stage)
{
    TextureContainer*& head = Head();
    m_next = head;
    if (head)
        head->m_previous = this;
    // The new container becomes the head, and the old head links back to it.
    head = this;
}

TextureContainer::~TextureContainer()
{
    m_surface.reset();
    // A container with no previous one is the head, so the head moves on to its successor.
    if (m_previous)
        m_previous->m_next = m_next;
    else
        Head() = m_next;
    if (m_next)
        m_next->m_previous = m_previous;
}

void TextureContainer::SetPixels(int width, int height, bool hasAlpha, const std::uint32_t* pixels)
{
    m_imageWidth = static_cast<unsigned>(std::max(width, 0));
    m_imageHeight = static_cast<unsigned>(std::max(height, 0));
    m_hasAlpha = hasAlpha;
    // Only the pointer is kept, and the pixels are read at upload time, so the buffer must stay
    // valid until Restore or CopyPixelsToSurface runs. Clearing the index pointers makes the
    // upload take the ARGB path.
    m_pixels = pixels;
    m_indices = nullptr;
    m_palette = nullptr;
}

void TextureContainer::SetIndexedPixels(int width, int height, bool hasAlpha, const std::uint8_t* indices,
                                        const std::uint32_t* palette, std::uint32_t mask)
{
    m_imageWidth = static_cast<unsigned>(std::max(width, 0));
    m_imageHeight = static_cast<unsigned>(std::max(height, 0));
    m_hasAlpha = hasAlpha;
    // Clearing m_pixels selects the indexed path; the mask is ANDed with each index before the
    // palette lookup.
    m_pixels = nullptr;
    m_indices = indices;
    m_palette = palette;
    m_paletteMask = mask;
}

std::int32_t TextureContainer::Restore(CDisplay* display)
{
    // The old texture goes first, so every failure below leaves the container without one.
    m_surface.reset();
    if (!display)
        return DisplayResult::InvalidArgument;
    Platform::IRenderDevice* device = display->GetDevice();
    if (!device)
    {
        LogFailure("TextureContainer::Restore - IDirect3DDevice7::GetCaps", DisplayResult::Fail, "no device");
        return DisplayResult::Fail;
    }

    int width = 0;
    int height = 0;
    display->GetTextureSize(static_cast<int>(m_imageWidth), static_cast<int>(m_imageHeight), width, height);
    // Without a plain format, or for a source with alpha, the alpha format.
    const bool alpha = m_hasAlpha || !display->HasPlainTextureFormat();
    m_surface = device->CreateTexture(width, height, alpha);
    m_textureWidth = width;
    m_textureHeight = height;
    // The sizes and scales are recorded even when creation fails.
    m_uScale = Scale(m_imageWidth, width);
    m_vScale = Scale(m_imageHeight, height);
    if (!m_surface)
    {
        LogFailure("TextureContainer::Restore - IDirectDraw7::CreateSurface", DisplayResult::Fail,
                   "the device could not make the texture");
        return DisplayResult::Fail;
    }
    // The indexed copy runs when both indices and a palette are set. With no source at all the
    // texture stays as created and the result is Ok.
    if (m_indices && m_palette)
        return CopyIndexDataToSurface();
    if (m_pixels)
        return CopyRGBADataToSurface();
    return DisplayResult::Ok;
}

std::int32_t TextureContainer::CopyRGBADataToSurface()
{
    // An empty image, a missing texture or a missing source copies nothing and still reports Ok.
    if (!m_surface || !m_pixels || m_imageWidth == 0 || m_imageHeight == 0)
        return DisplayResult::Ok;
    // A texture of the image's own size takes the pixels as they are.
    if (static_cast<unsigned>(m_textureWidth) == m_imageWidth &&
        static_cast<unsigned>(m_textureHeight) == m_imageHeight && m_surface->GetFormat().bitsPerPixel == 32)
    {
        // The source row pitch is the image width times 4 bytes; a failed update is only logged.
        if (m_surface->Update(m_pixels, static_cast<int>(m_imageWidth) * 4) < 0)
            LogFailure("TextureContainer::CopyRGBADataToSurface - IDirectDrawSurface7::Lock",
                       DisplayResult::Fail, "the device refused the upload");
        return DisplayResult::Ok;
    }
    int pitch = 0;
    auto* bytes = static_cast<unsigned char*>(m_surface->Lock(pitch));
    // Lock and unlock failures are logged, but the result stays Ok.
    if (!bytes)
    {
        LogFailure("TextureContainer::CopyRGBADataToSurface - IDirectDrawSurface7::Lock", DisplayResult::Fail,
                   "the device refused the lock");
        return DisplayResult::Ok;
    }
    const int columns = CopyCount(m_imageWidth, m_textureWidth, true);
    const int rows = CopyCount(m_imageHeight, m_textureHeight, true);
    for (int r = 0; r < rows; ++r)
    {
        const std::uint32_t* source =
            m_pixels +
            static_cast<std::size_t>(SourceIndex(r, m_imageHeight, m_textureHeight)) * m_imageWidth;
        // Target rows step by the texture's pitch in bytes, which can exceed its width times 4.
        auto* target = reinterpret_cast<std::uint32_t*>(bytes + static_cast<std::size_t>(r) * pitch);
        for (int c = 0; c < columns; ++c)
            target[c] = source[SourceIndex(c, m_imageWidth, m_textureWidth)];
    }
    if (m_surface->Unlock() < 0)
        LogFailure("TextureContainer::CopyRGBADataToSurface - IDirectDrawSurface7::Lock", DisplayResult::Fail,
                   "the device refused the unlock");
    return DisplayResult::Ok;
}

std::int32_t TextureContainer::CopyIndexDataToSurface()
{
    if (!m_surface || !m_indices || !m_palette || m_imageWidth == 0 || m_imageHeight == 0)
        return DisplayResult::Ok;
    int pitch = 0;
    auto* bytes = static_cast<unsigned char*>(m_surface->Lock(pitch));
    if (!bytes)
    {
        LogFailure("TextureContainer::CopyIndexDataToSurface - IDirectDrawSurface7::Lock",
                   DisplayResult::Fail, "the device refused the lock");
        return DisplayResult::Ok;
    }
    // Rounds the pitch down to a multiple of 4 bytes.
    pitch &= ~3;
    // Indexed uploads write no padding column or row.
    const int columns = CopyCount(m_imageWidth, m_textureWidth, false);
    const int rows = CopyCount(m_imageHeight, m_textureHeight, false);
    for (int r = 0; r < rows; ++r)
    {
        const std::uint8_t* source =
            m_indices +
            static_cast<std::size_t>(SourceIndex(r, m_imageHeight, m_textureHeight)) * m_imageWidth;
        auto* target = reinterpret_cast<std::uint32_t*>(bytes + static_cast<std::size_t>(r) * pitch);
        // Each index is masked before the lookup, so the mask bounds which palette entries can be
        // read.
        for (int c = 0; c < columns; ++c)
            target[c] = m_palette[source[SourceIndex(c, m_imageWidth, m_textureWidth)] & m_paletteMask];
    }
    if (m_surface->Unlock() < 0)
        LogFailure("TextureContainer::CopyIndexDataToSurface - IDirectDrawSurface7::Lock",
                   DisplayResult::Fail, "the device refused the unlock");
    return DisplayResult::Ok;
}

void TextureContainer::CopyPixelsToSurface()
{
    // The copy's result is discarded; failures show only in the log.
    if (m_indices && m_palette)
        CopyIndexDataToSurface();
    else
        CopyRGBADataToSurface();
}

std::int32_t TextureContainer::InvalidateAll()
{
    // Drops every texture but keeps the containers and their sources, so RestoreAll can rebuild
    // them.
    for (TextureContainer* container = Head(); container; container = container->m_next)
        container->m_surface.reset();
    return DisplayResult::Ok;
}

std::int32_t TextureContainer::RestoreAll(CDisplay* display)
{
    // Each container's result is ignored, and RestoreAll reports Ok whatever happens.
    for (TextureContainer* container = Head(); container; container = container->m_next)
        container->Restore(display);
    return DisplayResult::Ok;
}

int TextureContainer::CountAll()
{
    int count = 0;
    for (TextureContainer* container = Head(); container; container = container->m_next)
        ++count;
    return count;
}

std::string TextureContainer::FormatByteSize(std::uint64_t bytes)
{
    char text[64];
    // Below 1024 the exact count is printed, e.g. 1023 gives "1023 bytes".
    if (bytes < 1024)
    {
        std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
        return text;
    }
    static const char* const units[] = {"KB", "MB", "GB", "TB", "PB"};
    double value = static_cast<double>(bytes) / 1024.0;
    int unit = 0;
    // Divides by 1024 until the value is below 1024 or the last unit is reached. For example,
    // 123456789 bytes gives 117.7 MB, printed as "117 MB", and 1536 bytes gives "1.50 KB".
    while (value >= 1024.0 && unit < 4)
    {
        value /= 1024.0;
        ++unit;
    }
    // Three significant digits, cut rather than rounded.
    if (value < 10.0)
        std::snprintf(text, sizeof text, "%.2f %s",
                      static_cast<double>(static_cast<long long>(value * 100)) / 100, units[unit]);
    else if (value < 100.0)
        std::snprintf(text, sizeof text, "%.1f %s",
                      static_cast<double>(static_cast<long long>(value * 10)) / 10, units[unit]);
    else
        std::snprintf(text, sizeof text, "%lld %s", static_cast<long long>(value), units[unit]);
    return text;
}

void TextureContainer::DumpStatistics(bool csv)
{
    BRANTLE_LOG("Texture Statistics\n");
    if (csv)
        BRANTLE_LOG(
            "Source, Img W, Img H, Img Size, Tex W, Tex H, Tex Size, Tex Waste, Tex Waste Percent, Sqr W, "
            "Sqr H, Sqr Size, Sqr Waste, Sqr Waste Percent\n");
    std::uint64_t imageTotal = 0;
    std::uint64_t textureTotal = 0;
    for (TextureContainer* c = Head(); c; c = c->m_next)
    {
        // Containers without a texture are left out of both the listing and the totals.
        if (!c->m_surface)
            continue;
        const int textureWidth = c->m_surface->GetWidth();
        const int textureHeight = c->m_surface->GetHeight();
        // Both sizes count 4 bytes per pixel; the square figure uses the texture's larger side.
        const std::uint64_t imageBytes = std::uint64_t(c->m_imageWidth) * c->m_imageHeight * 4;
        const std::uint64_t textureBytes = std::uint64_t(textureWidth) * textureHeight * 4;
        const int side = std::max(textureWidth, textureHeight);
        const std::uint64_t squareBytes = std::uint64_t(side) * side * 4;
        imageTotal += imageBytes;
        textureTotal += textureBytes;
        // Example: a 300 by 200 image in a 512 by 256 texture is 240000 of 524288 bytes, so 54.22%
        // is wasted; against the 512 square the waste is 77.11%.
        const double textureWaste =
            textureBytes ? (1.0 - static_cast<double>(imageBytes) / static_cast<double>(textureBytes)) * 100.0
                         : 0.0;
        const double squareWaste =
            squareBytes ? (1.0 - static_cast<double>(imageBytes) / static_cast<double>(squareBytes)) * 100.0
                        : 0.0;
        if (csv)
            BRANTLE_LOG("%s, %d, %d, %d, %d, %d, %d, %d, %.2f%%, %d, %d, %d, %d, %.2f%%\n", c->m_name.c_str(),
                        static_cast<int>(c->m_imageWidth), static_cast<int>(c->m_imageHeight),
                        static_cast<int>(imageBytes), textureWidth, textureHeight,
                        static_cast<int>(textureBytes),
                        static_cast<int>(static_cast<std::int64_t>(textureBytes) -
                                         static_cast<std::int64_t>(imageBytes)),
                        textureWaste, side, side, static_cast<int>(squareBytes),
                        static_cast<int>(static_cast<std::int64_t>(squareBytes) -
                                         static_cast<std::int64_t>(imageBytes)),
                        squareWaste);
        else
            BRANTLE_LOG("\t%s: %dx%d (%s) fit into %dx%d (%s) - %s (%.2f%%) wasted\n", c->m_name.c_str(),
                        static_cast<int>(c->m_imageWidth), static_cast<int>(c->m_imageHeight),
                        FormatByteSize(imageBytes).c_str(), textureWidth, textureHeight,
                        FormatByteSize(textureBytes).c_str(), FormatWaste(textureBytes, imageBytes).c_str(),
                        textureWaste);
    }
    // The total waste is the same ratio over all listed containers, and 0 when none has a texture.
    const double totalWaste =
        textureTotal ? (1.0 - static_cast<double>(imageTotal) / static_cast<double>(textureTotal)) * 100.0
                     : 0.0;
    BRANTLE_LOG("\tTotal: %s fit into %s - %s (%.2f%%) wasted\n", FormatByteSize(imageTotal).c_str(),
                FormatByteSize(textureTotal).c_str(), FormatWaste(textureTotal, imageTotal).c_str(),
                totalWaste);
}
} // namespace Brantle::Graphics
