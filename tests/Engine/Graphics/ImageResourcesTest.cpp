// A resource group of "image", "imagelist" and "filmstrip" elements over PNG,
// GIF and JPEG files with masks, spread over subfolders of a real file
// system, loaded through the resource manager; then three- and nine-slice
// frames, film-strip frames, masked and rotated images drawn into one picture,
// <build>/artifacts/image-lists.png, for a person to look at:
//   row 1: a rounded panel (PNG nine-slice) at five sizes, the first exactly
//          its corners;
//   row 2: a pill-shaped bar (GIF three-slice, keyed transparency) at six widths;
//   row 3: a wooden pole (JPEG vertical three-slice, PNG masks on its caps) at
//          four heights, then the eight frames of a film strip (JPEG with a GIF
//          mask: frame k shows k + 1 squares);
//   row 4: a photo with a radial PNG mask, a GIF letter "F" and its mirror,
//          and an arrow from its 8-frame rotation cache at eight angles.
#include "Engine/Graphics/ImageFileWriters.h"
#include "Engine/Graphics/PngWriter.h"
#include "Engine/Platform/TempFolder.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/FilmStrip.h"
#include "Graphics/FilmStripResourceFactory.h"
#include "Graphics/Image.h"
#include "Graphics/ImageCanvas.h"
#include "Graphics/ImageList.h"
#include "Graphics/ImageListDrawing.h"
#include "Graphics/ImageListResourceFactory.h"
#include "Graphics/ImageListResources.h"
#include "Graphics/ImageResourceFactory.h"
#include "Graphics/ImageRotationCache.h"
#include "Platform/FileSystem.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
using Pixels = std::vector<std::uint32_t>;
using PixelFunction = std::function<std::uint32_t(int x, int y)>;

Pixels Render(int width, int height, const PixelFunction& pixel)
{
    Pixels pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(pixel(x, y));
    return pixels;
}

Pixels Cut(const Pixels& master, int masterWidth, int x, int y, int width, int height)
{
    Pixels part;
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            part.push_back(master[static_cast<std::size_t>(row) * masterWidth + column]);
    return part;
}

// Signed distance from the centre of pixel (x, y) to the edge of a rounded
// rectangle covering width x height (negative inside).
float RoundedDistance(int x, int y, float width, float height, float radius)
{
    const float px = std::fabs(static_cast<float>(x) + 0.5f - width / 2) - (width / 2 - radius);
    const float py = std::fabs(static_cast<float>(y) + 0.5f - height / 2) - (height / 2 - radius);
    const float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f));
    return outside + std::min(std::max(px, py), 0.0f) - radius;
}

std::uint32_t Argb(int alpha, std::uint32_t rgb)
{
    return static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24 | (rgb & 0xFFFFFF);
}

// The panel: a 28 x 28 rounded square cut into corners of 12, edges of 4.
constexpr int PanelCorner = 12;
constexpr int PanelSize = 2 * PanelCorner + 4;
std::uint32_t PanelPixel(int x, int y)
{
    const float d = RoundedDistance(x, y, PanelSize, PanelSize, 10.0f);
    const int alpha = static_cast<int>((0.5f - d) * 255.0f);
    if (d > -3.0f)
        return Argb(alpha, 0x304878);
    if (d > -4.0f)
        return Argb(255, 0xFFFFFF);
    return Argb(255, 0xD8E4F0);
}

// The bar: a pill 26 x 16, caps of 10; palette 0 is transparent.
constexpr int BarCap = 10;
constexpr int BarWidth = 2 * BarCap + 6;
constexpr int BarHeight = 16;
const std::vector<std::uint32_t> BarPalette = {0x000000, 0x602010, 0xF0A040, 0xE08830, 0xD07020, 0xB05818};
std::uint8_t BarIndex(int x, int y)
{
    const float d = RoundedDistance(x, y, BarWidth, BarHeight, 8.0f);
    if (d > 0.0f)
        return 0;
    if (d > -1.5f)
        return 1;
    return static_cast<std::uint8_t>(2 + y * 4 / BarHeight);
}

