// The image loader: which file of a name is read, the flags each format sets,
// masks of each format and their failures, the log lines, and names looked up
// in the real file system's index.
#include "Graphics/ImageManager.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Engine/Graphics/ImageFileWriters.h"
#include "Engine/Platform/TempFolder.h"
#include "Graphics/Image.h"
#include "Platform/FileSystem.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
constexpr int Width = 6;
constexpr int Height = 4;

// Pixel i is the base plus i * 0x0A0A0A, so the colours differ from pixel to pixel.
std::vector<std::uint32_t> Colours(std::uint32_t base)
{
    std::vector<std::uint32_t> pixels;
    for (int i = 0; i < Width * Height; ++i)
        pixels.push_back(base + static_cast<std::uint32_t>(i) * 0x000A0A0Au);
    return pixels;
}

// Grey ramp for masks: pixel i has grey 10 * i.
std::vector<std::uint32_t> MaskGreys()
{
    std::vector<std::uint32_t> pixels;
    for (int i = 0; i < Width * Height; ++i)
        pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(10 * i) * 0x010101u);
    return pixels;
}

// A GIF whose pixel i has palette colour i; mask value (r + g + b) / 3.
GifSpec MaskGif(int width, int height)
{
    GifSpec spec;
    spec.screenWidth = width;
    spec.screenHeight = height;
    GifImageSpec image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
    {
        // Palette entry i has red i, green 2i and blue 3i, so its mask value is (i + 2i + 3i) / 3
        // = 2i.
        spec.globalPalette.push_back(static_cast<std::uint32_t>(i) << 16 |
                                     static_cast<std::uint32_t>(2 * i) << 8 |
                                     static_cast<std::uint32_t>(3 * i));
        image.indexes.push_back(static_cast<std::uint8_t>(i));
    }
    spec.images.push_back(image);
    return spec;
}

class ImageManagerTest : public ::testing::Test
{
protected:
    std::unique_ptr<Image> Load(const wchar_t* name, bool wantMask)
    {
        return ImageManager::LoadImage(&m_files, name, wantMask);
    }

    static std::vector<int> Alphas(const Image& image)
    {
        std::vector<int> alphas;
        for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
            alphas.push_back(static_cast<int>(image.GetPixels()[i] >> 24));
        return alphas;
    }

    Brantle::Testing::MemoryFileSystem m_files;
};

TEST_F(ImageManagerTest, PngBeforeGifBeforeJpegWithEachFormatsFlags)
{
    GifSpec opaqueGif = MaskGif(3, 2);
    GifSpec keyedGif = MaskGif(3, 2);
    // Palette index 1 becomes transparent, so pixel 1 should load with alpha 0 and the image
    // should report keyed alpha.
    keyedGif.images[0].transparentIndex = 1;
    m_files.AddFile(L"all.png", EncodePng(Width, Height, Colours(0x80102030u), PngKind::Rgba8));
    m_files.AddFile(L"all.gif", EncodeGif(opaqueGif));
    m_files.AddFile(L"all.jpg", EncodeJpeg(Width, Height, Colours(0xFF102030u), false));
    m_files.AddFile(L"gifjpg.gif", EncodeGif(opaqueGif));
    m_files.AddFile(L"gifjpg.jpg", EncodeJpeg(Width, Height, Colours(0xFF102030u), false));
    m_files.AddFile(L"keyed.gif", EncodeGif(keyedGif));
    m_files.AddFile(L"photo.jpg", EncodeJpeg(Width, Height, Colours(0xFF102030u), false));

    const struct
    {
        const wchar_t* name;
        int width;
        bool hasAlpha;
        bool keyedAlpha;
        std::uint32_t firstPixel;
    } cases[] = {
        {L"all", Width, true, false, 0x80102030u},
        {L"gifjpg", 3, false, false, 0xFF000000u},
        {L"keyed", 3, true, true, 0xFF000000u},
        {L"photo", Width, false, false, 0},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(ToUtf8(item.name));
        std::unique_ptr<Image> image = Load(item.name, false);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->GetWidth(), item.width);
        EXPECT_TRUE(image->GetName().empty());
        EXPECT_EQ(image->HasAlpha(), item.hasAlpha);
        EXPECT_EQ(image->HasKeyedAlpha(), item.keyedAlpha);
        if (item.firstPixel)
        {
            EXPECT_EQ(image->GetPixel(0, 0), item.firstPixel);
        }
    }
    EXPECT_EQ(Load(L"keyed", false)->GetAlpha(1, 0), 0u);
}

