/*
 * Tests the software blitters against pixels worked by hand and against ReferencePixel, a plain
 * per-channel model of the blend rules, and runs both checks once for each loop family the
 * processor offers. BlitImage and BlitStretchedImage return 0 when they drew and 1 when there was
 * nothing to draw, and the tests fix which inputs give 1. Further tests cover clip and source
 * rectangles, including ones reaching past the image, nearest-neighbour stretching, and the
 * ArgbPixel helpers.
 */
#include "Graphics/Blitter.h"

#include "Graphics/ArgbPixel.h"
#include "Graphics/BlitRows.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Image.h"
#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

#include <random>

using namespace Brantle;
using namespace Brantle::Graphics;
using Brantle::Graphics::Testing::MakeImage;
using Brantle::Graphics::Testing::PixelsOf;

namespace
{
struct Target
{
    Target(int width, int height, std::uint32_t fill) : pixels(static_cast<std::size_t>(width) * height, fill)
    {
        // blit points into pixels, so the vector must never be resized once the Target exists.
        blit = BlitTarget{pixels.data(), width, height};
    }
    // Row-major: pixel (x, y) sits at y * width + x.
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * blit.width + x]; }
    std::vector<std::uint32_t> pixels;
    BlitTarget blit;
};

// r, g and b tint the image and a fades it; flags default to Blend, since most cases want
// blending.
DrawParams WithImageColor(float r, float g, float b, float a, int flags = DrawParams::Blend)
{
    DrawParams params;
    params.SetImageColor(ColorF(r, g, b, a));
    params.flags = flags;
    return params;
}

using BlitRows::InstructionSet;

// Runs body once per loop family this processor has (plain, SSE2, AVX2), so
// that each gives the same pixels; the best one is restored afterwards.
template <typename Body> void ForEachInstructionSet(Body body)
{
    for (InstructionSet set : {InstructionSet::Plain, InstructionSet::Sse2, InstructionSet::Avx2})
    {
        // SetInstructionSet returns the set it actually took; any other answer means the processor
        // lacks that set, so it is skipped.
        if (BlitRows::SetInstructionSet(set) != set)
            continue;
        SCOPED_TRACE("instruction set " + std::to_string(static_cast<int>(set)));
        body();
    }
    // Restores the fastest set so that later tests run with it.
    BlitRows::SetInstructionSet(BlitRows::GetBestInstructionSet());
}

// Passed to MakeImage as two flags: hasAlpha when the kind is not Opaque, keyed only for Keyed.
enum ImageKind
{
    Opaque,  // no alpha
    Keyed,   // alpha 0 or 255
    Blended, // any alpha
};

// One source pixel drawn over one target pixel.
struct PixelCase
{
    const char* name;
    ImageKind kind;
    std::uint32_t source;
    std::uint32_t target;
    DrawParams params;
    std::uint32_t expected;
};
} // namespace