// The pole: a capsule 16 x 26 standing up, caps of 10, wood across.
constexpr int PoleCap = 10;
constexpr int PoleWidth = 16;
constexpr int PoleHeight = 2 * PoleCap + 6;
std::uint32_t PoleColour(int x, int)
{
    const int shade = 150 + static_cast<int>(60.0 * std::sin(x * 0.45));
    return Argb(255, static_cast<std::uint32_t>(shade) << 16 |
                         static_cast<std::uint32_t>(shade * 2 / 3) << 8 |
                         static_cast<std::uint32_t>(shade / 3));
}
std::uint32_t PoleMask(int x, int y)
{
    const float d = RoundedDistance(x, y, PoleWidth, PoleHeight, 8.0f);
    const int grey = std::clamp(static_cast<int>((0.5f - d) * 255.0f), 0, 255);
    return 0xFF000000u | static_cast<std::uint32_t>(grey) * 0x010101u;
}

// The film strip: 4 x 2 frames of 40 x 20; frame k has k + 1 white squares.
constexpr int FrameWidth = 40;
constexpr int FrameHeight = 20;
std::uint32_t DigitsPixel(int x, int y)
{
    const int frame = (y / FrameHeight) * 4 + x / FrameWidth;
    const int fx = x % FrameWidth;
    const int fy = y % FrameHeight;
    const int square = (fx - 2) / 5;
    if (fx >= 2 && (fx - 2) % 5 < 3 && square <= frame && fy >= 8 && fy < 12)
        return 0xFFFFFFFFu;
    static const std::uint32_t Backgrounds[8] = {0xC03030, 0xC07030, 0xB0B030, 0x40A040,
                                                 0x30A0A0, 0x3060C0, 0x7040C0, 0xB040A0};
    return Argb(255, Backgrounds[frame]);
}

// The photo: coloured rings; its mask fades out towards the edge.
std::uint32_t PhotoPixel(int x, int y)
{
    const double r = std::hypot(x - 31.5, y - 23.5);
    const int band = static_cast<int>(r / 4.0) % 3;
    const std::uint32_t colours[3] = {0xE04040, 0x40C060, 0x4060E0};
    return Argb(255, colours[band] + static_cast<std::uint32_t>(x));
}
std::uint32_t PhotoMask(int x, int y)
{
    const double r = std::hypot(x - 31.5, y - 23.5);
    const int grey = std::clamp(static_cast<int>(255.0 * (26.0 - r) / 8.0), 0, 255);
    return 0xFF000000u | static_cast<std::uint32_t>(grey) * 0x010101u;
}

// A full-screen picture, larger than any decoded within a few milliseconds.
constexpr int BackdropWidth = 600;
constexpr int BackdropHeight = 480;
std::uint32_t BackdropPixel(int x, int y)
{
    return 0xFF000000u | static_cast<std::uint32_t>(x) << 12 | static_cast<std::uint32_t>(y);
}

// A letter F (index 1) on a transparent ground (index 0), 12 x 16.
std::uint8_t LetterIndex(int x, int y)
{
    return (x < 3 || y < 3 || (y >= 7 && y < 10 && x < 9)) && x < 11 ? 1 : 0;
}

// An arrow pointing right, 24 x 24, soft edges.
std::uint32_t ArrowPixel(int x, int y)
{
    const int dy = std::abs(y - 12);
    const bool shaft = x >= 2 && x < 14 && dy <= 2;
    const bool head = x >= 12 && x < 22 && dy <= 21 - x;
    return shaft || head ? 0xFFF0E020u : 0x00000000u;
}

