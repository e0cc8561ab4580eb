#include "Platform/SdlRenderDevice.h"

#include "Base/Log.h"
#include "Base/MemoryTally.h"
#include "Platform/X11WindowState.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Brantle::Platform
{
namespace
{
PixelFormat DescribeFormat(Uint32 format)
{
    PixelFormat result;
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a))
    {
        result.redMask = r;
        result.greenMask = g;
        result.blueMask = b;
        result.alphaMask = a;
    }
    // SDL calls 4-byte formats 24 bits deep when they have no alpha: count bytes.
    result.bitsPerPixel = static_cast<int>(SDL_BYTESPERPIXEL(format)) * 8;
    return result;
}

// Software OpenGL skips what a large opaque quad covers (a backdrop); for
// small pictures the extra shader builds cost more memory than they save.
constexpr int LargeTextureSide = 256;

class SdlTexture final : public IRenderTexture
{
public:
    SdlTexture(SdlRenderDevice* device, SDL_Texture* texture, Uint32 format, int width, int height,
               bool streaming)
        : m_device(device), m_texture(texture), m_format(DescribeFormat(format)), m_width(width),
          m_height(height), m_streaming(streaming)
    {
        MemoryTally::Add(MemoryTally::Textures, Bytes());
    }
    ~SdlTexture() override
    {
        m_device->FlushIfUses(m_texture);
        SDL_DestroyTexture(m_texture);
        MemoryTally::Remove(MemoryTally::Textures, Bytes());
    }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    const PixelFormat& GetFormat() const override { return m_format; }

    void* Lock(int& pitch) override
    {
        // Geometry gathered before the upload must show the old contents.
        m_device->FlushIfUses(m_texture);
        if (m_streaming)
        {
            void* pixels = nullptr;
            if (SDL_LockTexture(m_texture, nullptr, &pixels, &pitch) != 0)
                return nullptr;
            return pixels;
        }
        // A static texture is written through a copy handed over on Unlock.
        pitch = m_width * (m_format.bitsPerPixel / 8);
        m_staging.assign(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(m_height), 0);
        return m_staging.data();
    }

    int Unlock() override
    {
        if (m_streaming)
        {
            SDL_UnlockTexture(m_texture);
            return 0;
        }
        const int pitch = m_width * (m_format.bitsPerPixel / 8);
        m_coversBeneath = CoversBeneath(m_staging.data(), pitch);
        const int result = SDL_UpdateTexture(m_texture, nullptr, m_staging.data(), pitch);
        m_staging.clear();
        m_staging.shrink_to_fit();
        return result;
    }

    int Update(const void* pixels, int pitch) override
    {
        if (m_streaming)
            return IRenderTexture::Update(pixels, pitch);
        m_device->FlushIfUses(m_texture);
        m_coversBeneath = CoversBeneath(pixels, pitch);
        return SDL_UpdateTexture(m_texture, nullptr, pixels, pitch);
    }

    SDL_Texture* Get() const { return m_texture; }
    // Large, and every pixel written so far is opaque: drawn in opaque
    // colours, it may replace what is beneath instead of blending, which
    // gives the same picture at a lower cost.
    bool CoversBeneath() const { return m_coversBeneath; }

private:
    std::int64_t Bytes() const { return std::int64_t(m_width) * m_height * 4; }

    bool CoversBeneath(const void* pixels, int pitch) const
    {
        if (m_width < LargeTextureSide || m_height < LargeTextureSide)
            return false;
        if (m_format.alphaMask == 0)
            return true;
        if (m_format.bitsPerPixel != 32)
            return false;
        for (int y = 0; y < m_height; ++y)
        {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const unsigned char*>(pixels) + static_cast<std::size_t>(y) * pitch);
            std::uint32_t all = m_format.alphaMask;
            for (int x = 0; x < m_width; ++x)
                all &= row[x];
            if (all != m_format.alphaMask)
                return false;
        }
        return true;
    }

    SdlRenderDevice* m_device;
    SDL_Texture* m_texture;
    PixelFormat m_format;
    int m_width;
    int m_height;
    bool m_streaming;
    bool m_coversBeneath = false;
    std::vector<unsigned char> m_staging;
};

SdlTexture* SdlOf(IRenderTexture* texture)
{
    return dynamic_cast<SdlTexture*>(texture);
}

SDL_Texture* NativeOf(IRenderTexture* texture)
{
    SdlTexture* sdl = SdlOf(texture);
    return sdl ? sdl->Get() : nullptr;
}

// Geometry gathered before it goes out: a few hundred sprites.
constexpr int MaxBatchVertices = 16384;

