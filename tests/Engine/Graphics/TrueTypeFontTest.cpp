/*
 * Checks a font that renders glyphs from face files found through the resource file system. Point
 * sizes become negative em heights at 96 pixels per inch. Each face is registered once and counted
 * per user, so the last release unregisters it, and unknown families fall back to the src face or
 * a default face. Glyphs are packed into sheets in rows of one line height, and wrapped text is
 * measured line by line. DejaVuFiles supplies the face files for most tests and counts how often
 * they are opened, and MakeSans builds a font from the shared face with underline and strike-out
 * off.
 */
#include "Graphics/TrueTypeFont.h"

#include "Base/Log.h"
#include "Base/XMLParser.h"
#include "Engine/Graphics/FontTestSupport.h"
#include "Engine/Platform/TempFolder.h"
#include "Graphics/Image.h"
#include "Graphics/TrueTypeFontResourceFactory.h"
#include "Graphics/WrappedTextLines.h"
#include "Platform/FileSystem.h"
#include "Platform/FontFaces.h"
#include "Resources/ResourceDescriptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
std::unique_ptr<TrueTypeFont> MakeSans(int size, bool bold = false, bool italic = false,
                                       bool antialias = true)
{
    // The two false flags are underline and strike-out, as the lined font in StylesChangeTheGlyphs
    // shows; the last argument turns antialiasing on or off.
    return std::make_unique<TrueTypeFont>(L"DejaVu Sans", L"DejaVuSans", size, bold, italic, false, false,
                                          antialias);
}

// The alpha values of a glyph's pixels.
std::set<std::uint32_t> GlyphAlphas(const Glyph& glyph)
{
    // A set, so each alpha value is counted once; a crisp glyph yields just 0 and 255.
    std::set<std::uint32_t> alphas;
    for (int y = 0; y < glyph.sourceRect.height; ++y)
        for (int x = 0; x < glyph.sourceRect.width; ++x)
            alphas.insert(glyph.image->GetAlpha(glyph.sourceRect.x + x, glyph.sourceRect.y + y));
    return alphas;
}

TEST(TrueTypeFontTest, PointSizesBecomeEmHeightsAtNinetySixPixelsPerInch)
{
    // size * 96 / 72, rounded half away from zero, negative for an em height.
    const std::pair<int, int> cases[] = {{12, -16}, {9, -12}, {10, -13}, {11, -15}, {8, -11},
                                         {1, -1},   {0, 0},   {72, -96}, {-12, 16}, {100000, -133333}};
    // For example, 11 * 96 / 72 = 14.67 becomes 15, 8 gives 10.67 and so 11, and -12 gives +16.
    for (const auto& [points, height] : cases)
        EXPECT_EQ(TrueTypeFont::PointsToHeight(points), height) << points;

    // DejaVu Sans at a 16-pixel em: ascent 15 and descent 4 make the line.
    DejaVuFiles files;
    EXPECT_EQ(MakeSans(12)->GetLineHeight(), 19);
    // Doubling the size doubles the line height to 38.
    EXPECT_EQ(MakeSans(24)->GetLineHeight(), 38);
}

TEST(TrueTypeFontTest, FacesAreRegisteredOnceWhileFontsUseThem)
{
    DejaVuFiles files;
    {
        auto first = MakeSans(12);
        auto second = std::make_unique<TrueTypeFont>(L"DejaVu Sans", L"DejaVuSans", 20, false, false, false,
                                                     false, true);
        // Two fonts share one face: it has two users and its file is read once.
        EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"DejaVuSans"), 2);
        EXPECT_EQ(files.files.opens, 1) << "the face file is read once";
        EXPECT_TRUE(Platform::FontFaces::IsRegistered(L"DejaVuSans"));
        EXPECT_EQ(Platform::FontFaces::GetFamilies(L"DejaVuSans"), std::vector<std::string>{"DejaVu Sans"});

        // Dropping one font lowers the count to 1 and leaves the face registered.
        first.reset();
        EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"DejaVuSans"), 1);
        EXPECT_TRUE(Platform::FontFaces::IsRegistered(L"DejaVuSans"));
        // The remaining font still renders from the shared bytes.
        Glyph glyph;
        second->GetGlyph(L'g', &glyph);
        EXPECT_NE(glyph.image, nullptr);
    }
    // When the last user goes, the face is unregistered.
    EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"DejaVuSans"), 0);
    EXPECT_FALSE(Platform::FontFaces::IsRegistered(L"DejaVuSans"));

    // Releasing a face nobody uses changes nothing; a missing file is not counted.
    TrueTypeFont::ReleaseFace(L"DejaVuSans");
    TrueTypeFont::AcquireFace(L"NoSuchFace");
    EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"NoSuchFace"), 0);
    // Direct acquires and releases are counted like fonts: two acquires and one release leave one
    // user.
    TrueTypeFont::AcquireFace(L"DejaVuSans");
    TrueTypeFont::AcquireFace(L"DejaVuSans");
    TrueTypeFont::ReleaseFace(L"DejaVuSans");
    EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"DejaVuSans"), 1);
    TrueTypeFont::ReleaseFace(L"DejaVuSans");
    // The second release finds no user, and the count stays at zero.
    TrueTypeFont::ReleaseFace(L"DejaVuSans");
    EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"DejaVuSans"), 0);
    EXPECT_FALSE(Platform::FontFaces::IsRegistered(L"DejaVuSans"));
}