// Each case is worked by hand from the blend rules (signed channel arithmetic,
// divisions truncating toward zero).
TEST(BlitterTest, EveryModeOnHandComputedPixels)
{
    const DrawParams plain;
    const DrawParams noBlend = WithImageColor(1, 1, 1, 1, 0);
    // A channel of 0.5 becomes byte 127, so the tint and fade values in the worked cases use 127.
    const DrawParams redHalf = WithImageColor(0.5f, 1, 1, 1);         // tintR 127
    const DrawParams faded = WithImageColor(1, 1, 1, 0.5f);           // g 127
    const DrawParams redHalfFaded = WithImageColor(0.5f, 1, 1, 0.5f); // tintR 127, g 127
    // Cases with the blend flag off copy the source whole, alpha included. The source alpha
    // decides only in the keyed and blended kinds, and the fade scales every result.
    const PixelCase cases[] = {
        {"copy keeps alpha", Opaque, 0x12345678, 0xFF000000, plain, 0x12345678},
        {"keyed: transparent skipped", Keyed, 0x00FFFFFF, 0xFF010203, plain, 0xFF010203},
        {"keyed: opaque copied", Keyed, 0xFFFFFFFF, 0xFF010203, plain, 0xFFFFFFFF},
        {"keyed without blend flag copies all", Keyed, 0x00FFFFFF, 0xFF010203, noBlend, 0x00FFFFFF},
        {"alpha without blend flag copies", Blended, 0x80FFFFFF, 0xFF010203, noBlend, 0x80FFFFFF},
        {"alpha 0x0F skipped", Blended, 0x0FFFFFFF, 0xFF010203, plain, 0xFF010203},
        {"alpha 0xF0 copied as it is", Blended, 0xF0112233, 0xFF010203, plain, 0xF0112233},
        // 0x80 over black: 128 * s / 255 -> 128, 32, 8
        {"alpha 0x80 over black", Blended, 0x80FF4010, 0xFF000000, plain, 0xFF802008},
        // black at 0x80 over (100, 150, 200): 100 - 50, 150 - 75, 200 - 100
        {"alpha 0x80 toward black truncates toward zero", Blended, 0x80000000, 0x006496C8, plain, 0xFF324B64},
        // tinted (mode 4): red 127 * 200 / 255 = 99; the source alpha means nothing
        {"tinted", Opaque, 0x00C86432, 0xFF000000, redHalf, 0xFF636432},
        {"tinted keyed: transparent skipped", Keyed, 0x00C86432, 0xFF010203, redHalf, 0xFF010203},
        {"tinted keyed: opaque", Keyed, 0xFFC86432, 0xFF010203, redHalf, 0xFF636432},
        // mode 6: t = (99, 100, 50) at 0x80 over (10, 200, 50):
        // 10 + 128*89/255 = 54, 200 - 12800/255 = 150, 50
        {"tinted alpha", Blended, 0x80C86432, 0xFF0AC832, redHalf, 0xFF369632},
        {"tinted alpha 255 writes the tint", Blended, 0xFFC86432, 0xFF0AC832, redHalf, 0xFF636432},
        {"tinted alpha 0 skipped", Blended, 0x00C86432, 0x000AC832, redHalf, 0x000AC832},
        // faded copy: 255 * 127 / 255 = 127; 200 - 200 * 127 / 255 = 200 - 99
        {"faded copy up", Opaque, 0x00FFFFFF, 0xFF000000, faded, 0xFF7F7F7F},
        {"faded copy down", Opaque, 0xFF000000, 0x00C8C8C8, faded, 0xFF656565},
        {"faded keyed: transparent skipped", Keyed, 0x00FFFFFF, 0x00010203, faded, 0x00010203},
        {"faded keyed: opaque", Keyed, 0xFFFFFFFF, 0xFF000000, faded, 0xFF7F7F7F},
        // faded alpha: w = 127 * 128 = 16256; 255 * 16256 / 65535 = 63
        {"faded alpha", Blended, 0x80FFFFFF, 0xFF000000, faded, 0xFF3F3F3F},
        // w = 127 * 15 = 1905: 255 * 1905 / 65535 = 7
        {"faded alpha 0x0F still blends", Blended, 0x0FFFFFFF, 0xFF000000, faded, 0xFF070707},
        {"faded alpha 0 skipped", Blended, 0x00FFFFFF, 0x00000000, faded, 0x00000000},
        // faded tinted: t = (99, 100, 50) over black: 99*127/255 = 49, 49, 24
        {"faded tinted", Opaque, 0x00C86432, 0xFF000000, redHalfFaded, 0xFF313118},
        {"faded tinted keyed", Keyed, 0xFFC86432, 0xFF000000, redHalfFaded, 0xFF313118},
        // faded tinted alpha: w = 127 * 255 = 32385: 99*32385/65535 = 48, 49, 24
        {"faded tinted alpha", Blended, 0xFFC86432, 0xFF000000, redHalfFaded, 0xFF303118},
        // ... at alpha 0x40: w = 8128: 12, 12, 6
        {"faded tinted alpha 0x40", Blended, 0x40C86432, 0xFF000000, redHalfFaded, 0xFF0C0C06},
    };
    ForEachInstructionSet(
        [&]
        {
            for (const PixelCase& c : cases)
            {
                SCOPED_TRACE(c.name);
                // A 1x1 image checks one pixel; the 15-pixel row runs as one eight-pixel step, one
                // four-pixel step and three single pixels, so every width of loop is used.
                auto image = MakeImage(1, 1, {c.source}, c.kind != Opaque, c.kind == Keyed);
                // Wide enough for the eight-pixel, four-pixel and single-pixel steps.
                auto wide = MakeImage(15, 1, std::vector<std::uint32_t>(15, c.source), c.kind != Opaque,
                                      c.kind == Keyed);
                // Two rows and 17 columns leave an untouched pixel beside each draw to catch
                // writes past its end.
                Target target(17, 2, c.target);
                EXPECT_EQ(BlitImage(image.get(), 1, 1, target.blit, c.params), 0);
                EXPECT_EQ(target.At(1, 1), c.expected);
                EXPECT_EQ(target.At(0, 1), c.target);
                EXPECT_EQ(BlitImage(wide.get(), 1, 0, target.blit, c.params), 0);
                for (int x = 1; x < 16; ++x)
                    EXPECT_EQ(target.At(x, 0), c.expected) << x;
                // The wide row covers x 1 to 15, so column 16 must keep the target value.
                EXPECT_EQ(target.At(16, 0), c.target);
            }
        });
}

