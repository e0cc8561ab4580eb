/*
 * Rasterises characters of one registered face at one pixel size with FreeType. Create picks the
 * face through ChooseFace, opens a private FT_Face over the shared bytes, requests the size and
 * stores ascent, descent, bold strength and line rows in Impl. Load applies synthetic bold and
 * slant to each glyph, and RenderCharacter copies the bitmap into the caller's cell. Every
 * FreeType call runs under the FreeTypeLibrary lock, and each rasteriser holds one Acquire on the
 * library.
 */
#include "Platform/GlyphRasterizer.h"

#include "Base/TextConversion.h"
#include "Platform/FreeTypeLibrary.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstring>

namespace Brantle::Platform
{
namespace
{
constexpr int MaxPixelSize = 1024;
// Shear of a slanted face: about 12 degrees, as typographers slant obliques.
constexpr FT_Fixed ItalicShear = 0x0366A;

// Only ASCII A to Z are folded, so "sans" matches "Sans"; names of different lengths never match.
bool SameFamily(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y)
                      {
                          auto lower = [](char c)
                          { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
                          return lower(x) == lower(y);
                      });
}

// 26.6 fixed point to whole pixels, rounded to nearest.
int RoundPixels(FT_Pos value)
{
    // Adding 32, half of 64, before the shift rounds to nearest: 100 becomes 132 >> 6 = 2 pixels,
    // and 95 becomes 127 >> 6 = 1.
    return static_cast<int>((value + 32) >> 6);
}

// The registered face that serves the request best: the family (or else the
// fallback registration), then the style, a slant mismatch weighing more than
// a weight mismatch since boldness is the easier one to add.
const RegisteredFace* ChooseFace(const GlyphRasterizer::Options& options)
{
    const std::string family = ToUtf8(options.faceName);
    std::vector<const RegisteredFace*> candidates;
    for (const auto& [name, faces] : FreeTypeLibrary::GetFaces())
        for (const RegisteredFace& face : faces)
            if (SameFamily(face.family, family))
                candidates.push_back(&face);
    // The fallback registration is searched only when no face has the family, and all its faces
    // are taken whatever their family.
    if (candidates.empty())
    {
        auto fallback = FreeTypeLibrary::GetFaces().find(options.fallbackFace);
        if (fallback != FreeTypeLibrary::GetFaces().end())
            for (const RegisteredFace& face : fallback->second)
                candidates.push_back(&face);
    }
    const RegisteredFace* best = nullptr;
    int bestScore = 0;
    for (const RegisteredFace* face : candidates)
    {
        // Example: asking for bold italic, a bold upright face scores 2 and a plain italic face 1,
        // so the italic one wins and gets a synthetic bold; the strict comparison below keeps the
        // first of equal scores.
        const int score = (face->italic != options.italic ? 2 : 0) + (face->bold != options.bold ? 1 : 0);
        if (!best || score < bestScore)
        {
            best = face;
            bestScore = score;
        }
    }
    return best;
}
} // namespace

struct GlyphRasterizer::Impl
{
    std::shared_ptr<const std::vector<unsigned char>> bytes; // the face reads from these
    FT_Face face = nullptr;
    std::string family;
    bool synthesizeBold = false;
    bool synthesizeItalic = false;
    bool underline = false;
    bool strikeout = false;
    bool antialias = true;
    FT_Pos boldStrength = 0; // 26.6, whole pixels
    int ascent = 0;
    int descent = 0;
    int underlineTop = 0;
    int underlineThickness = 0;
    int strikeoutTop = 0;
    int strikeoutThickness = 0;

    ~Impl()
    {
        if (face)
        {
            FT_Done_Face(face);
            FreeTypeLibrary::Release();
        }
    }

