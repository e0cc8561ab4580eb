#include "Engine/Graphics/CanvasFakes.h"

#include "Graphics/TextDrawing.h"
#include "Graphics/WrappedTextLines.h"

#include <gtest/gtest.h>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
struct Glyphs
{
    std::vector<wchar_t> characters;
    std::vector<std::pair<float, float>> positions;
};

// The glyph draws recorded by a canvas, read back as characters (from the
// glyph's place on the fake font's sheet) and positions.
Glyphs ReadGlyphs(const RecordingCanvas& canvas)
{
    Glyphs glyphs;
    for (const CanvasCall& call : canvas.calls)
    {
        glyphs.characters.push_back(static_cast<wchar_t>(call.params.sourceRect.x / 10 + 32));
        glyphs.positions.emplace_back(call.x, call.y);
    }
    return glyphs;
}

TEST(TextDrawingTest, TextAlignsByWidthAndLineHeight)
{
    FakeFont font(12);
    font.widths[L'i'] = 5;
    font.kerning[{L'A', L'V'}] = -3;
    EXPECT_EQ(font.GetTextWidth(L"AVi"), 10 - 3 + 10 + 5);
    EXPECT_EQ(font.GetTextWidth(L""), 0);
    EXPECT_EQ(font.GetTextWidth(nullptr), 0);

    RecordingCanvas canvas(Text | Quads);
    DrawParams params;
    params.font = &font;
    params.SetHAlign(1).SetVAlign(1);
    EXPECT_EQ(DrawText(L"AVi", 100, 50, params, &canvas), 0); // width 22, height 12
    params.SetHAlign(2).SetVAlign(2);
    EXPECT_EQ(DrawText(L"abc", 100, 50, params, &canvas), 0);
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].operation, "Text");
    EXPECT_EQ(canvas.calls[0].text, L"AVi");
    EXPECT_EQ(canvas.calls[0].x, 89);
    EXPECT_EQ(canvas.calls[0].y, 44);
    EXPECT_EQ(canvas.calls[1].x, 70);
    EXPECT_EQ(canvas.calls[1].y, 38);
}

TEST(TextDrawingTest, TextFallsBackToTintedGlyphImages)
{
    FakeFont font;
    font.widths[L'i'] = 4;
    RecordingCanvas canvas(Quads);
    DrawParams params;
    params.font = &font;
    params.SetColor(ColorF::Green).SetImageColor(ColorF::Red).SetHAlign(1);
    EXPECT_EQ(DrawText(L"Hi!", 10, 20, params, &canvas), 0);
    ASSERT_EQ(canvas.calls.size(), 3u);
    // Width 24: starts at 10 - 12.
    EXPECT_EQ(canvas.calls[0].x, -2);
    EXPECT_EQ(canvas.calls[1].x, 8);
    EXPECT_EQ(canvas.calls[2].x, 12);
    for (const CanvasCall& call : canvas.calls)
    {
        EXPECT_EQ(call.operation, "Image");
        EXPECT_EQ(call.image, font.GetSheet());
        EXPECT_EQ(call.params.imageColor, ColorF::Green);
        EXPECT_TRUE(call.params.flags & DrawParams::UseSourceRect);
        EXPECT_EQ(call.params.halign, 0);
        EXPECT_EQ(call.y, 20);
    }
    EXPECT_EQ(canvas.calls[1].params.sourceRect, Rect<int>(10 * (L'i' - 32), 0, 4, 12));
}