namespace
{
// The blend rules written out plainly, one channel at a time.
std::uint32_t ReferencePixel(std::uint32_t s, std::uint32_t d, bool hasAlpha, bool keyed,
                             const DrawParams& params)
{
    // tint holds the red, green and blue multipliers as bytes; g is the fade byte taken from the
    // image colour's alpha.
    const int tint[3] = {ColorChannelToByte(params.imageColor.r), ColorChannelToByte(params.imageColor.g),
                         ColorChannelToByte(params.imageColor.b)};
    const int g = ColorChannelToByte(params.imageColor.a);
    const bool tinted = tint[0] < 255 || tint[1] < 255 || tint[2] < 255;
    const bool blended = hasAlpha && (params.flags & DrawParams::Blend);
    // Modes: 1 plain copy, 2 keyed blend, 3 alpha blend, 4 tint without blend, 5 tinted keyed, 6
    // tinted alpha. Any tint channel below 255 makes the mode tinted, and blending needs both
    // source alpha and the Blend flag.
    const int mode = tinted ? (!blended ? 4 : keyed ? 5 : 6) : blended ? (keyed ? 2 : 3) : 1;
    const int a = static_cast<int>(s >> 24);
    // Unfaded copy writes the source pixel as it is, alpha included.
    if (g == 255 && mode == 1)
        return s;
    // Zero alpha is skipped in the keyed and tinted blends, and in alpha blending only when faded;
    // mode 4 ignores alpha altogether.
    if ((mode == 2 || mode == 5 || mode == 6 || (mode == 3 && g < 255)) && a == 0)
        return d;
    if (g == 255 && mode == 2)
        return s;
    // Unfaded alpha blending treats alpha below 0x10 as transparent and 0xF0 or above as opaque,
    // keeping the source alpha in that case.
    if (g == 255 && mode == 3)
    {
        if (a < 0x10)
            return d;
        if (a >= 0xF0)
            return s;
    }
    // Every computed pixel comes out opaque, whatever the alpha of the source or target.
    std::uint32_t result = 0xFF000000;
    for (int channel = 0; channel < 3; ++channel)
    {
        const int shift = 16 - 8 * channel;
        const int sc = (s >> shift) & 0xFF;
        const int dc = (d >> shift) & 0xFF;
        // Tinted modes first scale the channel: tint 127 on a red of 200 gives 127 * 200 / 255 =
        // 99.
        const int x = mode >= 4 ? tint[channel] * sc / 255 : sc;
        int value;
        // Signed int division truncates toward zero: black at 0x80 over a channel of 100 gives 100
        // + 128 * -100 / 255 = 100 - 50 = 50.
        if (g == 255)
            value = (mode == 3 || mode == 6) ? dc + a * (x - dc) / 255 : x;
        else if (mode == 3 || mode == 6)
            value = dc + g * a * (x - dc) / 65535;
        else
            value = dc + (x - dc) * g / 255;
        result |= static_cast<std::uint32_t>(value) << shift;
    }
    return result;
}
} // namespace