GifSpec IndexedGif(int width, int height, const std::vector<std::uint32_t>& palette,
                   const std::function<std::uint8_t(int, int)>& index, int transparent)
{
    GifSpec spec;
    spec.screenWidth = width;
    spec.screenHeight = height;
    spec.globalPalette = palette;
    GifImageSpec image;
    image.width = width;
    image.height = height;
    image.transparentIndex = transparent;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.indexes.push_back(index(x, y));
    spec.images.push_back(image);
    return spec;
}

const char* const GroupXml = R"(<resources>
  <image name="Photo" src="photo" hasMask="true"/>
  <image name="Letter" src="letter"/>
  <image name="Backdrop" src="backdrop"/>
  <image name="LetterMirrored" src="letter" flipH="true"/>
  <image name="Arrow" src="arrow" rotations="8"/>
  <image name="Spinner" src="arrow" rotations="1000"/>
  <image name="Still" src="arrow" rotations="1"/>
  <image name="Missing" src="nothere"/>
  <image name="Cut" src="cut"/>
  <image name="Damaged" src="damaged"/>
  <image name="Escape" src="../outside"/>
  <imagelist name="Panel">
    <image src="panel_tl"/><image src="panel_t"/><image src="panel_tr"/>
    <image src="panel_l"/><image src="panel_c"/><image src="panel_r"/>
    <image src="panel_bl"/><image src="panel_b"/><image src="panel_br"/>
    <image name="NotAResource" src="gone"/>
  </imagelist>
  <imagelist name="Bar"><image src="bar_l"/><image src="bar_m"/><image src="bar_r"/></imagelist>
  <imagelist name="Pole">
    <image src="pole_t" hasMask="true"/><image src="pole_m" hasMask="true"/><image src="pole_b" hasMask="true"/>
  </imagelist>
  <imagelist name="Mirrors" flipH="true">
    <image src="letter"/>
    <image src="letter" flipH="true" rotations="4"/>
  </imagelist>
  <filmstrip name="Digits" src="digits" cols="4" rows="2"/>
  <filmstrip name="DigitsMirrored" src="digits" cols="4" rows="2" flipH="true"/>
  <filmstrip name="NoStrip" src="nostrip" cols="3" rows="0"/>
</resources>
)";

class ImageResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteFixtures();
        Platform::FileSystemRoots roots;
        roots.executableFolder = FromUtf8((m_folder.Path() / "game").string());
        m_files = std::make_unique<Platform::FileSystem>(roots);
        m_files->Init();
        ResourceManager* manager = ResourceManager::Instance();
        manager->SetFileSystem(m_files.get());
        manager->RegisterFactory(L"image", new ImageResourceFactory);
        manager->RegisterFactory(L"imagelist", new ImageListResourceFactory);
        manager->RegisterFactory(L"filmstrip", new FilmStripResourceFactory);
        Log::Capture log;
        manager->Load(L"Art", nullptr);
        m_log = log.Text();
    }
    void TearDown() override { ResourceManager::Destroy(); }

    void WriteFixtures()
    {
        auto write = [this](const std::string& path, const std::string& bytes)
        { m_folder.Write("game/" + path, bytes); };
        write("data/groups/Art.xml", GroupXml);
        m_folder.Write("outside.png", EncodePng(1, 1, {0xFFFFFFFFu}, PngKind::Rgba8));

        const Pixels panel = Render(PanelSize, PanelSize, PanelPixel);
        const int edges[3] = {0, PanelCorner, PanelCorner + 4};
        const int sizes[3] = {PanelCorner, 4, PanelCorner};
        const char* const names[9] = {"tl", "t", "tr", "l", "c", "r", "bl", "b", "br"};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                write("art/panel/panel_" + std::string(names[row * 3 + column]) + ".png",
                      EncodePng(sizes[column], sizes[row],
                                Cut(panel, PanelSize, edges[column], edges[row], sizes[column], sizes[row]),
                                PngKind::Rgba8));

        const GifSpec bar = IndexedGif(BarWidth, BarHeight, BarPalette, BarIndex, 0);
        const int barEdges[3] = {0, BarCap, BarCap + 6};
        const int barSizes[3] = {BarCap, 6, BarCap};
        const char* const barNames[3] = {"bar_l", "bar_m", "bar_r"};
        for (int part = 0; part < 3; ++part)
        {
            GifSpec piece = bar;
            piece.screenWidth = barSizes[part];
            GifImageSpec& image = piece.images[0];
            image.width = barSizes[part];
            image.indexes.clear();
            for (int y = 0; y < BarHeight; ++y)
                for (int x = 0; x < barSizes[part]; ++x)
                    image.indexes.push_back(BarIndex(barEdges[part] + x, y));
            write(std::string("Art/Bars/") + barNames[part] + ".gif", EncodeGif(piece));
        }

        const Pixels pole = Render(PoleWidth, PoleHeight, PoleColour);
        const Pixels poleMask = Render(PoleWidth, PoleHeight, PoleMask);
        const int poleEdges[3] = {0, PoleCap, PoleCap + 6};
        const int poleSizes[3] = {PoleCap, 6, PoleCap};
        const char* const poleNames[3] = {"pole_t", "pole_m", "pole_b"};
        for (int part = 0; part < 3; ++part)
        {
            write(std::string("art/poles/") + poleNames[part] + ".jpg",
                  EncodeJpeg(PoleWidth, poleSizes[part],
                             Cut(pole, PoleWidth, 0, poleEdges[part], PoleWidth, poleSizes[part]), false));
            if (part != 1) // the middle needs no mask
                write(std::string("art/masks/") + poleNames[part] + "_mask.png",
                      EncodePng(PoleWidth, poleSizes[part],
                                Cut(poleMask, PoleWidth, 0, poleEdges[part], PoleWidth, poleSizes[part]),
                                PngKind::Grey8));
        }

        write("art/strips/digits.jpg",
              EncodeJpeg(4 * FrameWidth, 2 * FrameHeight,
                         Render(4 * FrameWidth, 2 * FrameHeight, DigitsPixel), false));
        write("art/strips/digits_mask.gif",
              EncodeGif(IndexedGif(
                  4 * FrameWidth, 2 * FrameHeight, {0x000000, 0x808080, 0xFFFFFF},
                  [](int x, int y)
                  {
                      const float d =
                          RoundedDistance(x % FrameWidth, y % FrameHeight, FrameWidth, FrameHeight, 5.0f);
                      return static_cast<std::uint8_t>(d > 0.0f ? 0 : d > -1.0f ? 1 : 2);
                  },
                  -1)));
        write("art/photo.jpg", EncodeJpeg(64, 48, Render(64, 48, PhotoPixel), false));
        write("art/photo_mask.png", EncodePng(64, 48, Render(64, 48, PhotoMask), PngKind::Grey8));
        write("art/letter.gif", EncodeGif(IndexedGif(12, 16, {0x000000, 0x2050C0}, LetterIndex, 0)));
        write("art/arrow.png", EncodePng(24, 24, Render(24, 24, ArrowPixel), PngKind::Rgba8));
        // A picture cut short, and one with a byte of its image data changed.
        const std::string whole = EncodePng(8, 8, Render(8, 8, ArrowPixel), PngKind::Rgba8);
        write("art/cut.png", whole.substr(0, whole.size() - 16));
        std::string damaged = whole;
        damaged[damaged.find("IDAT") + 10] ^= 0x40;
        write("art/damaged.png", damaged);
        write("art/backdrop.png",
              EncodePng(BackdropWidth, BackdropHeight, Render(BackdropWidth, BackdropHeight, BackdropPixel),
                        PngKind::Rgba8));
    }

    TempFolder m_folder;
    std::unique_ptr<Platform::FileSystem> m_files;
    std::string m_log;
};