TEST_F(ImageManagerTest, MasksArePreferredPngThenGifThenJpeg)
{
    m_files.AddFile(L"photo.jpg", EncodeJpeg(Width, Height, Colours(0xFF102030u), false));
    m_files.AddFile(L"photo_mask.png", EncodePng(Width, Height, MaskGreys(), PngKind::Grey8));
    m_files.AddFile(L"photo_mask.gif", EncodeGif(MaskGif(Width, Height)));
    m_files.AddFile(L"photo_mask.jpg", EncodeJpeg(Width, Height, MaskGreys(), true, 100));

    std::vector<int> png;
    std::vector<int> gif;
    for (int i = 0; i < Width * Height; ++i)
    {
        png.push_back(10 * i);
        // This equals 2i, the mean of the GIF palette entry i.
        gif.push_back((i + 2 * i + 3 * i) / 3);
    }

    std::unique_ptr<Image> image = Load(L"photo", true);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->HasAlpha());
    EXPECT_FALSE(image->HasKeyedAlpha());
    EXPECT_EQ(Alphas(*image), png);

    m_files.RemoveFile(L"photo_mask.png");
    EXPECT_EQ(Alphas(*Load(L"photo", true)), gif);

    m_files.RemoveFile(L"photo_mask.gif");
    const std::vector<int> jpeg = Alphas(*Load(L"photo", true));
    // The JPEG mask is lossy, so each value only has to land within 3 of its grey.
    for (int i = 0; i < Width * Height; ++i)
        EXPECT_NEAR(jpeg[i], 10 * i, 3) << i;

    // Without wantMask no mask is looked at; the colours are untouched by masks.
    std::unique_ptr<Image> plain = Load(L"photo", false);
    EXPECT_FALSE(plain->HasAlpha());
    EXPECT_EQ(Alphas(*plain), std::vector<int>(Width * Height, 255));
    // The mask changes only alpha: the RGB is the same with or without it.
    EXPECT_EQ(plain->GetPixel(3, 2) & 0xFFFFFF, Load(L"photo", true)->GetPixel(3, 2) & 0xFFFFFF);
}

TEST_F(ImageManagerTest, UnusableMasksAreLoggedAndTheNextFormatTried)
{
    m_files.AddFile(L"photo.png", EncodePng(Width, Height, Colours(0xFF102030u), PngKind::Rgb8));
    // This mask is 7 wide against the image's 6, so it is rejected for its size.
    m_files.AddFile(
        L"photo_mask.png",
        EncodePng(Width + 1, Height, std::vector<std::uint32_t>((Width + 1) * Height), PngKind::Grey8));
    // The GIF mask has a valid signature but no data, so it fails to decode.
    m_files.AddFile(L"photo_mask.gif", "GIF89a but nothing more");
    m_files.AddFile(L"photo_mask.jpg", EncodeJpeg(Width, Height, MaskGreys(), true, 100));

    Log::Capture log;
    std::unique_ptr<Image> image = Load(L"photo", true);
    ASSERT_TRUE(image);
    // Pixel (5, 3) is pixel 23, whose grey is 230.
    EXPECT_NEAR(static_cast<int>(image->GetAlpha(5, 3)), 230, 3); // the JPEG mask won
    const std::string text = log.Text();
    EXPECT_EQ(text.find("Image Mask photo could not be loaded.\n"),
              text.rfind("Image Mask photo could not be loaded.\n"))
        << "only the GIF mask failed to decode:\n"
        << text;
    EXPECT_NE(text.find("Image Mask photo could not be loaded.\n"), std::string::npos) << text;
    std::size_t wrongSize = 0;
    for (std::size_t at = text.find("Image photo had an alpha mask that was the wrong size.\n");
         at != std::string::npos;
         at = text.find("Image photo had an alpha mask that was the wrong size.\n", at + 1))
        ++wrongSize;
    // The GIF that failed to decode is also reported as wrong-sized, so the size line appears
    // twice.
    EXPECT_EQ(wrongSize, 2u) << text; // the PNG of another size, the GIF that failed

    // No mask applies at all: the image keeps its own alpha.
    m_files.RemoveFile(L"photo_mask.jpg");
    std::unique_ptr<Image> unmasked = Load(L"photo", true);
    // The RGB PNG has no alpha of its own, so with no usable mask its pixels stay opaque.
    EXPECT_EQ(unmasked->GetAlpha(0, 0), 255u);
}

