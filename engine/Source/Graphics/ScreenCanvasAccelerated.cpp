/*
 * Draws onto the screen through the display's render device: each call turns its shape into
 * vertices and hands them to DrawGeometry, DrawLineStrip or DrawPoints, right after
 * ApplyPendingState has applied the display's pending state. Images, palettized images and font
 * sheets are drawn from TextureContainer textures fetched from the display on every call, and
 * TextureScale maps image pixels onto the part of the texture the image covers. Unrotated images
 * and text are clipped here by cutting both the quad and its texture coordinates against
 * params.clipRect, while rotated images set the display's requested clip rect for the duration of
 * the draw. Calls mostly answer 0 when drawn, 1 when there is nothing to draw and a negative value
 * when the device fails, logging through Fail where a message is given.
 */
#include "Graphics/ScreenCanvasAccelerated.h"

#include "Base/Log.h"
#include "Graphics/ArgbPixel.h"
#include "Graphics/CDisplay.h"
#include "Graphics/CircleOutlineCache.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/PalettizedImage.h"
#include "Graphics/SpriteInstance.h"
#include "Graphics/TextureContainer.h"
#include "Platform/IRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Brantle::Graphics
{
namespace
{
using Platform::RenderVertex;

// The two triangles of a quad built by BuildQuad.
constexpr int QuadIndices[6] = {0, 1, 2, 3, 2, 1};

// Four corners: top-left, bottom-left, top-right, bottom-right.
void BuildQuad(RenderVertex* out, const Rect<float>& r, float uLeft, float vTop, float uRight, float vBottom,
               std::uint32_t argb)
{
    // Corners 1 and 2 sit on the diagonal shared by both triangles of QuadIndices (0,1,2 and
    // 3,2,1), so every caller of QuadIndices depends on this corner order.
    out[0] = RenderVertex{r.x, r.y, argb, uLeft, vTop};
    out[1] = RenderVertex{r.x, r.y + r.height, argb, uLeft, vBottom};
    out[2] = RenderVertex{r.x + r.width, r.y, argb, uRight, vTop};
    out[3] = RenderVertex{r.x + r.width, r.y + r.height, argb, uRight, vBottom};
}

// Texture coordinates per image pixel: the fraction of the texture the image
// covers over the image's size (1 per pixel without a texture).
void TextureScale(const TextureContainer* texture, float& su, float& sv)
{
    // With no texture the scale stays 1, so coordinates stay in pixel units; a filled rectangle
    // passes no texture, so its coordinates are not sampled.
    su = 1.0f;
    sv = 1.0f;
    // A zero-sized image also keeps scale 1, which avoids a division by zero. For example, a
    // UScale of 0.78125 on a 100-pixel-wide image gives su 0.0078125, so pixel 50 maps to u
    // 0.390625.
    if (texture && texture->GetImageWidth() > 0 && texture->GetImageHeight() > 0)
    {
        su = texture->GetUScale() / static_cast<float>(texture->GetImageWidth());
        sv = texture->GetVScale() / static_cast<float>(texture->GetImageHeight());
    }
}

// The intersection of two rectangles, never negative in size.
Rect<float> Intersect(const Rect<float>& a, const Rect<float>& b)
{
    // For example, (0,0,10,10) and (5,5,10,10) give (5,5,5,5). Disjoint rectangles give a zero
    // width or height, which is why every caller tests for a size above zero.
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return Rect<float>(left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f));
}

// Turns the integer clip rect of the params into floats so that it can be intersected with float
// quads.
Rect<float> ClipRectF(const DrawParams& params)
{
    const Rect<int>& c = params.clipRect;
    return Rect<float>(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.width),
                       static_cast<float>(c.height));
}

