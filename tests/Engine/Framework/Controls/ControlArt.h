// The pictures of the control fixtures, drawn here so that no art file is
// kept in the repository: rounded boxes with soft edges cut into three- and
// nine-slices, check boxes, pills, arrows, a gear and a caret, each state in
// its own colour. Deterministic: the same PNG bytes on every run.
#pragma once

#include "Engine/Graphics/ImageFileWriters.h"
#include "Support/MemoryFileSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ControlTest::Art
{
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB

    Picture(int width_, int height_) : width(width_), height(height_), pixels(width_ * height_, 0u) {}
    std::uint32_t& At(int x, int y) { return pixels[y * width + x]; }
};

inline std::uint32_t Argb(int a, int r, int g, int b)
{
    const auto clamp = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return clamp(a) << 24 | clamp(r) << 16 | clamp(g) << 8 | clamp(b);
}

inline int Channel(std::uint32_t argb, int shift)
{
    return static_cast<int>(argb >> shift & 0xFF);
}

// a over b by the fraction t of a.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, float t)
{
    const auto channel = [&](int shift)
    { return static_cast<int>(std::lround(Channel(a, shift) * t + Channel(b, shift) * (1.0f - t))); };
    return Argb(255, channel(16), channel(8), channel(0));
}

// The share of the pixel's 4 x 4 sub-samples for which inside(x, y) holds.
inline float Coverage(int px, int py, const std::function<bool(float, float)>& inside)
{
    int count = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
            count += inside(px + (sx + 0.5f) / 4.0f, py + (sy + 0.5f) / 4.0f) ? 1 : 0;
    return count / 16.0f;
}

inline bool InRoundedRect(float x, float y, float left, float top, float right, float bottom, float radius)
{
    if (x < left || y < top || x > right || y > bottom)
        return false;
    const float cx = std::clamp(x, left + radius, right - radius);
    const float cy = std::clamp(y, top + radius, bottom - radius);
    return std::hypot(x - cx, y - cy) <= radius;
}

// A rounded box filling the picture: a border of the given width around a
// fill that darkens slightly downwards (unless flat: the sources of tiled
// slices, whose middle would show the shading as stripes); soft edges,
// transparent corners.
inline Picture Box(int width, int height, float radius, std::uint32_t fill, std::uint32_t border,
                   float borderWidth = 2.0f, bool flat = false)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const float outer = Coverage(
                x, y, [&](float sx, float sy) { return InRoundedRect(sx, sy, 0, 0, width, height, radius); });
            if (outer == 0.0f)
                continue;
            const float inner =
                Coverage(x, y,
                         [&](float sx, float sy)
                         {
                             return InRoundedRect(sx, sy, borderWidth, borderWidth, width - borderWidth,
                                                  height - borderWidth, std::max(radius - borderWidth, 0.0f));
                         });
            const float shade = flat ? 1.0f : 1.12f - 0.24f * y / std::max(height - 1, 1);
            const std::uint32_t shaded =
                Argb(255, static_cast<int>(Channel(fill, 16) * shade),
                     static_cast<int>(Channel(fill, 8) * shade), static_cast<int>(Channel(fill, 0) * shade));
            picture.At(x, y) = (Mix(shaded, border, inner) & 0xFFFFFFu) |
                               static_cast<std::uint32_t>(std::lround(outer * 255)) << 24;
        }
    return picture;
}

// Paints color where inside holds, softly, over what is there.
inline void Paint(Picture& picture, std::uint32_t color, const std::function<bool(float, float)>& inside)
{
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
        {
            const float c = Coverage(x, y, inside);
            if (c == 0.0f)
                continue;
            std::uint32_t& pixel = picture.At(x, y);
            // Over a transparent pixel the edge fades out instead of darkening.
            const std::uint32_t under = Channel(pixel, 24) == 0 ? color : pixel;
            const int alpha = std::max(Channel(pixel, 24), static_cast<int>(std::lround(c * 255)));
            pixel = (Mix(color, under, c) & 0xFFFFFFu) | static_cast<std::uint32_t>(alpha) << 24;
        }
}