    FT_Int32 LoadFlags() const
    {
        return FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP |
               (antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    }

    // Loads c into the face's slot with the synthetic styles applied; the
    // advance in pixels, or -1 when the glyph cannot be loaded.
    int Load(wchar_t c)
    {
        // Going through uint32_t keeps a negative wchar_t from sign-extending; an unmapped
        // character gives index 0, the missing glyph, which is still loaded.
        const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(static_cast<std::uint32_t>(c)));
        if (FT_Load_Glyph(face, index, LoadFlags()) != 0)
            return -1;
        FT_GlyphSlot slot = face->glyph;
        int advance = RoundPixels(slot->advance.x);
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE)
        {
            if (synthesizeBold)
            {
                // Emboldening only horizontally widens strokes without changing the glyph's
                // height; the advance grows by the same whole pixels, 64 units adding 1.
                FT_Outline_EmboldenXY(&slot->outline, boldStrength, 0);
                advance += static_cast<int>(boldStrength >> 6);
            }
            if (synthesizeItalic)
            {
                // In 16.16 fixed point this maps x to x + shear * y, slanting points above the
                // baseline to the right while the baseline stays put.
                FT_Matrix shear = {0x10000, ItalicShear, 0, 0x10000};
                FT_Outline_Transform(&slot->outline, &shear);
            }
        }
        return std::max(advance, 0);
    }

    void ComputeLines()
    {
        const FT_Fixed scale = face->size->metrics.y_scale;
        // Example: ascent 15, underline centre 2 pixels below the baseline and thickness 1 give
        // underlineTop 15 + 2 - 0 = 17.
        underlineThickness = std::max(1, RoundPixels(FT_MulFix(face->underline_thickness, scale)));
        // FreeType gives the underline's centre, negative below the baseline.
        underlineTop =
            ascent - RoundPixels(FT_MulFix(face->underline_position, scale)) - underlineThickness / 2;

        // Without usable OS/2 strike-out data, the stroke's top sits a quarter em above the
        // baseline and its thickness is copied from the underline.
        FT_Pos strikePosition = face->units_per_EM / 4;
        FT_Pos strikeSize = face->underline_thickness;
        auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0)
        {
            strikePosition = os2->yStrikeoutPosition; // top of the stroke
            strikeSize = os2->yStrikeoutSize;
        }
        strikeoutThickness = std::max(1, RoundPixels(FT_MulFix(strikeSize, scale)));
        // Unlike the underline, this position is taken as the stroke's top, so it is only
        // subtracted from the ascent.
        strikeoutTop = ascent - RoundPixels(FT_MulFix(strikePosition, scale));
    }
};

GlyphRasterizer::GlyphRasterizer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

GlyphRasterizer::~GlyphRasterizer()
{
    std::lock_guard<std::mutex> guard(FreeTypeLibrary::GetLock());
    m_impl.reset();
}

std::unique_ptr<GlyphRasterizer> GlyphRasterizer::Create(const Options& options)
{
    // The lock is held to the end, covering the table lookup, face creation and Impl's destructor
    // on each early return, since locals are destroyed before the guard.
    std::lock_guard<std::mutex> guard(FreeTypeLibrary::GetLock());
    const RegisteredFace* chosen = ChooseFace(options);
    if (!chosen)
        return nullptr;
    FT_Library library = FreeTypeLibrary::Acquire();
    if (!library)
        return nullptr;

    auto impl = std::make_unique<Impl>();
    impl->bytes = chosen->bytes;
    if (FT_New_Memory_Face(library, impl->bytes->data(), static_cast<FT_Long>(impl->bytes->size()),
                           chosen->index, &impl->face) != 0)
    {
        impl->face = nullptr;
        FreeTypeLibrary::Release();
        return nullptr;
    }
    impl->family = chosen->family;
    // Synthesis fills only the gap between request and face: a bold face asked for bold is used as
    // is, and a bold face asked for regular stays bold.
    impl->synthesizeBold = options.bold && !chosen->bold;
    impl->synthesizeItalic = options.italic && !chosen->italic;
    impl->underline = options.underline;
    impl->strikeout = options.strikeout;
    impl->antialias = options.antialias;

    FT_Size_RequestRec request = {};
    // Positive heights request a cell, others an em: 20 asks for a 20-pixel cell, -16 and 0 for a
    // 16-pixel em, and -2000 for a 1024-pixel em; the request is in 26.6, so 16 pixels becomes
    // 1024.
    request.type = options.height > 0 ? FT_SIZE_REQUEST_TYPE_CELL : FT_SIZE_REQUEST_TYPE_NOMINAL;
    const int pixels = options.height == 0 ? 16 : std::min(std::abs(options.height), MaxPixelSize);
    request.height = static_cast<FT_Long>(pixels) * 64;
    if (FT_Request_Size(impl->face, &request) != 0)
        return nullptr; // Impl releases the face and the library

    const FT_Size_Metrics& metrics = impl->face->size->metrics;
    // Ascent and descent are rounded up: an ascender of 900 in 26.6 gives (900 + 63) >> 6 = 15,
    // where 900/64 is about 14.06.
    impl->ascent = static_cast<int>((metrics.ascender + 63) >> 6);
    impl->descent = static_cast<int>((-metrics.descender + 63) >> 6);
    // A synthetic bold thickens strokes by about a twenty-fourth of the em, at least a pixel.
    const int em = static_cast<int>(metrics.y_ppem);
    // Example: a 16-pixel em gives (16 + 12) / 24 = 1 pixel, a 36-pixel em 2 and a 6-pixel em
    // still 1, stored as 26.6 so 1 pixel is 64.
    impl->boldStrength = static_cast<FT_Pos>(std::max(1, (em + 12) / 24)) * 64;
    impl->ComputeLines();
    return std::unique_ptr<GlyphRasterizer>(new GlyphRasterizer(std::move(impl)));
}