// The whole image at its pixel size, unless the UseSourceRect flag selects params.sourceRect.
Rect<float> SourceRect(const DrawParams& params, int width, int height)
{
    if (params.flags & DrawParams::UseSourceRect)
        return Rect<float>(params.sourceRect);
    return Rect<float>(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

// Triangle-fan order turned into a triangle list: centre, then the ring.
std::vector<int> FanIndices(int vertexCount)
{
    // Five vertices give triangles (0,1,2), (0,2,3) and (0,3,4), which is nine indices. Fewer than
    // three vertices give an empty list.
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(std::max(vertexCount - 2, 0)) * 3);
    for (int i = 1; i + 1 < vertexCount; ++i)
    {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    return indices;
}

// Fills the closed ring around the centre as one triangle fan; false when the device fails.
bool FillRing(Platform::IRenderDevice& device, float cx, float cy, const std::vector<Vector2<float>>& ring,
              std::uint32_t argb)
{
    // Vertex 0 is the centre and the ring points follow in order. No texture is passed, so the
    // texture coordinates are left at zero.
    std::vector<RenderVertex> fan;
    fan.reserve(ring.size() + 2);
    fan.push_back(RenderVertex{cx, cy, argb, 0.0f, 0.0f});
    for (const Vector2<float>& p : ring)
        fan.push_back(RenderVertex{p.x, p.y, argb, 0.0f, 0.0f});
    // Repeating the first ring point closes the fan; without it, the wedge between the last and
    // the first ring point would be missing. A ring of 8 points gives 10 vertices and 8 triangles.
    fan.push_back(fan[1]);
    const std::vector<int> indices = FanIndices(static_cast<int>(fan.size()));
    return device.DrawGeometry(nullptr, fan.data(), static_cast<int>(fan.size()), indices.data(),
                               static_cast<int>(indices.size())) >= 0;
}

// Triangle-strip order turned into a triangle list.
std::vector<int> StripIndices(int vertexCount)
{
    // Four vertices give (0,1,2) and (1,2,3). Consecutive triangles are not reordered, so their
    // winding alternates.
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(std::max(vertexCount - 2, 0)) * 3);
    for (int i = 0; i + 2 < vertexCount; ++i)
    {
        indices.push_back(i);
        indices.push_back(i + 1);
        indices.push_back(i + 2);
    }
    return indices;
}

// The text pool, allocated once for the run and shared by every text call.
struct TextPool
{
    // Fixed arrays sized for TextBatchQuads quads. DrawText writes the vertices per batch, and the
    // indices are written once here.
    RenderVertex vertices[cScreenCanvasAccelerated::TextBatchQuads * 4];
    int indices[cScreenCanvasAccelerated::TextBatchQuads * 6];

    TextPool() : vertices()
    {
        // Quad q uses vertices 4q to 4q+3; for example, q = 2 gives 8, 9, 10, 11, 10, 9.
        for (int q = 0; q < cScreenCanvasAccelerated::TextBatchQuads; ++q)
            for (int i = 0; i < 6; ++i)
                indices[q * 6 + i] = q * 4 + QuadIndices[i];
    }
};

TextPool& GetTextPool()
{
    // A function-local static, built on the first text call and shared by every canvas. DrawText
    // flushes its batch before returning, so the next call starts from an empty pool.
    static TextPool pool;
    return pool;
}

// A component-wise product; for example, an alpha of 0.5 times an alpha of 0.5 gives 0.25.
std::uint32_t ModulatedArgb(const ColorF& a, const ColorF& b)
{
    return ColorToArgb(ColorF(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a));
}
} // namespace

// The bounds start empty and are filled by GetBounds once a device exists.
cScreenCanvasAccelerated::cScreenCanvasAccelerated(CDisplay* display) : m_display(display) {}

InternedName* cScreenCanvasAccelerated::GetTypeId(InternedName* out)
{
    *out = TypeId();
    return out;
}

const Rect<int>* cScreenCanvasAccelerated::GetBounds()
{
    // The device size is read lazily and cached once both sides are positive, after which it is
    // not read again. While there is no device, the empty rectangle is returned.
    if (m_bounds.width <= 0 || m_bounds.height <= 0)
        if (Platform::IRenderDevice* device = m_display->GetDevice())
            m_bounds = Rect<int>(0, 0, device->GetWidth(), device->GetHeight());
    return &m_bounds;
}

