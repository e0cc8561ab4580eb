/*
 * Draws single-line and wrapped text, either through a canvas's own text interface or glyph by
 * glyph as tinted image draws. Both paths settle alignment first from the font's metrics. Each
 * glyph is then placed at the pen position, and the pen advances by the font's advance for the
 * character pair. The wrapped path takes its line breaks and widths from WrappedTextLines,
 * computed up front.
 */
#include "Graphics/TextDrawing.h"

#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Font.h"
#include "Graphics/ITextDrawingCanvas.h"
#include "Graphics/WrappedTextLines.h"

namespace Brantle::Graphics
{
namespace
{
// Glyph draws share one copy of the parameters: the text colour tints the
// glyph images, and the position is already aligned.
DrawParams MakeGlyphParams(const DrawParams& params)
{
    DrawParams glyphParams = params;
    glyphParams.imageColor = params.color;
    glyphParams.halign = AlignNear;
    glyphParams.valign = AlignNear;
    return glyphParams;
}

int DrawGlyph(Font& font, wchar_t c, float x, float y, DrawParams& glyphParams, ICanvas* canvas)
{
    Glyph glyph;
    font.GetGlyph(c, &glyph);
    // The shared params change per glyph: each draw overwrites the source rectangle of the one
    // before.
    glyphParams.SetSourceRect(glyph.sourceRect);
    return DrawImage(glyph.image, x, y, glyphParams, canvas);
}
} // namespace

int DrawText(const wchar_t* text, float x, float y, const DrawParams& params, ICanvas* canvas)
{
    if (!canvas || !text || !params.font)
        return 1;
    Font& font = *params.font;
    if (params.halign == AlignCentre || params.halign == AlignFar)
    {
        const int width = font.GetTextWidth(text);
        // Integer halving: a width of 15 moves a centred text 7 pixels left.
        x -= static_cast<float>(params.halign == AlignCentre ? width / 2 : width);
    }
    if (params.valign == AlignCentre || params.valign == AlignFar)
    {
        const int height = font.GetLineHeight();
        y -= static_cast<float>(params.valign == AlignCentre ? height / 2 : height);
    }
    // The text canvas receives the already aligned position but the caller's params unchanged.
    if (ITextDrawingCanvas* textCanvas = QueryCanvas<ITextDrawingCanvas>(canvas))
        return textCanvas->DrawText(text, x, y, params);

    DrawParams glyphParams = MakeGlyphParams(params);
    int result = 1;
    for (int i = 0; text[i] != 0; ++i)
    {
        result = DrawGlyph(font, text[i], x, y, glyphParams, canvas);
        if (result < 0)
            return result;
        // The advance also depends on the next character; at the last one that is the terminating
        // 0.
        x += static_cast<float>(font.GetAdvance(text[i], text[i + 1]));
    }
    return result;
}

int DrawWrappedTextEx(const wchar_t* text, float x, float y, float maxWidth, Rect<float>* outBounds,
                      const DrawParams& params, ICanvas* canvas)
{
    if (!canvas)
        return 0;
    if (!text || !params.font)
        return 1;
    Font& font = *params.font;

    WrappedTextLines lines;
    lines.Find(font, text, maxWidth);
    const int lineHeight = font.GetLineHeight();
    // With 3 lines, 2 breaks, line height 16 and a gap of 2, the block is 16 * 3 + 2 * 2 = 52
    // pixels, so centring moves y up by 26.
    const int blockHeight =
        lineHeight * lines.GetLineCount() + WrappedTextLines::LineGap * lines.GetBreakCount();
    if (params.valign == AlignCentre)
        y -= static_cast<float>(blockHeight / 2);
    else if (params.valign == AlignFar)
        y -= static_cast<float>(blockHeight);

    const int left = static_cast<int>(x);
    auto lineStart = [&](int line)
    {
        const int width = lines.GetLineWidth(line);
        // Centring truncates toward zero: left 100 and width 15 give 100 - 7.5 = 92.5, so the line
        // starts at 92.
        if (params.halign == AlignCentre)
            return static_cast<float>(
                static_cast<int>(static_cast<float>(left) - static_cast<float>(width) / 2.0f));
        if (params.halign == AlignFar)
            return static_cast<float>(left - width);
        return static_cast<float>(left);
    };

    if (outBounds)
        *outBounds = Rect<float>(lineStart(0), y, maxWidth, 0.0f);

    DrawParams glyphParams = MakeGlyphParams(params);
    int line = 0;
    float penX = lineStart(0);
    for (int i = 0; text[i] != 0; ++i)
    {
        const wchar_t c = text[i];
        if (line < lines.GetBreakCount() && i == lines.GetBreak(line))
        {
            // A break on a space or newline swallows that character. Any other character is the
            // overflowing one and is drawn at the end of the current line before the pen moves
            // down.
            if (c != L' ' && c != L'\n')
            {
                const int result = DrawGlyph(font, c, penX, y, glyphParams, canvas);
                if (result < 0)
                    return result;
            }
            ++line;
            penX = lineStart(line);
            y += static_cast<float>(lineHeight + WrappedTextLines::LineGap);
            continue;
        }
        const int result = DrawGlyph(font, c, penX, y, glyphParams, canvas);
        if (result < 0)
            return result;
        penX += static_cast<float>(font.GetAdvance(c, text[i + 1]));
    }

    // The height runs from the block's top to the bottom of the last line. For example, top 0
    // after two breaks of 18 gives 36 + 16 = 52.
    if (outBounds)
        outBounds->height = y + static_cast<float>(lineHeight) - outBounds->y;
    // Positive glyph results are not passed on; a text drawn to the end returns 0.
    return 0;
}

int DrawWrappedText(const wchar_t* text, float x, float y, float maxWidth, const DrawParams& params,
                    ICanvas* canvas)
{
    return DrawWrappedTextEx(text, x, y, maxWidth, nullptr, params, canvas);
}
} // namespace Brantle::Graphics