// Whether every vertex shows the texture unscaled and shifted alike; snap is
// then what moves the geometry onto whole texels (at most half a pixel each
// way). There each pixel's centre samples a texel's centre, where nearest
// sampling gives linear's picture at a fraction of software OpenGL's cost,
// and the picture stays as sharp as the 2D canvas shows it.
bool FindUnscaledShift(const RenderVertex* vertices, int count, int width, int height, SDL_FPoint& snap)
{
    constexpr float Slack = 1.0f / 1024.0f;
    if (count == 0 || width <= 0 || height <= 0)
        return false;
    auto shift = [&](const RenderVertex& v)
    {
        return SDL_FPoint{std::clamp(v.u, 0.0f, 1.0f) * static_cast<float>(width) - v.x,
                          std::clamp(v.v, 0.0f, 1.0f) * static_cast<float>(height) - v.y};
    };
    const SDL_FPoint first = shift(vertices[0]);
    for (int i = 1; i < count; ++i)
    {
        const SDL_FPoint at = shift(vertices[i]);
        if (std::fabs(at.x - first.x) > Slack || std::fabs(at.y - first.y) > Slack)
            return false;
    }
    snap = SDL_FPoint{first.x - std::round(first.x), first.y - std::round(first.y)};
    return true;
}

// The largest texture of a renderer that names none (the software renderer).
constexpr int UnlimitedTextureSize = 16384;
} // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Window* window, SDL_Renderer* renderer, int sceneWidth, int sceneHeight)
    : m_window(window), m_renderer(renderer), m_width(sceneWidth), m_height(sceneHeight)
{
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    FitToOutput();
    SDL_Rect real{0, 0, m_outputWidth, m_outputHeight};
    ReadX11Place(m_window, real);
    m_shownWidth = real.w;
    m_shownHeight = real.h;
    SDL_AddEventWatch(&SdlRenderDevice::WatchEvents, this);
}

void SdlRenderDevice::FitToOutput()
{
    // The drawable's size as the renderer sees it, never the size the window
    // asked for: a desktop may have given it another.
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0 || width <= 0 || height <= 0)
        return;
    // Set again even at an unchanged size: SDL works the placement out from
    // the size it held at the time, which may have been a passing one.
    SDL_RenderSetIntegerScale(m_renderer, SDL_FALSE);
    SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);
    // The next frames look again whether the window still has that size.
    m_looksLeft = LooksAfterChange;
    if (width == m_outputWidth && height == m_outputHeight)
        return;
    m_outputWidth = width;
    m_outputHeight = height;
    const double scale =
        std::min(static_cast<double>(width) / m_width, static_cast<double>(height) / m_height);
    BRANTLE_LOG("Display: the %dx%d scene is shown %dx%d in the middle of a %dx%d drawable\n", m_width,
                m_height, static_cast<int>(m_width * scale), static_cast<int>(m_height * scale), width,
                height);
}

void SdlRenderDevice::LookAtShownSize()
{
    if (m_looksLeft <= 0)
        return;
    --m_looksLeft;
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0)
        return;
    // Off X the renderer's size is all there is to know.
    SDL_Rect real{0, 0, width, height};
    ReadX11Place(m_window, real);
    // The window changed since the last look, so the frame just shown may
    // have been drawn for its former size; or SDL's size moved on since the
    // scene was fitted to it.
    const bool changed = real.w != m_shownWidth || real.h != m_shownHeight;
    const bool unfitted = width != m_outputWidth || height != m_outputHeight;
    m_shownWidth = real.w;
    m_shownHeight = real.h;
    if (!changed && !unfitted)
        return;
    // Reported as exposed, the window is fitted anew and drawn once more.
    BRANTLE_LOG("Display: the window is %dx%d, SDL holds %dx%d, the scene was fitted to %dx%d; drawn again\n",
                real.w, real.h, width, height, m_outputWidth, m_outputHeight);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(m_window);
    SDL_PushEvent(&exposed);
    m_looksLeft = LooksAfterChange;
}

SdlRenderDevice::~SdlRenderDevice()
{
    Flush();
    SDL_DelEventWatch(&SdlRenderDevice::WatchEvents, this);
    SDL_DestroyRenderer(m_renderer);
}

int SdlRenderDevice::WatchEvents(void* device, SDL_Event* event)
{
    if (event->type == SDL_RENDER_DEVICE_RESET)
        static_cast<SdlRenderDevice*>(device)->m_lost = true;
    return 0;
}

const char* SdlRenderDevice::GetDriverName() const
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) != 0)
        return "";
    return info.name;
}

RenderDeviceCaps SdlRenderDevice::GetCaps() const
{
    RenderDeviceCaps caps;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) == 0)
    {
        caps.maxTextureWidth = info.max_texture_width > 0 ? info.max_texture_width : UnlimitedTextureSize;
        caps.maxTextureHeight = info.max_texture_height > 0 ? info.max_texture_height : UnlimitedTextureSize;
    }
    // SDL's renderers take textures of any size.
    return caps;
}