bool cScreenCanvasAccelerated::QueryInterface(InternedName name, void** out)
{
    // Each interface gets its own adjusted this pointer, and unknown names answer false.
    if (name == IScreen::Name())
        return AnswerCanvasQuery<IScreen>(this, out);
    if (name == ICanvas::Name())
        return AnswerCanvasQuery<ICanvas>(static_cast<IScreen*>(this), out);
    if (name == IQuadDrawingCanvas::Name())
        return AnswerCanvasQuery<IQuadDrawingCanvas>(this, out);
    if (name == ILineDrawingCanvas::Name())
        return AnswerCanvasQuery<ILineDrawingCanvas>(this, out);
    if (name == ITextDrawingCanvas::Name())
        return AnswerCanvasQuery<ITextDrawingCanvas>(this, out);
    if (name == IEllipseDrawingCanvas::Name())
        return AnswerCanvasQuery<IEllipseDrawingCanvas>(this, out);
    if (name == ISpriteDrawingCanvas::Name())
        return AnswerCanvasQuery<ISpriteDrawingCanvas>(this, out);
    return false;
}

// The message is a printf-style format, logged with a fixed code and text. A null message skips
// the log, but the result is still -1.
int cScreenCanvasAccelerated::Fail(const char* message)
{
    if (message)
        BRANTLE_LOG(message, 0x80004005u, "the device refused the drawing call");
    return -1;
}

TextureContainer* cScreenCanvasAccelerated::GetTexture(Image* image)
{
    // The dynamic_cast yields null when the image's texture is not a TextureContainer, and callers
    // treat a null texture as a failure.
    return dynamic_cast<TextureContainer*>(image->GetTexture(*m_display));
}

TextureContainer* cScreenCanvasAccelerated::GetTexture(PalettizedImage* image)
{
    return image->GetTexture(*m_display);
}

int cScreenCanvasAccelerated::DrawTexturedQuad(TextureContainer* texture, const Rect<float>& dest,
                                               const Rect<float>& source, std::uint32_t argb)
{
    Platform::IRenderDevice* device = m_display->GetDevice();
    // A missing device answers -1 here without logging; callers turn that into Fail.
    if (!device)
        return -1;
    float su = 0.0f;
    float sv = 0.0f;
    TextureScale(texture, su, sv);
    // For example, with su = 1/128 and source (16,0,32,32), uLeft is 0.125 and uRight is 0.375.
    const float uLeft = su * source.x;
    const float vTop = sv * source.y;
    RenderVertex vertices[4];
    BuildQuad(vertices, dest, uLeft, vTop, uLeft + su * source.width, vTop + sv * source.height, argb);
    // The pending state is applied just before the draw so that the draw uses it.
    m_display->ApplyPendingState();
    return device->DrawGeometry(texture ? texture->GetSurface() : nullptr, vertices, 4, QuadIndices, 6);
}

int cScreenCanvasAccelerated::DrawFilledRect(const Rect<float>& rect, const DrawParams& params)
{
    const std::uint32_t argb = ColorToArgb(params.color);
    // A colour with zero alpha draws nothing and answers 1.
    if ((argb >> 24) == 0)
        return 1;
    // A null texture and an empty source give a plain coloured quad whose texture coordinates are
    // all zero.
    if (DrawTexturedQuad(nullptr, rect, Rect<float>(), argb) < 0)
        return Fail("cScreenCanvasD3D::DrawFilledRect - DrawPrimitive returned 0x%08X - %s\n");
    return 0;
}

int cScreenCanvasAccelerated::DrawFilledRect(const Rect<int>& rect, const DrawParams& params)
{
    return DrawFilledRect(Rect<float>(rect), params);
}

int cScreenCanvasAccelerated::DrawClippedImage(TextureContainer* texture, int width, int height, float x,
                                               float y, const DrawParams& params, const char* message)
{
    // The destination takes the source's size, so the image is drawn unscaled with its top-left at
    // (x,y).
    const Rect<float> source = SourceRect(params, width, height);
    const Rect<float> dest(x, y, source.width, source.height);
    const Rect<float> visible = Intersect(ClipRectF(params), dest);
    // The tests are negated so that NaN sizes also count as invisible.
    if (!(visible.width > 0.0f) || !(visible.height > 0.0f))
        return 1;
    if (!texture)
        return Fail(message);
    // Clipping cuts the texture coordinates with the geometry: never scaled.
    const Rect<float> part(visible.x - x + source.x, visible.y - y + source.y, visible.width, visible.height);
    // For example, x = 10, source (0,0,32,32) and a clip starting at 20 give visible.x 20 and
    // part.x 10, with width 22: only the right 22 pixels of the image are sampled.
    if (DrawTexturedQuad(texture, visible, part, ColorToArgb(params.imageColor)) < 0)
        return Fail(message);
    return 0;
}

