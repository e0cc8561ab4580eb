/*
 * Tests the bitmap font path. A metrics text and a strip image are parsed by ImageFontMetrics and
 * repacked by ImageFontBuilder into one power-of-two sheet, which the font's glyph, advance and
 * width queries then read. MakeStrip and MakeMetrics build a matching strip and metrics text, and
 * GlyphColor gives each glyph its own colour, so a glyph's pixels can be recognised wherever the
 * builder puts them. Later tests load fonts through FontResourceFactory from an in-memory file
 * system and match its log lines for files that fail. The last test goes through the
 * ResourceManager singleton, which it sets up and destroys itself.
 */
#include "Graphics/ImageFont.h"

#include "Base/Log.h"
#include "Base/XMLParser.h"
#include "Engine/Graphics/CanvasFakes.h"
#include "Engine/Graphics/PngWriter.h"
#include "Engine/Platform/TempFolder.h"
#include "Graphics/FontResourceFactory.h"
#include "Graphics/Image.h"
#include "Graphics/ImageFontBuilder.h"
#include "Graphics/ImageFontMetrics.h"
#include "Graphics/TextDrawing.h"
#include "Graphics/TrueTypeFontResourceFactory.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Brantle;
using namespace Brantle::Graphics;
using Brantle::Testing::MemoryFileSystem;

namespace
{
// A strip of count glyphs of the given width side by side from x = 0, rows
// top .. top + height - 1; glyph k is filled with the opaque colour
// GlyphColor(k), everything else is transparent.
std::uint32_t GlyphColor(int k)
{
    // Alpha is forced to 0xFF, so a glyph pixel is never the transparent 0 that the tests look for
    // beside each glyph. The low bits grow with k: k = 0 gives 0xFF010305 and k = 1 gives
    // 0xFF02060A.
    return 0xFF000000u | static_cast<std::uint32_t>(k + 1) * 0x010305u;
}

std::unique_ptr<Image> MakeStrip(int count, int width, int top, int height)
{
    // The strip is three rows taller than top + height, so the rows below the glyph band stay
    // transparent. For example, MakeStrip(4, 10, 0, 12) is 40 x 15.
    auto strip = std::make_unique<Image>("strip", count * width, top + height + 3);
    for (int k = 0; k < count; ++k)
        for (int y = top; y < top + height; ++y)
            for (int x = 0; x < width; ++x)
                strip->SetPixel(k * width + x, y, GlyphColor(k));
    return strip;
}

// Metrics for count glyphs "!", "\"", "#" ... (codes 33 upward) laid out as MakeStrip does.
std::string MakeMetrics(int count, int width, int top, int height, int spacing = 1, int mode = 1)
{
    // The header holds top, height, spacing, mode, a fifth value (always 4 here) and the glyph
    // count. Each record follows on its own line as character, x and width. MakeMetrics(2, 10, 5,
    // 12) gives "5 12 1 1 4 2", then "! 0 10", then "\" 10 10".
    std::string text = std::to_string(top) + " " + std::to_string(height) + " " + std::to_string(spacing) +
                       " " + std::to_string(mode) + " 4 " + std::to_string(count) + "\n";
    for (int k = 0; k < count; ++k)
        text += std::string(1, static_cast<char>(33 + k)) + " " + std::to_string(k * width) + " " +
                std::to_string(width) + "\n";
    return text;
}

// Failures are reported with EXPECT rather than ASSERT, so the test goes on and may get a null
// font back. Callers pass a null strip when they only check measurements.
std::unique_ptr<ImageFont> BuildFont(const std::string& metricsText, std::unique_ptr<Image> strip)
{
    ImageFontMetrics metrics;
    std::string error;
    EXPECT_TRUE(metrics.Parse(metricsText.data(), metricsText.size(), error)) << error;
    auto font = ImageFontBuilder::Build(metrics, std::move(strip), error);
    EXPECT_NE(font, nullptr) << error;
    return font;
}

TEST(ImageFontTest, AStripIsRepackedIntoThePowerOfTwoSheetThatHoldsIt)
{
    // 40 glyphs 10 x 12 on a strip 400 wide: 64 x 64 is skipped (400 / 64 * 12
    // = 72 > 64), 64 x 128 holds 5 glyphs a row (the sixth would start at 60
    // and 60 + 10 >= 64) in 8 bands of 14.
    auto font = BuildFont(MakeMetrics(40, 10, 5, 12), MakeStrip(40, 10, 5, 12));
    ASSERT_NE(font, nullptr);
    Image* sheet = font->GetSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetWidth(), 64);
    EXPECT_EQ(sheet->GetHeight(), 128);
    EXPECT_EQ(sheet->GetName(), "Wrapped Font");
    for (int k = 0; k < 40; ++k)
    {
        Glyph glyph;
        font->GetGlyph(static_cast<wchar_t>(33 + k), &glyph);
        // The sheet pitch is the glyph size plus 2, so 12 across and 14 down, with 5 glyphs to a
        // row. Glyph k = 7 lands at (24, 14).
        const Rect<int> expected(k % 5 * 12, k / 5 * 14, 10, 12);
        ASSERT_EQ(glyph.image, sheet);
        ASSERT_EQ(glyph.sourceRect, expected) << k;
        // The glyph's own pixels were copied there, and nothing spilled beside it.
        EXPECT_EQ(sheet->GetPixel(expected.x, expected.y), GlyphColor(k));
        EXPECT_EQ(sheet->GetPixel(expected.x + 9, expected.y + 11), GlyphColor(k));
        // The column to the right of the glyph and the row below it are still 0, so the copy
        // covered exactly 10 x 12 pixels.
        EXPECT_EQ(sheet->GetPixel(expected.x + 10, expected.y), 0u);
        EXPECT_EQ(sheet->GetPixel(expected.x, expected.y + 12), 0u);
    }