inline float SegmentDistance(float x, float y, float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1, dy = y2 - y1;
    const float t = std::clamp(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

inline Picture Cut(const Picture& from, int x, int y, int width, int height)
{
    Picture piece(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            piece.At(column, row) = from.pixels[(y + row) * from.width + x + column];
    return piece;
}

// Collects the pictures as PNG files of a memory file system.
class Painter
{
public:
    explicit Painter(Brantle::Testing::MemoryFileSystem& files) : m_files(files) {}

    void Add(const std::string& name, const Picture& picture)
    {
        m_files.AddFile(std::wstring(name.begin(), name.end()) + L".png",
                        Brantle::Graphics::Testing::EncodePng(picture.width, picture.height, picture.pixels,
                                                              Brantle::Graphics::Testing::PngKind::Rgba8));
    }
    // Left cap, middle and right cap: columns [0, cap), [cap, width - cap), [width - cap, width).
    void AddThree(const std::string& prefix, const Picture& picture, int cap)
    {
        Add(prefix + "_l", Cut(picture, 0, 0, cap, picture.height));
        Add(prefix + "_m", Cut(picture, cap, 0, picture.width - 2 * cap, picture.height));
        Add(prefix + "_r", Cut(picture, picture.width - cap, 0, cap, picture.height));
    }
    // Top cap, middle and bottom cap of a vertical bar.
    void AddThreeDown(const std::string& prefix, const Picture& picture, int cap)
    {
        Add(prefix + "_t", Cut(picture, 0, 0, picture.width, cap));
        Add(prefix + "_m", Cut(picture, 0, cap, picture.width, picture.height - 2 * cap));
        Add(prefix + "_b", Cut(picture, 0, picture.height - cap, picture.width, cap));
    }
    // A square picture cut into a three-by-three grid with corners of edge pixels.
    void AddNine(const std::string& prefix, const Picture& picture, int edge)
    {
        static const char* const names[9] = {"tl", "t", "tr", "l", "c", "r", "bl", "b", "br"};
        const int starts[3] = {0, edge, picture.width - edge};
        const int sizes[3] = {edge, picture.width - 2 * edge, edge};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                Add(prefix + "_" + names[row * 3 + column],
                    Cut(picture, starts[column], starts[row], sizes[column], sizes[row]));
    }

private:
    Brantle::Testing::MemoryFileSystem& m_files;
};

inline const char* const StateNames[4] = {"normal", "hover", "pressed", "disabled"};

// Every picture OptionsDialog.xml names.
inline void PaintControlArt(Brantle::Testing::MemoryFileSystem& files)
{
    Painter painter(files);
    const std::uint32_t buttonFills[4] = {0xFF3A6EA5, 0xFF4F8FD8, 0xFF22466E, 0xFF9A9A9A};
    const std::uint32_t pillFills[4] = {0xFFE4ECF6, 0xFFF2F7FF, 0xFF3A6EA5, 0xFFC8C8C8};
    const std::uint32_t checkFills[4] = {0xFFFFFFFF, 0xFFE6F0FF, 0xFFC4D6EE, 0xFFD8D8D8};
    const std::uint32_t thumbFills[4] = {0xFFE08A2E, 0xFFF2A24A, 0xFFB0621A, 0xFFA0A0A0};
    for (int state = 0; state < 4; ++state)
    {
        const std::string name = StateNames[state];
        const std::uint32_t edge = state == 3 ? 0xFF707070 : 0xFF1C3552;
        painter.AddThree("btn_" + name, Box(28, 32, 10, buttonFills[state], edge), 12);
        painter.AddThree("pill_" + name, Box(40, 28, 13, pillFills[state], edge, 1.5f), 14);

        painter.Add("check_off_" + name, Box(24, 24, 5, checkFills[state], edge));
        Picture on = Box(24, 24, 5, checkFills[state], edge);
        Paint(on, state == 3 ? 0xFF808080 : 0xFF2A8A3A,
              [](float x, float y)
              {
                  return std::min(SegmentDistance(x, y, 6, 12.5f, 10.5f, 17),
                                  SegmentDistance(x, y, 10.5f, 17, 18, 7)) < 1.8f;
              });
        painter.Add("check_on_" + name, on);

        painter.Add("thumb_" + name, Box(16, 24, 5, thumbFills[state], 0xFF5A3010));

        for (const bool up : {true, false})
        {
            Picture arrow = Box(16, 16, 4, buttonFills[state], edge, 1.5f);
            Paint(arrow, 0xFFFFFFFF,
                  [up](float x, float y)
                  {
                      const float v = up ? 11.0f - y : y - 5.0f; // 0 at the base, 6 at the tip
                      return v >= 0.0f && v <= 6.0f && std::abs(x - 8.0f) <= (6.0f - v) * 0.75f;
                  });
            painter.Add(std::string(up ? "up_" : "down_") + name, arrow);
        }
    }

    painter.AddNine("panel", Box(48, 48, 14, 0xFFF4ECDC, 0xFF7A5C3A, 3.0f, true), 16);
    painter.AddNine("group", Box(24, 24, 6, 0xFFEAE0CC, 0xFFB09878, 1.5f, true), 8);
    painter.AddNine("field", Box(24, 24, 4, 0xFFFFFFFF, 0xFF8090A0, 1.5f, true), 8);
    painter.AddThree("title", Box(30, 28, 8, 0xFF7A5C3A, 0xFF4A3420), 10);

    // The channel runs through the middle rows of the slider's 24-pixel height.
    Picture channel(24, 24);
    const Picture groove = Box(24, 8, 4, 0xFF8C7A66, 0xFF5A4A38, 1.0f);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 24; ++x)
            channel.At(x, y + 8) = groove.pixels[y * 24 + x];
    painter.AddThree("channel", channel, 8);
    painter.AddThreeDown("scroll", Box(16, 36, 6, 0xFFD8CCB8, 0xFF9A8468, 1.5f, true), 12);

    Picture caret(2, 14);
    for (std::uint32_t& pixel : caret.pixels)
        pixel = 0xFF202020;
    painter.Add("caret", caret);

    Picture gear(32, 32);
    Paint(gear, 0xFFF0D8A0,
          [](float x, float y)
          {
              const float dx = x - 16.0f, dy = y - 16.0f;
              const float r = std::hypot(dx, dy);
              const float tooth = std::cos(8.0f * std::atan2(dy, dx)) > 0.2f ? 15.0f : 11.5f;
              return r <= tooth && r >= 4.5f;
          });
    painter.Add("gear", gear);
}
} // namespace ControlTest::Art