// Random pictures with random alpha through every mode and many fades, placed
// partly outside the target: every pixel must follow the rules exactly.
TEST(BlitterTest, AllModesMatchTheRulesOnRandomPictures)
{
    ForEachInstructionSet(
        []
        {
            // The fixed seed repeats the same pictures for every loop family, so each must produce
            // the same pixels.
            std::mt19937 random(12345);
            const auto next = [&] { return static_cast<std::uint32_t>(random()); };
            // Values near 0 and 1 (0.004, 0.999) reach the byte ends, and 1.0 leaves a channel
            // untinted.
            const float colours[] = {1.0f, 0.0f, 0.004f, 0.5f, 0.9f, 0.999f};
            const float fades[] = {1.0f, 0.004f, 0.5f, 0.7f, 0.998f};
            for (int kind = Opaque; kind <= Blended; ++kind)
                for (int flags : {0, DrawParams::Blend})
                    for (float red : colours)
                        for (float fade : fades)
                        {
                            // Widths 13 to 23 and heights 1 to 5 mix the wide loop steps with
                            // leftover single pixels.
                            const int width = 13 + static_cast<int>(next() % 11);
                            const int height = 1 + static_cast<int>(next() % 5);
                            std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height);
                            for (auto& p : source)
                            {
                                p = next();
                                // In keyed pictures the low bit picks a fully opaque or a fully
                                // transparent alpha.
                                if (kind == Keyed)
                                    p = (p & 1) ? (p | 0xFF000000) : (p & 0x00FFFFFF);
                            }
                            auto image = MakeImage(width, height, source, kind != Opaque, kind == Keyed);
                            // Filled with random pixels, so that a skipped pixel can be told from
                            // a written one.
                            Target target(24, 6, 0);
                            for (auto& p : target.pixels)
                                p = next();
                            const std::vector<std::uint32_t> before = target.pixels;
                            const DrawParams params =
                                WithImageColor(red, colours[next() % 6], 1.0f, fade, flags);
                            // x runs from -4 to 4 and y from -1 to 1 (0 for one-row pictures);
                            // with widths up to 23 on a 24-pixel target, the picture often crosses
                            // the left or right edge.
                            const int x = static_cast<int>(next() % 9) - 4;
                            const int y = height > 1 ? static_cast<int>(next() % 3) - 1 : 0;
                            ASSERT_EQ(BlitImage(image.get(), x, y, target.blit, params), 0);
                            for (int ty = 0; ty < 6; ++ty)
                                for (int tx = 0; tx < 24; ++tx)
                                {
                                    const std::uint32_t d = before[ty * 24 + tx];
                                    // Image coordinates under this target pixel; outside the
                                    // picture the target must keep its old value.
                                    const int ix = tx - x, iy = ty - y;
                                    const bool inside = ix >= 0 && iy >= 0 && ix < width && iy < height;
                                    const std::uint32_t expected =
                                        inside ? ReferencePixel(source[iy * width + ix], d, kind != Opaque,
                                                                kind == Keyed, params)
                                               : d;
                                    // ASSERT stops at the first wrong pixel instead of reporting
                                    // thousands of them.
                                    ASSERT_EQ(target.At(tx, ty), expected)
                                        << "kind " << kind << " flags " << flags << " red " << red << " fade "
                                        << fade << " at " << tx << "," << ty;
                                }
                        }
        });
}