TEST(TrueTypeFontTest, UnknownFamiliesFallBackToTheSrcFaceOrTheDefaultFace)
{
    DejaVuFiles files;
    files.files.AddFile(L"broken.ttf", "not a font at all");
    Log::Capture log;
    {
        // The family is unknown, the src face stands in.
        TrueTypeFont fromSrc(L"Arial", L"DejaVuSans-Bold", 12, false, false, false, false, true);
        EXPECT_EQ(fromSrc.GetFamilyName(), "DejaVu Sans");
        // The font takes the src face, so the regular face has no user.
        EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"DejaVuSans"), 0);

        // No src: the default face of the requested style is registered for the font.
        TrueTypeFont fallback(L"Arial", L"", 12, true, false, false, false, true);
        EXPECT_TRUE(fallback.HasFace());
        // The bold default face has two users: the font built from the bold src and this fallback.
        EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"DejaVuSans-Bold"), 2);

        // A file that is no font is logged and not counted; the default face stands in.
        TrueTypeFont fromBroken(L"Arial", L"broken", 12, false, false, false, false, true);
        EXPECT_TRUE(fromBroken.HasFace());
        // The broken file is not counted, and its failure is logged.
        EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"broken"), 0);
        EXPECT_TRUE(log.Contains("TrueTypeFont: broken.ttf holds no face that can be read.\n"));
    }
    // Leaving the scope releases every face the three fonts took.
    EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"DejaVuSans-Bold"), 0);
    EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"DejaVuSans"), 0);

    // Without any face file at all the font has no glyphs and draws nothing.
    ResourceManager::Instance()->SetFileSystem(nullptr);
    TrueTypeFont faceless(L"Arial", L"", 12, false, false, false, false, true);
    EXPECT_FALSE(faceless.HasFace());
    // Whatever the caller's glyph held before is cleared.
    Image stale("stale", 4, 4);
    Glyph glyph;
    glyph.image = &stale;
    glyph.sourceRect = Rect<int>(1, 2, 3, 4);
    // GetGlyph clears the glyph's image and size when the font has nothing to draw.
    faceless.GetGlyph(L'A', &glyph);
    EXPECT_EQ(glyph.image, nullptr);
    EXPECT_EQ(glyph.sourceRect.width, 0);
    EXPECT_EQ(glyph.sourceRect.height, 0);
    // Advance and line height are 0 too, so any text measured with this font has no size.
    EXPECT_EQ(faceless.GetAdvance(L'A', 0), 0);
    EXPECT_EQ(faceless.GetLineHeight(), 0);
}

TEST(TrueTypeFontTest, SrcNamesAreLookedUpInTheIndexOnly)
{
    TempFolder folder;
    // The root below is the data folder; outside.ttf lies beside it, outside the root.
    folder.Write("data/Fonts/DejaVuSans.ttf", ReadSourceFile("data/fonts/DejaVuSans.ttf"));
    folder.Write("outside.ttf", ReadSourceFile("data/fonts/DejaVuSans.ttf"));
    Platform::FileSystemRoots roots;
    roots.executableFolder = (folder.Path() / "data").wstring();
    Platform::FileSystem fileSystem(roots);
    fileSystem.Init();
    ResourceManager::Instance()->SetFileSystem(&fileSystem);

    // Found by its bare name in any letter case, wherever it lies below the root.
    TrueTypeFont::AcquireFace(L"dejavusans");
    EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"dejavusans"), 1);
    TrueTypeFont::ReleaseFace(L"dejavusans");
    // Names that reach elsewhere find nothing.
    for (const wchar_t* name : {L"../outside", L"Fonts/DejaVuSans", L"/tmp/outside"})
    {
        TrueTypeFont::AcquireFace(name);
        EXPECT_EQ(TrueTypeFont::GetFaceUsers(name), 0);
    }
    // Detached before Shutdown, so the resource manager no longer points at the stopped file
    // system.
    ResourceManager::Instance()->SetFileSystem(nullptr);
    fileSystem.Shutdown();
}

