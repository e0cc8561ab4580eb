/*
 * Checks how an image gets a texture from a display. The size and format are chosen from the
 * device caps and formats, and for direct-colour images the pixels are copied in with a repeated
 * edge column and row when the texture is larger. The image is uploaded again after invalidation
 * or changed pixels. TextureFixture starts a windowed display on a recording device with caps
 * raised to at least 1024 for the display's set-up, then installs the caps under test, so those
 * caps apply only to textures made afterwards. Numbered images let each copied pixel name its
 * source, and the statistics dumps are checked as logged text.
 */
#include "Graphics/TextureContainer.h"

#include "Base/Log.h"
#include "Engine/Graphics/DisplayFakes.h"
#include "Engine/Graphics/ImageTestHelpers.h"
#include "Graphics/Image.h"
#include "Graphics/Palette.h"
#include "Graphics/PalettizedImage.h"

#include <gtest/gtest.h>

#include <functional>

namespace Brantle::Graphics
{
namespace
{
using Platform::DeviceKind;
using Testing::DisplayFixture;
using Testing::MakeDevice;
using Testing::RecordingTexture;

// A picture whose every pixel tells where it came from: 0xFF000000 | y << 12 | x.
std::unique_ptr<Image> Numbered(int width, int height, bool alpha = true)
{
    // Row-major, so pixel (x, y) is at y * width + x; for example, pixel (3, 2) holds 0xFF002003.
    // Both coordinates stay below 4096 for the sizes used here, so they never mix.
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(y) << 12 |
                             static_cast<std::uint32_t>(x));
    return Testing::MakeImage(width, height, pixels, alpha);
}

struct TextureFixture : DisplayFixture
{
    explicit TextureFixture(Platform::RenderDeviceCaps caps,
                            std::vector<Platform::TextureFormatInfo> formats = {Testing::Argb32(false),
                                                                                Testing::Argb32(true)})
        : DisplayFixture({MakeDevice("hardware", DeviceKind::PreferredHardware)})
    {
        system->adapters[0].devices[0].textureFormats = std::move(formats);
        Platform::RenderDeviceCaps setUp = caps; // the set-up needs textures of 1024
        setUp.maxTextureWidth = std::max(caps.maxTextureWidth, 1024);
        setUp.maxTextureHeight = std::max(caps.maxTextureHeight, 1024);
        recording->caps = setUp;
        display->InitWindowed(800, 600);
        // Installed after InitWindowed, so every texture a test makes is sized under the caps it
        // passed in.
        recording->caps = caps;
    }
    RecordingTexture* Made(TextureContainerBase* container)
    {
        // Assumes the container's surface was made by the fixture's recording device.
        return static_cast<RecordingTexture*>(static_cast<TextureContainer*>(container)->GetSurface());
    }
};

TEST(TextureContainerTest, PowerOfTwoTexturePadsTheImageEdge)
{
    // Power-of-two sizes are required but square ones are not, so the 300 by 200 image gets a 512
    // by 256 texture.
    TextureFixture fixture({2048, 2048, true, false});
    auto image = Numbered(300, 200);
    auto* container = static_cast<TextureContainer*>(image->GetTexture(*fixture.display));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetTextureWidth(), 512);
    EXPECT_EQ(container->GetTextureHeight(), 256);
    // The share of the texture the image covers: 300 / 512 = 0.5859375 and 200 / 256 = 0.78125.
    EXPECT_FLOAT_EQ(container->GetUScale(), 0.5859375f);
    EXPECT_FLOAT_EQ(container->GetVScale(), 0.78125f);
    EXPECT_EQ(container->GetStage(), 4);
    RecordingTexture* texture = fixture.Made(container);
    ASSERT_TRUE(texture->alpha);
    EXPECT_EQ(texture->Pixel(299, 199), image->GetPixel(299, 199));
    EXPECT_EQ(texture->Pixel(300, 10), image->GetPixel(299, 10)); // the extra column repeats the edge
    EXPECT_EQ(texture->Pixel(10, 200), image->GetPixel(10, 199)); // and the extra row
    EXPECT_EQ(texture->Pixel(300, 200), image->GetPixel(299, 199));
    // Only one padding column and one padding row are written; the rest of the texture stays as
    // created.
    EXPECT_TRUE(texture->Untouched(301, 0));
    EXPECT_TRUE(texture->Untouched(0, 201));
}

