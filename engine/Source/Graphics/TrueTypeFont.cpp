/*
 * Builds a font from a TrueType face and renders its glyphs lazily into sheet images that live as
 * long as the font. Face files are shared process-wide through a mutex-guarded table of user
 * counts: AcquireFace reads and registers a file for its first user, and ReleaseFace unregisters
 * it when the last user leaves. The constructor acquires the src file and tries a rasteriser,
 * falling back to a default face. The destructor drops the rasteriser before counting off its
 * faces. GetGlyph renders one character into the 64 x 64 coverage cell, copies it onto the current
 * sheet at the cursor, and caches the resulting rectangle by character.
 */
#include "Graphics/TrueTypeFont.h"

#include "Base/IStream.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Graphics/Image.h"
#include "Platform/FileSpec.h"
#include "Platform/FontFaces.h"
#include "Platform/GlyphRasterizer.h"
#include "Platform/IFileSystem.h"
#include "Resources/ResourceManager.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

namespace Brantle::Graphics
{
namespace
{
// Face files in use: registration name -> number of fonts using it.
struct FaceUsers
{
    // Guards counts, since fonts may be created and destroyed on another thread while others draw.
    std::mutex lock;
    std::map<std::wstring, int> counts;
};

FaceUsers& GetFaceUsersTable()
{
    // A function-local static, so the table is built on first use with initialisation that C++11
    // makes thread-safe.
    static FaceUsers table;
    return table;
}

// The whole file, or false when it cannot be opened or read.
bool ReadFaceFile(const std::wstring& faceFile, std::vector<unsigned char>& bytes)
{
    IFileSystem* fileSystem = ResourceManager::Instance()->GetFileSystem();
    if (!fileSystem)
        return false;
    FileSpec spec(faceFile, L".ttf");
    IFileSystem::ScopedStream stream = fileSystem->OpenScoped(spec, FileAccessRead, FileOpenExisting);
    if (!stream)
        return false;
    bytes.clear();
    bytes.reserve(stream->GetSize());
    // The file is read in 64 KB pieces from a stack buffer.
    unsigned char piece[65536];
    int read = 0;
    // Stops when Read fails or returns no bytes.
    while (stream->Read(piece, sizeof piece, &read) && read > 0)
        bytes.insert(bytes.end(), piece, piece + read);
    // An empty file counts as unreadable, so AcquireFace registers nothing for it.
    return !bytes.empty();
}
} // namespace

TrueTypeFont::TrueTypeFont(const std::wstring& faceName, const std::wstring& faceFile, int size, bool bold,
                           bool italic, bool underline, bool strikeout, bool antialias)
    : m_faceFile(faceFile), m_cell(static_cast<std::size_t>(CellSize) * CellSize)
{
    // An empty faceFile means no src file; the destructor skips releasing it in the same way.
    if (!m_faceFile.empty())
        AcquireFace(m_faceFile);

    Platform::GlyphRasterizer::Options options;
    options.faceName = faceName;
    options.fallbackFace = m_faceFile;
    options.height = PointsToHeight(size);
    options.bold = bold;
    options.italic = italic;
    options.underline = underline;
    options.strikeout = strikeout;
    options.antialias = antialias;
    m_rasterizer = Platform::GlyphRasterizer::Create(options);
    // The default face is tried only when no rasteriser could be made, and only once it was
    // actually counted.
    if (!m_rasterizer && AcquireDefaultFace(bold, italic))
    {
        options.fallbackFace = m_defaultFaceFiles.front();
        m_rasterizer = Platform::GlyphRasterizer::Create(options);
    }
    // Without a face, m_lineHeight stays 0 and m_sheetSize stays 128; GetGlyph then returns empty
    // glyphs.
    if (!m_rasterizer)
        return;

    // Sheets hold about a hundred glyphs of the size of "M".
    m_lineHeight = m_rasterizer->GetCellHeight();
    const int mw = std::min(m_rasterizer->MeasureCharacter(L'M'), CellSize);
    const int mh = std::min(m_lineHeight, CellSize);
    if (mw > 0 && mh > 0)
    {
        if ((64 / mw) * (64 / mh) >= 100)
            m_sheetSize = 64;
        else if ((128 / mw) * (128 / mh) >= 100)
            m_sheetSize = 128;
        else
            m_sheetSize = 256;
    }
}

TrueTypeFont::~TrueTypeFont()
{
    m_rasterizer.reset();
    for (const std::wstring& file : m_defaultFaceFiles)
        ReleaseFace(file);
    if (!m_faceFile.empty())
        ReleaseFace(m_faceFile);
}

bool TrueTypeFont::AcquireDefaultFace(bool bold, bool italic)
{
    const std::wstring base = DefaultFaceFile;
    const std::wstring styled = bold && italic ? base + L"-BoldOblique"
                                : bold         ? base + L"-Bold"
                                : italic       ? base + L"-Oblique"
                                               : base;
    // The styled file is tried first, then the plain base.
    for (const std::wstring& file : {styled, base})
    {
        const int before = GetFaceUsers(file);
        AcquireFace(file);
        // AcquireFace returns nothing, so a rise in the count is the only sign that the file was
        // read and registered, or was already in use.
        if (GetFaceUsers(file) > before)
        {
            m_defaultFaceFiles.push_back(file);
            return true;
        }
    }
    return false;
}

std::string TrueTypeFont::GetFamilyName() const
{
    return m_rasterizer ? m_rasterizer->GetFamilyName() : std::string();
}

int TrueTypeFont::PointsToHeight(int points)
{
    // Rounded as a 64-bit multiply-divide, halves away from zero.
    const std::int64_t product = static_cast<std::int64_t>(points) * 96;
    // Example: 12 points gives (1152 + 36) / 72 = 16, returned as -16.
    const std::int64_t pixels = product >= 0 ? (product + 36) / 72 : (product - 36) / 72;
    return -static_cast<int>(pixels);
}

Image* TrueTypeFont::MakeSheet()
{
    // Each new sheet starts with its cursor at the top-left.
    m_sheets.push_back(std::make_unique<Image>("TrueType Font", m_sheetSize, m_sheetSize));
    m_currentSheet = m_sheets.back().get();
    m_cursorX = 0;
    m_cursorY = 0;
    return m_currentSheet;
}

void TrueTypeFont::GetGlyph(wchar_t c, Glyph* out)
{
    // A cached glyph is handed back without rendering it again.
    auto found = m_glyphs.find(c);
    if (found != m_glyphs.end())
    {
        *out = found->second;
        return;
    }
    if (!m_rasterizer)
    {
        *out = Glyph();
        return;
    }

    // The coverage is written into m_cell with a row stride of CellSize; the advance is clipped to
    // the cell.
    const int advance = m_rasterizer->RenderCharacter(c, m_cell.data(), CellSize);
    const int width = std::min(advance, CellSize);
    const int height = std::min(m_lineHeight, CellSize);

    if (!m_currentSheet)
        MakeSheet();
    // Example: on a 128 sheet with the cursor at 120, a glyph 10 wide wraps, because 130 >= 128;
    // the next row starts height + 1 below.
    if (m_cursorX + width >= m_sheetSize)
    {
        m_cursorX = 0;
        m_cursorY += height + 1;
    }
    // A glyph that would reach the bottom edge goes onto a fresh sheet.
    if (m_cursorY + height >= m_sheetSize)
        MakeSheet();

    // White with the coverage as alpha, so a tint colours the text.
    std::uint32_t* pixels = m_currentSheet->GetPixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::uint32_t value = m_cell[static_cast<std::size_t>(y) * CellSize + x];
            // The coverage becomes the alpha over white; zero coverage gives a fully transparent
            // pixel.
            pixels[(m_cursorY + y) * m_sheetSize + m_cursorX + x] = value ? (0x00FFFFFFu | value << 24) : 0;
        }
    m_currentSheet->MarkDirty();