int cScreenCanvasAccelerated::DrawImage(PalettizedImage* image, float x, float y, const DrawParams& params)
{
    // A null image answers 1 (nothing drawn) rather than failing.
    if (!image)
        return 1;
    return DrawClippedImage(GetTexture(image), image->GetWidth(), image->GetHeight(), x, y, params,
                            "cScreenCanvasD3D::DrawImage - DrawPrimitive returned 0x%08X - %s\n");
}

int cScreenCanvasAccelerated::DrawImage(Image* image, float x, float y, const DrawParams& params)
{
    if (!image)
        return 1;
    // A picture with nothing to show needs no texture.
    const Rect<float> source = SourceRect(params, image->GetWidth(), image->GetHeight());
    const Rect<float> visible = Intersect(ClipRectF(params), Rect<float>(x, y, source.width, source.height));
    if (!(visible.width > 0.0f) || !(visible.height > 0.0f))
        return 1;
    return DrawClippedImage(GetTexture(image), image->GetWidth(), image->GetHeight(), x, y, params,
                            "cScreenCanvasD3D::DrawImage - DrawPrimitive returned 0x%08X - %s\n");
}

int cScreenCanvasAccelerated::DrawStretched(TextureContainer* texture, int width, int height,
                                            const Rect<int>& dest, const DrawParams& params)
{
    // A null texture is a logged failure here, unlike a null image.
    const char* message = "cScreenCanvasD3D::DrawStretchedImage - DrawPrimitive returned 0x%08X - %s\n";
    if (!texture)
        return Fail(message);
    // The source is stretched over the whole destination, and params.clipRect is not applied by
    // this code.
    if (DrawTexturedQuad(texture, Rect<float>(dest), SourceRect(params, width, height),
                         ColorToArgb(params.imageColor)) < 0)
        return Fail(message);
    return 0;
}

int cScreenCanvasAccelerated::DrawStretchedImage(PalettizedImage* image, const Rect<int>& dest,
                                                 const DrawParams& params)
{
    if (!image)
        return 1;
    return DrawStretched(GetTexture(image), image->GetWidth(), image->GetHeight(), dest, params);
}

int cScreenCanvasAccelerated::DrawStretchedImage(Image* image, const Rect<int>& dest,
                                                 const DrawParams& params)
{
    if (!image)
        return 1;
    // A zero-sized Image answers 1; the palettized overload has no such test.
    if (image->GetWidth() <= 0 || image->GetHeight() <= 0)
        return 1;
    return DrawStretched(GetTexture(image), image->GetWidth(), image->GetHeight(), dest, params);
}

int cScreenCanvasAccelerated::DrawRotatedImage(Image* image, float x, float y, Angle angle,
                                               const DrawParams& params)
{
    if (!image)
        return 1;
    const float w = static_cast<float>(image->GetWidth());
    const float h = static_cast<float>(image->GetHeight());
    // Only exact multiples of TwoPi, 0 included, take this path, and the image is then drawn
    // unrotated and centred on (x,y). For example, 64x32 at (100,100) gets its top-left at
    // (68,84). Angles that are off by float error take the rotated path.
    if (std::fmod(angle.GetRadians(), Angle::TwoPi) == 0.0f)
        return DrawImage(image, x - w / 2.0f, y - h / 2.0f, params);

    const Rect<float> source = SourceRect(params, image->GetWidth(), image->GetHeight());
    // The clip is intersected with the bounds only to reject empty draws; the display receives the
    // full params.clipRect.
    const Rect<int> clip = params.clipRect.Intersection(*GetBounds());
    if (clip.width <= 0 || clip.height <= 0 || !(source.width > 0.0f) || !(source.height > 0.0f))
        return 1;
    TextureContainer* texture = GetTexture(image);
    const char* message = "cScreenCanvasD3D::DrawRotatedImage - DrawPrimitive returned 0x%08X - %s\n";
    if (!texture)
        return Fail(message);
    // The device clips the turned quad; the display's clip comes back after.
    const Rect<int> saved = m_display->GetRequestedClipRect();
    m_display->SetRequestedClipRect(params.clipRect);
    // The result is kept so that the saved clip is restored before any failure is reported.
    const int result = DrawRotatedQuad(texture, x, y, source, angle, ColorToArgb(params.imageColor));
    m_display->SetRequestedClipRect(saved);
    if (result < 0)
        return Fail(message);
    return 0;
}

