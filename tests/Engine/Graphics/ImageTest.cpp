/*
 * Tests Image through its public calls. Covered are construction and size checks, bounds-checked
 * pixel access with a dirty flag and generation counter, and lazy texture creation through an
 * ITextureMaker that uploads again when pixels are dirty. Also covered are dropping and
 * re-decoding pixels that have a pixel source, frame-counted release of idle textures, and the
 * derived images: clones, flips, rotations, masks, darkening and tinting. The fake maker and fake
 * containers share counters, so each assertion reads how many containers were made, uploaded to or
 * deleted by the calls just before it.
 */
#include "Graphics/Image.h"

#include "Base/EngineError.h"
#include "Graphics/TextureContainerBase.h"
#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Brantle;
using namespace Brantle::Graphics;
using Brantle::Graphics::Testing::MakeImage;
using Brantle::Graphics::Testing::PixelsOf;

namespace
{
// 3 wide, 2 high: values name their position (row * 10 + column).
std::unique_ptr<Image> ThreeByTwo()
{
    // Low bytes 0x00 to 0x12 hold row * 10 + column, so pixel (2, 1) is 0xFF000012, and a flipped
    // or rotated result can be checked by its low bytes alone. Every pixel is opaque.
    return MakeImage(3, 2, {0xFF000000, 0xFF000001, 0xFF000002, 0xFF000010, 0xFF000011, 0xFF000012});
}
} // namespace

TEST(ImageTest, BlankImageIsTransparentBlackWithAlpha)
{
    // A sized image given no pixels starts as 4 * 3 = 12 zero pixels, with alpha on, keyed alpha
    // off, not dirty, and with neither a texture container nor a rotation cache.
    Image image("Sheet", 4, 3);
    EXPECT_EQ(image.GetName(), "Sheet");
    EXPECT_EQ(image.GetWidth(), 4);
    EXPECT_EQ(image.GetHeight(), 3);
    EXPECT_TRUE(image.HasAlpha());
    EXPECT_FALSE(image.HasKeyedAlpha());
    EXPECT_FALSE(image.IsPixelsDirty());
    EXPECT_EQ(PixelsOf(image), std::vector<std::uint32_t>(12, 0u));
    EXPECT_EQ(image.GetTextureContainer(), nullptr);
    EXPECT_EQ(image.GetRotationCache(), nullptr);

    Image empty("NotFound", 0, 0);
    // A 0 x 0 image is legal, and reads outside any image return 0, so GetPixel(0, 0) here needs
    // no storage.
    EXPECT_EQ(empty.GetPixel(0, 0), 0u);
}

TEST(ImageTest, BadSizesThrow)
{
    // A negative dimension throws, and so does 100000 x 100000, which is 10^10 pixels.
    EXPECT_THROW(Image("Bad", -1, 4), engine_error);
    EXPECT_THROW(Image("Huge", 100000, 100000), engine_error);
    // A null pixel array is refused for a 2 x 2 image but accepted at 0 x 0, where there are no
    // pixels to hold.
    EXPECT_THROW(Image(std::unique_ptr<std::uint32_t[]>(), 2, 2, false, false), engine_error);
    EXPECT_NO_THROW(Image(std::unique_ptr<std::uint32_t[]>(), 0, 0, false, false));
}

TEST(ImageTest, PixelAccessOutsideTheImage)
{
    auto image = ThreeByTwo();
    EXPECT_EQ(image->GetPixel(2, 1), 0xFF000012u);
    EXPECT_EQ(image->GetAlpha(2, 1), 0xFFu);
    // Each point lies one step past an edge of the 3 x 2 image. Reads give 0 and writes are
    // ignored, which the unchanged dirty flag and generation 0 then confirm.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}})
    {
        EXPECT_EQ(image->GetPixel(x, y), 0u);
        EXPECT_EQ(image->GetAlpha(x, y), 0u);
        image->SetPixel(x, y, 0x12345678);
    }
    EXPECT_FALSE(image->IsPixelsDirty());
    EXPECT_EQ(image->GetGeneration(), 0u);

    // A write inside the image stores all 32 bits, sets the dirty flag and moves the generation
    // from 0 to 1. GetAlpha is the top byte, 0x80 here.
    image->SetPixel(1, 1, 0x80ABCDEF);
    EXPECT_EQ(image->GetPixel(1, 1), 0x80ABCDEFu);
    EXPECT_EQ(image->GetAlpha(1, 1), 0x80u);
    EXPECT_TRUE(image->IsPixelsDirty());
    EXPECT_EQ(image->GetGeneration(), 1u);
}