    // Sizes grow by doubling the smaller side, the height first.
    ImageFontMetrics metrics;
    std::string error;
    const std::string many = MakeMetrics(200, 30, 0, 40);
    ASSERT_TRUE(metrics.Parse(many.data(), many.size(), error));
    // LayOutSheet works from the metrics alone, so the size search can be checked without any
    // strip pixels.
    ImageFontBuilder::SheetLayout layout;
    ASSERT_TRUE(ImageFontBuilder::LayOutSheet(metrics, 6000, layout));
    // 200 glyphs of pitch 32 x 42: 256 x 512 has 8 per row, 25 rows = 1050 > 512;
    // 512 x 512 has 16 per row, 13 rows = 546 > 512; 512 x 1024 fits.
    EXPECT_EQ(layout.width, 512);
    EXPECT_EQ(layout.height, 1024);
}

TEST(ImageFontTest, AdvancesFollowTheModeAndTheKerning)
{
    // In mode 0 every character advances by the spacing value 7, whatever its width and whether or
    // not it is listed. The " A" and "V" cases show this.
    const std::string fixed = "0 12 7 0 5 2\nA 0 10 V 10 8\n";
    const std::string proportional = "0 12 1 1 5 2\nA 0 10 V 10 8\n";
    // Kerning rows: A then V as the first of a pair.
    const std::string kerned = "0 12 1 2 5 2\nA 0 10 V 10 8\n0 -2\n200 0\n";
    struct Case
    {
        const std::string* metrics;
        const wchar_t* pair;
        int advance;
    } cases[] = {
        {&fixed, L"AV", 7},        {&fixed, L" A", 7},       {&fixed, L"V", 7},   {&proportional, L"AV", 11},
        {&proportional, L" A", 6}, {&proportional, L"V", 9}, {&kerned, L"AV", 9}, {&kerned, L"VA", -47},
        {&kerned, L"AA", 11},      {&kerned, L"Q", 1}, // unlisted: width 0
    };
    for (const Case& c : cases)
    {
        auto font = BuildFont(*c.metrics, nullptr);
        EXPECT_EQ(font->GetAdvance(c.pair[0], c.pair[1]), c.advance)
            << *c.metrics << " pair " << static_cast<int>(c.pair[0]);
    }
    auto font = BuildFont(kerned, nullptr);
    // The expected width is A before V (9), then V before A (1 + 8 - 56 = -47), then the last A
    // followed by nothing (11), for a total of -27.
    EXPECT_EQ(font->GetTextWidth(L"AVA"), 9 + (1 + 8 - 56) + 11);
}