int cScreenCanvasAccelerated::DrawRotatedQuad(TextureContainer* texture, float x, float y,
                                              const Rect<float>& source, Angle angle, std::uint32_t argb)
{
    Platform::IRenderDevice* device = m_display->GetDevice();
    if (!device)
        return -1;
    float su = 0.0f;
    float sv = 0.0f;
    TextureScale(texture, su, sv);
    const float uLeft = su * source.x;
    const float vTop = sv * source.y;
    RenderVertex vertices[4];
    // The quad is centred on the origin, so it turns about the image's centre before being moved
    // to (x,y).
    BuildQuad(vertices, Rect<float>(-source.width / 2, -source.height / 2, source.width, source.height),
              uLeft, vTop, uLeft + su * source.width, vTop + sv * source.height, argb);
    const float c = std::cos(angle.GetRadians());
    const float s = std::sin(angle.GetRadians());
    for (RenderVertex& v : vertices)
    {
        const float px = v.x;
        const float py = v.y;
        // A standard rotation; at 90 degrees (c = 0, s = 1), the corner offset (16,0) lands at (x,
        // y + 16).
        v.x = c * px - s * py + x;
        v.y = c * py + s * px + y;
    }
    m_display->ApplyPendingState();
    // The texture is used without a null test; its one caller, DrawRotatedImage, has already
    // rejected a null texture.
    return device->DrawGeometry(texture->GetSurface(), vertices, 4, QuadIndices, 6);
}

int cScreenCanvasAccelerated::DrawImageStrip(Image* image, int count, const Vector2<float>* points,
                                             const DrawParams& params)
{
    // Points come in pairs, and at least two pairs are needed, so an odd count or one below 4
    // answers 1.
    if (!image || !points || count < 4 || (count & 1))
        return 1;
    Platform::IRenderDevice* device = m_display->GetDevice();
    TextureContainer* texture = GetTexture(image);
    if (!device || !texture)
        return -1;
    // Alpha steps per pair from color2.a at the first pair to color.a at the last, while RGB comes
    // from color2. With count 6 there are 3 pairs and step is (color.a - color2.a) / 2.
    const float step = (params.color.a - params.color2.a) / static_cast<float>(count / 2 - 1);
    std::vector<RenderVertex> vertices(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        ColorF colour = params.color2;
        colour.a = params.color2.a + static_cast<float>(i / 2) * step;
        RenderVertex& v = vertices[static_cast<std::size_t>(i)];
        v.x = points[i].x;
        v.y = points[i].y;
        v.argb = ColorToArgb(colour);
        // u alternates per pair between 0 and GetUScale() - 0.1; v is 0 for the even point of a
        // pair and GetVScale() for the odd one.
        v.u = ((i / 2) & 1) ? texture->GetUScale() - 0.1f : 0.0f;
        v.v = (i & 1) ? texture->GetVScale() : 0.0f;
    }
    const std::vector<int> indices = StripIndices(count);
    m_display->ApplyPendingState();
    return device->DrawGeometry(texture->GetSurface(), vertices.data(), count, indices.data(),
                                static_cast<int>(indices.size())) < 0
               ? -1
               : 0;
}

int cScreenCanvasAccelerated::DrawLine(float x1, float y1, float x2, float y2, const DrawParams& params)
{
    Platform::IRenderDevice* device = m_display->GetDevice();
    if (!device)
        return -1;
    // A two-point line strip with the params colour; no clipping is done in this code.
    const Vector2<float> points[2] = {Vector2<float>(x1, y1), Vector2<float>(x2, y2)};
    m_display->ApplyPendingState();
    if (device->DrawLineStrip(points, 2, ColorToArgb(params.color)) < 0)
        return Fail("cScreenCanvasD3D::DrawLine - DrawPrimitive returned 0x%08X - %s\n");
    return 0;
}