namespace
{
// Counts uploads and its own destruction through pointers into the maker that made it, so the
// counts outlive the container. Clearing surface makes HasSurface report a lost surface.
struct FakeTexture : TextureContainerBase
{
    explicit FakeTexture(int* uploads, int* deleted) : m_uploads(uploads), m_deleted(deleted) {}
    ~FakeTexture() override { ++*m_deleted; }
    bool HasSurface() const override { return surface; }
    void CopyPixelsToSurface() override { ++*m_uploads; }
    void RebindPixels(const std::uint32_t*) override {}
    bool surface = true;
    int* m_uploads;
    int* m_deleted;
};

// Counts every MakeTexture call in made, including the ones refused with nullptr, and hands each
// FakeTexture its uploads and deleted counters.
struct FakeMaker : ITextureMaker
{
    std::unique_ptr<TextureContainerBase> MakeTexture(Image&) override
    {
        ++made;
        if (refuse)
            return nullptr;
        return std::make_unique<FakeTexture>(&uploads, &deleted);
    }
    int made = 0;
    int uploads = 0;
    int deleted = 0;
    bool refuse = false;
};
} // namespace

TEST(ImageTest, TextureIsMadeLazilyAndRefreshedWhenDirty)
{
    FakeMaker maker;
    {
        Image image("Sprite", 2, 2);
        image.SetPixel(0, 0, 1); // before the first texture: the new texture has it already
        // The first GetTexture makes the container. The earlier write causes no upload (made 1,
        // uploads 0) and the dirty flag is cleared.
        TextureContainerBase* texture = image.GetTexture(maker);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(maker.made, 1);
        EXPECT_EQ(maker.uploads, 0);
        EXPECT_FALSE(image.IsPixelsDirty());

        // With clean pixels, a second call returns the same container and uploads nothing.
        EXPECT_EQ(image.GetTexture(maker), texture);
        EXPECT_EQ(maker.uploads, 0);

        // A write after the texture exists makes the next call upload into the same container
        // (uploads 1) instead of making a new one.
        image.SetPixel(1, 1, 2);
        EXPECT_EQ(image.GetTexture(maker), texture);
        EXPECT_EQ(maker.uploads, 1);
        EXPECT_FALSE(image.IsPixelsDirty());

        // The device dropped the surface: a new container replaces the old one.
        static_cast<FakeTexture*>(texture)->surface = false;
        // A container without a surface is deleted (deleted 1) and a new one is made (made 2).
        EXPECT_NE(image.GetTexture(maker), nullptr);
        EXPECT_EQ(maker.made, 2);
        EXPECT_EQ(maker.deleted, 1);

        static_cast<FakeTexture*>(image.GetTextureContainer())->surface = false;
        // When the maker refuses, the lost container is still deleted (deleted 2) and GetTexture
        // returns nullptr. The following call makes a third container, which the image deletes
        // when it goes.
        maker.refuse = true;
        EXPECT_EQ(image.GetTexture(maker), nullptr);
        EXPECT_EQ(maker.deleted, 2);
        maker.refuse = false;
        image.GetTexture(maker);
    }
    EXPECT_EQ(maker.deleted, 3); // the image deletes its container
}