TEST_F(ImageManagerTest, MissingAndUndecodableFilesAreLoggedByName)
{
    m_files.AddFile(L"broken.png", "\x89PNG but then nothing");
    m_files.AddFile(L"garbage.gif", "not a gif at all");
    Log::Capture log;
    EXPECT_FALSE(Load(L"nothing", true));
    EXPECT_FALSE(Load(L"broken", false));
    EXPECT_FALSE(Load(L"garbage", false));
    EXPECT_FALSE(ImageManager::LoadImage(nullptr, L"nofiles", false));
    EXPECT_TRUE(log.Contains("Image nothing was not found.\n"));
    EXPECT_TRUE(log.Contains("Image broken could not be loaded.\n"));
    EXPECT_TRUE(log.Contains("Image garbage could not be loaded.\n"));
    EXPECT_TRUE(log.Contains("Image nofiles was not found.\n"));
    // Every stream opened for the failed loads must have been closed.
    EXPECT_EQ(m_files.GetOpenStreams(), 0);
}

TEST(ImageManagerFileSystemTest, NamesAreBaseNamesFromTheIndexNeverPaths)
{
    TempFolder folder;
    folder.Write("art/buttons/Knob.PNG", EncodePng(2, 2, {1, 2, 3, 4}, PngKind::Rgba8));
    folder.Write("art/buttons/knob_MASK.png", EncodePng(2, 2, {9, 8, 7, 6}, PngKind::Grey8));
    folder.Write("outside.png", EncodePng(1, 1, {5}, PngKind::Rgba8));
    Platform::FileSystemRoots roots;
    roots.executableFolder = FromUtf8((folder.Path() / "art").string());
    // The real file system is rooted at the art folder, so outside.png lies beyond its index.
    Platform::FileSystem files(roots);
    files.Init();

    // The lookup ignores case and folders: "KNOB" finds buttons/Knob.PNG, together with its
    // knob_MASK.png mask.
    std::unique_ptr<Image> knob = ImageManager::LoadImage(&files, L"KNOB", true);
    ASSERT_TRUE(knob);
    // Pixel (1, 1) has colour 4 and mask value 6, which gives 0x06000004.
    EXPECT_EQ(knob->GetPixel(1, 1), 0x06000004u);

    Log::Capture log;
    // Names containing a folder, a parent step or an absolute path are all reported as not found,
    // even when a file of that base name exists.
    for (const wchar_t* name : {L"buttons/knob", L"../outside", L"/etc/passwd", L"art/buttons/knob"})
    {
        EXPECT_FALSE(ImageManager::LoadImage(&files, name, false)) << ToUtf8(name);
        EXPECT_TRUE(log.Contains("Image " + ToUtf8(name) + " was not found.\n")) << log.Text();
    }
}

TEST(ImageManagerAlphaMaskTest, ApplyAlphaMaskReplacesOnlyAlpha)
{
    std::uint32_t pixels[3] = {0xFF112233u, 0x00445566u, 0x80778899u};
    const std::uint8_t mask[3] = {0, 255, 7};
    ImageManager::ApplyAlphaMask(pixels, mask, 3, 1);
    // Only the top byte changes: each mask value becomes the alpha, and the RGB stays as it was.
    EXPECT_EQ(pixels[0], 0x00112233u);
    EXPECT_EQ(pixels[1], 0xFF445566u);
    EXPECT_EQ(pixels[2], 0x07778899u);
}
} // namespace