TEST(TextureContainerTest, SizesAndFormatsByDevice)
{
    struct Case
    {
        Platform::RenderDeviceCaps caps;
        bool imageAlpha;
        bool plainFormat;
        int width, height;
        bool alphaTexture;
    };
    const Case cases[] = {
        {{2048, 2048, false, false}, true, true, 300, 200, true},   // no rules: the image's own size
        {{2048, 2048, true, true}, false, true, 512, 512, false},   // square
        {{2048, 2048, false, false}, false, false, 300, 200, true}, // only an alpha format serves plain
                                                                    // images
    };
    // Each case builds a fresh fixture, so caps and textures from one case do not reach the next.
    for (const Case& c : cases)
    {
        // The alpha format is always offered, and the plain one only when the case asks for it.
        std::vector<Platform::TextureFormatInfo> formats = {Testing::Argb32(true)};
        if (c.plainFormat)
            formats.push_back(Testing::Argb32(false));
        TextureFixture fixture(c.caps, formats);
        auto image = Numbered(300, 200, c.imageAlpha);
        RecordingTexture* texture = fixture.Made(image->GetTexture(*fixture.display));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width, c.width);
        EXPECT_EQ(texture->height, c.height);
        EXPECT_EQ(texture->alpha, c.alphaTexture);
        if (c.width == 300)
        {
            EXPECT_TRUE(texture->Untouched(0, 200)); // no extra row when the texture fits exactly
        }
    }
}

TEST(TextureContainerTest, ImageLargerThanTheLargestTextureIsScaledIntoIt)
{
    TextureFixture fixture({256, 256, false, false});
    auto image = Numbered(600, 100);
    image->SetName("Wide");
    auto* container = static_cast<TextureContainer*>(image->GetTexture(*fixture.display));
    RecordingTexture* texture = fixture.Made(container);
    ASSERT_EQ(texture->width, 256);
    EXPECT_FLOAT_EQ(container->GetUScale(), 1.0f);
    // Only the width is scaled: texture column 255 samples image column 255 * 600 / 256 = 597 in
    // integer arithmetic, and the 100 rows fit as they are.
    EXPECT_EQ(texture->Pixel(255, 0), image->GetPixel(255 * 600 / 256, 0));
    EXPECT_TRUE(texture->Untouched(0, 100)); // nothing written below the texture (the guard row)

    // The statistics show the texture smaller than the image as a negative waste.
    Log::Capture csv;
    // The row gives the image as 600 * 100 * 4 = 240000 bytes and the 256 by 100 texture as 102400
    // bytes. The waste is 102400 - 240000 = -137600, which is -134.38% of the texture bytes. The
    // same figures then follow for a 256 by 256 size: 262144 bytes, 22144 wasted, 8.45%.
    TextureContainer::DumpStatistics(true);
    EXPECT_TRUE(csv.Contains("Wide, 600, 100, 240000, 256, 100, 102400, -137600, -134.38%, 256, 256, 262144, "
                             "22144, 8.45%\n"))
        << csv.Text();
    Log::Capture text;
    // The text form is in KB of 1024 bytes with the fraction dropped: 240000 bytes shows as 234 KB
    // and -137600 bytes as -134 KB.
    TextureContainer::DumpStatistics(false);
    EXPECT_TRUE(
        text.Contains("\tWide: 600x100 (234 KB) fit into 256x100 (100 KB) - -134 KB (-134.38%) wasted\n"))
        << text.Text();
}