// An image that can decode its pixels again keeps one copy of them: the
// texture's. A read brings them back for good; a derived image brings them
// back until the next draw.
TEST(ImageTest, PixelsWithASourceAreDroppedOnceTheTextureHoldsThem)
{
    // The six values ThreeByTwo holds, used to check the pixels once they come back for good.
    const std::vector<std::uint32_t> values = {0xFF000000, 0xFF000001, 0xFF000002,
                                               0xFF000010, 0xFF000011, 0xFF000012};
    int decoded = 0;
    auto image = ThreeByTwo();
    // The source decodes a fresh ThreeByTwo and hands over its array, and decoded counts how often
    // the image asks for its pixels again.
    image->SetPixelSource(
        [&]
        {
            ++decoded;
            return ThreeByTwo()->TakePixels();
        });
    // Records at each MakeTexture call whether pixels were resident and correct, so every texture
    // must be made from real pixels even when the image had dropped them.
    struct CheckingMaker : FakeMaker
    {
        std::unique_ptr<TextureContainerBase> MakeTexture(Image& image) override
        {
            sawPixels = sawPixels && image.HasResidentPixels() && image.GetPixel(2, 1) == 0xFF000012u;
            return FakeMaker::MakeTexture(image);
        }
        bool sawPixels = true;
    } maker;

    // Once the first texture is made the pixels are dropped. Nothing was decoded, because the
    // pixels given at construction were still there.
    ASSERT_NE(image->GetTexture(maker), nullptr);
    EXPECT_FALSE(image->HasResidentPixels());
    EXPECT_EQ(decoded, 0);

    // The device dropped the texture: made again from pixels decoded anew.
    static_cast<FakeTexture*>(image->GetTextureContainer())->surface = false;
    // Making the texture again needs pixels: one decode, then they are dropped once more.
    ASSERT_NE(image->GetTexture(maker), nullptr);
    EXPECT_EQ(decoded, 1);
    EXPECT_FALSE(image->HasResidentPixels());

    // The flip reads the pixels and so decodes a second time. Each row's low bytes turn from 00 01
    // 02 into 02 01 00.
    EXPECT_EQ(
        PixelsOf(*image->CreateFlipped()),
        (std::vector<std::uint32_t>{0xFF000002, 0xFF000001, 0xFF000000, 0xFF000012, 0xFF000011, 0xFF000010}));
    EXPECT_EQ(decoded, 2);
    // Pixels brought back for a derived image are dropped again at the next GetTexture.
    image->GetTexture(maker);
    EXPECT_FALSE(image->HasResidentPixels());

    // A plain read decodes a third time, and these pixels stay: the next GetTexture keeps them
    // resident and decoded stays 3.
    EXPECT_EQ(image->GetPixel(1, 1), 0xFF000011u);
    EXPECT_EQ(decoded, 3);
    image->GetTexture(maker);
    EXPECT_TRUE(image->HasResidentPixels());
    EXPECT_EQ(PixelsOf(*image), values);
    EXPECT_EQ(decoded, 3);
    EXPECT_TRUE(maker.sawPixels);
    // Only the two real makes happened, the first one and the one after the surface was lost.
    // Dropping and decoding made no new containers.
    EXPECT_EQ(maker.made, 2);
}

// A texture not asked for during the last frames goes when its image can
// make it again, and comes back on the next draw; an image whose pixels were
// handed over keeps its texture.
TEST(ImageTest, IdleTexturesAreReleasedWhenTheyCanBeMadeAgain)
{
    FakeMaker maker;
    int decoded = 0;
    auto sourced = ThreeByTwo();
    sourced->SetPixelSource(
        [&]
        {
            ++decoded;
            return ThreeByTwo()->TakePixels();
        });
    Image sheet("Sheet", 2, 2);
    sheet.SetPixel(1, 0, 0xFF123456);
    auto handedOver = ThreeByTwo();
    auto goesFirst = ThreeByTwo();
    // All four images get a texture in the same frame. Ending goesFirst's life deletes its
    // container (deleted 1).
    for (Image* image : {sourced.get(), &sheet, handedOver.get(), goesFirst.get()})
        ASSERT_NE(image->GetTexture(maker), nullptr);
    // Taking the pixels leaves handedOver with no way to make its texture again, so it keeps its
    // container.
    handedOver->TakePixels();
    goesFirst.reset(); // leaves the list of images holding a texture
    EXPECT_EQ(maker.deleted, 1);

    // Three frames pass, and then only sourced asks for its texture, so sheet and handedOver are
    // the ones idle for three frames.
    for (int frame = 0; frame < 3; ++frame)
        Image::EndFrame();
    sourced->GetTexture(maker);
    // With a limit of 3, sheet loses its texture because it can make it again from its own pixels.
    // sourced was just used, and handedOver cannot make its texture again, so deleted goes only
    // from 1 to 2.
    Image::ReleaseIdleTextures(3);
    EXPECT_NE(sourced->GetTextureContainer(), nullptr);
    EXPECT_EQ(sheet.GetTextureContainer(), nullptr);
    EXPECT_NE(handedOver->GetTextureContainer(), nullptr);
    EXPECT_EQ(maker.deleted, 2);

    // After three more frames with no request, sourced is idle too. Its texture goes without any
    // decode (decoded stays 0).
    for (int frame = 0; frame < 3; ++frame)
        Image::EndFrame();
    Image::ReleaseIdleTextures(3);
    EXPECT_EQ(sourced->GetTextureContainer(), nullptr);
    EXPECT_NE(handedOver->GetTextureContainer(), nullptr);
    EXPECT_EQ(maker.deleted, 3);
    EXPECT_EQ(decoded, 0);

    // Both released textures come back on request. sourced decodes once and drops the pixels
    // again, sheet still has 0xFF123456 at (1, 0), and two new containers are made.
    const int made = maker.made;
    ASSERT_NE(sourced->GetTexture(maker), nullptr);
    EXPECT_EQ(decoded, 1);
    EXPECT_FALSE(sourced->HasResidentPixels());
    ASSERT_NE(sheet.GetTexture(maker), nullptr);
    EXPECT_EQ(sheet.GetPixel(1, 0), 0xFF123456u);
    EXPECT_EQ(maker.made, made + 2);
    // A limit of 0 also releases textures asked for in the current frame: sourced's and sheet's
    // go, taking deleted from 3 to 5.
    Image::ReleaseIdleTextures(0);
    EXPECT_EQ(maker.deleted, 5);
}