TEST(BlitterTest, NothingToDraw)
{
    auto image = MakeImage(2, 2, {1, 2, 3, 4});
    Target target(4, 4, 7);
    const DrawParams plain;
    EXPECT_EQ(BlitImage(static_cast<const Image*>(nullptr), 0, 0, target.blit, plain), 1);
    // A fade of 0.003 becomes byte 0, which draws nothing.
    EXPECT_EQ(BlitImage(image.get(), 0, 0, target.blit, WithImageColor(1, 1, 1, 0.003f)), 1); // tintA 0
    // x = 4 puts the image wholly right of a 4-wide target, and x = -2 puts the 2-wide image
    // wholly left.
    EXPECT_EQ(BlitImage(image.get(), 4, 0, target.blit, plain), 1);
    EXPECT_EQ(BlitImage(image.get(), -2, 0, target.blit, plain), 1);
    DrawParams clipped;
    // The clip covers only pixel (3, 3), which the image at (0, 0) does not reach.
    clipped.SetClipRect(3, 3, 1, 1);
    EXPECT_EQ(BlitImage(image.get(), 0, 0, target.blit, clipped), 1);
    Image empty("Empty", 0, 0);
    EXPECT_EQ(BlitImage(&empty, 0, 0, target.blit, plain), 1);
    // A default BlitTarget has no pixels to draw into.
    EXPECT_EQ(BlitImage(image.get(), 0, 0, BlitTarget{}, plain), 1);
    EXPECT_EQ(target.pixels, std::vector<std::uint32_t>(16, 7u));
}

TEST(BlitterTest, ClipRectangleAndEdges)
{
    auto image = MakeImage(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, false, false);
    Target target(4, 4, 0);
    DrawParams params;
    params.SetClipRect(1, 0, 2, 10);
    // Image column = target column + 1 and image row = target row - 2. The clip admits target
    // columns 1 and 2, and column 2 would read image column 3, which does not exist, so only
    // column 1 gets 3 and 6.
    EXPECT_EQ(BlitImage(image.get(), -1, 2, target.blit, params), 0);
    EXPECT_EQ(target.pixels, (std::vector<std::uint32_t>{0, 0, 0, 0, //
                                                         0, 0, 0, 0, //
                                                         0, 3, 0, 0, //
                                                         0, 6, 0, 0}));
}

TEST(BlitterTest, SourceRectangles)
{
    auto image = MakeImage(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, false, false);
    Target target(4, 4, 0);
    DrawParams params;
    // Rectangle x, y, width, height: image pixels 5, 6, 8 and 9 land at the target's top-left
    // corner.
    params.SetSourceRect(Rect<int>(1, 1, 2, 2));
    EXPECT_EQ(BlitImage(image.get(), 0, 0, target.blit, params), 0);
    EXPECT_EQ(target.pixels, (std::vector<std::uint32_t>{5, 6, 0, 0, //
                                                         8, 9, 0, 0, //
                                                         0, 0, 0, 0, //
                                                         0, 0, 0, 0}));

    // A rectangle reaching past the image draws only its part inside the image,
    // where it would lie, and reads nothing outside (the sanitizer watches).
    Target wide(6, 6, 0);
    // Only the bottom row, x 0 to 2, lies inside the image; it is drawn one column right, where
    // source x -1 maps to target x 0.
    params.SetSourceRect(Rect<int>(-1, 2, 5, 5));
    EXPECT_EQ(BlitImage(image.get(), 0, 0, wide.blit, params), 0);
    EXPECT_EQ(wide.pixels, (std::vector<std::uint32_t>{0, 7, 8, 9, 0, 0, //
                                                       0, 0, 0, 0, 0, 0, //
                                                       0, 0, 0, 0, 0, 0, //
                                                       0, 0, 0, 0, 0, 0, //
                                                       0, 0, 0, 0, 0, 0, //
                                                       0, 0, 0, 0, 0, 0}));
    // The rectangle starts just right of a 3-wide image, so nothing is drawn.
    params.SetSourceRect(Rect<int>(3, 0, 2, 2));
    EXPECT_EQ(BlitImage(image.get(), 0, 0, wide.blit, params), 1);
    // The rectangle's origin plus its size passes the int range; the call draws nothing and
    // returns 1.
    params.SetSourceRect(Rect<int>(2147483000, 2147483000, 2147483647, 2147483647));
    EXPECT_EQ(BlitImage(image.get(), 0, 0, wide.blit, params), 1);
}

