/*
 * Tests the software screen canvas and the frame conversion routines it uses. The first test
 * checks the 16-bit and 24-bit row converters directly. The other tests build a SoftwareFixture: a
 * display fake with one software device at a chosen screen depth, an 800x600 window and, from
 * Make, a cScreenCanvas2d (20x10 by default). They then check logging, which drawing calls
 * succeed, returning 0 when something is drawn and 1 when nothing is, when frames are locked and
 * copied to the display, and recovery from a lost device. Screen() returns the most recently
 * recorded texture, which the tests read as the canvas's screen surface.
 */
#include "Graphics/ScreenCanvas2d.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Engine/Graphics/DisplayFakes.h"
#include "Engine/Graphics/ImageTestHelpers.h"
#include "Graphics/DrawParams.h"
#include "Graphics/FrameConversion.h"
#include "Graphics/ImageRotationCache.h"

#include <gtest/gtest.h>

namespace Brantle::Graphics
{
namespace
{
using Platform::DeviceKind;
using Testing::MakeDevice;

TEST(FrameConversionTest, SixteenBitLayouts)
{
    // Each case holds the channel masks of one 16-bit layout and the value the test pixel must
    // convert to.
    struct Case
    {
        std::uint32_t red, green, blue;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {0xF800, 0x07E0, 0x001F, 0x8218}, // 5-6-5
        {0x7C00, 0x03E0, 0x001F, 0x4118}, // 5-5-5
        {0xFC00, 0x03E0, 0x001F, 0x8118}, // 6-5-5
        {0xF800, 0x07C0, 0x003F, 0x8230}, // 5-5-6
    };
    // Worked example for 5-6-5: red 0x80>>3<<11 = 0x8000, green 0x40>>2<<5 = 0x200, blue 0xC0>>3 =
    // 0x18, giving 0x8218.
    const std::uint32_t pixel = 0xFF8040C0u;
    for (const Case& c : cases)
    {
        Layout16 layout;
        ASSERT_TRUE(FindLayout16(c.red, c.green, c.blue, layout));
        std::uint16_t out = 0;
        ConvertRow16(&pixel, &out, 1, layout);
        EXPECT_EQ(out, c.expected);
        // ConvertRow16Masks takes the raw masks instead of a matched Layout16, and the test
        // requires it to give the same value.
        ConvertRow16Masks(&pixel, &out, 1, c.red, c.green, c.blue);
        EXPECT_EQ(out, c.expected); // the general form agrees
    }
    Layout16 layout;
    EXPECT_FALSE(FindLayout16(0x001F, 0x07E0, 0xF800, layout)); // blue on top: none of the four

    const std::uint32_t row[2] = {0x12345678u, 0xFFA0B0C0u};
    std::uint8_t bytes[6] = {};
    // Each pixel becomes three bytes, blue first, with alpha dropped: 0x12345678 becomes 78 56 34.
    ConvertRow24(row, bytes, 2);
    const std::uint8_t expected[6] = {0x78, 0x56, 0x34, 0xC0, 0xB0, 0xA0};
    EXPECT_TRUE(std::equal(bytes, bytes + 6, expected));
}

struct SoftwareFixture : Testing::DisplayFixture
{
    // The depth is set on the recording fake before the window is initialised; the default of 32
    // is used by most tests.
    explicit SoftwareFixture(int bits = 32) : DisplayFixture({MakeDevice("software", DeviceKind::Software)})
    {
        recording->screenBits = bits;
        display->InitWindowed(800, 600);
    }
    std::unique_ptr<cScreenCanvas2d> Make(int width = 20, int height = 10)
    {
        return std::make_unique<cScreenCanvas2d>(display.get(), width, height);
    }
    Testing::RecordingTexture* Screen() { return recording->textures.back(); }
};

TEST(ScreenCanvas2dTest, MakesItsScreenSurface)
{
    SoftwareFixture f(16);
    Log::Capture log;
    auto canvas = f.Make();
    // At 16 bits the log lists the channel masks; the 24-bit log below has none.
    EXPECT_TRUE(log.Contains("Canvas2d: 20x10x16 - Red:0xf800 Green:0x07e0 Blue:0x001f - OK\n"))
        << log.Text();
    EXPECT_EQ(canvas->GetFrame()[3 * 10 + 2], 0xFF19580Eu); // start pattern: i = 3, j = 2

    SoftwareFixture deep(24);
    Log::Capture deepLog;
    auto canvas24 = deep.Make();
    EXPECT_TRUE(deepLog.Contains("Canvas2d: 20x10x24 - OK\n"));

    // When the fake refuses textures, construction throws engine_error and logs the failure.
    SoftwareFixture refused;
    refused.recording->refuseTextures = true;
    Log::Capture failure;
    EXPECT_THROW(refused.Make(), engine_error);
    EXPECT_TRUE(failure.Contains("Canvas2d: CreateSurface failed\n"));

    void* out = nullptr;
    // Among these four interfaces, the software canvas offers only pixel setting.
    EXPECT_FALSE(canvas->QueryInterface(InternedName("ILineDrawingCanvas"), &out));
    EXPECT_FALSE(canvas->QueryInterface(InternedName("ITextDrawingCanvas"), &out));
    EXPECT_FALSE(canvas->QueryInterface(InternedName("ISpriteDrawingCanvas"), &out));
    EXPECT_TRUE(canvas->QueryInterface(InternedName("IPixelSettingCanvas"), &out));
    // An image strip gives -2 here, unlike the 1 returned elsewhere when nothing is drawn.
    EXPECT_EQ(canvas->DrawImageStrip(nullptr, 4, nullptr, DrawParams()), -2);
}

TEST(ScreenCanvas2dTest, FramesAreUploadedOnlyWhenDrawnButAlwaysShown)
{
    SoftwareFixture f(16);
    auto canvas = f.Make();
    Testing::RecordingTexture* screen = f.Screen();
    DrawParams params;
    params.color = ColorF(0.5f, 0.25f, 0.75f, 1.0f);

    canvas->BeginFrame();
    canvas->EndFrame(); // the start pattern goes up once
    // locks counts uploads of the frame into the screen texture; the Copy calls count the times
    // the frame is shown.
    EXPECT_EQ(screen->locks, 1);
    EXPECT_EQ(f.recording->Calls("Copy").size(), 1u);

    canvas->BeginFrame();
    canvas->SetPixel(0, 0, 0xFFFFFFFFu); // pixels set alone are not drawing
    canvas->EndFrame();
    EXPECT_EQ(screen->locks, 1);
    EXPECT_EQ(f.recording->Calls("Copy").size(), 2u); // but the kept frame is shown again

    canvas->BeginFrame();
    // DrawFilledRect returns 0 when it draws, which marks the frame for upload at EndFrame.
    EXPECT_EQ(canvas->DrawFilledRect(Rect<int>(10, 2, 5, 5), params), 0);
    canvas->EndFrame();
    EXPECT_EQ(screen->locks, 2);
    std::uint16_t value = 0;
    // The pixel at x 10, row 2 is read at two bytes per pixel. memcpy is used because the byte
    // offset need not be aligned for a uint16_t.
    std::memcpy(&value, &screen->bytes[2 * screen->pitch + 10 * 2], 2);
    // The colour channels are truncated to bytes: 0.5*255 = 127.5 gives 0x7F, 0.25*255 = 63.75
    // gives 0x3F, and 0.75*255 = 191.25 gives 0xBF. These are then packed as 5-6-5.
    EXPECT_EQ(value, static_cast<std::uint16_t>(((0x7F >> 3) << 11) | ((0x3F >> 2) << 5) | (0xBF >> 3)));

    // When the lock fails, EndFrame still returns 0 but logs the NULL lock.
    screen->refuseLock = true;
    canvas->BeginFrame();
    canvas->DrawFilledRect(Rect<int>(0, 0, 1, 1), params);
    Log::Capture log;
    EXPECT_EQ(canvas->EndFrame(), 0);
    EXPECT_TRUE(log.Contains("mScreenBuffer->lockSurface(destPitch) returned NULL\n"));
}

TEST(ScreenCanvas2dTest, FilledRectanglesOnlyOpaque)
{
    SoftwareFixture f;
    auto canvas = f.Make();
    DrawParams params;
    params.color = ColorF(1, 0, 0, 0.99f);
    const std::uint32_t before = canvas->GetPixel(10, 10);
    // An alpha below 1 is refused with 1, leaving the pixel unchanged and the canvas not dirty.
    EXPECT_EQ(canvas->DrawFilledRect(Rect<int>(10, 1, 5, 5), params), 1);
    EXPECT_EQ(canvas->GetPixel(10, 10), before);
    EXPECT_FALSE(canvas->IsDirty());

    params.color.a = 1.0f;
    ASSERT_EQ(canvas->DrawFilledRect(Rect<int>(10, 1, 5, 5), params), 0);
    // The rectangle (10, 1, 5, 5) fills x 10 to 14 and y 1 to 5. The checks after it sit one pixel
    // past each edge.
    EXPECT_EQ(canvas->GetPixel(10, 1), 0xFFFF0000u);
    EXPECT_EQ(canvas->GetPixel(14, 5), 0xFFFF0000u);
    EXPECT_NE(canvas->GetPixel(15, 5), 0xFFFF0000u);
    EXPECT_NE(canvas->GetPixel(14, 6), 0xFFFF0000u);
    EXPECT_NE(canvas->GetPixel(9, 1), 0xFFFF0000u);
    // Reading outside the frame returns 0.
    EXPECT_EQ(canvas->GetPixel(-1, 0), 0u);

    params.SetClipRect(2147483000, 0, 2147483647, 10); // edges past the int range draw nothing
    EXPECT_EQ(canvas->DrawFilledRect(Rect<int>(0, 0, 20, 10), params), 1);
}

TEST(ScreenCanvas2dTest, CirclesOfTinyRadius)
{
    SoftwareFixture f;
    auto canvas = f.Make();
    DrawParams params;
    params.color = ColorF(0, 1, 0, 1);
    // Radius 0.4 draws nothing (1); radius 0.5 sets only the centre pixel.
    EXPECT_EQ(canvas->DrawLineCircle(5, 5, 0.4f, params), 1);
    ASSERT_EQ(canvas->DrawLineCircle(5, 5, 0.5f, params), 0);
    EXPECT_EQ(canvas->GetPixel(5, 5), 0xFF00FF00u);
    EXPECT_NE(canvas->GetPixel(6, 5), 0xFF00FF00u);
    params.color.a = 0.4f;
    // A filled circle that is not opaque is refused, like the rectangles above.
    EXPECT_EQ(canvas->DrawFilledCircle(10, 5, 3, params), 1);
}

TEST(ScreenCanvas2dTest, RotationWithoutACacheWarnsOnce)
{
    SoftwareFixture f;
    auto canvas = f.Make();
    auto image = Testing::MakeImage(2, 2, std::vector<std::uint32_t>(4, 0xFF0000FFu), false);
    Log::Capture log;
    // Each draw without a cache still succeeds. The checks below require the warning exactly once
    // across all three draws.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(canvas->DrawRotatedImage(image.get(), 10, 5, Angle(0.3f), DrawParams()), 0);
    const std::string text = log.Text();
    const std::string warning = "Performance warning: cScreenCanvas2d::DrawRotatedImage()";
    EXPECT_LE(text.find(warning), text.size());
    EXPECT_EQ(text.find(warning, text.find(warning) + 1), std::string::npos);

    image->SetRotationCache(std::make_unique<ImageRotationCache>(4));
    EXPECT_EQ(canvas->DrawRotatedImage(image.get(), 10, 5, Angle(Angle::Pi / 2), DrawParams()), 0);
    // With a cache attached, the drawn angle is kept in the image.
    EXPECT_TRUE(image->HasRotation(Angle(Angle::Pi / 2)));
}

TEST(ScreenCanvas2dTest, LostDeviceUploadsTheFrameAgain)
{
    SoftwareFixture f;
    auto canvas = f.Make();
    canvas->BeginFrame();
    canvas->EndFrame();
    // With lost set, presenting returns DDERR_SURFACELOST. RestoreAllSurfaces then records a new
    // texture, which Screen() returns.
    f.recording->lost = true;
    EXPECT_EQ(f.display->EndSceneAndPresent(), DDERR_SURFACELOST);
    EXPECT_EQ(f.display->RestoreAllSurfaces(), 0);
    Testing::RecordingTexture* remade = f.Screen();
    canvas->BeginFrame();
    canvas->EndFrame(); // nothing drawn, but the new surface needs the frame
    EXPECT_EQ(remade->locks, 1);
    // The frame is copied using the remade texture, not the lost one.
    EXPECT_EQ(f.recording->Calls("Copy").back()->texture, remade);
}
} // namespace
} // namespace Brantle::Graphics