int cScreenCanvasAccelerated::DrawTextInternal(TextureContainer* texture, const RenderVertex* vertices,
                                               int quads)
{
    // An empty batch succeeds even without a device or texture.
    if (quads == 0)
        return 0;
    const char* message = "cScreenCanvasD3D::DrawTextInternal - DrawPrimitive returned 0x%08X - %s\n";
    Platform::IRenderDevice* device = m_display->GetDevice();
    if (!device || !texture)
        return Fail(message);
    // The shared pool's precomputed indices serve every batch; the number of quads never exceeds
    // TextBatchQuads because DrawText flushes at that size.
    if (device->DrawGeometry(texture->GetSurface(), vertices, quads * 4, GetTextPool().indices, quads * 6) <
        0)
        return Fail(message);
    return 0;
}

int cScreenCanvasAccelerated::DrawText(const wchar_t* text, float x, float y, const DrawParams& params)
{
    if (!text || !params.font)
        return 1;
    m_display->ApplyPendingState();
    const std::uint32_t argb = ColorToArgb(params.color);
    const Rect<float> clip = ClipRectF(params);
    TextPool& pool = GetTextPool();

    Image* sheet = nullptr;
    int quads = 0;
    // su and sv hold the scale of the current sheet and are recomputed only when the sheet
    // changes.
    float su = 1.0f;
    float sv = 1.0f;
    // A font may draw the glyphs of this very text into the sheet while the
    // batch is gathered: the texture is fetched again when the batch goes out,
    // so that it is refreshed with every glyph the batch uses.
    const auto flush = [&]
    {
        if (quads == 0)
            return 0;
        const int result = DrawTextInternal(GetTexture(sheet), pool.vertices, quads);
        quads = 0;
        return result;
    };
    // Characters whose glyph has no image make no quad but still advance x.
    for (const wchar_t* c = text; *c; ++c)
    {
        Glyph glyph;
        params.font->GetGlyph(*c, &glyph);
        if (glyph.image)
        {
            // A new sheet or a full pool flushes the batch; on the first glyph the flush finds no
            // quads and answers 0.
            if (glyph.image != sheet || quads == TextBatchQuads)
            {
                const int result = flush();
                if (result < 0)
                    return result;
                sheet = glyph.image;
                TextureScale(GetTexture(sheet), su, sv);
            }
            const Rect<float> dest(x, y, static_cast<float>(glyph.sourceRect.width),
                                   static_cast<float>(glyph.sourceRect.height));
            const Rect<float> visible = Intersect(clip, dest);
            // Glyphs clipped out entirely add no quad; partly visible ones are cut like images in
            // DrawClippedImage.
            if (visible.width > 0.0f && visible.height > 0.0f)
            {
                const float u = su * (visible.x - x + static_cast<float>(glyph.sourceRect.x));
                const float v = sv * (visible.y - y + static_cast<float>(glyph.sourceRect.y));
                BuildQuad(&pool.vertices[quads * 4], visible, u, v, u + su * visible.width,
                          v + sv * visible.height, argb);
                ++quads;
            }
        }
        // GetAdvance gets the character and the one after it; for the last character, that is the
        // terminating zero.
        x += static_cast<float>(params.font->GetAdvance(c[0], c[1]));
    }
    return flush();
}

cScreenCanvasAccelerated::Limits cScreenCanvasAccelerated::GetLimits(const DrawParams& params)
{
    // The limits are inclusive pixel edges; 640x480 bounds under a clip that covers them give
    // right 639 and bottom 479.
    const Rect<int> visible = GetBounds()->Intersection(params.clipRect);
    return Limits{static_cast<float>(visible.x), static_cast<float>(visible.y),
                  static_cast<float>(visible.x + visible.width - 1),
                  static_cast<float>(visible.y + visible.height - 1)};
}