TEST(BlitterTest, FullScreenImageFadesLikeAnyOther)
{
    // Mode 0 is the block copy; with image alpha 0.5 the same image blends by 127/255.
    auto image = MakeImage(5, 4, std::vector<std::uint32_t>(20, 0xFFFFFFFF), false, false);
    Target target(5, 4, 0xFF000000);
    // Fade byte 127 over black: 255 * 127 / 255 = 127, so every pixel becomes 0xFF7F7F7F.
    EXPECT_EQ(BlitImage(image.get(), 0, 0, target.blit, WithImageColor(1, 1, 1, 0.5f)), 0);
    EXPECT_EQ(target.pixels, std::vector<std::uint32_t>(20, 0xFF7F7F7Fu));
    EXPECT_EQ(BlitImage(image.get(), 0, 0, target.blit, DrawParams()), 0);
    EXPECT_EQ(target.pixels, std::vector<std::uint32_t>(20, 0xFFFFFFFFu));
}

TEST(BlitterTest, StretchedNearestNeighbour)
{
    auto image = MakeImage(2, 2, {1, 2, 3, 4}, false, false);
    Target target(5, 5, 0);
    // A 2x2 image stretched to 4x4 at (1, 1) repeats each source pixel in a 2x2 block.
    EXPECT_EQ(BlitStretchedImage(image.get(), Rect<int>(1, 1, 4, 4), target.blit, DrawParams()), 0);
    EXPECT_EQ(target.pixels, (std::vector<std::uint32_t>{0, 0, 0, 0, 0, //
                                                         0, 1, 1, 2, 2, //
                                                         0, 1, 1, 2, 2, //
                                                         0, 3, 3, 4, 4, //
                                                         0, 3, 3, 4, 4}));

    // Shrinking a 5-wide source rectangle into 2 columns samples columns 1 and 3.
    auto row = MakeImage(6, 1, {10, 11, 12, 13, 14, 15}, false, false);
    Target narrow(2, 1, 0);
    DrawParams params;
    params.SetSourceRect(Rect<int>(1, 0, 5, 1));
    // The source rectangle spans columns 1 to 5; the expected pixels 11 and 13 are offsets 0 and 2
    // from its first column.
    EXPECT_EQ(BlitStretchedImage(row.get(), Rect<int>(0, 0, 2, 1), narrow.blit, params), 0);
    EXPECT_EQ(narrow.pixels, (std::vector<std::uint32_t>{11, 13}));
}

TEST(BlitterTest, StretchedTintsAndBlends)
{
    auto image = MakeImage(1, 1, {0x80FFFFFF});
    Target target(2, 2, 0xFF000000);
    // Tint white at alpha 1 keeps the pixel; the blend is BlendPixel.
    EXPECT_EQ(BlitStretchedImage(image.get(), Rect<int>(0, 0, 2, 2), target.blit, DrawParams()), 0);
    // Default parameters blend each covered pixel exactly as BlendPixel does.
    EXPECT_EQ(target.At(1, 1), BlendPixel(0x80FFFFFF, 0xFF000000));
    // Without the blend flag the modulated pixel is stored as it is.
    DrawParams params = WithImageColor(1, 0.5f, 0, 1, 0);
    // Green 0.5 is byte 127 and blue 0 clears its channel, so the colour 0xFFFF7F00 modulates the
    // pixel, which is then stored without blending.
    EXPECT_EQ(BlitStretchedImage(image.get(), Rect<int>(0, 0, 2, 2), target.blit, params), 0);
    EXPECT_EQ(target.At(0, 0), ModulateArgb(0xFFFF7F00, 0x80FFFFFF));
    EXPECT_EQ(target.At(0, 0), 0x80FF7F00u);
    // Image colour 0 draws nothing; a destination wholly clipped covers nothing.
    EXPECT_EQ(BlitStretchedImage(image.get(), Rect<int>(0, 0, 2, 2), target.blit, WithImageColor(0, 0, 0, 0)),
              1);
    // Unlike BlitImage, a destination wholly off the target still returns 0.
    EXPECT_EQ(BlitStretchedImage(image.get(), Rect<int>(5, 5, 2, 2), target.blit, DrawParams()), 0);
    EXPECT_EQ(BlitStretchedImage(static_cast<const Image*>(nullptr), Rect<int>(0, 0, 2, 2), target.blit, DrawParams()), 1);
}

