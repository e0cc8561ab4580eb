// A font rendered from a TrueType face, glyph by glyph as text asks for them.
// Each glyph is a cell as wide as the character's advance and as high as the
// font's line (cut to 64 x 64), white with the coverage as alpha, packed into
// square sheet images of 64, 128 or 256 pixels; rows of a sheet are one cell
// height apart, so glyphs never overlap. Sheets and glyphs live as long as the
// font.
//
// Faces: a "src" file (a ".ttf" found by its bare name anywhere in the file
// system's index) is read into memory and registered with the process's face
// table while fonts use it (AcquireFace / ReleaseFace count the users). The
// face itself is chosen by family name and style among the registered faces;
// when the family is not registered the src file's face stands in, and
// without one the default face "DejaVuSans" (with its bold and oblique
// companions) is registered for the font. A font without any face has no
// glyphs: text draws nothing.
//
// Threads: fonts may be created and destroyed on the loading thread while the
// UI thread draws with other fonts (the face table and FreeType are locked).
// One font's glyphs are asked for on one thread at a time. Nothing throws
// except std::bad_alloc.
#pragma once

#include "Graphics/Font.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brantle::Platform
{
class GlyphRasterizer;
}

namespace Brantle::Graphics
{
class Image;

class TrueTypeFont : public Font
{
public:
    // size in points (at 96 pixels per inch); faceFile may be empty.
    TrueTypeFont(const std::wstring& faceName, const std::wstring& faceFile, int size, bool bold, bool italic,
                 bool underline, bool strikeout, bool antialias);
    ~TrueTypeFont() override;
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    void GetGlyph(wchar_t c, Glyph* out) override;
    int GetLineHeight() override { return m_lineHeight; }
    // The width of c's glyph rectangle (next is not used).
    int GetAdvance(wchar_t c, wchar_t next) override;
    // The face maps c to a glyph of its own (not its missing-glyph shape).
    bool HasGlyph(wchar_t c) override;

    // Sides of this font's sheets: 64, 128 or 256.
    int GetSheetSize() const { return m_sheetSize; }
    int GetSheetCount() const { return static_cast<int>(m_sheets.size()); }
    // False when no face could be found: every glyph is empty.
    bool HasFace() const { return m_rasterizer != nullptr; }
    // The family of the face in use (empty without one).
    std::string GetFamilyName() const;

    // The height handed to the rasteriser for a size in points: minus the
    // pixels of the em, size * 96 / 72 rounded half away from zero (12 -> -16).
    static int PointsToHeight(int points);

    // Registers faceFile + ".ttf" (read through the resource manager's file
    // system) for the first user and counts the users. A file that cannot be
    // found or read is not counted and logs nothing.
    static void AcquireFace(const std::wstring& faceFile);
    // Counts a user off; the last one unregisters the face. Does nothing for
    // a file without users.
    static void ReleaseFace(const std::wstring& faceFile);
    // Users of faceFile (0 when unknown).
    static int GetFaceUsers(const std::wstring& faceFile);

    // Side of the cell a glyph is cut to.
    static constexpr int CellSize = 64;
    // The face that stands in when neither the family nor the src file is registered.
    static constexpr const wchar_t* DefaultFaceFile = L"DejaVuSans";

private:
    bool AcquireDefaultFace(bool bold, bool italic);
    Image* MakeSheet();

    std::wstring m_faceFile;
    std::vector<std::wstring> m_defaultFaceFiles; // acquired for substitution
    std::unique_ptr<Platform::GlyphRasterizer> m_rasterizer;
    std::vector<unsigned char> m_cell; // CellSize x CellSize coverage
    int m_lineHeight = 0;
    int m_sheetSize = 128;
    Image* m_currentSheet = nullptr;
    int m_cursorX = 0;
    int m_cursorY = 0;
    std::vector<std::unique_ptr<Image>> m_sheets;
    std::map<wchar_t, Glyph> m_glyphs;
};
} // namespace Brantle::Graphics
