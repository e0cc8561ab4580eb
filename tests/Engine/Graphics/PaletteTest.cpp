/*
 * Tests palettes and the palette-indexed images that draw through them. It covers how a greyscale
 * palette is built, how indices are masked and how dirty state is tracked, and how a reference
 * count lets one palette be shared by several images. It then blits an indexed image with key,
 * blend, tint, source-rectangle and stretch options, and draws it through an image canvas and a
 * recording canvas. PaletteRef holds the creating reference for a test's lifetime, and BlitFixture
 * pairs a 2x2 image on a four-entry palette with a 4x2 target buffer.
 */
#include "Graphics/Palette.h"

#include "Engine/Graphics/CanvasFakes.h"
#include "Graphics/ArgbPixel.h"
#include "Graphics/Blitter.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/ImageCanvas.h"
#include "Graphics/PalettizedImage.h"
#include "Graphics/SubCanvas.h"

#include <gtest/gtest.h>

namespace Brantle::Graphics
{
namespace
{
// Releases the creator's reference when the test ends.
struct PaletteRef
{
    explicit PaletteRef(Palette* p) : palette(p) {}
    ~PaletteRef() { palette->Release(); }
    Palette* operator->() const { return palette; }
    Palette* palette;
};

TEST(PaletteTest, GreyscaleEntries)
{
    // With one bit the palette has two entries, black and white.
    PaletteRef one(CreateGreyscalePalette(1));
    EXPECT_EQ(one->GetEntry(0), 0xFF000000u);
    EXPECT_EQ(one->GetEntry(1), 0xFFFFFFFFu);
    PaletteRef full(CreateGreyscalePalette(8));
    // Entry 128 of 256 is the grey 0x80 in every channel.
    EXPECT_EQ(full->GetEntry(128), 0xFF808080u);
    EXPECT_EQ(full->GetMask(), 255u);
    EXPECT_EQ(MakeArgb(1, 2, 3, 4), 0x01020304u);
    EXPECT_EQ(MakeOpaqueRgb(2, 3, 4), 0xFF020304u);
}

TEST(PaletteTest, EntriesOutsideTheRange)
{
    PaletteRef palette(new Palette(2));
    palette->SetEntry(0, 0xFF112233u);
    // Clearing first lets the two ignored writes be seen to leave the palette clean.
    palette->ClearDirty();
    // Palette(2) has mask 3, so indices -1 and 4 lie outside the writable range and are dropped.
    palette->SetEntry(-1, 0xFFFFFFFFu);
    palette->SetEntry(4, 0xFFFFFFFFu);
    EXPECT_FALSE(palette->IsDirty());
    EXPECT_EQ(palette->GetEntry(4), 0xFF112233u); // mask + 1 wraps to entry 0
    palette->SetEntry(3, 0xFF445566u);
    EXPECT_TRUE(palette->IsDirty());
    // Reads are masked: -1 & 3 = 3.
    EXPECT_EQ(palette->GetEntry(-1), 0xFF445566u);
}

TEST(PaletteTest, SharedByImagesAndReleasedWithTheLast)
{
    Palette* palette = new Palette(8);
    auto first = std::make_unique<PalettizedImage>(InternedName("First"), 2, 2, palette);
    auto second = std::make_unique<PalettizedImage>(InternedName("Second"), 2, 2, palette);
    // Each image took its own reference, so dropping the creator's leaves 2.
    palette->Release();
    EXPECT_EQ(palette->GetReferenceCount(), 2);
    first.reset();
    palette->SetEntry(5, 0xFF010203u); // still alive: the second image holds it
    second->SetIndex(1, 1, 5);
    EXPECT_EQ(second->GetPixel(1, 1), 0xFF010203u);
    // x = 2 lies outside the 2x2 image, so the pixel reads as 0.
    EXPECT_EQ(second->GetPixel(2, 1), 0u);
    EXPECT_EQ(second->GetIndex(-1, 0), 0);
    second.reset(); // and the palette goes with it (the sanitizer would see a leak)

    // An image without a palette reads every pixel as 0.
    PalettizedImage bare(InternedName("Bare"), 1, 1, nullptr);
    EXPECT_EQ(bare.GetPixel(0, 0), 0u);
}

struct BlitFixture
{
    // The palette member is declared before image, so it exists when the image takes its
    // reference.
    BlitFixture() : palette(new Palette(2)), image(InternedName("Indexed"), 2, 2, palette.palette)
    {
        palette->SetEntry(0, 0xFF0000FFu);
        palette->SetEntry(1, 0x80FF0000u);
        palette->SetEntry(2, 0xFF00FF00u);
        // Layout: (0,0) index 0, (1,0) index 1, (0,1) index 2, (1,1) index 2.
        image.SetIndex(1, 0, 1);
        image.SetIndex(0, 1, 2);
        image.SetIndex(1, 1, 6); // 6 & 3 = 2
        target.pixels = pixels.data();
        target.width = 4;
        target.height = 2;
    }
    // Row-major with a row width of 4.
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * 4 + x)]; }

    PaletteRef palette;
    PalettizedImage image;
    // 4x2 = 8 opaque black pixels.
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(8, 0xFF000000u);
    BlitTarget target;
};