TEST(ImageTest, PixelsThatCannotBeDecodedAgainComeBackTransparent)
{
    FakeMaker maker;
    auto image = ThreeByTwo();
    // The source returns a null array. After GetTexture drops the pixels, reading them back gives
    // 3 * 2 = 6 transparent zeros.
    image->SetPixelSource([] { return std::unique_ptr<std::uint32_t[]>(); });
    image->GetTexture(maker);
    EXPECT_EQ(PixelsOf(*image), std::vector<std::uint32_t>(6, 0u));
}

TEST(ImageTest, CloneAndFlipKeepFlagsAndAddSuffixes)
{
    // Box has alpha and keyed alpha. Derived images add " Copy" or " Flipped" to its name and
    // carry both flags.
    auto source = MakeImage(3, 2, {1, 2, 3, 4, 5, 6}, true, true, "Box");
    auto clone = source->Clone();
    EXPECT_EQ(clone->GetName(), "Box Copy");
    EXPECT_EQ(PixelsOf(*clone), PixelsOf(*source));
    EXPECT_TRUE(clone->HasAlpha());
    EXPECT_TRUE(clone->HasKeyedAlpha());

    auto flipped = source->CreateFlipped();
    EXPECT_EQ(flipped->GetName(), "Box Flipped");
    // Rows 1 2 3 / 4 5 6 become 3 2 1 / 6 5 4, and the source stays as it was.
    EXPECT_EQ(PixelsOf(*flipped), (std::vector<std::uint32_t>{3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(PixelsOf(*source), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));

    // An image without alpha stays without alpha when cloned or darkened.
    auto opaque = MakeImage(1, 1, {7}, false, false, "Jpeg");
    EXPECT_FALSE(opaque->Clone()->HasAlpha());
    EXPECT_FALSE(opaque->CreateDarkened(0.5f)->HasAlpha());
}

TEST(ImageTest, QuarterTurns)
{
    auto source = ThreeByTwo(); // rows: 00 01 02 / 10 11 12
    struct Case
    {
        std::unique_ptr<Image> image;
        int width;
        int height;
        std::vector<std::uint32_t> low; // low bytes, row by row
    };
    // Quarter turns are clockwise. For CreateRotated90, the new top row is the old left column
    // read from bottom to top: 10, then 00. Angles within 0.0005 degrees of a quarter turn give
    // the same exact pixels.
    Case cases[] = {
        {source->CreateRotated90(), 2, 3, {0x10, 0x00, 0x11, 0x01, 0x12, 0x02}},
        {source->CreateRotated180(), 3, 2, {0x12, 0x11, 0x10, 0x02, 0x01, 0x00}},
        {source->CreateRotated270(), 2, 3, {0x02, 0x12, 0x01, 0x11, 0x00, 0x10}},
        {source->CreateRotated(Angle::FromDegrees(90.0005f)), 2, 3, {0x10, 0x00, 0x11, 0x01, 0x12, 0x02}},
        {source->CreateRotated(Angle::FromDegrees(179.9995f)), 3, 2, {0x12, 0x11, 0x10, 0x02, 0x01, 0x00}},
        {source->CreateRotated(Angle::FromDegrees(270.0f)), 2, 3, {0x02, 0x12, 0x01, 0x11, 0x00, 0x10}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.image->GetName());
        // Every turn, quarter turns included, is named with " Rotate".
        EXPECT_EQ(c.image->GetName(), "Test Rotate");
        ASSERT_EQ(c.image->GetWidth(), c.width);
        ASSERT_EQ(c.image->GetHeight(), c.height);
        std::vector<std::uint32_t> low;
        for (std::uint32_t p : PixelsOf(*c.image))
            low.push_back(p & 0xFF);
        EXPECT_EQ(low, c.low);
    }
}

TEST(ImageTest, RotationNearNothingIsACopy)
{
    auto source = ThreeByTwo();
    // Angles within 0.0005 degrees of no turn or a whole turn, 360 itself included, give a plain
    // copy named " Copy".
    for (float degrees : {0.0005f, -0.0005f, 359.9995f, 360.0f})
    {
        auto rotated = source->CreateRotated(Angle::FromDegrees(degrees));
        EXPECT_EQ(rotated->GetName(), "Test Copy") << degrees;
        EXPECT_EQ(PixelsOf(*rotated), PixelsOf(*source)) << degrees;
    }
}

TEST(ImageTest, GeneralRotationGrowsAndLeavesCornersTransparent)
{
    std::vector<std::uint32_t> pixels(100);
    for (int i = 0; i < 100; ++i)
        pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i);
    auto source = MakeImage(10, 10, pixels);
    // A 10 x 10 image turned 45 degrees spans 10 * (cos 45 + sin 45), about 14.14 pixels, and
    // comes out 15 on each side.
    auto rotated = source->CreateRotated(Angle::FromDegrees(45.0f));
    EXPECT_EQ(rotated->GetName(), "Test Rotate");
    ASSERT_EQ(rotated->GetWidth(), 15);
    ASSERT_EQ(rotated->GetHeight(), 15);
    for (auto [x, y] : {std::pair{0, 0}, {14, 0}, {0, 14}, {14, 14}})
        EXPECT_EQ(rotated->GetPixel(x, y), 0u);
    // The centre stays the centre; every drawn pixel is a source pixel.
    const std::uint32_t centre = rotated->GetPixel(7, 7) & 0xFF;
    // Pixel (7, 7) must come from one of the four source pixels around the source centre, with low
    // bytes 44, 45, 54 or 55, that is rows 4 or 5 and columns 4 or 5.
    EXPECT_TRUE(centre == 44 || centre == 45 || centre == 54 || centre == 55) << centre;
    int drawn = 0;
    for (std::uint32_t p : PixelsOf(*rotated))
        if (p != 0)
        {
            ++drawn;
            EXPECT_LT(p & 0xFF, 100u);
        }
    // Every drawn pixel carries a source tag below 100, and more than 90 of them must appear.
    EXPECT_GT(drawn, 90);

    // Clockwise on the screen (y down): a small positive turn of a horizontal
    // bar puts its left end in the top rows and its right end in the bottom rows.
    auto bar = MakeImage(40, 1, std::vector<std::uint32_t>(40, 0xFFFFFFFF));
    auto turned = bar->CreateRotated(Angle::FromDegrees(10.0f));
    // Averages the x of lit pixels in row y and returns -1 for an empty row. The loops below use
    // that to find the first and last lit rows.
    const auto meanColumn = [&](int y)
    {
        int sum = 0, count = 0;
        for (int x = 0; x < turned->GetWidth(); ++x)
            if (turned->GetPixel(x, y))
                sum += x, ++count;
        return count ? sum / count : -1;
    };
    int top = 0, bottom = turned->GetHeight() - 1;
    while (meanColumn(top) < 0)
        ++top;
    while (meanColumn(bottom) < 0)
        --bottom;
    ASSERT_LT(top, bottom);
    // The top lit row leans left of centre and the bottom lit row leans right.
    EXPECT_LT(meanColumn(top), turned->GetWidth() / 2);
    EXPECT_GT(meanColumn(bottom), turned->GetWidth() / 2);
}

TEST(ImageTest, GeneralRotationOfWideImagesDoesNotOverflow)
{
    // 33000 * 65536 does not fit 32 bits.
    const int width = 33000;
    const int height = 8;
    // 264000 pixels, each tagged with its column in the low 24 bits, since columns up to 32999 do
    // not fit a byte.
    std::vector<std::uint32_t> pixels(width * height);
    for (int i = 0; i < width * height; ++i)
        pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i % width);
    auto source = MakeImage(width, height, pixels);
    // At 0.01 degrees the tilt over 33000 columns is about 5.8 rows, so the width stays 33000 and
    // the far right columns still land inside.
    auto rotated = source->CreateRotated(Angle::FromDegrees(0.01f));
    ASSERT_EQ(rotated->GetWidth(), width);
    std::uint32_t highest = 0;
    for (std::uint32_t p : PixelsOf(*rotated))
        highest = std::max(highest, p & 0xFFFFFF);
    // The highest column tag must be within 10 of the last column, 32999.
    EXPECT_GT(highest, static_cast<std::uint32_t>(width - 10));
    // Row by row the source columns still run left to right.
    const int middle = rotated->GetHeight() / 2;
    EXPECT_EQ(rotated->GetPixel(width - 1, middle) & 0xFFFFFF, static_cast<std::uint32_t>(width - 1));
}