TEST(TextDrawingTest, GlyphFailureStopsTheText)
{
    FakeFont font;
    DrawParams params;
    params.font = &font;

    RecordingCanvas noImages(Lines);
    EXPECT_EQ(DrawText(L"abc", 0, 0, params, &noImages), -2);

    RecordingCanvas refusing(Quads);
    refusing.result = -1;
    EXPECT_EQ(DrawText(L"abc", 0, 0, params, &refusing), -1);
    EXPECT_EQ(refusing.calls.size(), 1u);

    // Nothing to draw: no canvas, font or text; an empty text draws no glyph.
    RecordingCanvas canvas(Quads);
    EXPECT_EQ(DrawText(L"abc", 0, 0, params, nullptr), 1);
    EXPECT_EQ(DrawText(nullptr, 0, 0, params, &canvas), 1);
    EXPECT_EQ(DrawText(L"", 0, 0, params, &canvas), 1);
    EXPECT_EQ(DrawText(L"abc", 0, 0, DrawParams(), &canvas), 1);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST(TextDrawingTest, WordWithoutSpacesBreaksAtEveryCharacterForWidthZero)
{
    FakeFont font(12);
    RecordingCanvas canvas(Quads);
    DrawParams params;
    params.font = &font;
    Rect<float> bounds;
    EXPECT_EQ(DrawWrappedTextEx(L"abc", 5, 7, 0, &bounds, params, &canvas), 0);
    const Glyphs glyphs = ReadGlyphs(canvas);
    EXPECT_EQ(glyphs.characters, (std::vector<wchar_t>{L'a', L'b', L'c'}));
    EXPECT_EQ(glyphs.positions, (std::vector<std::pair<float, float>>{{5, 7}, {5, 21}, {5, 35}}));
    // Four lines (the last one empty) and three gaps of 2.
    EXPECT_EQ(bounds, Rect<float>(5, 7, 0, 4 * 12 + 6));
}

struct WrapCase
{
    const wchar_t* text;
    float maxWidth;
    int halign;
    int valign;
    std::vector<wchar_t> characters;
    std::vector<std::pair<float, float>> positions;
    Rect<float> bounds;
};

class WrappedTextTest : public testing::TestWithParam<WrapCase>
{
};

// Every character is 10 wide and lines are 12 high with a gap of 2; the text
// is drawn at (100, 50).
TEST_P(WrappedTextTest, BreaksAndAligns)
{
    const WrapCase& c = GetParam();
    FakeFont font(12);
    RecordingCanvas canvas(Quads);
    DrawParams params;
    params.font = &font;
    params.SetHAlign(c.halign).SetVAlign(c.valign);
    Rect<float> bounds;
    EXPECT_EQ(DrawWrappedTextEx(c.text, 100.7f, 50, c.maxWidth, &bounds, params, &canvas), 0);
    const Glyphs glyphs = ReadGlyphs(canvas);
    EXPECT_EQ(glyphs.characters, c.characters);
    EXPECT_EQ(glyphs.positions, c.positions);
    EXPECT_EQ(bounds, c.bounds);
    // Measuring breaks the same way as drawing.
    EXPECT_EQ(font.GetWrappedTextHeight(c.text, c.maxWidth), static_cast<int>(c.bounds.height));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrappedTextTest,
    testing::Values(
        // The second word overflows: the break is at the space, which is not drawn.
        WrapCase{L"A B", 25, 0, 0, {L'A', L'B'}, {{100, 50}, {100, 64}}, {100, 50, 25, 26}},
        // Everything fits: spaces are drawn like any glyph.
        WrapCase{
            L"A B", 100, 0, 0, {L'A', L' ', L'B'}, {{100, 50}, {110, 50}, {120, 50}}, {100, 50, 100, 12}},
        // A newline breaks and is not drawn; centred lines by their own widths.
        WrapCase{L"ab\ncde",
                 100,
                 1,
                 0,
                 {L'a', L'b', L'c', L'd', L'e'},
                 {{90, 50}, {100, 50}, {85, 64}, {95, 64}, {105, 64}},
                 {90, 50, 100, 26}},
        // Right-aligned, bottom: the block is 26 high.
        WrapCase{L"ab\ncde",
                 100,
                 2,
                 2,
                 {L'a', L'b', L'c', L'd', L'e'},
                 {{80, 24}, {90, 24}, {70, 38}, {80, 38}, {90, 38}},
                 {80, 24, 100, 26}},
        // Middle: half the block (13) up.
        WrapCase{L"ab\ncd",
                 100,
                 0,
                 1,
                 {L'a', L'b', L'c', L'd'},
                 {{100, 37}, {110, 37}, {100, 51}, {110, 51}},
                 {100, 37, 100, 26}},
        // Two words on the first line; the third wraps at the space before it.
        WrapCase{L"ab cd ef",
                 55,
                 2,
                 0,
                 {L'a', L'b', L' ', L'c', L'd', L'e', L'f'},
                 {{50, 50}, {60, 50}, {70, 50}, {80, 50}, {90, 50}, {80, 64}, {90, 64}},
                 {50, 50, 55, 26}}));

TEST(TextDrawingTest, WrappedTextWithoutCanvasOrFont)
{
    FakeFont font;
    DrawParams params;
    params.font = &font;
    EXPECT_EQ(DrawWrappedText(L"abc", 0, 0, 100, params, nullptr), 0);
    RecordingCanvas canvas(Quads);
    EXPECT_EQ(DrawWrappedText(L"abc", 0, 0, 100, DrawParams(), &canvas), 1);
    EXPECT_EQ(DrawWrappedText(nullptr, 0, 0, 100, params, &canvas), 1);
    EXPECT_TRUE(canvas.calls.empty());

    RecordingCanvas noImages(Lines);
    EXPECT_EQ(DrawWrappedText(L"abc", 0, 0, 100, params, &noImages), -2);
}

TEST(TextDrawingTest, WrappedTextHeight)
{
    FakeFont font(12);
    EXPECT_EQ(font.GetWrappedTextHeight(L"", 100), 0);
    EXPECT_EQ(font.GetWrappedTextHeight(nullptr, 100), 0);
    EXPECT_EQ(font.GetWrappedTextHeight(L"a\nb", 100), 26);
    EXPECT_EQ(font.GetWrappedTextHeight(L"abcdef", 0.5f), 12);
    EXPECT_EQ(font.GetWrappedTextHeight(L"abcdef", 25), 12 * 3 + 4);

    // The overflowing character stays at the end of its line ("abc", "def",
    // then an empty line) and is not counted in either line's width.
    WrappedTextLines lines;
    lines.Find(font, L"abcdef", 25);
    ASSERT_EQ(lines.GetBreakCount(), 2);
    EXPECT_EQ(lines.GetBreak(0), 2);
    EXPECT_EQ(lines.GetBreak(1), 5);
    EXPECT_EQ(lines.GetLineWidth(0), 20);
    EXPECT_EQ(lines.GetLineWidth(1), 20);
    EXPECT_EQ(lines.GetLineWidth(2), 0);

    // After a break at a space the next line's width is that of the word
    // after the space: "ab c" + "d" with widths 10, 10, space 4, 6, 10 and a
    // limit of 32 breaks before "c"; the lines are "ab" (20, the dropped space
    // not counted) and "cd" (6 + 10).
    font.widths[L' '] = 4;
    font.widths[L'c'] = 6;
    lines.Find(font, L"ab cd", 32);
    ASSERT_EQ(lines.GetBreakCount(), 1);
    EXPECT_EQ(lines.GetBreak(0), 2);
    EXPECT_EQ(lines.GetLineWidth(0), 20);
    EXPECT_EQ(lines.GetLineWidth(1), 16);

    // So right-aligned lines end at the anchor and no line is wider than the limit.
    RecordingCanvas canvas(Quads);
    DrawParams params;
    params.font = &font;
    params.SetHAlign(2);
    EXPECT_EQ(DrawWrappedText(L"ab cd", 100, 0, 32, params, &canvas), 0);
    const Glyphs glyphs = ReadGlyphs(canvas);
    EXPECT_EQ(glyphs.characters, (std::vector<wchar_t>{L'a', L'b', L'c', L'd'}));
    EXPECT_EQ(glyphs.positions, (std::vector<std::pair<float, float>>{{80, 0}, {90, 0}, {84, 14}, {90, 14}}));
}
} // namespace
