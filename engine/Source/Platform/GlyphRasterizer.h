// One TrueType face at one size, rendering characters as a text cell would
// show them: the pen at x 0, the baseline at the face's ascent, coverage 0 to
// 255 per pixel, underline and strike-out drawn across the character's advance.
// Backed by FreeType over a face registered in FontFaces.
//
// Threads: creation, destruction and rendering take the FontFaces lock, so
// different rasterisers may be used on different threads; one rasteriser is
// used by one thread at a time.
#pragma once

#include <memory>
#include <string>

namespace Brantle::Platform
{
class GlyphRasterizer
{
public:
    struct Options
    {
        // Family name to look for among the registered faces (any letter case).
        std::wstring faceName;
        // The registration name whose faces stand in when no registered face
        // has the family (may be empty).
        std::wstring fallbackFace;
        // Below 0: the em height in pixels (-16 asks for a 16-pixel em).
        // Above 0: the cell height (ascent + descent) in pixels. 0: 16-pixel em.
        // Sizes are limited to 1024 pixels.
        int height = -16;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeout = false;
        bool antialias = true;
    };

    // Null when neither the family nor the fallback is registered, or FreeType
    // cannot use the face. A face of the family whose style differs is made
    // bold or slanted as needed.
    static std::unique_ptr<GlyphRasterizer> Create(const Options& options);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    // Ascent + descent: the height of every character's cell.
    int GetCellHeight() const;
    int GetAscent() const;
    // The family of the face in use.
    std::string GetFamilyName() const;
    bool IsBoldSynthesized() const;
    bool IsItalicSynthesized() const;

    // Pixels the pen moves after c (0 for a character that cannot be loaded;
    // characters the face lacks use its missing-glyph shape).
    int MeasureCharacter(wchar_t c);
    // The face has a glyph of its own for c.
    bool HasCharacter(wchar_t c);
    // Clears cell (size x size bytes, rows size bytes apart) and draws c into
    // it, clipped to the cell. Returns c's advance, as MeasureCharacter.
    int RenderCharacter(wchar_t c, unsigned char* cell, int size);

private:
    struct Impl;
    explicit GlyphRasterizer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};
} // namespace Brantle::Platform