TEST(ImageTest, EmptyImagesDeriveEmptyImages)
{
    Image empty("NotFound", 0, 0);
    // Every derivation, masks and darkening included, must turn a 0 x 0 image into another 0 x 0
    // image.
    std::unique_ptr<Image> derived[] = {empty.Clone(),
                                        empty.CreateFlipped(),
                                        empty.CreateRotated(Angle::FromDegrees(33.0f)),
                                        empty.CreateRotated90(),
                                        empty.CreateRotated180(),
                                        empty.CreateBottomUpMask(3),
                                        empty.CreateDarkened(0.5f),
                                        empty.CreateRadialMask(Vector2<float>(0, 0), 0, 5)};
    for (const auto& image : derived)
    {
        EXPECT_EQ(image->GetWidth(), 0);
        EXPECT_EQ(image->GetHeight(), 0);
    }
}

TEST(ImageTest, RadialAngularMaskSweepsClockwiseAndFades)
{
    std::vector<std::uint32_t> pixels(21 * 21, 0xFF112233);
    pixels[5] = 0x80112233; // (5, 0): the mask never raises alpha
    auto source = MakeImage(21, 21, pixels);

    // From the top-left corner, from the x axis clockwise down to the y axis.
    auto quarter = source->CreateRadialAngularMask(Vector2<float>(0, 0), 0.0f, 20.0f, 0.0f, 90.0f);
    EXPECT_EQ(quarter->GetName(), "Test Radial Angular Mask");
    // The centre (0, 0), the point (5, 0) on the x axis and the diagonal point (10, 10) lie inside
    // the sweep. They keep their pixels, and (5, 0) keeps its lowered alpha.
    EXPECT_EQ(quarter->GetPixel(0, 0), 0xFF112233u);
    EXPECT_EQ(quarter->GetPixel(5, 0), 0x80112233u);
    EXPECT_EQ(quarter->GetPixel(10, 10), 0xFF112233u);
    // Reached only in the last 0.05 radian: nearly transparent, colour kept.
    EXPECT_LE(quarter->GetAlpha(0, 19), 32u);
    EXPECT_EQ(quarter->GetPixel(0, 19) & 0xFFFFFF, 0x112233u);
    EXPECT_EQ(quarter->GetPixel(20, 20), 0u); // beyond the outer radius

    // A ring between radii 2 and 4 around (10, 10): distance 3 along each axis keeps the pixel,
    // distances 0 and 5 clear it.
    auto ring = source->CreateRadialMask(Vector2<float>(10, 10), 2.0f, 4.0f);
    EXPECT_EQ(ring->GetPixel(10, 10), 0u); // inside the inner radius
    EXPECT_EQ(ring->GetPixel(13, 10), 0xFF112233u);
    EXPECT_EQ(ring->GetPixel(10, 13), 0xFF112233u);
    EXPECT_EQ(ring->GetPixel(7, 10), 0xFF112233u);
    EXPECT_EQ(ring->GetPixel(15, 10), 0u); // beyond the outer radius

    // The short form reaches the image's diagonal.
    auto sweep = source->CreateAngularMask(Vector2<float>(0, 0), 0.0f, 90.0f);
    // (20, 20) lies about 28.3 from the corner, beyond the width of 20 but within the diagonal.
    EXPECT_EQ(sweep->GetPixel(20, 20), 0xFF112233u);

    // A hopeless sweep is refused instead of hanging.
    auto endless = source->CreateRadialAngularMask(Vector2<float>(2, 2), 0.0f, 1.0f, 0.0f, 1e12f);
    // Every pixel of the refused result is zero.
    EXPECT_EQ(PixelsOf(*endless), std::vector<std::uint32_t>(21 * 21, 0u));
}