TEST(ImageFontTest, CharactersAboveTwoFiftyFiveHaveNoGlyphAndNoAdvance)
{
    // A record for a byte of 128 or more fills that code's entry.
    const std::string metrics = std::string("0 12 1 1 5 2\nA 0 10 ") + "\xE9" + " 10 6\n";
    auto font = BuildFont(metrics, MakeStrip(2, 10, 0, 12));
    // The width is the record's 6, and the advance is 6 + 1 spacing.
    EXPECT_EQ(font->GetWidth(0xE9), 6);
    EXPECT_EQ(font->GetAdvance(L'\u00E9', 0), 7);
    Glyph glyph;
    font->GetGlyph(L'\u00E9', &glyph);
    EXPECT_EQ(glyph.image, font->GetSheet());
    EXPECT_EQ(glyph.sourceRect.width, 6);

    // Casting -1 to wchar_t gives 0xFFFF where wchar_t is 16-bit unsigned and -1 where it is
    // signed. The font must reject both forms.
    for (wchar_t c : {L'\u0100', L'\u20AC', static_cast<wchar_t>(-1)})
    {
        Glyph none;
        font->GetGlyph(c, &none);
        EXPECT_EQ(none.image, nullptr);
        EXPECT_EQ(none.sourceRect, Rect<int>());
        EXPECT_EQ(font->GetAdvance(c, L'A'), 0);
        // A following character above 255 makes even A's advance 0, not only the advance of the
        // character itself.
        EXPECT_EQ(font->GetAdvance(L'A', c), 0) << "followed by a character above 255";
    }
}

TEST(ImageFontTest, WrappedTextHeightUsesTheGlyphHeight)
{
    // Each '!' is 8 wide with spacing 1, so it advances 9.
    auto font = BuildFont(MakeMetrics(10, 8, 0, 12), nullptr);
    EXPECT_EQ(font->GetWrappedTextHeight(L"", 50.0f), 0);
    EXPECT_EQ(font->GetWrappedTextHeight(L"!\n!", 1000.0f), 2 * 12 + 2);
    // Each "!!!" is 27 wide: three words in 60 pixels make two lines.
    EXPECT_EQ(font->GetWrappedTextHeight(L"!!! !!! !!!", 60.0f), 2 * 12 + 2);
    // A maximum width of 0 puts all the text on one line instead of breaking at every word.
    EXPECT_EQ(font->GetWrappedTextHeight(L"!!! !!! !!!", 0.0f), 12);
}

TEST(ImageFontTest, AFontWhoseSheetDidNotLoadMeasuresButDrawsNothing)
{
    Log::Capture log;
    MemoryFileSystem files;
    files.AddFile(L"Digits.txt", MakeMetrics(10, 8, 0, 12));
    // No strip image: the loader logs it; the font still exists.
    std::unique_ptr<Font> font = FontResourceFactory::LoadFont(L"Digits", &files, nullptr);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(log.Contains("Image Digits was not found.\n"));
    // The measurements still come from the metrics: 2 * (8 + 1) = 18.
    EXPECT_EQ(font->GetTextWidth(L"!!"), 18);
    Glyph glyph;
    font->GetGlyph(L'!', &glyph);
    EXPECT_EQ(glyph.image, nullptr);

    Graphics::Testing::RecordingCanvas canvas(Graphics::Testing::Quads);
    DrawParams params;
    params.font = font.get();
    DrawText(L"!!!", 0, 0, params, &canvas);
    DrawWrappedText(L"!!! !!!", 0, 0, 20, params, &canvas);
    // No glyph has an image, so neither drawing call reaches the canvas at all.
    EXPECT_TRUE(canvas.calls.empty());
}