std::unique_ptr<IRenderTexture> SdlRenderDevice::CreateTexture(int width, int height, bool alpha)
{
    const Uint32 format = alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture)
    {
        BRANTLE_LOG("Display: SDL_CreateTexture %dx%d failed: %s\n", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_unique<SdlTexture>(this, texture, format, width, height, false);
}

std::unique_ptr<IRenderTexture> SdlRenderDevice::CreateScreenTexture(int width, int height)
{
    Uint32 format = SDL_GetWindowPixelFormat(m_window);
    const int bytes = format == SDL_PIXELFORMAT_UNKNOWN ? 0 : SDL_BYTESPERPIXEL(format);
    if (SDL_ISPIXELFORMAT_INDEXED(format) || SDL_ISPIXELFORMAT_FOURCC(format) || bytes < 2)
        format = SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture)
    {
        BRANTLE_LOG("Display: SDL_CreateTexture %dx%d (%s) failed: %s\n", width, height,
                    SDL_GetPixelFormatName(format), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return std::make_unique<SdlTexture>(this, texture, format, width, height, true);
}

int SdlRenderDevice::SetClipRect(const Rect<int>* rect)
{
    // The same clip again changes nothing: the gathered geometry goes on.
    if (m_clipSet == (rect != nullptr) &&
        (!rect || (rect->x == m_clip.x && rect->y == m_clip.y && rect->width == m_clip.width &&
                   rect->height == m_clip.height)))
        return 0;
    Flush();
    m_clipSet = rect != nullptr;
    if (rect)
        m_clip = *rect;
    m_clipEmpty = rect && (rect->width <= 0 || rect->height <= 0);
    if (!rect || m_clipEmpty)
        return SDL_RenderSetClipRect(m_renderer, nullptr);
    const SDL_Rect clip{rect->x, rect->y, rect->width, rect->height};
    return SDL_RenderSetClipRect(m_renderer, &clip);
}

int SdlRenderDevice::Clear()
{
    Flush();
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer);
    if (clipped)
    {
        SDL_RenderGetClipRect(m_renderer, &clip);
        SDL_RenderSetClipRect(m_renderer, nullptr);
    }
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    const int result = SDL_RenderClear(m_renderer);
    if (clipped)
        SDL_RenderSetClipRect(m_renderer, &clip);
    return result;
}

void SdlRenderDevice::SetDrawColour(std::uint32_t argb)
{
    SDL_SetRenderDrawColor(m_renderer, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                           static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24));
}

int SdlRenderDevice::DrawGeometry(IRenderTexture* texture, const RenderVertex* vertices, int vertexCount,
                                  const int* indices, int indexCount)
{
    if (m_clipEmpty)
        return 0;
    SdlTexture* sdl = nullptr;
    if (texture && !(sdl = SdlOf(texture)))
        return -1;
    SDL_Texture* native = sdl ? sdl->Get() : nullptr;
    if (vertexCount < 0 || indexCount < 0 || (vertexCount > 0 && !vertices) || (indexCount > 0 && !indices) ||
        indexCount % 3 != 0)
        return -1;
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] < 0 || indices[i] >= vertexCount)
            return -1;
    bool nearest = false;
    SDL_FPoint snap{0.0f, 0.0f};
    if (native)
    {
        float scaleX = 0.0f;
        float scaleY = 0.0f;
        SDL_RenderGetScale(m_renderer, &scaleX, &scaleY);
        nearest = scaleX == 1.0f && scaleY == 1.0f &&
                  FindUnscaledShift(vertices, vertexCount, texture->GetWidth(), texture->GetHeight(), snap);
    }
    int result = 0;
    if (m_vertexCount > 0 &&
        (native != m_batchTexture || nearest != m_batchNearest || m_vertexCount > MaxBatchVertices))
        result = Flush();
    if (m_vertexCount == 0)
        m_batchOpaque = sdl && sdl->CoversBeneath();
    m_batchTexture = native;
    m_batchNearest = nearest;
    const std::size_t first = static_cast<std::size_t>(m_vertexCount);
    m_vertexBuffer.resize(sizeof(SDL_Vertex) * (first + static_cast<std::size_t>(vertexCount)));
    auto* converted = reinterpret_cast<SDL_Vertex*>(m_vertexBuffer.data()) + first;
    std::uint32_t alphas = 0xFF000000u;
    for (int i = 0; i < vertexCount; ++i)
    {
        const RenderVertex& v = vertices[i];
        alphas &= v.argb;
        converted[i].position = SDL_FPoint{v.x + snap.x, v.y + snap.y};
        converted[i].color = SDL_Color{static_cast<Uint8>(v.argb >> 16), static_cast<Uint8>(v.argb >> 8),
                                       static_cast<Uint8>(v.argb), static_cast<Uint8>(v.argb >> 24)};
        // SDL refuses the whole call for a coordinate past the texture, and
        // clipping in floats lands a hair past 1 at some positions.
        converted[i].tex_coord = SDL_FPoint{std::clamp(v.u, 0.0f, 1.0f), std::clamp(v.v, 0.0f, 1.0f)};
    }
    const std::size_t firstIndex = m_indices.size();
    m_indices.resize(firstIndex + static_cast<std::size_t>(indexCount));
    for (int i = 0; i < indexCount; ++i)
        m_indices[firstIndex + static_cast<std::size_t>(i)] = indices[i] + m_vertexCount;
    m_batchOpaque = m_batchOpaque && (alphas & 0xFF000000u) == 0xFF000000u;
    m_vertexCount += vertexCount;
    return result;
}