TEST(TextureContainerTest, InvalidateAllDropsEveryTextureAndDrawingMakesOneAgain)
{
    TextureFixture fixture({2048, 2048, false, false});
    auto first = Numbered(4, 4);
    auto second = Numbered(8, 8);
    first->GetTexture(*fixture.display);
    second->GetTexture(*fixture.display);
    const std::size_t made = fixture.recording->textures.size();

    // Every container loses its surface; only the image drawn again gets a new texture, so the
    // count grows by exactly one.
    TextureContainer::InvalidateAll();
    EXPECT_FALSE(first->GetTextureContainer()->HasSurface());
    EXPECT_FALSE(second->GetTextureContainer()->HasSurface());
    first->GetTexture(*fixture.display);
    EXPECT_EQ(fixture.recording->textures.size(), made + 1);
    EXPECT_FALSE(second->GetTextureContainer()->HasSurface());

    // Changed pixels are uploaded on the next use without a new texture.
    first->SetPixel(0, 0, 0xFF00FF00u);
    first->GetTexture(*fixture.display);
    EXPECT_EQ(fixture.recording->textures.size(), made + 1);
    // The change goes into the texture made after the invalidation, which is the last one
    // recorded.
    EXPECT_EQ(fixture.recording->textures.back()->Pixel(0, 0), 0xFF00FF00u);
}

// A picture that can be decoded again lets go of its pixels once its texture
// holds them; a write brings them back, and the texture must upload the new
// array, not the one it was made from.
TEST(TextureContainerTest, WritesToPixelsDecodedAgainReachTheTexture)
{
    // Two ways to change a pixel: SetPixel, or a write into the pixel array followed by MarkDirty.
    const std::function<void(Image&)> writes[] = {
        [](Image& image) { image.SetPixel(3, 2, 0xFF00FF00u); },
        [](Image& image)
        {
            image.GetPixels()[2 * image.GetWidth() + 3] = 0xFF00FF00u;
            image.MarkDirty();
        },
    };
    for (const auto& write : writes)
    {
        // Power-of-two caps make the 5 by 3 image an 8 by 4 texture, so row 3 is the padding row.
        TextureFixture fixture({8, 8, true, false});
        auto image = Numbered(5, 3);
        // The source rebuilds the same numbered pixels whenever the image needs them again.
        image->SetPixelSource([] { return Numbered(5, 3)->TakePixels(); });
        image->GetTexture(*fixture.display);
        // The image let go of its pixels after the upload, so the write below must bring them back
        // first.
        ASSERT_FALSE(image->HasResidentPixels());
        const std::size_t made = fixture.recording->textures.size();

        write(*image);
        image->GetTexture(*fixture.display);
        // The upload reuses the existing texture.
        EXPECT_EQ(fixture.recording->textures.size(), made);
        RecordingTexture* texture = fixture.recording->textures.back();
        EXPECT_EQ(texture->Pixel(3, 2), 0xFF00FF00u);
        EXPECT_EQ(texture->Pixel(3, 3), 0xFF00FF00u); // the edge row repeats it
        EXPECT_EQ(texture->Pixel(4, 2), image->GetPixel(4, 2));
    }
}

TEST(TextureContainerTest, ContainersLeaveTheListWithTheirImages)
{
    // Counted relative to the start, so containers that live elsewhere in the run do not matter.
    const int before = TextureContainer::CountAll();
    {
        TextureContainer a("a", 4);
        TextureContainer b("b", 4);
        EXPECT_EQ(TextureContainer::CountAll(), before + 2);
        TextureContainer name(std::string(100, 'x'), 0);
        // A long name is cut to 79 characters.
        EXPECT_EQ(name.GetName().size(), 79u);
    }
    EXPECT_EQ(TextureContainer::CountAll(), before);
    TextureContainer orphan("orphan", 4);
    // Restore with a null argument returns an error code instead of making a surface.
    EXPECT_EQ(orphan.Restore(nullptr), static_cast<std::int32_t>(0x80070057));
}

