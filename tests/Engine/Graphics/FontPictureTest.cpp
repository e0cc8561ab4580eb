// Draws every kind of text into one picture, <build>/artifacts/fonts.png, for a
// person to look at: an image font (made here from a 5 x 7 pixel alphabet) in
// its three modes, DejaVu Sans at several sizes and in every style, and
// wrapped text in the three alignments.
#include "Engine/Graphics/FontTestSupport.h"
#include "Engine/Graphics/PngWriter.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Image.h"
#include "Graphics/ImageCanvas.h"
#include "Graphics/ImageFontBuilder.h"
#include "Graphics/ImageFontMetrics.h"
#include "Graphics/TextDrawing.h"
#include "Graphics/TrueTypeFont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
// The pixel alphabet: seven rows of five bits per character, the high bit on the left.
const std::map<char, std::array<unsigned char, 7>> PixelGlyphs = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
};
// Each alphabet pixel becomes a 2 x 2 block in the strip, so a glyph is 14 pixels tall.
constexpr int PixelScale = 2;
// Blank rows above the glyphs. The same value is written first in the metrics header.
constexpr int StripTop = 3;
constexpr int GlyphHeight = 7 * PixelScale;

// A strip image and the text of its metrics file, built together so the positions in the text
// match the pixels in the strip.
struct ImageFontFixture
{
    std::unique_ptr<Image> strip;
    std::string metrics;
};

// The strip (glyphs trimmed to their inked columns, 3 pixels apart, below
// StripTop blank rows) and its metrics file in the given mode.
ImageFontFixture MakeImageFontFixture(int mode)
{
    // Where a glyph landed in the strip: its left pixel, its scaled width, and the first inked
    // alphabet column it starts from.
    struct Placed
    {
        char c;
        int position;
        int width;
        int firstColumn;
    };
    std::vector<Placed> placed;
    int x = 0;
    for (const auto& [c, rows] : PixelGlyphs)
    {
        // ORing the seven rows gives every column that is inked in any row; bit 0x10 >> n is
        // column n, counted from the left. For example, rows that OR to 0x0E give first 1, last 3
        // and a width of 3 * 2 = 6.
        unsigned char used = 0;
        for (unsigned char row : rows)
            used |= row;
        int first = 0;
        int last = 4;
        // first stops at 4 at most, so a blank glyph still gets one column and a width of 2.
        while (first < 4 && !(used & (0x10 >> first)))
            ++first;
        while (last > first && !(used & (0x10 >> last)))
            --last;
        const int width = (last - first + 1) * PixelScale;
        placed.push_back({c, x, width, first});
        // Glyphs sit 3 pixels apart. x ends as the strip width, including the trailing gap.
        x += width + 3;
    }

    ImageFontFixture fixture;
    // Height: 3 blank rows, 14 glyph rows and 2 more rows below.
    fixture.strip = std::make_unique<Image>("strip", x, StripTop + GlyphHeight + 2);
    for (const Placed& glyph : placed)
    {
        const auto& rows = PixelGlyphs.at(glyph.c);
        for (int y = 0; y < GlyphHeight; ++y)
            for (int column = 0; column < glyph.width; ++column)
            {
                // column / PixelScale maps each strip pixel back to its alphabet column, offset by
                // the columns trimmed on the left.
                const int bit = glyph.firstColumn + column / PixelScale;
                if (rows[y / PixelScale] & (0x10 >> bit))
                    fixture.strip->SetPixel(glyph.position + column, StripTop + y, 0xFFFFFFFFu);
            }
    }

    // Mode 0 advances by a fixed 13, the others by the width + 2.
    const int spacing = mode == 0 ? 13 : 2;
    // The header line holds the strip top, glyph height, spacing, mode, 8 and the glyph count. It
    // is followed by one line per glyph giving its character, position and width.
    fixture.metrics = std::to_string(StripTop) + " " + std::to_string(GlyphHeight) + " " +
                      std::to_string(spacing) + " " + std::to_string(mode) + " 8 " +
                      std::to_string(placed.size()) + "\n";
    for (const Placed& glyph : placed)
        fixture.metrics += std::string(1, glyph.c) + " " + std::to_string(glyph.position) + " " +
                           std::to_string(glyph.width) + "\n";
    // Mode 2 also gets a full count-by-count table of pair adjustments: one row per first glyph
    // and one column per second glyph. Both follow the map's character order, which is also the
    // order of the glyph lines. Pairs not listed get 0.
    if (mode == 2)
    {
        // Pairs with open sides move closer.
        const std::map<std::pair<char, char>, int> pairs = {
            {{'A', 'V'}, -2}, {{'V', 'A'}, -2}, {{'A', 'T'}, -2}, {{'T', 'A'}, -2}, {{'L', 'T'}, -3},
            {{'T', 'O'}, -1}, {{'A', 'Y'}, -2}, {{'Y', 'A'}, -2}, {{'W', 'A'}, -2}, {{'A', 'W'}, -2}};
        for (const Placed& first : placed)
        {
            for (const Placed& second : placed)
            {
                auto found = pairs.find({first.c, second.c});
                fixture.metrics += std::to_string(found == pairs.end() ? 0 : found->second) + " ";
            }
            fixture.metrics += "\n";
        }
    }
    return fixture;
}