int SdlRenderDevice::Flush()
{
    if (m_vertexCount == 0)
        return 0;
    const int vertexCount = m_vertexCount;
    m_vertexCount = 0;
    auto* texture = static_cast<SDL_Texture*>(const_cast<void*>(m_batchTexture));
    m_batchTexture = nullptr;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    const SDL_ScaleMode wanted = m_batchNearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (texture && SDL_GetTextureScaleMode(texture, &mode) == 0 && mode != wanted)
    {
        // SDL sets the filter at once: draws it still holds must go first.
        SDL_RenderFlush(m_renderer);
        SDL_SetTextureScaleMode(texture, wanted);
    }
    if (texture)
        SetBlend(texture, m_batchOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int result =
        SDL_RenderGeometry(m_renderer, texture, reinterpret_cast<SDL_Vertex*>(m_vertexBuffer.data()),
                           vertexCount, m_indices.data(), static_cast<int>(m_indices.size()));
    m_indices.clear();
    return result;
}

void SdlRenderDevice::SetBlend(void* texture, int mode)
{
    const auto wanted = static_cast<SDL_BlendMode>(mode);
    auto* native = static_cast<SDL_Texture*>(texture);
    SDL_BlendMode current = SDL_BLENDMODE_INVALID;
    if (SDL_GetTextureBlendMode(native, &current) == 0 && current != wanted)
        SDL_SetTextureBlendMode(native, wanted);
}

void SdlRenderDevice::FlushIfUses(const void* texture)
{
    if (m_vertexCount > 0 && m_batchTexture == texture)
        Flush();
}

int SdlRenderDevice::DrawLineStrip(const Vector2<float>* points, int count, std::uint32_t argb)
{
    if (m_clipEmpty)
        return 0;
    Flush();
    std::vector<SDL_FPoint> converted(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        converted[static_cast<std::size_t>(i)] = SDL_FPoint{points[i].x, points[i].y};
    SetDrawColour(argb);
    return SDL_RenderDrawLinesF(m_renderer, converted.data(), count);
}

int SdlRenderDevice::DrawPoints(const Vector2<float>* points, int count, std::uint32_t argb)
{
    if (m_clipEmpty)
        return 0;
    Flush();
    std::vector<SDL_FPoint> converted(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        converted[static_cast<std::size_t>(i)] = SDL_FPoint{points[i].x, points[i].y};
    SetDrawColour(argb);
    return SDL_RenderDrawPointsF(m_renderer, converted.data(), count);
}

int SdlRenderDevice::CopyTexture(IRenderTexture* texture, int x, int y)
{
    SDL_Texture* native = NativeOf(texture);
    if (!native)
        return -1;
    Flush();
    // The whole frame, whatever a drawing call left as the clip.
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer);
    if (clipped)
    {
        SDL_RenderGetClipRect(m_renderer, &clip);
        SDL_RenderSetClipRect(m_renderer, nullptr);
    }
    const SDL_Rect dest{x, y, texture->GetWidth(), texture->GetHeight()};
    const int result = SDL_RenderCopy(m_renderer, native, nullptr, &dest);
    if (clipped)
        SDL_RenderSetClipRect(m_renderer, &clip);
    return result;
}

int SdlRenderDevice::Present()
{
    const int result = Flush();
    SDL_RenderPresent(m_renderer);
    LookAtShownSize();
    return result < 0 ? result : 0;
}

bool SdlRenderDevice::ReadPixels(std::uint32_t* out)
{
    Flush();
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0 || width != m_width || height != m_height)
        return false;
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out, m_width * 4) != 0)
        return false;
    for (std::size_t i = 0, n = static_cast<std::size_t>(m_width) * m_height; i < n; ++i)
        out[i] |= 0xFF000000u;
    return true;
}

void PushDeviceResetEvent()
{
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&event);
    // The devices saw it as it was queued; nobody else needs it.
    SDL_FlushEvent(SDL_RENDER_DEVICE_RESET);
}
} // namespace Brantle::Platform
