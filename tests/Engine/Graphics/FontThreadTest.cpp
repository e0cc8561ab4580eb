// Fonts are made on the loading thread while the UI thread draws with the
// fonts it already has: the face table, FreeType and the image-font builder
// must not race. Built with ThreadSanitizer as tsan.FontThreadTest.*.
#include "Engine/Graphics/FontTestSupport.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Image.h"
#include "Graphics/ImageCanvas.h"
#include "Graphics/ImageFontBuilder.h"
#include "Graphics/ImageFontMetrics.h"
#include "Graphics/TextDrawing.h"
#include "Graphics/TrueTypeFont.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
// Builds an image font of `glyphs` characters from 'A' upwards (20 gives 'A' to 'T'). Each
// character gets its own metrics line carrying k * 8, which matches the k-th 8-pixel column of the
// strip. Returns null when the metrics text does not parse.
std::unique_ptr<ImageFont> BuildImageFont(int glyphs)
{
    std::string text = "0 10 1 1 4 " + std::to_string(glyphs) + "\n";
    for (int k = 0; k < glyphs; ++k)
        text += std::string(1, static_cast<char>('A' + k)) + " " + std::to_string(k * 8) + " 8\n";
    auto strip = std::make_unique<Image>("strip", glyphs * 8, 10);
    // Every other pixel of row 5 is set, so each 8-pixel column holds some lit pixels.
    for (int x = 0; x < glyphs * 8; x += 2)
        strip->SetPixel(x, 5, 0xFFFFFFFFu);
    ImageFontMetrics metrics;
    std::string error;
    if (!metrics.Parse(text.data(), text.size(), error))
        return nullptr;
    return ImageFontBuilder::Build(metrics, std::move(strip), error);
}

TEST(FontThreadTest, FontsAreMadeWhileAnotherThreadDrawsGlyphs)
{
    // Declared first so it is destroyed last: the in-memory faces stay installed until every font
    // in this test has gone.
    DejaVuFiles files;
    TrueTypeFont drawing(L"DejaVu Sans", L"DejaVuSans", 12, false, false, false, false, true);
    // Stops the test before any thread starts if the face could not be read from the in-memory
    // files.
    ASSERT_TRUE(drawing.HasFace());
    Image target("target", 400, 100);
    cImageCanvas canvas(&target);

    // Atomic because the drawing loop reads it while the loader writes it. `made` is a plain int
    // and is only read after join.
    std::atomic<bool> loading{true};
    int made = 0;
    std::thread loader(
        [&]
        {
            for (int round = 0; round < 12; ++round)
            {
                // The same face as the drawing font, another registration, and the default face.
                TrueTypeFont same(L"DejaVu Sans", L"DejaVuSans", 10 + round, round % 2 == 0, false,
                                  round % 3 == 0, false, true);
                TrueTypeFont other(L"DejaVu Sans", L"DejaVuSans-Bold", 14, true, round % 2 == 1, false, true,
                                   round % 2 == 0);
                TrueTypeFont substitute(L"Arial", L"", 9, false, true, false, false, true);
                Glyph glyph;
                for (wchar_t c : {L'Q', L'\u03A9', L'g'})
                {
                    same.GetGlyph(c, &glyph);
                    other.GetGlyph(c, &glyph);
                    substitute.GetGlyph(c, &glyph);
                }
                // Builds an image font on the loading thread in every round, so the builder runs
                // alongside the UI thread's drawing.
                made += BuildImageFont(20) ? 1 : 0;
            }
            loading = false;
        });

    DrawParams params;
    params.font = &drawing;
    params.SetColor(ColorF::White);
    wchar_t c = 0x21;
    int passes = 0;
    // Keeps drawing until the loader is done, and for at least three passes even if the loader
    // finishes first.
    while (loading || passes < 3)
    {
        // New characters keep the rasteriser busy while the loader makes faces.
        std::wstring text;
        for (int i = 0; i < 16; ++i, ++c)
            text += c > 0x4FF ? (c = 0x21) : c;
        DrawText(text.c_str(), 4, 4, params, &canvas);
        DrawWrappedText(text.c_str(), 4, 30, 120, params, &canvas);
        ++passes;
    }
    loader.join();
    EXPECT_EQ(made, 12);
    EXPECT_GT(drawing.GetSheetCount(), 0);
    // Once the loader's fonts are destroyed, only `drawing` should still use the regular face. The
    // bold face was used only inside the loop, so it should have no users left.
    EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"DejaVuSans"), 1);
    EXPECT_EQ(TrueTypeFont::GetFaceUsers(L"DejaVuSans-Bold"), 0);
}
} // namespace