TEST(BlitterTest, StretchedToTheSourceSizeIsTheUnscaledBlit)
{
    auto image = MakeImage(3, 2, {0x80102030, 0xFF405060, 0x10FFFFFF, 0, 0xC0808080, 0x40FF00FF});
    Target stretched(5, 4, 0xFF336699);
    Target plain(5, 4, 0xFF336699);
    const DrawParams params = WithImageColor(0.7f, 1, 1, 0.6f);
    // Same return value and the same pixels, at a mixed tint and fade, as the unscaled blit at the
    // same place.
    EXPECT_EQ(BlitStretchedImage(image.get(), Rect<int>(1, 1, 3, 2), stretched.blit, params),
              BlitImage(image.get(), 1, 1, plain.blit, params));
    EXPECT_EQ(stretched.pixels, plain.pixels);
}

TEST(BlitterTest, StretchedNeverReadsOutsideTheImage)
{
    auto image = MakeImage(2, 2, {1, 2, 3, 4}, false, false);
    Target target(4, 4, 9);
    DrawParams params;
    params.SetSourceRect(Rect<int>(1, 1, 2, 2)); // half outside
    // Only image pixel 4 lies inside the source rectangle; it fills the top-left 2x2 block, where
    // it would lie, and the rest keeps 9.
    EXPECT_EQ(BlitStretchedImage(image.get(), Rect<int>(0, 0, 4, 4), target.blit, params), 0);
    EXPECT_EQ(target.pixels, (std::vector<std::uint32_t>{4, 4, 9, 9, //
                                                         4, 4, 9, 9, //
                                                         9, 9, 9, 9, //
                                                         9, 9, 9, 9}));
    params.SetSourceRect(Rect<int>(5, 5, 2, 2)); // wholly outside
    // A source rectangle wholly outside the image draws nothing and returns 1.
    EXPECT_EQ(BlitStretchedImage(image.get(), Rect<int>(0, 0, 4, 4), target.blit, params), 1);
}

TEST(ArgbPixelTest, ModulateBlendAndConvert)
{
    // White leaves a pixel as it is, and zero clears every channel, alpha included.
    EXPECT_EQ(ModulateArgb(0xFFFFFFFF, 0x12345678), 0x12345678u);
    EXPECT_EQ(ModulateArgb(0, 0x12345678), 0u);
    EXPECT_EQ(ModulateArgb(0x80808080, 0xFFFFFFFF), 0x80808080u); // 255 * 129 >> 8
    // Per channel: alpha FF with FF stays FF, FF with 40 gives 40, and the zero channels clear red
    // and blue.
    EXPECT_EQ(ModulateArgb(0xFF00FF00, 0xFF8040C0), 0xFF004000u);

    // Alpha 0 keeps the target, alpha FF replaces it.
    EXPECT_EQ(BlendPixel(0x00FFFFFF, 0x12345678), 0x12345678u);
    EXPECT_EQ(BlendPixel(0xFF102030, 0x12345678), 0xFF102030u);
    // Alpha 128 over opaque black: colour (129 * s) >> 8, alpha (128*129 + 255*127) >> 8.
    EXPECT_EQ(BlendPixel(0x80FF8040, 0xFF000000), 0xBF804020u);

    // 0.5 becomes 7F for both green and alpha.
    EXPECT_EQ(ColorToArgb(ColorF(1, 0.5f, 0, 1)), 0xFFFF7F00u);
    // Channels are clamped to a byte: 2 gives FF, -1 gives 00, and 0.999 truncates to FE.
    EXPECT_EQ(ColorToArgb(ColorF(2, -1, 0.999f, 0.5f)), 0x7FFF00FEu); // out of range stays a byte
}