int cScreenCanvasAccelerated::DrawCircle(float cx, float cy, float r, const DrawParams& params, bool filled)
{
    if (params.color.a == 0.0f)
        return 1;
    const Limits limits = GetLimits(params);
    // Only circles whose bounding box lies wholly outside the limits are rejected; partly visible
    // ones are sent in full.
    if (cx + r < limits.left || cy + r < limits.top || cx - r > limits.right || cy - r > limits.bottom)
        return 1;
    // The table is turned through four quarter turns to build the ring; the table point (r,0)
    // becomes (cx+r,cy), (cx,cy+r), (cx-r,cy) and (cx,cy-r).
    const std::vector<Vector2<float>>& table = GetFloatCircleOutlines().GetOutline(r);
    const int n = static_cast<int>(table.size());
    // An empty outline answers 1 with nothing drawn.
    if (n == 0)
        return 1;
    Platform::IRenderDevice* device = m_display->GetDevice();
    if (!device)
        return -1;
    const std::uint32_t argb = ColorToArgb(params.color);
    std::vector<Vector2<float>> ring(static_cast<std::size_t>(4 * n));
    for (int i = 0; i < n; ++i)
    {
        const float px = table[static_cast<std::size_t>(i)].x;
        const float py = table[static_cast<std::size_t>(i)].y;
        ring[static_cast<std::size_t>(i)] = Vector2<float>(cx + px, cy + py);
        ring[static_cast<std::size_t>(n + i)] = Vector2<float>(cx - py, cy + px);
        ring[static_cast<std::size_t>(2 * n + i)] = Vector2<float>(cx - px, cy - py);
        ring[static_cast<std::size_t>(3 * n + i)] = Vector2<float>(cx + py, cy - px);
    }
    m_display->ApplyPendingState();
    if (!filled)
    {
        // The outline is drawn as a strip through the 4n ring points in order.
        if (device->DrawLineStrip(ring.data(), 4 * n, argb) < 0)
            return Fail("cScreenCanvasD3D::DrawLineCircle - DrawPrimitive returned 0x%08X - %s\n");
        return 0;
    }
    if (!FillRing(*device, cx, cy, ring, argb))
        return Fail("cScreenCanvasD3D::DrawFilledCircle - DrawPrimitive returned 0x%08X - %s\n");
    return 0;
}

int cScreenCanvasAccelerated::DrawLineCircle(float cx, float cy, float radius, const DrawParams& params)
{
    return DrawCircle(cx, cy, radius, params, false);
}

int cScreenCanvasAccelerated::DrawFilledCircle(float cx, float cy, float radius, const DrawParams& params)
{
    return DrawCircle(cx, cy, radius, params, true);
}

int cScreenCanvasAccelerated::DrawEllipse(const Rect<float>& b, const DrawParams& params, bool filled)
{
    // Widths and heights within half a pixel of each other are drawn as a circle of radius width /
    // 2.
    if (std::fabs(b.width - b.height) < 0.5f)
        return DrawCircle(b.x + b.width / 2, b.y + b.width / 2, b.width / 2, params, filled);
    if (params.color.a == 0.0f)
        return 1;
    const Limits limits = GetLimits(params);
    if (b.x + b.width < limits.left || b.y + b.height < limits.top || b.x > limits.right ||
        b.y > limits.bottom)
        return 1;
    const float cx = b.x + b.width / 2;
    const float cy = b.y + b.height / 2;
    const bool wide = b.width > b.height;
    // The outline of the larger half-axis is used, and the other axis is squeezed; for 100x50 the
    // radius is 50, and the point (30,40) becomes (30,20).
    const std::vector<Vector2<float>>& table =
        GetFloatCircleOutlines().GetOutline(wide ? b.width / 2 : b.height / 2);
    const int n = static_cast<int>(table.size());
    if (n == 0)
        return 1;
    Platform::IRenderDevice* device = m_display->GetDevice();
    if (!device)
        return -1;
    const std::uint32_t argb = ColorToArgb(params.color);
    std::vector<Vector2<float>> ring(static_cast<std::size_t>(4 * n));
    for (int i = 0; i < n; ++i)
    {
        Vector2<float> t = table[static_cast<std::size_t>(i)];
        if (wide)
            t.y = t.y * b.height / b.width;
        else
            t.x = t.x * b.width / b.height;
        ring[static_cast<std::size_t>(i)] = Vector2<float>(cx + t.x, cy + t.y);
        // The mirrored quarters use reversed indices so that the ring runs in order around the
        // ellipse, which the fan fill relies on.
        ring[static_cast<std::size_t>(2 * n - 1 - i)] = Vector2<float>(cx - t.x, cy + t.y);
        ring[static_cast<std::size_t>(2 * n + i)] = Vector2<float>(cx - t.x, cy - t.y);
        ring[static_cast<std::size_t>(4 * n - 1 - i)] = Vector2<float>(cx + t.x, cy - t.y);
    }
    m_display->ApplyPendingState();
    if (!filled)
    {
        // The outline is drawn as separate points, not joined by lines.
        if (device->DrawPoints(ring.data(), 4 * n, argb) < 0)
            return Fail("cScreenCanvasD3D::DrawLineEllipse - DrawPrimitive returned 0x%08X - %s\n");
        return 0;
    }
    if (!FillRing(*device, cx, cy, ring, argb))
        return Fail("cScreenCanvasD3D::DrawFilledEllipse - DrawPrimitive returned 0x%08X - %s\n");
    return 0;
}

