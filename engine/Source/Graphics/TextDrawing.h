// Text helpers: one line of text, and text wrapped into lines no wider than a
// limit, drawn with params.font in params.color.
//
// Results as for the other helpers (DrawingHelpers.h): 1 without a font or a
// text, -2 when the canvas can draw neither text nor images. Glyphs drawn one
// by one go through Graphics::DrawImage tinted with params.color; the first
// negative result stops the text and is returned. Nothing throws.
#pragma once

#include "Base/Rect.h"

namespace Brantle::Graphics
{
class ICanvas;
struct DrawParams;

// Aligned by the text's width and the font's line height. Uses the canvas's
// ITextDrawingCanvas when it has one, else draws glyph by glyph.
int DrawText(const wchar_t* text, float x, float y, const DrawParams& params, ICanvas* canvas);

// Breaks the text into lines no wider than maxWidth (WrappedTextLines) with 2
// pixels between lines, aligns the block vertically by its height and each
// line horizontally by its own width, and draws it glyph by glyph. A word
// without spaces that overflows keeps its overflowing character at the end of
// the line. outBounds (optional) receives (first line's x, top y, maxWidth,
// the block's drawn height). Without a canvas nothing is drawn and the result
// is 0; otherwise 0 unless a glyph draw fails.
int DrawWrappedTextEx(const wchar_t* text, float x, float y, float maxWidth, Rect<float>* outBounds,
                      const DrawParams& params, ICanvas* canvas);
int DrawWrappedText(const wchar_t* text, float x, float y, float maxWidth, const DrawParams& params,
                    ICanvas* canvas);
} // namespace Brantle::Graphics