TEST_F(ImageResourcesTest, GroupLoadsEveryElement)
{
    ResourcePtr<Image> photo("Photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->GetName(), "Photo");
    EXPECT_EQ(photo->GetWidth(), 64);
    EXPECT_TRUE(photo->HasAlpha());
    EXPECT_FALSE(photo->HasKeyedAlpha());
    EXPECT_EQ(photo->GetAlpha(0, 0), 0u);
    EXPECT_EQ(photo->GetAlpha(32, 24), 255u);

    ResourcePtr<Image> letter("Letter");
    ResourcePtr<Image> mirrored("LetterMirrored");
    ASSERT_TRUE(letter && mirrored);
    EXPECT_TRUE(letter->HasKeyedAlpha());
    EXPECT_EQ(mirrored->GetName(), "LetterMirrored");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(mirrored->GetPixel(11 - x, y), letter->GetPixel(x, y));

    // Rotations: every frame built at load; too many asked for are cut to 360.
    ResourcePtr<Image> arrow("Arrow");
    ASSERT_TRUE(arrow && arrow->GetRotationCache());
    EXPECT_EQ(arrow->GetRotationCache()->GetCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(arrow->GetRotationCache()->GetSlot(i)) << i;
    ResourcePtr<Image> spinner("Spinner");
    ASSERT_TRUE(spinner && spinner->GetRotationCache());
    EXPECT_EQ(spinner->GetRotationCache()->GetCount(), 360);
    EXPECT_NE(m_log.find("Image: 1000 rotations asked for \"Spinner\", 360 built\n"), std::string::npos)
        << m_log;
    ResourcePtr<Image> still("Still"); // one rotation is no rotation
    ASSERT_TRUE(still);
    EXPECT_FALSE(still->GetRotationCache());

    // A missing file, and a name that would reach outside: logged, replaced.
    for (const char* name : {"Missing", "Escape"})
    {
        ResourcePtr<Image> missing(name);
        ASSERT_TRUE(missing) << name;
        EXPECT_EQ(missing->GetName(), "NotFound");
        EXPECT_EQ(missing->GetWidth(), 0);
        EXPECT_FALSE(missing->HasAlpha());
    }
    EXPECT_NE(m_log.find("Image nothere was not found.\n"), std::string::npos) << m_log;
    EXPECT_NE(m_log.find("Image ../outside was not found.\n"), std::string::npos) << m_log;

    // Image lists: the missing tenth child is skipped; children are no resources.
    ResourcePtr<ImageList> panel("Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetCount(), 9);
    EXPECT_EQ(panel->GetWidth(4), 4);
    EXPECT_NE(m_log.find("Image gone was not found.\n"), std::string::npos);
    EXPECT_FALSE(ResourceManager::Instance()->Find(InternedName("NotAResource")));
    EXPECT_EQ(FindImageList(InternedName("Panel")), panel.Get());

    ResourcePtr<ImageList> pole("Pole");
    ASSERT_TRUE(pole && pole->GetCount() == 3);
    EXPECT_TRUE(pole->GetImageAt(0)->HasAlpha());
    EXPECT_FALSE(pole->GetImageAt(1)->HasAlpha()); // no mask file for the middle
    EXPECT_EQ(pole->GetAlpha(0, 0, 0), 0);

    // The list's flipH and a child's own cancel out.
    ResourcePtr<ImageList> mirrors("Mirrors");
    ASSERT_TRUE(mirrors && mirrors->GetCount() == 2);
    EXPECT_EQ(mirrors->GetPixel(0, 11, 0), letter->GetPixel(0, 0));
    EXPECT_EQ(mirrors->GetPixel(1, 11, 0), letter->GetPixel(11, 0));
    ASSERT_TRUE(mirrors->GetImageAt(1)->GetRotationCache());
    EXPECT_EQ(mirrors->GetImageAt(1)->GetRotationCache()->GetCount(), 4);

    // Film strips, found as image lists too.
    IImageList* digits = FindImageList(InternedName("Digits"));
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->GetCount(), 8);
    EXPECT_EQ(digits->GetWidth(0), FrameWidth);
    EXPECT_EQ(digits->GetAlpha(5, 0, 0), 0); // the GIF mask's rounded corner
    EXPECT_EQ(digits->GetAlpha(5, 20, 10), 255);
    IImageList* mirroredDigits = FindImageList(InternedName("DigitsMirrored"));
    ASSERT_TRUE(mirroredDigits);
    // Frame i of the mirrored strip is frame i mirrored (JPEG: nearly equal).
    const std::uint32_t left = digits->GetPixel(6, 5, 10);
    const std::uint32_t right = mirroredDigits->GetPixel(6, FrameWidth - 1 - 5, 10);
    for (int shift : {0, 8, 16})
        EXPECT_NEAR(static_cast<int>(left >> shift & 0xFF), static_cast<int>(right >> shift & 0xFF), 8);

    ResourcePtr<FilmStrip> none("NoStrip");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->GetImage());
    EXPECT_EQ(none->GetWidth(0), 0);
    EXPECT_NE(m_log.find("Image nostrip was not found.\n"), std::string::npos);
}

// Pictures of every size wait undecoded after the load's check until first
// used; a read brings the pixels back.
TEST_F(ImageResourcesTest, PicturesWaitUndecodedUntilFirstUse)
{
    for (const char* name : {"Letter", "Backdrop"})
    {
        ResourcePtr<Image> image(name);
        ASSERT_TRUE(image) << name;
        EXPECT_FALSE(image->HasResidentPixels()) << name;
    }
    ResourcePtr<Image> backdrop("Backdrop");
    EXPECT_EQ(backdrop->GetWidth(), BackdropWidth);
    EXPECT_EQ(backdrop->GetPixel(BackdropWidth - 1, BackdropHeight - 1),
              BackdropPixel(BackdropWidth - 1, BackdropHeight - 1));
    EXPECT_TRUE(backdrop->HasResidentPixels());
}

// A damaged picture is refused at load, by the file's name, though a whole
// one is not decoded there.
TEST_F(ImageResourcesTest, DamagedPicturesAreRefusedAtLoad)
{
    for (const char* name : {"Cut", "Damaged"})
    {
        ResourcePtr<Image> image(name);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->GetName(), "NotFound") << name;
        EXPECT_EQ(image->GetWidth(), 0) << name;
    }
    for (const char* line : {"PngReader: the file ends early\nImage cut could not be loaded.\n",
                             "PngReader: a chunk's checksum does not match (the file is damaged)\n"
                             "Image damaged could not be loaded.\n"})
        EXPECT_NE(m_log.find(line), std::string::npos) << line << m_log;
}