TEST(TrueTypeFontTest, GlyphsArePackedInRowsOfOneCellHeightWithoutOverlap)
{
    DejaVuFiles files;
    auto font = MakeSans(12);
    // At 12 points, each sheet is 256 by 256.
    EXPECT_EQ(font->GetSheetSize(), 256);

    struct Placed
    {
        Image* image;
        Rect<int> rect;
    };
    // The loop below covers 0x21 to 0x47F, which is 1119 characters, more than one sheet holds at
    // this size.
    std::vector<Placed> placed;
    // Latin, Greek and Cyrillic: more than one 256 x 256 sheet holds.
    for (wchar_t c = 0x21; c < 0x480; ++c)
    {
        Glyph glyph;
        font->GetGlyph(c, &glyph);
        ASSERT_NE(glyph.image, nullptr);
        // Every glyph is one line (19 pixels) high, so the sheets fill in rows of that height.
        EXPECT_EQ(glyph.sourceRect.height, 19);
        // The cell width equals the advance before an 'x'.
        EXPECT_EQ(font->GetAdvance(c, L'x'), glyph.sourceRect.width);
        ASSERT_LE(glyph.sourceRect.x + glyph.sourceRect.width, 256);
        ASSERT_LE(glyph.sourceRect.y + glyph.sourceRect.height, 256);
        placed.push_back({glyph.image, glyph.sourceRect});
    }
    EXPECT_GT(font->GetSheetCount(), 1);
    // Each pair on the same sheet is checked for overlap, out of at most 1119 * 1118 / 2 = 625521
    // pairs.
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i].image == placed[j].image)
            {
                const Rect<int>& a = placed[i].rect;
                const Rect<int>& b = placed[j].rect;
                const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                                   b.y + b.height <= a.y;
                ASSERT_TRUE(apart) << "glyphs " << i << " and " << j << " overlap";
            }

    // Asking again hands out the same glyph without drawing anything new.
    Glyph again;
    font->GetGlyph(L'A', &again);
    // placed[i] holds character 0x21 + i, so 'A' sits at index 'A' - 0x21.
    EXPECT_EQ(again.image, placed[L'A' - 0x21].image);
    EXPECT_EQ(again.sourceRect, placed[L'A' - 0x21].rect);

    // Small sizes get small sheets: about a hundred M's fit in each.
    EXPECT_EQ(MakeSans(4)->GetSheetSize(), 64);
    EXPECT_EQ(MakeSans(8)->GetSheetSize(), 128);
}

TEST(TrueTypeFontTest, CharactersAboveTwoFiftyFiveHaveGlyphs)
{
    DejaVuFiles files;
    auto font = MakeSans(16);
    // Greek, a currency sign, Cyrillic and an accented Latin letter, all above 255.
    for (wchar_t c : {L'\u03A9', L'\u20AC', L'\u0416', L'\u00E9'})
    {
        Glyph glyph;
        font->GetGlyph(c, &glyph);
        ASSERT_NE(glyph.image, nullptr) << static_cast<int>(c);
        EXPECT_GT(glyph.sourceRect.width, 5);
        const std::set<std::uint32_t> alphas = GlyphAlphas(glyph);
        EXPECT_TRUE(alphas.count(255)) << "solid strokes in " << static_cast<int>(c);
        // White with the coverage as alpha, so a tint colours the text.
        for (int y = 0; y < glyph.sourceRect.height; ++y)
            for (int x = 0; x < glyph.sourceRect.width; ++x)
            {
                const std::uint32_t pixel =
                    glyph.image->GetPixel(glyph.sourceRect.x + x, glyph.sourceRect.y + y);
                // A pixel is either fully 0 or white with some alpha.
                ASSERT_TRUE(pixel == 0 || (pixel & 0x00FFFFFF) == 0x00FFFFFF) << std::hex << pixel;
            }
    }
    // The width matches two advances, so nothing adjusts this pair.
    EXPECT_EQ(font->GetTextWidth(L"\u20AC\u20AC"), 2 * font->GetAdvance(L'\u20AC', 0));
}

