// Measures shared by the text-fit tests of the data set: where a text is
// drawn, as the game draws it, how far a rectangle runs out of another, and
// the text keys the data files name.
#pragma once

#include "Foundation/XmlReader.h"

#include "Base/Rect.h"
#include "Base/TextConversion.h"
#include "Base/Vector2.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Font.h"
#include "Graphics/Glyph.h"
#include "Graphics/Image.h"
#include "Graphics/WrappedTextLines.h"
#include "Platform/FileSpec.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace TextFit
{
using Brantle::Rect;
using Brantle::Vector2;

// Text that touches a box's outline reads as cut off.
constexpr float Margin = 2.0f;

// The top left of one line of text, aligned as Graphics::DrawText aligns it.
inline Vector2<float> LineStart(Brantle::Graphics::Font& font, const std::wstring& text, Vector2<float> at,
                                int hAlign, int vAlign)
{
    using Brantle::Graphics::AlignCentre;
    using Brantle::Graphics::AlignFar;
    const int width = font.GetTextWidth(text.c_str());
    const int lineHeight = font.GetLineHeight();
    if (hAlign == AlignCentre || hAlign == AlignFar)
        at.x -= static_cast<float>(hAlign == AlignCentre ? width / 2 : width);
    if (vAlign == AlignCentre || vAlign == AlignFar)
        at.y -= static_cast<float>(vAlign == AlignCentre ? lineHeight / 2 : lineHeight);
    return at;
}

// Where the text is drawn, aligned as Graphics::DrawText (one line) and
// Graphics::DrawWrappedText (wrapWidth > 0) align it, broken into lines by
// the game's own WrappedTextLines.
inline Rect<float> TextBounds(Brantle::Graphics::Font& font, const std::wstring& text, Vector2<float> at,
                              int hAlign, int vAlign, float wrapWidth)
{
    using Brantle::Graphics::AlignCentre;
    using Brantle::Graphics::AlignFar;
    if (wrapWidth == 0.0f)
    {
        at = LineStart(font, text, at, hAlign, vAlign);
        return Rect<float>(at.x, at.y, static_cast<float>(font.GetTextWidth(text.c_str())),
                           static_cast<float>(font.GetLineHeight()));
    }
    Brantle::Graphics::WrappedTextLines lines;
    lines.Find(font, text.c_str(), wrapWidth);
    const int height = font.GetWrappedTextHeight(text.c_str(), wrapWidth);
    if (vAlign == AlignCentre)
        at.y -= static_cast<float>(height / 2);
    else if (vAlign == AlignFar)
        at.y -= static_cast<float>(height);
    const float left = static_cast<float>(static_cast<int>(at.x));
    float first = 1e9f;
    float last = -1e9f;
    for (int line = 0; line < lines.GetLineCount(); ++line)
    {
        const float width = static_cast<float>(lines.GetLineWidth(line));
        const float start = hAlign == AlignCentre ? std::floor(left - width / 2.0f)
                            : hAlign == AlignFar  ? left - width
                                                  : left;
        first = std::min(first, start);
        last = std::max(last, start + width);
    }
    return Rect<float>(first, at.y, last - first, static_cast<float>(height));
}

// A glyph's image, the part of it that holds the glyph and where that part is drawn.
struct PlacedGlyph
{
    const Brantle::Graphics::Image* image = nullptr;
    Rect<int> source;
    Rect<float> dest;
};

// The text's glyphs, placed as Graphics::DrawText (one line) and
// Graphics::DrawWrappedTextEx (wrapWidth > 0) place them.
inline std::vector<PlacedGlyph> TextGlyphs(Brantle::Graphics::Font& font, const std::wstring& text,
                                           Vector2<float> at, int hAlign, int vAlign, float wrapWidth)
{
    using Brantle::Graphics::AlignCentre;
    using Brantle::Graphics::AlignFar;
    std::vector<PlacedGlyph> glyphs;
    auto put = [&](wchar_t c, float x, float y)
    {
        Brantle::Graphics::Glyph glyph;
        font.GetGlyph(c, &glyph);
        if (glyph.image && glyph.sourceRect.width > 0 && glyph.sourceRect.height > 0)
            glyphs.push_back({glyph.image, glyph.sourceRect,
                              Rect<float>(x, y, static_cast<float>(glyph.sourceRect.width),
                                          static_cast<float>(glyph.sourceRect.height))});
    };
    if (wrapWidth == 0.0f)
    {
        at = LineStart(font, text, at, hAlign, vAlign);
        for (std::size_t i = 0; i < text.size(); ++i)
        {
            put(text[i], at.x, at.y);
            at.x += static_cast<float>(font.GetAdvance(text[i], i + 1 < text.size() ? text[i + 1] : 0));
        }
        return glyphs;
    }
    const int lineHeight = font.GetLineHeight();
    Brantle::Graphics::WrappedTextLines lines;
    lines.Find(font, text.c_str(), wrapWidth);
    const int blockHeight = lineHeight * lines.GetLineCount() +
                            Brantle::Graphics::WrappedTextLines::LineGap * lines.GetBreakCount();
    if (vAlign == AlignCentre)
        at.y -= static_cast<float>(blockHeight / 2);
    else if (vAlign == AlignFar)
        at.y -= static_cast<float>(blockHeight);
    const int left = static_cast<int>(at.x);
    auto lineStart = [&](int line)
    {
        const int width = lines.GetLineWidth(line);
        if (hAlign == AlignCentre)
            return static_cast<float>(
                static_cast<int>(static_cast<float>(left) - static_cast<float>(width) / 2.0f));
        if (hAlign == AlignFar)
            return static_cast<float>(left - width);
        return static_cast<float>(left);
    };
    int line = 0;
    float x = lineStart(0);
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const wchar_t c = text[i];
        if (line < lines.GetBreakCount() && static_cast<int>(i) == lines.GetBreak(line))
        {
            if (c != L' ' && c != L'\n')
                put(c, x, at.y);
            ++line;
            x = lineStart(line);
            at.y += static_cast<float>(lineHeight + Brantle::Graphics::WrappedTextLines::LineGap);
            continue;
        }
        put(c, x, at.y);
        x += static_cast<float>(font.GetAdvance(c, i + 1 < text.size() ? text[i + 1] : 0));
    }
    return glyphs;
}

