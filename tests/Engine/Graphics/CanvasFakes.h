// Test doubles for the canvas interfaces and fonts: a canvas that offers a
// chosen set of capabilities and records every call, and a font with fixed
// advances and one glyph image per character.
#pragma once

#include "Graphics/DrawParams.h"
#include "Graphics/Font.h"
#include "Graphics/IEllipseDrawingCanvas.h"
#include "Graphics/ILineDrawingCanvas.h"
#include "Graphics/IPixelSettingCanvas.h"
#include "Graphics/IQuadDrawingCanvas.h"
#include "Graphics/ISpriteDrawingCanvas.h"
#include "Graphics/ITextDrawingCanvas.h"
#include "Graphics/Image.h"
#include "Graphics/SpriteInstance.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Brantle::Graphics::Testing
{
// Bit flags for the RecordingCanvas mask; each is a distinct power of two, so any subset can be
// ORed, e.g. Quads | Text is 5.
enum Capability
{
    Quads = 1,
    Lines = 2,
    Text = 4,
    Pixels = 8,
    Ellipses = 16,
    Sprites = 32,
};

// One recorded drawing call; fields an operation does not fill keep their defaults, so tests
// compare only the fields that operation sets.
struct CanvasCall
{
    std::string operation;
    float x = 0.0f;
    float y = 0.0f;
    Rect<float> rect;
    const void* image = nullptr;
    std::wstring text;
    Angle angle;
    int count = 0;
    DrawParams params;
};

// Offers the capabilities in its mask; every drawing call is recorded and
// answers `result`. Pixels live in a map (0 where never set).
class RecordingCanvas : public IQuadDrawingCanvas,
                        public ILineDrawingCanvas,
                        public ITextDrawingCanvas,
                        public IPixelSettingCanvas,
                        public IEllipseDrawingCanvas,
                        public ISpriteDrawingCanvas
{
public:
    explicit RecordingCanvas(int capabilities, Rect<int> bounds = Rect<int>(0, 0, 100, 100))
        : m_capabilities(capabilities), m_bounds(bounds)
    {
    }

    // Returned by every recorded drawing call; SetPixel and GetPixel ignore it.
    int result = 0;
    std::vector<CanvasCall> calls;
    // Keyed by coordinates truncated to int, so (2.9, 3.1) and (2.0, 3.0) share one entry.
    std::map<std::pair<int, int>, std::uint32_t> pixels;

    InternedName* GetTypeId(InternedName* out) override
    {
        *out = InternedName("RecordingCanvas");
        return out;
    }
    const Rect<int>* GetBounds() override { return &m_bounds; }
    // ICanvas is always answered; every other interface only when its bit is in the mask, so code
    // that queries the canvas finds the rest missing.
    bool QueryInterface(InternedName name, void** out) override
    {
        if (name == ICanvas::Name())
            return AnswerCanvasQuery<ICanvas>(this, out);
        if (name == IQuadDrawingCanvas::Name() && (m_capabilities & Quads))
            return AnswerCanvasQuery<IQuadDrawingCanvas>(this, out);
        if (name == ILineDrawingCanvas::Name() && (m_capabilities & Lines))
            return AnswerCanvasQuery<ILineDrawingCanvas>(this, out);
        if (name == ITextDrawingCanvas::Name() && (m_capabilities & Text))
            return AnswerCanvasQuery<ITextDrawingCanvas>(this, out);
        if (name == IPixelSettingCanvas::Name() && (m_capabilities & Pixels))
            return AnswerCanvasQuery<IPixelSettingCanvas>(this, out);
        if (name == IEllipseDrawingCanvas::Name() && (m_capabilities & Ellipses))
            return AnswerCanvasQuery<IEllipseDrawingCanvas>(this, out);
        if (name == ISpriteDrawingCanvas::Name() && (m_capabilities & Sprites))
            return AnswerCanvasQuery<ISpriteDrawingCanvas>(this, out);
        return false;
    }

    int DrawFilledRect(const Rect<float>& rect, const DrawParams& params) override
    {
        return Record("FilledRectF", rect.x, rect.y, rect, nullptr, params);
    }
    int DrawFilledRect(const Rect<int>& rect, const DrawParams& params) override
    {
        // The integer overload records x and y as 0; its position is in the converted rect.
        return Record("FilledRect", 0, 0, Rect<float>(rect), nullptr, params);
    }
    int DrawImage(PalettizedImage* image, float x, float y, const DrawParams& params) override
    {
        return Record("PalettizedImage", x, y, {}, image, params);
    }
    int DrawImage(Image* image, float x, float y, const DrawParams& params) override
    {
        return Record("Image", x, y, {}, image, params);
    }
    int DrawStretchedImage(PalettizedImage* image, const Rect<int>& dest, const DrawParams& params) override
    {
        return Record("StretchedPalettizedImage", 0, 0, Rect<float>(dest), image, params);
    }
    int DrawStretchedImage(Image* image, const Rect<int>& dest, const DrawParams& params) override
    {
        return Record("StretchedImage", 0, 0, Rect<float>(dest), image, params);
    }
    // Record takes no angle, so it is stored on the call just pushed.
    int DrawRotatedImage(Image* image, float x, float y, Angle angle, const DrawParams& params) override
    {
        Record("RotatedImage", x, y, {}, image, params);
        calls.back().angle = angle;
        return result;
    }
    // The point array is not recorded, only its count.
    int DrawImageStrip(Image* image, int count, const Vector2<float>*, const DrawParams& params) override
    {
        Record("ImageStrip", 0, 0, {}, image, params);
        calls.back().count = count;
        return result;
    }
    int DrawLine(float x1, float y1, float x2, float y2, const DrawParams& params) override
    {
        return Record("Line", x1, y1, Rect<float>(x1, y1, x2, y2), nullptr, params);
    }
    int DrawText(const wchar_t* text, float x, float y, const DrawParams& params) override
    {
        Record("Text", x, y, {}, nullptr, params);
        calls.back().text = text;
        return result;
    }
    int SetPixel(float x, float y, std::uint32_t argb) override
    {
        pixels[{static_cast<int>(x), static_cast<int>(y)}] = argb;
        return 0;
    }
    std::uint32_t GetPixel(float x, float y) override
    {
        auto found = pixels.find({static_cast<int>(x), static_cast<int>(y)});
        // Pixels never set read as 0, matching the class comment.
        return found == pixels.end() ? 0 : found->second;
    }
    int DrawLineCircle(float cx, float cy, float radius, const DrawParams& params) override
    {
        // The radius fills both size slots of rect, and the centre fills its position.
        return Record("LineCircle", cx, cy, Rect<float>(cx, cy, radius, radius), nullptr, params);
    }
    int DrawFilledCircle(float cx, float cy, float radius, const DrawParams& params) override
    {
        return Record("FilledCircle", cx, cy, Rect<float>(cx, cy, radius, radius), nullptr, params);
    }
    int DrawLineEllipse(const Rect<float>& bounds, const DrawParams& params) override
    {
        return Record("LineEllipse", bounds.x, bounds.y, bounds, nullptr, params);
    }
    int DrawFilledEllipse(const Rect<float>& bounds, const DrawParams& params) override
    {
        return Record("FilledEllipse", bounds.x, bounds.y, bounds, nullptr, params);
    }
    // The instance array and the int after it are not recorded; only the image and count are.
    int DrawSprites(Image* image, int count, const SpriteInstance*, int, const DrawParams& params) override
    {
        Record("Sprites", 0, 0, {}, image, params);
        calls.back().count = count;
        return result;
    }

private:
    // Copies the arguments into a new CanvasCall, appends it, and answers the shared result so
    // every overload reports the same value.
    int Record(const char* operation, float x, float y, const Rect<float>& rect, const void* image,
               const DrawParams& params)
    {
        CanvasCall call;
        call.operation = operation;
        call.x = x;
        call.y = y;
        call.rect = rect;
        call.image = image;
        call.params = params;
        calls.push_back(call);
        return result;
    }

    int m_capabilities;
    Rect<int> m_bounds;
};

// Every character advances by its own width (widths, default 10) plus the
// kerning of the pair, if any; glyph c lies at (10 * (c - 32), 0) of one
// shared sheet image. Characters below 32 have no glyph image.
class FakeFont : public Font
{
public:
    // The sheet is 960 wide, room for 96 slots of 10 pixels, covering characters 32 through 127.
    explicit FakeFont(int lineHeight = 12) : m_lineHeight(lineHeight), m_sheet("FakeFont", 960, lineHeight) {}

    std::map<wchar_t, int> widths;
    std::map<std::pair<wchar_t, wchar_t>, int> kerning;

    void GetGlyph(wchar_t c, Glyph* out) override
    {
        // Leaves `out` untouched, so callers keep whatever it held before.
        if (c < 32)
            return;
        out->image = &m_sheet;
        // 'A' (65) starts at x 330; the width comes from `widths`, so an entry wider than 10
        // reaches into the next slot.
        out->sourceRect = Rect<int>(10 * (c - 32), 0, Width(c), m_lineHeight);
    }
    int GetLineHeight() override { return m_lineHeight; }
    // e.g. width 10 with kerning -2 for the pair gives an advance of 8; a pair with no entry adds
    // nothing.
    int GetAdvance(wchar_t c, wchar_t next) override
    {
        auto pair = kerning.find({c, next});
        return Width(c) + (pair == kerning.end() ? 0 : pair->second);
    }
    Image* GetSheet() { return &m_sheet; }

private:
    // Characters without an entry in `widths` are 10 wide.
    int Width(wchar_t c) const
    {
        auto found = widths.find(c);
        return found == widths.end() ? 10 : found->second;
    }

    int m_lineHeight;
    Image m_sheet;
};
} // namespace Brantle::Graphics::Testing