// Whether the face holds a character, by its character map: one the face
// lacks is drawn as the face's box, which is no glyph of it.
TEST(TrueTypeFontTest, HasGlyphAnswersWhatTheFaceHolds)
{
    DejaVuFiles files;
    auto font = MakeSans(16);
    const struct
    {
        const char* what;
        wchar_t c;
        bool has;
    } cases[] = {
        {"a letter", L'A', true},         {"space", L' ', true},
        {"y diaeresis", L'\u00FF', true}, {"A macron", L'\u0100', true},
        {"euro sign", L'\u20AC', true},   {"a Chinese ideograph", L'\u4E2D', false},
        {"Hiragana a", L'\u3042', false}, {"the first private-use character", L'\uE000', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(font->HasGlyph(c.c), c.has) << c.what;
}

TEST(TrueTypeFontTest, StylesChangeTheGlyphs)
{
    DejaVuFiles files;
    auto regular = MakeSans(16);
    auto bold = MakeSans(16, true);
    auto crisp = MakeSans(16, false, false, false);
    // Bold strokes widen the same text.
    EXPECT_GT(bold->GetTextWidth(L"Wide words"), regular->GetTextWidth(L"Wide words"));

    Glyph glyph;
    crisp->GetGlyph(L'O', &glyph);
    // With antialiasing off only alphas 0 and 255 appear; with it on, the edges add more.
    EXPECT_EQ(GlyphAlphas(glyph), (std::set<std::uint32_t>{0, 255})) << "no antialiasing";
    regular->GetGlyph(L'O', &glyph);
    EXPECT_GT(GlyphAlphas(glyph).size(), 2u);

    // Underline and strike-out run across the whole advance, below the
    // baseline and through the middle.
    TrueTypeFont lined(L"DejaVu Sans", L"DejaVuSans", 16, false, false, true, true, true);
    // A space draws no strokes, so the only full rows are the two lines.
    lined.GetGlyph(L' ', &glyph);
    std::vector<int> fullRows;
    for (int y = 0; y < glyph.sourceRect.height; ++y)
    {
        bool full = true;
        for (int x = 0; x < glyph.sourceRect.width; ++x)
            full = full && glyph.image->GetAlpha(glyph.sourceRect.x + x, glyph.sourceRect.y + y) == 255;
        if (full)
            fullRows.push_back(y);
    }
    ASSERT_EQ(fullRows.size(), 2u);
    // The underline row comes after the strike-out row, which lies between rows 8 and 16.
    EXPECT_GT(fullRows[1], 20) << "underline below the baseline (ascent 20)";
    EXPECT_LT(fullRows[0], 16);
    EXPECT_GT(fullRows[0], 8);
}

TEST(TrueTypeFontTest, WrappedTextHeightCountsLinesAndGaps)
{
    DejaVuFiles files;
    auto font = MakeSans(12);
    const int line = font->GetLineHeight();
    EXPECT_EQ(font->GetWrappedTextHeight(L"", 100.0f), 0);
    // Two lines plus one gap of 2.
    EXPECT_EQ(font->GetWrappedTextHeight(L"a\nb", 1000.0f), 2 * line + 2);
    // A limit narrower than any character still leaves this text one line high.
    EXPECT_EQ(font->GetWrappedTextHeight(L"a long line of text", 0.5f), line);

    const wchar_t* text = L"The quick brown fox jumps over the lazy dog and keeps on running.";
    WrappedTextLines lines;
    lines.Find(*font, text, 120.0f);
    EXPECT_GE(lines.GetLineCount(), 4);
    // The height is the number of lines times the line height, plus 2 for each break.
    EXPECT_EQ(font->GetWrappedTextHeight(text, 120.0f),
              lines.GetLineCount() * line + 2 * lines.GetBreakCount());
    // No wrapped line is wider than the limit of 120.
    for (int i = 0; i < lines.GetLineCount(); ++i)
        EXPECT_LE(lines.GetLineWidth(i), 120);
}

TEST(TrueTypeFontTest, TheTrueTypeElementReadsItsAttributes)
{
    DejaVuFiles files;
    // The attributes as an element would give them: src, face, size and bold.
    AttributeContainer attributes(
        {{L"src", L"DejaVuSans"}, {L"face", L"DejaVu Sans"}, {L"size", L"24"}, {L"bold", L"true"}});
    XMLParser parser;
    TrueTypeFontResourceFactory factory;
    std::unique_ptr<Font> font(factory.Load(attributes, parser));
    ASSERT_NE(font, nullptr);
    // 24 points gives the same 38-pixel line height as MakeSans(24).
    EXPECT_EQ(font->GetLineHeight(), 38);
    auto regular = MakeSans(24);
    EXPECT_GT(font->GetTextWidth(L"Bold"), regular->GetTextWidth(L"Bold"));
    // The src face has two users: the loaded font and the regular one made for comparison.
    EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"DejaVuSans"), 2);

    // Defaults: "Arial" at 12 points, which the default face stands in for.
    AttributeContainer empty;
    std::unique_ptr<Font> plain(factory.Load(empty, parser));
    // The defaults give the 19-pixel line height of a 12-point font.
    EXPECT_EQ(plain->GetLineHeight(), 19);
}
} // namespace