TEST(ImageTest, BottomUpMaskRamps)
{
    std::vector<std::uint32_t> pixels(30, 0xFF445566);
    auto source = MakeImage(1, 30, pixels);

    // With a margin of 0 on 30 rows, rows 0 to 10 turn fully transparent with their colour kept.
    // Rows 11 to 29 ramp as (y - 10) * 255 / 20, so row 11 gives 12 and row 29 gives 242.
    auto none = source->CreateBottomUpMask(0);
    EXPECT_EQ(none->GetName(), "Test Bottom Up Mask");
    for (int y = 0; y <= 10; ++y)
        EXPECT_EQ(none->GetPixel(0, y), 0x00445566u) << y;
    for (int y = 11; y < 30; ++y)
        EXPECT_EQ(none->GetAlpha(0, y), static_cast<std::uint32_t>((y - 10) * 255 / 20)) << y;
    EXPECT_EQ(none->GetAlpha(0, 11), 12u);
    EXPECT_EQ(none->GetAlpha(0, 29), 242u);

    // A margin of 5 keeps the bottom five rows whole and moves the ramp up five rows. Row 24 takes
    // the 242 that row 29 had, and rows 0 to 5 are clear.
    auto five = source->CreateBottomUpMask(5);
    for (int y = 25; y < 30; ++y)
        EXPECT_EQ(five->GetPixel(0, y), 0xFF445566u) << y;
    EXPECT_EQ(five->GetAlpha(0, 24), 242u);
    for (int y = 0; y <= 5; ++y)
        EXPECT_EQ(five->GetAlpha(0, y), 0u) << y;

    // Alpha is only ever lowered.
    auto faint = MakeImage(1, 1, {0x20445566});
    // A margin of 1 on a one-row image leaves the faint 0x20 alpha unchanged.
    EXPECT_EQ(faint->CreateBottomUpMask(1)->GetPixel(0, 0), 0x20445566u);
}