// Metrics files are UTF-8, as the font tool writes them: a Latin-1 character
// of two bytes is one glyph of its code; a lone byte of an older file stands
// for its own code.
TEST(ImageFontTest, Latin1CharactersOfTheMetricsFileHaveGlyphs)
{
    // The header declares 5 glyph records with spacing 1. The strip from MakeStrip(5, ...) puts
    // glyph k at x = 10 k, matching the records.
    const std::string metrics = "0 12 1 1 4 5\n"
                                "A 0 10\n"
                                "\xC3\xB6 10 10\n"  // o umlaut in UTF-8
                                "\xC2\xA0 20 10\n"  // the no-break space
                                "\xDF 30 10\n"      // a sharp s byte
                                "\xC3\xBF 40 10\n"; // y diaeresis, the last of Latin-1
    auto font = BuildFont(metrics, MakeStrip(5, 10, 0, 12));
    ASSERT_NE(font, nullptr);
    const struct
    {
        wchar_t c;
        int glyph; // in the strip; -1: none
    } cases[] = {{L'A', 0},  {0xF6, 1},  {0xA0, 2},  {0xDF, 3},   {0xFF, 4},  {0xC3, -1},
                 {0xB6, -1}, {0xBF, -1}, {L'B', -1}, {0x100, -1}, {0x416, -1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(font->HasGlyph(c.c), c.glyph >= 0) << int(c.c);
        // Listed glyphs advance 10 + 1 = 11. Unlisted codes below 256 still get the spacing 1, and
        // codes above 255 get 0.
        EXPECT_EQ(font->GetAdvance(c.c, 0), c.glyph >= 0 ? 11 : (c.c < 256 ? 1 : 0)) << int(c.c);
        if (c.glyph < 0)
            continue;
        Glyph glyph;
        font->GetGlyph(c.c, &glyph);
        ASSERT_NE(glyph.image, nullptr);
        EXPECT_EQ(glyph.image->GetPixel(glyph.sourceRect.x, glyph.sourceRect.y), GlyphColor(c.glyph))
            << int(c.c);
    }
    EXPECT_TRUE(font->HasGlyph(L' '));

    ImageFontMetrics beyond;
    std::string error;
    // The record sits on the header line, because the parser splits on any whitespace, not only on
    // newlines. The many one-line cases below rely on this too.
    const std::string cyrillic = "0 12 1 1 4 1 \xD0\x96 0 10";
    EXPECT_FALSE(beyond.Parse(cyrillic.data(), cyrillic.size(), error));
    EXPECT_EQ(error, "glyph record 1 lists U+0416, beyond U+00FF");
}

TEST(ImageFontTest, BadMetricsFilesGiveNoFontAndALogLine)
{
    // The text has 256 records that are 1024 wide and 1024 high, all at x = 0 of a 1024 x 1024
    // strip, with characters cycling through codes 33 to 126. At the pitch of width + 2 seen in
    // the first test, a 4096 x 4096 sheet holds only 3 per row in 3 rows, which is far short of
    // 256.
    const std::string many = []
    {
        std::string text = "0 1024 0 0 0 256\n";
        for (int k = 0; k < 256; ++k)
            text += std::string(1, static_cast<char>(33 + k % 94)) + " 0 1024\n";
        return text;
    }();
    struct Case
    {
        const char* what;
        std::string metrics;
        const char* reason;
    } cases[] = {
        {"empty file", "", "the header"},
        {"words", "top height", "the header"},
        {"mode 3", "0 12 1 3 5 0", "mode 3 is not 0, 1 or 2"},
        {"mode -1", "0 12 1 -1 5 0", "mode -1"},
        {"too many glyphs", "0 12 1 1 5 257", "glyph count 257"},
        {"negative count", "0 12 1 1 5 -1", "glyph count -1"},
        {"count beyond the records", "0 12 1 1 5 3 A 0 10 B 10 10", "glyph record 3 of 3"},
        {"a record cut short", "0 12 1 1 5 1 A 0", "glyph record 1 of 1"},
        {"height 0", "0 0 1 1 5 0", "height 0"},
        {"height 1025", "0 1025 1 1 5 0", "height 1025"},
        {"negative top", "-1 12 1 1 5 0", "top -1"},
        {"huge spacing", "0 12 2000000000 1 5 0", "spacing"},
        {"width 0", "0 12 1 1 5 1 A 0 0", "width 0"},
        {"width 1025", "0 12 1 1 5 1 A 0 1025", "width 1025"},
        {"negative position", "0 12 1 1 5 1 A -4 10", "negative position"},
        {"number too large", "0 12 1 1 5 99999999999", "the header"},
        {"short kerning", "0 12 1 2 5 2 A 0 10 B 10 10 0 0 0", "3 of 4 values"},
        {"glyph beyond the strip", "0 12 1 1 5 2 A 0 10 B 95 10",
         "record 2 lies outside the strip of width 100"},
        {"rows beyond the strip", "10 12 1 1 5 1 A 0 10", "outside the strip of height 15"},
        {"no sheet holds it", many, "do not fit on a sheet of 4096 x 4096"},
        {"A macron, the first past Latin-1", "0 12 1 1 5 1 \xC4\x80 0 10",
         "glyph record 1 lists U+0100, beyond U+00FF"},
    };
    for (const Case& c : cases)
    {
        Log::Capture log;
        MemoryFileSystem files;
        files.AddFile(L"Bad.txt", c.metrics);
        // Only "many" needs the 1024 x 1024 strip. Every other case gets a 100 x 15 strip, so "B
        // 95 10" ends at 105 and top 10 plus height 12 reaches 22, both outside it.
        const bool big = c.metrics.size() > 1000;
        auto loader = [big](const std::wstring&) {
            return big ? std::make_unique<Image>("strip", 1024, 1024)
                       : std::make_unique<Image>("strip", 100, 15);
        };
        EXPECT_EQ(FontResourceFactory::LoadFont(L"Bad", &files, loader), nullptr) << c.what;
        // Every failure is logged with the metrics file's name as well as its own reason.
        EXPECT_TRUE(log.Contains("Font: metrics file Bad.txt")) << c.what;
        EXPECT_TRUE(log.Contains(c.reason)) << c.what << ": " << log.Text();
    }

    Log::Capture log;
    MemoryFileSystem files;
    // With no metrics file, the load fails before the null image loader would be used.
    EXPECT_EQ(FontResourceFactory::LoadFont(L"Missing", &files, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("Font: metrics file Missing.txt was not found or could not be read.\n"));
}

TEST(ImageFontTest, FontElementsLoadThroughTheResourceManager)
{
    // The strip as a PNG file with its mask, read by the engine's image loader.
    TempFolder folder;
    auto strip = MakeStrip(4, 10, 0, 12);
    std::string error;
    // The PNG bytes are written to a real temporary folder and then copied into the memory file
    // system, so the engine's own PNG decoder reads them.
    ASSERT_TRUE(Graphics::Testing::WritePng((folder.Path() / "strip.png").string(), *strip, error)) << error;
    Image mask("mask", strip->GetWidth(), strip->GetHeight());
    // Only rows 0 to 5 of the mask are white. The rows below keep the image's initial pixels,
    // which MakeStrip's transparent areas show to be 0.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < strip->GetWidth(); ++x)
            mask.SetPixel(x, y, 0xFFFFFFFFu);
    ASSERT_TRUE(Graphics::Testing::WritePng((folder.Path() / "mask.png").string(), mask, error)) << error;

    MemoryFileSystem files;
    files.AddFile(L"Tiny.png", TempFolder::ReadAll(folder.Path() / "strip.png"));
    files.AddFile(L"Tiny_mask.png", TempFolder::ReadAll(folder.Path() / "mask.png"));
    files.AddFile(L"Tiny.txt", MakeMetrics(4, 10, 0, 12));
    files.AddFile(L"Fonts.xml", "<resources>\n"
                                "  <font name=\"TinyFont\" src=\"Tiny\"/>\n"
                                "  <font name=\"NoFont\" src=\"Nothing\"/>\n"
                                "</resources>\n");
    // The file system and the font factory must be set on the singleton before Load reads
    // Fonts.xml.
    ResourceManager* manager = ResourceManager::Instance();
    manager->SetFileSystem(&files);
    manager->RegisterFactory(L"font", new FontResourceFactory);
    manager->Load(L"Fonts", nullptr);

    ResourcePtr<Font> font("TinyFont");
    ASSERT_TRUE(font);
    Glyph glyph;
    font->GetGlyph(L'#', &glyph);
    ASSERT_NE(glyph.image, nullptr);
    // '#' is code 35, the third glyph (k = 2) at strip x = 20. On the sheet it moves to 2 * 12 =
    // 24.
    EXPECT_EQ(glyph.sourceRect, Rect<int>(24, 0, 10, 12));
    EXPECT_EQ(glyph.image->GetPixel(24, 0), GlyphColor(2));
    // Row 6 lies below the white band of the mask, so the mask clears its alpha but keeps its
    // colour.
    EXPECT_EQ(glyph.image->GetPixel(24, 6), GlyphColor(2) & 0x00FFFFFFu) << "alpha from the mask";
    // A missing metrics file leaves the resource without a value.
    EXPECT_FALSE(ResourcePtr<Font>("NoFont"));

    // Unloading comes before Destroy, so the singleton is gone for the next test.
    manager->Unload(L"Fonts");
    ResourceManager::Destroy();
}
} // namespace