constexpr std::uint32_t Dark = 0xFF505860;
constexpr std::uint32_t Light = 0xFF8C949C;

std::uint32_t CheckerAt(int x, int y)
{
    return ((x / 8 + y / 8) % 2) ? Light : Dark;
}

TEST_F(ImageResourcesTest, SlicesAndFramesDrawnIntoAPicture)
{
    Image picture("image-lists", 640, 400);
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            picture.SetPixel(x, y, CheckerAt(x, y));
    cImageCanvas canvas(&picture);
    const DrawParams params;

    // Row 1: panels.
    const IImageList* panel = FindImageList(InternedName("Panel"));
    const struct
    {
        int width, height;
    } panels[] = {{24, 24}, {40, 30}, {80, 60}, {150, 90}, {230, 120}};
    int x = 10;
    for (const auto& size : panels)
    {
        EXPECT_EQ(DrawNineSlice(panel, static_cast<float>(x), 10, static_cast<float>(size.width),
                                static_cast<float>(size.height), params, &canvas),
                  0);
        // The fill inside, the border on each side, the ground beyond the corners.
        EXPECT_EQ(picture.GetPixel(x + size.width / 2, 10 + size.height / 2), 0xFFD8E4F0u);
        EXPECT_EQ(picture.GetPixel(x + 1, 10 + size.height / 2), 0xFF304878u);
        EXPECT_EQ(picture.GetPixel(x + size.width - 2, 10 + size.height / 2), 0xFF304878u);
        EXPECT_EQ(picture.GetPixel(x + size.width / 2, 10 + size.height - 2), 0xFF304878u);
        EXPECT_EQ(picture.GetPixel(x + size.width - 1, 10 + size.height - 1),
                  CheckerAt(x + size.width - 1, 10 + size.height - 1));
        x += size.width + 12;
    }

    // Row 2: bars.
    const IImageList* bar = FindImageList(InternedName("Bar"));
    x = 10;
    for (int width : {20, 26, 50, 97, 160, 200})
    {
        EXPECT_EQ(DrawHorizontalThreeSlice(bar, static_cast<float>(x), 150, static_cast<float>(width), params,
                                           &canvas),
                  0);
        EXPECT_EQ(picture.GetPixel(x + width - 5, 150 + 8) & 0xFFFFFF, BarPalette[2 + 8 * 4 / BarHeight])
            << width;
        EXPECT_EQ(picture.GetPixel(x, 150), CheckerAt(x, 150)) << width; // outside the rounded end
        x += width + 10;
    }

    // Row 3: poles, then the film strip's frames.
    const IImageList* pole = FindImageList(InternedName("Pole"));
    x = 10;
    for (int height : {20, 40, 77, 130})
    {
        EXPECT_EQ(DrawVerticalThreeSlice(pole, static_cast<float>(x), 190, static_cast<float>(height), params,
                                         &canvas),
                  0);
        x += PoleWidth + 12;
    }
    const IImageList* digits = FindImageList(InternedName("Digits"));
    for (int frame = 0; frame < digits->GetCount(); ++frame)
    {
        const int fx = 140 + (frame % 4) * (FrameWidth + 8);
        const int fy = 190 + (frame / 4) * (FrameHeight + 8);
        EXPECT_EQ(
            DrawImageListItem(digits, frame, static_cast<float>(fx), static_cast<float>(fy), params, &canvas),
            0);
        // Frame k ends with its (k + 1)-th white square.
        const std::uint32_t lastSquare = picture.GetPixel(fx + 2 + 5 * frame + 1, fy + 10);
        EXPECT_GT(lastSquare & 0xFF, 0xE0u) << frame;
    }
    const IImageList* mirroredDigits = FindImageList(InternedName("DigitsMirrored"));
    for (int frame = 0; frame < 4; ++frame)
        DrawImageListItem(mirroredDigits, frame, static_cast<float>(140 + 4 * (FrameWidth + 8) + 8),
                          static_cast<float>(190 + frame * (FrameHeight + 4)), params, &canvas);

    // Row 4: masked photo, the letter and its mirror, the arrow turned.
    DrawImage(ResourcePtr<Image>("Photo").Get(), 10, 330, params, &canvas);
    DrawImage(ResourcePtr<Image>("Letter").Get(), 90, 345, params, &canvas);
    DrawImage(ResourcePtr<Image>("LetterMirrored").Get(), 110, 345, params, &canvas);
    Image* arrow = ResourcePtr<Image>("Arrow").Get();
    DrawParams centred = params;
    centred.SetHAlign(AlignCentre).SetVAlign(AlignCentre);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(DrawRotatedImage(arrow, 162.0f + 36.0f * i, 354, Angle(Angle::TwoPi * i / 8.0f), centred,
                                   &canvas),
                  0);
    // The photo's opaque centre is copied, its masked-out corner shows the ground.
    EXPECT_EQ(picture.GetPixel(10 + 32, 330 + 24), ResourcePtr<Image>("Photo")->GetPixel(32, 24));
    EXPECT_EQ(picture.GetPixel(10, 330), CheckerAt(10, 330));

    const std::filesystem::path folder = std::filesystem::path(QUILLBECK_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(WritePng((folder / "image-lists.png").string(), picture, error)) << error;
}
} // namespace