// Parse and build failures become test failures showing the error text; the returned font may then
// be null.
std::unique_ptr<ImageFont> MakeImageFont(int mode)
{
    ImageFontFixture fixture = MakeImageFontFixture(mode);
    ImageFontMetrics metrics;
    std::string error;
    EXPECT_TRUE(metrics.Parse(fixture.metrics.data(), fixture.metrics.size(), error)) << error;
    auto font = ImageFontBuilder::Build(metrics, std::move(fixture.strip), error);
    EXPECT_NE(font, nullptr) << error;
    return font;
}

// Pixels of the picture in the rectangle that are not the background.
int InkedPixels(const Image& picture, const Rect<int>& area, std::uint32_t background)
{
    int count = 0;
    // Comparing with the exact background colour counts every pixel that was touched, faint
    // antialiased ones included.
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            count += picture.GetPixel(x, y) != background;
    return count;
}

TEST(FontPictureTest, AllKindsOfTextInOnePicture)
{
    DejaVuFiles files;
    // Matches the fill colour below, whose channels are the bytes 0x20, 0x28 and 0x38 at full
    // alpha. The assertion checks that the float colour converts back to exactly these bytes.
    constexpr std::uint32_t Background = 0xFF202838u;
    Image picture("fonts", 800, 600);
    cImageCanvas canvas(&picture);
    DrawParams params;
    params.SetColor(ColorF(0x20 / 255.0f, 0x28 / 255.0f, 0x38 / 255.0f, 1.0f));
    // Blend is cleared so the fill replaces the pixels with the colour as given.
    params.flags &= ~DrawParams::Blend;
    DrawFilledRect(Rect<int>(0, 0, 800, 600), params, &canvas);
    ASSERT_EQ(picture.GetPixel(5, 5), Background);

    // Image font in its three modes.
    const ColorF modeColors[] = {ColorF(1.0f, 0.85f, 0.3f, 1.0f), ColorF(0.4f, 0.9f, 1.0f, 1.0f),
                                 ColorF(1.0f, 0.55f, 0.35f, 1.0f)};
    const char* modeTexts[] = {"MODE 0, FIXED: AVATAR WAY LOTTO 1234",
                               "MODE 1, PROPORTIONAL: AVATAR WAY LOTTO 1234",
                               "MODE 2, KERNED: AVATAR WAY LOTTO 1234"};
    // Each mode builds its own font and draws one line at x 16; the lines are 22 pixels apart, at
    // y 12, 34 and 56.
    for (int mode = 0; mode < 3; ++mode)
    {
        auto font = MakeImageFont(mode);
        DrawParams text;
        text.font = font.get();
        text.SetColor(modeColors[mode]);
        const std::string narrow = modeTexts[mode];
        // Widening byte by byte is enough because the texts are plain ASCII.
        const std::wstring wide(narrow.begin(), narrow.end());
        EXPECT_EQ(DrawText(wide.c_str(), 16, static_cast<float>(12 + mode * 22), text, &canvas), 0);
    }
    // The area covers all three lines. The count is only a lower bound showing that text was
    // drawn.
    EXPECT_GT(InkedPixels(picture, Rect<int>(16, 12, 500, 60), Background), 1500);

    // DejaVu Sans at several sizes.
    float y = 86;
    for (int size : {8, 10, 12, 16, 20, 28})
    {
        // The arguments after the size are bold, italic, underline, strike-out and antialiasing,
        // in the same order as the style table below.
        TrueTypeFont font(L"DejaVu Sans", L"DejaVuSans", size, false, false, false, false, true);
        DrawParams text;
        text.font = &font;
        text.SetColor(ColorF::White);
        // Larger sizes get shorter sentences so each line fits the picture, which the width check
        // below confirms. The trailing characters reach glyphs outside ASCII.
        const std::wstring line = L"DejaVu Sans " + std::to_wstring(size) +
                                  (size < 16   ? L" pt: The quick brown fox jumps over the lazy dog"
                                   : size < 28 ? L" pt: The quick brown fox"
                                               : L" pt: Quick fox") +
                                  L" \u20AC\u03A9\u0436 0123";
        EXPECT_EQ(DrawText(line.c_str(), 16, y, text, &canvas), 0);
        EXPECT_LT(font.GetTextWidth(line.c_str()), 780);
        // Lines are stacked by the font's line height plus 2 pixels.
        y += static_cast<float>(font.GetLineHeight() + 2);
    }

    // Styles at 16 points.
    struct Style
    {
        const wchar_t* label;
        bool bold, italic, underline, strikeout, antialias;
        ColorF color;
    } styles[] = {
        {L"Bold", true, false, false, false, true, ColorF(1.0f, 0.9f, 0.5f, 1.0f)},
        {L"Italic", false, true, false, false, true, ColorF(0.6f, 1.0f, 0.6f, 1.0f)},
        {L"Bold italic", true, true, false, false, true, ColorF(1.0f, 0.6f, 0.9f, 1.0f)},
        {L"Underline", false, false, true, false, true, ColorF(0.6f, 0.8f, 1.0f, 1.0f)},
        {L"Strike-out", false, false, false, true, true, ColorF(1.0f, 0.5f, 0.5f, 1.0f)},
        {L"Not antialiased", false, false, false, false, false, ColorF::White},
    };
    // Two columns 390 apart and three rows 24 apart: i % 2 picks the column and i / 2 picks the
    // row.
    for (int i = 0; i < 6; ++i)
    {
        const Style& style = styles[i];
        TrueTypeFont font(L"DejaVu Sans", L"DejaVuSans", 16, style.bold, style.italic, style.underline,
                          style.strikeout, style.antialias);
        DrawParams text;
        text.font = &font;
        text.SetColor(style.color);
        const std::wstring line = std::wstring(style.label) + L": Quick zephyrs blow";
        DrawText(line.c_str(), static_cast<float>(16 + (i % 2) * 390), y + static_cast<float>(i / 2 * 24),
                 text, &canvas);
    }
    // Moves past the three style rows plus a gap of 10.
    y += 3 * 24 + 10;

    // Wrapped text in three alignments, each in a box 230 wide.
    TrueTypeFont body(L"DejaVu Sans", L"DejaVuSans", 11, false, false, false, false, true);
    const wchar_t* paragraph =
        L"Goods ride the belt toward the checkout. Turn them, drop them into the carts, "
        L"and ring up every customer before patience runs out.\nA new line starts here.";
    const wchar_t* alignments[] = {L"Left", L"Centre", L"Right"};
    for (int align = 0; align < 3; ++align)
    {
        // The boxes start at x 16, 274 and 532.
        const int left = 16 + align * 258;
        const int top = static_cast<int>(y);
        DrawParams box;
        box.SetColor(ColorF(0.45f, 0.5f, 0.6f, 1.0f));
        // The outline sits 4 pixels outside the 230-wide text area: 230 + 2 * 4 = 238 wide, with
        // its bottom edge at top + 156.
        DrawRectOutline(Rect<int>(left - 4, top - 4, 238, 160), box, &canvas);

        DrawParams text;
        text.font = &body;
        text.SetColor(ColorF(0.95f, 0.95f, 0.85f, 1.0f));
        text.SetHAlign(align);
        // The anchor is the point the alignment refers to: the left edge for Left, left + 115 (the
        // middle of 230) for Centre, and left + 230 for Right.
        const float anchor = static_cast<float>(left + align * 115);
        DrawText(alignments[align], anchor, static_cast<float>(top), text, &canvas);
        // The paragraph starts 22 pixels below its label.
        EXPECT_EQ(DrawWrappedText(paragraph, anchor, static_cast<float>(top + 22), 230.0f, text, &canvas), 0);
        const int height = body.GetWrappedTextHeight(paragraph, 230.0f);
        // More than five lines shows that the width of 230 forced wrapping beyond the paragraph's
        // one explicit newline.
        EXPECT_GT(height, 5 * body.GetLineHeight());
        EXPECT_LT(top + 22 + height, top + 156) << "the paragraph stays inside its box";
        EXPECT_GT(InkedPixels(picture, Rect<int>(left, top + 22, 230, height), Background), 1500);
    }
    // Counts everything from the first TrueType line down to the current y, across 780 columns.
    EXPECT_GT(InkedPixels(picture, Rect<int>(16, 86, 780, static_cast<int>(y) - 86), Background), 20000);

    const std::filesystem::path folder = std::filesystem::path(QUILLBECK_BINARY_DIR) / "artifacts";
    // create_directories does not fail when the folder already exists, so repeated runs get past
    // this step.
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(WritePng((folder / "fonts.png").string(), picture, error)) << error;
}
} // namespace