TEST(ImageTest, DarkenedAndTinted)
{
    auto source = MakeImage(2, 1, {0x80C86432, 0xFF0A14FF}, true, false, "Goods");

    auto dark = source->CreateDarkened(0.555f); // k = 55
    EXPECT_EQ(dark->GetName(), "Goods Darken");
    EXPECT_EQ(dark->GetPixel(0, 0), 0x806E371Bu); // 200*55/100=110, 100->55, 50->27
    // The channels 10, 20 and 255 times 55 / 100 give 5, 11 and 140, and alpha 0xFF is kept.
    EXPECT_EQ(dark->GetPixel(1, 0), 0xFF050B8Cu);
    // Channels stay bytes whatever the fraction.
    EXPECT_EQ(source->CreateDarkened(2.0f)->GetPixel(0, 0), 0x80FFC864u);
    EXPECT_EQ(source->CreateDarkened(-1.0f)->GetPixel(0, 0), 0x80000000u);
    // The percentage is the float product: 0.29f * 100 is 29, not 28.
    EXPECT_EQ(MakeImage(1, 1, {0xFF646464})->CreateDarkened(0.29f)->GetPixel(0, 0), 0xFF1D1D1Du);

    // A weight of 0 on every channel gives back the unchanged pixels under the source's own name,
    // with no suffix.
    auto same = source->CreateTinted(255, 0, 0, 0, 0, 0);
    EXPECT_EQ(same->GetName(), "Goods");
    EXPECT_EQ(PixelsOf(*same), PixelsOf(*source));

    auto full = source->CreateTinted(1, 2, 3, 256, 256, 256);
    // A weight of 256 gives c + (t - c), that is the tint 1, 2, 3 itself, while the pixel's alpha
    // 0x80 stays.
    EXPECT_EQ(full->GetPixel(0, 0), 0x80010203u);

    // c + (((t - c) * a) >> 8) with an arithmetic shift: 201 toward 100 by 128
    // gives 201 - 51 = 150, not 151.
    auto half = MakeImage(1, 1, {0xFFC9C864})->CreateTinted(100, 100, 200, 128, 128, 128);
    // Red 201 gives 150 as above. Green 200 gives 200 + (-12800 >> 8) = 150, and blue 100 gives
    // 100 + 50 = 150, so each channel reads 0x96.
    EXPECT_EQ(half->GetPixel(0, 0), 0xFF969696u);
}