    Glyph glyph;
    glyph.image = m_currentSheet;
    glyph.sourceRect = Rect<int>(m_cursorX, m_cursorY, width, height);
    m_glyphs[c] = glyph;
    // The next glyph sits directly after this one, with no gap.
    m_cursorX += width;
    *out = glyph;
}

bool TrueTypeFont::HasGlyph(wchar_t c)
{
    return m_rasterizer && m_rasterizer->HasCharacter(c);
}

int TrueTypeFont::GetAdvance(wchar_t c, wchar_t next)
{
    Glyph glyph;
    GetGlyph(c, &glyph);
    // The clipped glyph width serves as the advance; asking for it also renders and caches the
    // glyph.
    return glyph.sourceRect.width;
}

void TrueTypeFont::AcquireFace(const std::wstring& faceFile)
{
    FaceUsers& table = GetFaceUsersTable();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.counts.find(faceFile);
    if (found == table.counts.end() || found->second < 1)
    {
        std::vector<unsigned char> bytes;
        if (!ReadFaceFile(faceFile, bytes))
            return;
        if (!Platform::FontFaces::Register(faceFile, std::move(bytes)))
        {
            BRANTLE_LOG("TrueTypeFont: %s.ttf holds no face that can be read.\n", ToUtf8(faceFile).c_str());
            return;
        }
        // The entry starts at 0 so that the increment below makes the first user 1; a failed read
        // or registration returns before any entry exists.
        found = table.counts.insert_or_assign(faceFile, 0).first;
    }
    ++found->second;
}

void TrueTypeFont::ReleaseFace(const std::wstring& faceFile)
{
    FaceUsers& table = GetFaceUsersTable();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.counts.find(faceFile);
    if (found == table.counts.end() || found->second < 1)
        return;
    // The last user unregisters the face and erases its entry, so the next acquire reads the file
    // again.
    if (--found->second == 0)
    {
        Platform::FontFaces::Unregister(faceFile);
        table.counts.erase(found);
    }
}

int TrueTypeFont::GetFaceUsers(const std::wstring& faceFile)
{
    FaceUsers& table = GetFaceUsersTable();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.counts.find(faceFile);
    return found == table.counts.end() ? 0 : found->second;
}
} // namespace Brantle::Graphics
