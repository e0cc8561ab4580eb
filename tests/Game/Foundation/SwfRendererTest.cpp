/*
 * Renders small movies through SwfRenderer onto an 800 x 600 cairo canvas and checks pixel colours
 * for solid fills and outlines, a linear gradient, a turned half-transparent bitmap and an edit
 * text bound to _root. Drawn loads the movie, starts its main SwfTimeline, renders that first
 * frame with a SwfTextPainter and the text handed as root, then copies the canvas into pixels read
 * as 0xAARRGGBB. Near lets each channel differ a little to allow for antialiasing and gradient
 * steps.
 */
#include "Foundation/SwfRenderer.h"

#include "Foundation/SwfMovie.h"
#include "Foundation/SwfTextPainter.h"
#include "Foundation/SwfTimeline.h"
#include "Game/SwfTestWriter.h"

#include "Engine/Graphics/FontTestSupport.h"
#include "Platform/CairoVectorCanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Quillbeck;
using namespace GameTest;

namespace
{
// One movie drawn at its first frame on an 800 x 600 cairo canvas.
struct Drawn
{
    // movie and main are set in the body because main needs the loaded movie and context; main is
    // declared after both, so it is destroyed before them.
    explicit Drawn(const std::string& tags, const std::wstring& rootText = L"")
        : canvas(800, 600), pixels(800 * 600), root(rootText)
    {
        const std::string file = Movie(tags);
        movie = SwfMovie::Load(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), "Test.swf");
        main = std::make_unique<SwfTimeline>(*movie, movie->GetTimeline(), true, context);
        main->Start();
        SwfRenderer renderer(*movie, canvas, painter, root);
        renderer.Render(*main);
        canvas.CopyPixels(pixels.data());
    }
    // Row-major lookup in the 800-pixel-wide copy, without a bounds check.
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * 800 + x]; }

    std::unique_ptr<SwfMovie> movie;
    SwfTimeline::Context context;
    std::unique_ptr<SwfTimeline> main;
    Brantle::Platform::CairoVectorCanvas canvas;
    SwfTextPainter painter;
    std::vector<std::uint32_t> pixels;
    std::wstring root;
};

// The channels differ by at most tolerance each.
::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 6)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((actual >> shift) & 0xFF) -
                     static_cast<int>((expected >> shift) & 0xFF)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
    return ::testing::AssertionSuccess();
}

// SWF coordinates are twips, 20 to a pixel, so 100 * Twips lands on pixel 100.
constexpr int Twips = 20;
} // namespace

TEST(SwfRendererTest, SolidFillsOutlinesAndTheBackground)
{
    Drawn d(RectShape(1, 100 * Twips, 100 * Twips, 200 * Twips, 200 * Twips, SolidFill(0xFFFF0000), 4 * Twips,
                      0xFF0000FF) +
            Place(1, 1) + ShowFrame());
    // Pixel 100 lies on the square's left edge, under the 4-pixel blue outline; pixel 250 is
    // outside the square.
    EXPECT_TRUE(Near(d.At(150, 150), 0xFFFF0000));
    EXPECT_TRUE(Near(d.At(100, 150), 0xFF0000FF)) << "the outline on the edge";
    EXPECT_TRUE(Near(d.At(50, 50), 0xFFFFFFFF)) << "the background";
    EXPECT_TRUE(Near(d.At(250, 150), 0xFFFFFFFF));
}

TEST(SwfRendererTest, LinearGradientRunsAcrossItsSquare)
{
    // The gradient square (32768 twips) scaled to 200 pixels, centred on x 400.
    const double scale = 200.0 * Twips / 32768.0;
    // scale = 4000 / 32768, about 0.122, shrinks the gradient square to 200 pixels and the
    // translation centres it on pixel 400, so it runs from 300 to 500.
    Drawn d(RectShape(1, 300 * Twips, 0, 500 * Twips, 100 * Twips,
                      LinearFill(MatrixRecord(scale, 0.0, 400 * Twips, 50 * Twips), 0xFF000000, 0xFFFFFFFF)) +
            Place(1, 1) + ShowFrame());
    for (int x : {310, 350, 400, 450, 490})
    {
        // Grey rises linearly across the square: at x 350, 50 * 255 / 200 = 63.
        const std::uint32_t grey = static_cast<std::uint32_t>((x - 300) * 255 / 200);
        EXPECT_TRUE(Near(d.At(x, 50), 0xFF000000 | grey << 16 | grey << 8 | grey, 8)) << x;
    }
}

TEST(SwfRendererTest, BitmapTurnedAndFadedUnderItsObjectMatrix)
{
    // 40 x 20 pixels: the left half red, the right half blue.
    std::vector<std::uint32_t> pixels(40 * 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            pixels[y * 40 + x] = x < 20 ? 0xFFFF0000 : 0xFF0000FF;
    // Turned a quarter clockwise about its top left, which goes to (600, 100),
    // at half opacity over white: the red half on top, the blue below.
    Drawn d(LosslessBitmap(1, 40, 20, pixels) +
            RectShape(2, 0, 0, 40 * Twips, 20 * Twips, BitmapFill(1, MatrixRecord(Twips))) +
            Place(2, 1, MatrixRecord(1.0, 90.0, 600 * Twips, 100 * Twips), AlphaTransform(128)) +
            ShowFrame());
    // Turned a quarter, the 40-pixel width runs down from y 100 to 140 and the 20-pixel height
    // left from x 600 to 580, so red covers y 100 to 120 and blue y 120 to 140; half red over
    // white gives about 0xFF8080.
    EXPECT_TRUE(Near(d.At(590, 110), 0xFFFF8080, 8));
    EXPECT_TRUE(Near(d.At(590, 130), 0xFF8080FF, 8));
    EXPECT_TRUE(Near(d.At(610, 110), 0xFFFFFFFF)) << "right of the turned picture";
    EXPECT_TRUE(Near(d.At(590, 150), 0xFFFFFFFF)) << "below it";
}

TEST(SwfRendererTest, EditTextBoundToRootShowsTheHandedText)
{
    // Provides the fonts the text painter draws with.
    Brantle::Graphics::Testing::DejaVuFiles fonts;
    const std::string field =
        EditText(1, 100 * Twips, 100 * Twips, 400 * Twips, 140 * Twips, 24 * Twips, 0xFF000000, "_root");
    // Counts pixels whose blue channel is below 128 in a band around the field: black text makes
    // them, the white background does not.
    auto dark = [](const Drawn& d)
    {
        int count = 0;
        for (int y = 90; y < 150; ++y)
            for (int x = 90; x < 420; ++x)
                count += (d.At(x, y) & 0xFF) < 128;
        return count;
    };
    const Drawn shown(field + Place(1, 1) + ShowFrame(), L"Garden 3");
    EXPECT_GT(dark(shown), 100);
    const Drawn empty(field + Place(1, 1) + ShowFrame());
    EXPECT_EQ(dark(empty), 0) << "no text handed, none shown";
    // Bound to title instead of _root, the field shows its own text Hello even though root text is
    // handed.
    const Drawn fixed(EditText(1, 100 * Twips, 100 * Twips, 400 * Twips, 140 * Twips, 24 * Twips, 0xFF000000,
                               "title", "Hello") +
                          Place(1, 1) + ShowFrame(),
                      L"Garden 3");
    EXPECT_GT(dark(fixed), 50) << "a field bound elsewhere shows its own text";
}