TEST(PaletteTest, PalettizedBlits)
{
    BlitFixture f;
    DrawParams params;
    // At offset (1,0), image column 0 lands in target column 1 and image column 1 in target column
    // 2.
    ASSERT_EQ(BlitImage(&f.image, 1, 0, f.target, params), 0);
    EXPECT_EQ(f.At(1, 0), 0xFF0000FFu);
    EXPECT_EQ(f.At(2, 0), 0x80FF0000u); // stored as it is without the image's blend flag
    EXPECT_EQ(f.At(2, 1), 0xFF00FF00u);
    // Column 0 lies left of the drawn image and keeps its black.
    EXPECT_EQ(f.At(0, 0), 0xFF000000u);

    BlitFixture keyed;
    keyed.image.SetFlags(PalettizedImage::FlagKeyed | PalettizedImage::FlagBlend);
    ASSERT_EQ(BlitImage(&keyed.image, 0, 0, keyed.target, params), 0);
    EXPECT_EQ(keyed.At(0, 0), 0xFF000000u);                          // index 0 is transparent
    EXPECT_EQ(keyed.At(1, 0), BlendPixel(0x80FF0000u, 0xFF000000u)); // blended

    BlitFixture tinted;
    params.imageColor = ColorF(1, 1, 1, 0.0f);
    // Zero image alpha draws nothing and returns 1, as a null image does.
    EXPECT_EQ(BlitImage(&tinted.image, 0, 0, tinted.target, params), 1);
    EXPECT_EQ(BlitImage(static_cast<const PalettizedImage*>(nullptr), 0, 0, tinted.target, params), 1);
    params.imageColor = ColorF(1, 1, 1, 1);
    params.SetSourceRect(Rect<int>(1, 1, 5, 5)); // reaches past the image: only its part is drawn
    // The source starts at image (1,1), so only that pixel (index 2) lands at target (3,1).
    ASSERT_EQ(BlitImage(&tinted.image, 3, 1, tinted.target, params), 0);
    EXPECT_EQ(tinted.At(3, 1), 0xFF00FF00u);

    BlitFixture stretched;
    // Width 2 stretched to 4 doubles each column; target (3,1) samples image (1,1).
    ASSERT_EQ(BlitStretchedImage(&stretched.image, Rect<int>(0, 0, 4, 2), stretched.target, DrawParams()), 0);
    EXPECT_EQ(stretched.At(0, 0), 0xFF0000FFu);
    EXPECT_EQ(stretched.At(1, 0), 0xFF0000FFu);
    EXPECT_EQ(stretched.At(3, 1), 0xFF00FF00u);
    // A stretch that covers no pixel still counts as drawn, as for true-colour images.
    for (const Rect<int>& empty : {Rect<int>(0, 0, 0, 2), Rect<int>(0, 0, 3, -1), Rect<int>(9, 9, 3, 3)})
        EXPECT_EQ(BlitStretchedImage(&stretched.image, empty, stretched.target, DrawParams()), 0);
}

TEST(PaletteTest, PalettizedImagesReachTheCanvases)
{
    BlitFixture f;
    Image picture("Target", 4, 4);
    // The canvas is destroyed by DestroyCanvas at the end of the test.
    ICanvas* canvas = CreateImageCanvas(&picture);
    DrawParams params;
    params.flags = 0;
    EXPECT_EQ(DrawPalettizedImage(&f.image, 0, 0, params, canvas),
              -2); // the image canvas draws them stretched
    ASSERT_EQ(DrawStretchedPalettizedImage(&f.image, Rect<int>(0, 0, 4, 4), params, canvas), 0);
    EXPECT_EQ(picture.GetPixel(3, 3), 0xFF00FF00u);
    // Drawing through the canvas marks the target image's pixels dirty.
    EXPECT_TRUE(picture.IsPixelsDirty());

    Testing::RecordingCanvas recording(Testing::Quads);
    params.halign = 1;
    // With halign 1 and an image width of 2, the draw at x 10 is recorded at x 9.
    EXPECT_EQ(DrawPalettizedImage(&f.image, 10, 10, params, &recording), 0);
    ASSERT_EQ(recording.calls.size(), 1u);
    EXPECT_EQ(recording.calls[0].x, 9.0f); // aligned by the image's width
    EXPECT_EQ(DrawPalettizedImage(nullptr, 10, 10, params, &recording), 1);
    DestroyCanvas(canvas);
}
} // namespace
} // namespace Brantle::Graphics