// Calls show(x, y) for every pixel of the scene where one of the glyphs is
// more than half opaque.
template <class Show> void ForEachInkPixel(const std::vector<PlacedGlyph>& glyphs, Show show)
{
    for (const PlacedGlyph& glyph : glyphs)
    {
        const int left = static_cast<int>(std::floor(glyph.dest.x));
        const int top = static_cast<int>(std::floor(glyph.dest.y));
        const int right = static_cast<int>(std::ceil(glyph.dest.Right()));
        const int bottom = static_cast<int>(std::ceil(glyph.dest.Bottom()));
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
            {
                const float u = (static_cast<float>(x) + 0.5f - glyph.dest.x) / glyph.dest.width;
                const float v = (static_cast<float>(y) + 0.5f - glyph.dest.y) / glyph.dest.height;
                if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f)
                    continue;
                const int sx = glyph.source.x + static_cast<int>(u * static_cast<float>(glyph.source.width));
                const int sy = glyph.source.y + static_cast<int>(v * static_cast<float>(glyph.source.height));
                if (glyph.image->GetAlpha(sx, sy) > 0x80)
                    show(x, y);
            }
    }
}

inline std::string Describe(const Rect<float>& r)
{
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

// Empty when the text lies inside the box less its margin; otherwise the box
// and the sides the text runs out of, by how many pixels.
inline std::string Overflow(const Rect<float>& text, const Rect<float>& box, float margin = Margin)
{
    std::ostringstream out;
    const float sides[4] = {box.x + margin - text.x, text.Right() - (box.Right() - margin),
                            box.y + margin - text.y, text.Bottom() - (box.Bottom() - margin)};
    const char* names[4] = {"left", "right", "top", "bottom"};
    for (int i = 0; i < 4; ++i)
        if (sides[i] > 0.0f)
            out << " " << names[i] << " by " << sides[i] << " px";
    if (out.str().empty())
        return std::string();
    return "text " + Describe(text) + " leaves box " + Describe(box) + ":" + out.str();
}
// The text keys that the settings and the level files (career and endless)
// name in this attribute of these elements.
inline std::vector<std::string> KeysOfDataFiles(const char* element, const char* attribute)
{
    std::vector<std::string> files = {"GameSettings"};
    Quillbeck::XmlReader progression(Brantle::FileSpec(1, L"LevelProgression", L".xml"));
    for (xmlpp::Node* level :
         progression.FindNodes(progression.GetRootNode(), "department/level | department/endlesslevel"))
        files.push_back(progression.GetRequiredAttributeString(level, "name"));
    std::vector<std::string> keys;
    for (const std::string& name : files)
    {
        Quillbeck::XmlReader file(Brantle::FileSpec(1, Brantle::FromUtf8(name), L".xml"));
        for (xmlpp::Node* node :
             file.FindNodes(file.GetRootNode(), std::string("//") + element + "[@" + attribute + "]"))
            keys.push_back(file.GetRequiredAttributeString(node, attribute));
    }
    return keys;
}
} // namespace TextFit