int GlyphRasterizer::GetCellHeight() const
{
    return m_impl->ascent + m_impl->descent;
}

int GlyphRasterizer::GetAscent() const
{
    return m_impl->ascent;
}

std::string GlyphRasterizer::GetFamilyName() const
{
    return m_impl->family;
}

bool GlyphRasterizer::IsBoldSynthesized() const
{
    return m_impl->synthesizeBold;
}

bool GlyphRasterizer::IsItalicSynthesized() const
{
    return m_impl->synthesizeItalic;
}

int GlyphRasterizer::MeasureCharacter(wchar_t c)
{
    std::lock_guard<std::mutex> guard(FreeTypeLibrary::GetLock());
    return std::max(m_impl->Load(c), 0);
}

bool GlyphRasterizer::HasCharacter(wchar_t c)
{
    std::lock_guard<std::mutex> guard(FreeTypeLibrary::GetLock());
    return FT_Get_Char_Index(m_impl->face, static_cast<FT_ULong>(static_cast<std::uint32_t>(c))) != 0;
}

int GlyphRasterizer::RenderCharacter(wchar_t c, unsigned char* cell, int size)
{
    if (!cell || size <= 0)
        return MeasureCharacter(c);
    // Cleared before the glyph is loaded, so the cell is blank even when loading fails and 0 is
    // returned.
    std::memset(cell, 0, static_cast<std::size_t>(size) * static_cast<std::size_t>(size));

    std::lock_guard<std::mutex> guard(FreeTypeLibrary::GetLock());
    Impl& impl = *m_impl;
    const int advance = impl.Load(c);
    if (advance < 0)
        return 0;
    FT_GlyphSlot slot = impl.face->glyph;
    // A glyph already in bitmap form is used as is; if rendering the outline fails the cell stays
    // blank, without underline or strike-out, but the advance is still returned.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(slot, impl.antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
        return advance;

    const FT_Bitmap& bitmap = slot->bitmap;
    const bool gray = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    if (gray || bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
    {
        const int rows = static_cast<int>(bitmap.rows);
        const int columns = static_cast<int>(bitmap.width);
        const int pitch = std::abs(bitmap.pitch);
        for (int row = 0; row < rows; ++row)
        {
            // bitmap_top is the bitmap's top row above the baseline, so with ascent 15 and
            // bitmap_top 11 the first row lands on cell row 4.
            const int y = impl.ascent - slot->bitmap_top + row;
            if (y < 0 || y >= size)
                continue;
            // A negative pitch stores the bottom row first.
            const unsigned char* source = bitmap.buffer + (bitmap.pitch >= 0 ? row : rows - 1 - row) * pitch;
            for (int column = 0; column < columns; ++column)
            {
                const int x = slot->bitmap_left + column;
                if (x < 0 || x >= size)
                    continue;
                // Mono rows pack 8 pixels per byte, high bit first: column 10 reads bit 7 - 2 = 5
                // of byte 1, shown as full coverage 255.
                const unsigned char value = gray ? source[column]
                                            : ((source[column >> 3] >> (7 - (column & 7))) & 1) ? 255
                                                                                                : 0;
                unsigned char& target = cell[y * size + x];
                target = std::max(target, value);
            }
        }
    }

    // Lines run across the whole advance, as a text cell draws them.
    auto fillRows = [&](int top, int thickness)
    {
        // Lines stop at the advance or the cell's edge, whichever comes first, and rows outside 0
        // to size - 1 are skipped; a glyph with advance 0 gets no line.
        const int width = std::min(advance, size);
        for (int y = std::max(top, 0); y < std::min(top + thickness, size); ++y)
            std::memset(cell + y * size, 255, static_cast<std::size_t>(width));
    };
    if (impl.underline)
        fillRows(impl.underlineTop, impl.underlineThickness);
    if (impl.strikeout)
        fillRows(impl.strikeoutTop, impl.strikeoutThickness);
    return advance;
}
} // namespace Brantle::Platform