TEST(TextureContainerTest, FailuresAreLoggedAndLeaveNoSurface)
{
    TextureFixture fixture({2048, 2048, false, false});
    // The device refuses every texture, so GetTexture returns null and the code of the refusal is
    // logged.
    fixture.recording->refuseTextures = true;
    auto image = Numbered(4, 4);
    Log::Capture log;
    EXPECT_EQ(image->GetTexture(*fixture.display), nullptr);
    EXPECT_TRUE(log.Contains("TextureContainer::Restore - IDirectDraw7::CreateSurface returned 0x80004005"));
}

TEST(TextureContainerTest, StatisticsOfAPaddedTexture)
{
    TextureFixture fixture({2048, 2048, true, false});
    auto image = Numbered(300, 200);
    image->SetName("Picture");
    image->GetTexture(*fixture.display);
    Log::Capture log;
    // The image is 240000 bytes and the texture 512 * 256 * 4 = 524288 bytes, giving a waste of
    // 284288, or 54.22% of it. For a 512 by 512 size the figures are 1048576 bytes, a waste of
    // 808576, and 77.11%.
    TextureContainer::DumpStatistics(true);
    EXPECT_TRUE(
        log.Contains("Picture, 300, 200, 240000, 512, 256, 524288, 284288, 54.22%, 512, 512, 1048576, "
                     "808576, 77.11%\n"))
        << log.Text();
    Log::Capture text;
    TextureContainer::DumpStatistics(false);
    // 284288 / 1024 = 277.6, which shows as 277 KB with the fraction dropped.
    EXPECT_TRUE(
        text.Contains("\tPicture: 300x200 (234 KB) fit into 512x256 (512 KB) - 277 KB (54.22%) wasted\n"))
        << text.Text();
    // 1000 stays in bytes; 1536 / 1024 shows as 1.50 KB, and larger sizes show as MB, each with
    // two decimals.
    EXPECT_EQ(TextureContainer::FormatByteSize(1000), "1000 bytes");
    EXPECT_EQ(TextureContainer::FormatByteSize(1536), "1.50 KB");
    EXPECT_EQ(TextureContainer::FormatByteSize(3u * 1024 * 1024), "3.00 MB");
}

TEST(TextureContainerTest, IndexedImagesUploadThroughThePaletteMask)
{
    TextureFixture fixture({2048, 2048, true, false});
    Palette* palette = new Palette(2);
    palette->SetEntry(1, 0xFF0000FFu);
    // Entries 1 and 3 are set; index bits outside the mask 3 are dropped before lookup, as the
    // index of 7 below shows.
    palette->SetEntry(3, 0xFFFF0000u);
    PalettizedImage image(InternedName("Indexed"), 3, 2, palette);
    // The palette pointer is still used below after this Release, while the image is alive.
    palette->Release();
    image.SetIndex(0, 0, 1);
    image.SetIndex(1, 0, 7); // 7 & 3 = 3
    TextureContainer* container = image.GetTexture(*fixture.display);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetStage(), 0);
    RecordingTexture* texture = fixture.Made(container);
    // The 3-wide image gets a 4-wide texture under the power-of-two caps.
    EXPECT_EQ(texture->width, 4);
    EXPECT_EQ(texture->Pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(texture->Pixel(1, 0), 0xFFFF0000u);
    EXPECT_TRUE(texture->Untouched(3, 0)); // no edge column for indexed images

    // A changed palette entry is uploaded on the next use.
    palette->SetEntry(1, 0xFF00FF00u);
    image.GetTexture(*fixture.display);
    // The same texture object is reused; only its pixels are uploaded again.
    EXPECT_EQ(texture->Pixel(0, 0), 0xFF00FF00u);
}
} // namespace
} // namespace Brantle::Graphics