int cScreenCanvasAccelerated::DrawLineEllipse(const Rect<float>& bounds, const DrawParams& params)
{
    return DrawEllipse(bounds, params, false);
}

int cScreenCanvasAccelerated::DrawFilledEllipse(const Rect<float>& bounds, const DrawParams& params)
{
    return DrawEllipse(bounds, params, true);
}

int cScreenCanvasAccelerated::DrawSprites(Image* image, int count, const SpriteInstance* first,
                                          int strideBytes, const DrawParams& params)
{
    if (!image)
        return 1;
    // An empty batch answers 0 before first is checked; a null first with a positive count answers
    // 1.
    if (count <= 0)
        return 0; // an empty batch is drawn
    if (!first)
        return 1;
    Platform::IRenderDevice* device = m_display->GetDevice();
    TextureContainer* texture = GetTexture(image);
    if (!device || !texture)
        return -1;
    const float width = static_cast<float>(image->GetWidth());
    const float height = static_cast<float>(image->GetHeight());
    const SpriteInstance* instance = first;
    m_display->ApplyPendingState();
    // One buffer for every batch; the quads' triangles are the same in each.
    const int largestBatch = std::min(SpriteBatchSize, count);
    std::vector<RenderVertex> vertices(static_cast<std::size_t>(largestBatch) * 4);
    std::vector<int> indices(static_cast<std::size_t>(largestBatch) * 6);
    for (int k = 0; k < largestBatch; ++k)
        for (int i = 0; i < 6; ++i)
            indices[static_cast<std::size_t>(k) * 6 + i] = 4 * k + QuadIndices[i];
    int result = 0;
    // With a batch size of 100, a count of 250 draws batches of 100, 100 and 50.
    for (int done = 0; done < count; done += SpriteBatchSize)
    {
        const int batch = std::min(SpriteBatchSize, count - done);
        for (int k = 0; k < batch; ++k)
        {
            // Each sprite is centred on its position and scaled from the image size, sampling the
            // texture from 0 to UScale and VScale, tinted by imageColor times its own colour.
            const Vector2<float> size(width * instance->scale.x, height * instance->scale.y);
            const Rect<float> dest(instance->position.x - size.x * 0.5f, instance->position.y - size.y * 0.5f,
                                   size.x, size.y);
            BuildQuad(&vertices[static_cast<std::size_t>(k) * 4], dest, 0.0f, 0.0f, texture->GetUScale(),
                      texture->GetVScale(), ModulatedArgb(params.imageColor, instance->colour));
            // Moves to the next instance by strideBytes.
            instance = AdvanceByStride(instance, strideBytes);
        }
        if (device->DrawGeometry(texture->GetSurface(), vertices.data(), batch * 4, indices.data(),
                                 batch * 6) < 0)
            result = -1;
    }
    return result;
}
} // namespace Brantle::Graphics
