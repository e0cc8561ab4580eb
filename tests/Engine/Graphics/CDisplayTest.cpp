/*
 * Tests display set-up and drawing against fake devices. Each test builds a DisplayFixture, edits
 * its fake system, adapter or recording device, then calls an initialize method. It then checks
 * the thrown message, the captured log, and what the recording device received. SetUpError turns a
 * thrown engine_error into its message, so table cases compare plain strings with "" meaning
 * success. The display must be initialized before texture sizes, pending state or drawing are
 * used; an uninitialized display throws from GetTextureSize.
 */
#include "Graphics/CDisplay.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Engine/Graphics/DisplayFakes.h"
#include "Engine/Graphics/ImageTestHelpers.h"
#include "Graphics/DisplayResults.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/ICanvas.h"
#include "Graphics/IScreen.h"
#include "Graphics/TextureContainer.h"

#include <gtest/gtest.h>

#include <functional>

namespace Brantle::Graphics
{
namespace
{
using Platform::DeviceKind;
using Testing::DisplayFixture;
using Testing::MakeDevice;

// A device of the preferred hardware kind, used as the first device wherever the accelerated path
// should be tried.
Platform::DrawingDeviceInfo Hardware()
{
    return MakeDevice("hardware", DeviceKind::PreferredHardware);
}

// The message of what set-up throws, or "" when it succeeds.
std::string SetUpError(const std::function<void()>& setUp)
{
    // Exceptions not derived from engine_error are not caught here and reach the test itself.
    try
    {
        setUp();
    }
    catch (const engine_error& error)
    {
        return error.what();
    }
    // The empty message stands for a set-up that returned normally, which is what the cases' ""
    // errors are compared against.
    return "";
}

// Each case edits the adapter, the hardware device or the recording device before windowed set-up.
// It then checks the error, one expected log line, and whether the display ended up on Direct3D
// with a device.
TEST(CDisplayTest, ConditionsForRunningAccelerated)
{
    // 1048576 bytes, so 8 * MB is 8388608, the figure that appears in the expected log lines.
    const std::uint64_t MB = 1024 * 1024;
    struct Case
    {
        const char* name;
        std::function<void(Platform::AdapterInfo&, Platform::DrawingDeviceInfo&, Testing::RecordingDevice&)>
            script;
        const char* error; // "" when the set-up runs accelerated
        // A substring that must appear in the captured log, checked whether set-up succeeds or
        // fails.
        const char* logged;
    };
    // The memory cases pin the threshold: a total of 8388609 bytes runs accelerated, exactly
    // 8388608 fails, and unknown memory is logged as enough.
    const Case cases[] = {
        {"unknown video memory", [](auto&, auto&, auto&) {}, "", "Driver Video Memory: unknown, enough\n"},
        {"8 MB and one byte",
         [&](auto& adapter, auto&, auto&)
         {
             // Free memory of 4 * MB is logged as 4194304.
             adapter.totalVideoMemory = 8 * MB + 1;
             adapter.freeVideoMemory = 4 * MB;
         },
         "", "Driver Video Memory: 8388609 Total, 4194304 Free\n"},
        {"8 MB", [&](auto& adapter, auto&, auto&) { adapter.totalVideoMemory = 8 * MB; },
         "Not enough free texture memory to run in 3D.", "Driver Video Memory: 8388608 Total, 0 Free\n"},
        {"only a plain format",
         [](auto&, auto& device, auto&) { device.textureFormats = {Testing::Argb32(false)}; },
         "Could not find acceptable texture format.", "\t32 bit 888 - DDPF_RGB, - Good Format\n"},
        {"only an alpha format",
         [](auto&, auto& device, auto&) { device.textureFormats = {Testing::Argb32(true)}; }, "",
         "\t32 bit 8888 - DDPF_ALPHAPIXELS, DDPF_RGB, - Good Format\n"},
        {"red and blue swapped",
         [](auto&, auto& device, auto&)
         {
             // With red and blue masks swapped the alpha format is logged as Skipped and set-up
             // finds no acceptable format. The unswapped alpha format passes, while the plain
             // format is logged as Good yet still rejected.
             Platform::TextureFormatInfo abgr = Testing::Argb32(true);
             std::swap(abgr.format.redMask, abgr.format.blueMask);
             device.textureFormats = {abgr};
         },
         "Could not find acceptable texture format.",
         "\t32 bit 8888 - DDPF_ALPHAPIXELS, DDPF_RGB, - Skipped\n"},
        {"largest texture 0",
         [](auto&, auto&, auto& recording) {
             // Zero in the first two caps fields fails the 1024x1024 minimum, while the next case
             // shows 1024 meets it exactly.
             recording.caps = {0, 0, false, false};
         },
         "3D Mode requires a minimum texture size of 1024x1024", "Texture Formats:\n"},
        {"largest texture 1024",
         [](auto&, auto&, auto& recording) {
             recording.caps = {1024, 1024, true, true};
         },
         "", "Texture Formats:\n"},
    };
    for (const Case& c : cases)
    {
        // Labels any failure below with the case name, since all cases share one loop.
        SCOPED_TRACE(c.name);
        Platform::DrawingDeviceInfo device = Hardware();
        // The fixture starts with no devices. The script edits adapter 0, the local device and the
        // recording device before the device list is filled, so its edits to `device` are carried
        // into that list.
        DisplayFixture fixture(std::vector<Platform::DrawingDeviceInfo>{});
        c.script(fixture.system->adapters[0], device, *fixture.recording);
        // A software device always follows the hardware one, giving set-up somewhere to fall back
        // to.
        fixture.system->adapters[0].devices = {device, MakeDevice("software", DeviceKind::Software)};
        // Capture starts just before set-up, so only set-up output is searched.
        Log::Capture log;
        EXPECT_EQ(SetUpError([&] { fixture.display->InitWindowed(800, 600); }), c.error);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        // *c.error == 0 is true exactly for the cases expecting an empty message, i.e. success.
        EXPECT_EQ(fixture.display->UsesDirect3D(), *c.error == 0);
        // A failed set-up leaves nothing behind.
        EXPECT_EQ(fixture.display->GetDevice() != nullptr, *c.error == 0);
    }
}

// Neither a software-only list nor a fixture built with its second argument true runs on Direct3D.
// In the second case the request goes to index 1.
TEST(CDisplayTest, SoftwareDevicesAndTheSwitchDrawWithoutAcceleration)
{
    DisplayFixture software({MakeDevice("software", DeviceKind::Software)});
    software.display->InitWindowed(800, 600);
    EXPECT_FALSE(software.display->UsesDirect3D());

    DisplayFixture no3D({Hardware(), MakeDevice("software", DeviceKind::Software)}, true);
    no3D.display->InitWindowed(800, 600);
    EXPECT_FALSE(no3D.display->UsesDirect3D());
    EXPECT_EQ(no3D.system->lastRequest.device, 1); // the software device
}

// Depths 0 and 8 must throw a com_error carrying DDERR_NOPALETTEATTACHED and the 256-color
// message; 16 bits is accepted.
TEST(CDisplayTest, DesktopOfFewerThan15BitsIsRefused)
{
    for (int bits : {0, 8})
    {
        DisplayFixture fixture;
        fixture.system->desktopBits = bits;
        try
        {
            fixture.display->InitWindowed(800, 600);
            ADD_FAILURE() << "no error for " << bits << " bits";
        }
        catch (const com_error& error)
        {
            EXPECT_EQ(static_cast<std::int32_t>(error.GetHResult()), DDERR_NOPALETTEATTACHED);
            EXPECT_NE(std::string(error.what()).find("Screen is in 256 color or less mode."),
                      std::string::npos);
        }
    }
    DisplayFixture sixteen;
    sixteen.system->desktopBits = 16;
    EXPECT_NO_THROW(sixteen.display->InitWindowed(800, 600));
}

// The modes are given unsorted but are explored in ascending order, 640x480x32, 800x600x16, then
// 800x600x32, before the 800x600x32 match is accepted.
TEST(CDisplayTest, FullScreenWalksTheSortedModes)
{
    DisplayFixture fixture;
    fixture.system->adapters[0].modes = {
        {800, 600, 32, 0, false}, {800, 600, 16, 0, false}, {640, 480, 32, 0, false}};
    Log::Capture log;
    fixture.display->InitFullscreen(800, 600, 32);
    // Only the log up to the first "Driver" text is compared, leaving out the device details that
    // follow.
    EXPECT_EQ(log.Text().substr(0, log.Text().find("Driver")),
              "Exploring mode 640x480x32\nExploring mode 800x600x16\nExploring mode 800x600x32\n"
              "Accepting mode 800x600x32\n");
    EXPECT_TRUE(fixture.system->lastRequest.fullscreen);
    EXPECT_EQ(fixture.display->GetWidth(), 800); // the scene keeps its size

    FreeDeviceList();
    DisplayFixture none;
    none.system->adapters[0].modes = {{640, 480, 32, 0, false}};
    // Only 640x480 is offered, so an 800x600x32 request finds no mode.
    EXPECT_EQ(SetUpError([&] { none.display->InitFullscreen(800, 600, 32); }),
              "Could not find a compatible full screen display mode.");
    Platform::DrawingDeviceInfo only16 = Hardware();
    // A device whose render depths allow only 16 bits rejects a 32-bit full-screen request.
    only16.renderDepths = Platform::RenderDepth::Bits16;
    DisplayFixture depth({only16});
    EXPECT_EQ(SetUpError([&] { depth.display->InitFullscreen(800, 600, 32); }),
              "Unexpected bit depth in full screen.");
}

// Covers argument checks in Initialize, refused device creation and an empty device list, each
// with its own message.
TEST(CDisplayTest, SetUpErrors)
{
    DisplayFixture fixture;
    Platform::DisplayModeInfo mode{800, 600, 32, 0, false};
    // A null record is rejected even with flags 0; the next call passes a record but a null mode
    // with the full-screen flag.
    EXPECT_EQ(SetUpError([&] { fixture.display->Initialize(nullptr, &mode, 0); }),
              "Invalid arguments passed to CDisplay::Initialize");
    DisplayDeviceRecord record;
    EXPECT_EQ(
        SetUpError([&] { fixture.display->Initialize(&record, nullptr, CDisplay::InitFullscreenFlag); }),
        "Invalid arguments passed to CDisplay::Initialize");

    fixture.system->refuseDevices = true;
    Log::Capture log;
    // find is used because the creation error may carry more text around this phrase.
    EXPECT_NE(SetUpError([&] { fixture.display->InitWindowed(800, 600); })
                  .find("Could not create the Direct3D device"),
              std::string::npos);
    EXPECT_TRUE(log.Contains("Display: hardware could not be made: refused by the test\n"));

    DisplayFixture empty(std::vector<Platform::DrawingDeviceInfo>{});
    EXPECT_NE(SetUpError([&] { empty.display->InitWindowed(800, 600); })
                  .find("Direct3D device enumeration failed."),
              std::string::npos);
}

// Expected results for a 300x200 request: with the third caps field set, sizes round up to powers
// of two (512x256); adding the fourth makes them square at the larger side (512x512). A 256 limit
// gives 256x256, zero limits give 256x200, and 1x0 becomes 1x1.
TEST(CDisplayTest, TextureSizes)
{
    struct Case
    {
        Platform::RenderDeviceCaps caps;
        int width, height, expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {{256, 256, true, true}, 300, 200, 256, 256},    {{2048, 2048, false, false}, 300, 200, 300, 200},
        {{2048, 2048, true, false}, 300, 200, 512, 256}, {{2048, 2048, true, true}, 300, 200, 512, 512},
        {{0, 0, false, false}, 300, 200, 256, 200},      {{2048, 2048, true, false}, 1, 0, 1, 1},
    };
    for (const Case& c : cases)
    {
        DisplayFixture fixture({MakeDevice("software", DeviceKind::Software)});
        fixture.recording->caps = c.caps;
        fixture.display->InitWindowed(800, 600);
        int w = 0;
        int h = 0;
        fixture.display->GetTextureSize(c.width, c.height, w, h);
        EXPECT_EQ(w, c.expectedWidth);
        EXPECT_EQ(h, c.expectedHeight);
    }
    // This fixture is never initialized, so the size query has no device caps and throws
    // com_error.
    DisplayFixture unset;
    int w = 0;
    int h = 0;
    EXPECT_THROW(unset.display->GetTextureSize(1, 1, w, h), com_error);
}

// The requested clip is intersected with the 800x600 back buffer: (-50, 100, 2000, 50) becomes (0,
// 100, 800, 50). A rectangle covering the whole buffer switches device clipping off again.
TEST(CDisplayTest, RotatedClipReachesTheDeviceOnlyInsideTheBackBuffer)
{
    DisplayFixture fixture;
    fixture.display->InitWindowed(800, 600);
    Testing::RecordingDevice& device = *fixture.recording;
    // Clip changes reach the device only when pending state is applied, so each request below is
    // followed by this call.
    fixture.display->ApplyPendingState();
    EXPECT_FALSE(device.clipped); // the default covers everything

    fixture.display->SetRequestedClipRect(Rect<int>(-50, 100, 2000, 50));
    fixture.display->ApplyPendingState();
    ASSERT_TRUE(device.clipped);
    EXPECT_EQ(device.clip, Rect<int>(0, 100, 800, 50));

    // Starting at -1 with the largest int size covers the whole buffer, so the device is left
    // unclipped.
    fixture.display->SetRequestedClipRect(Rect<int>(-1, -1, 2147483647, 2147483647));
    fixture.display->ApplyPendingState();
    EXPECT_FALSE(device.clipped);
}

// The first draw makes one texture and presenting succeeds. A lost device makes presenting return
// DDERR_SURFACELOST and drops the image's surface. Once surfaces are restored, the next draw makes
// a second texture with the original pixels and draws with it.
TEST(CDisplayTest, LostDeviceRebuildsTexturesAndDrawingGoesOn)
{
    DisplayFixture fixture;
    fixture.display->InitWindowed(800, 600);
    ICanvas* canvas = fixture.display->CreateScreenCanvas(800, 600);
    auto image = Testing::MakeImage(2, 1, {0xFF112233, 0xFF445566});
    Testing::RecordingDevice& device = *fixture.recording;
    DrawParams params;

    ASSERT_EQ(DrawImage(image.get(), 10, 10, params, canvas), 0);
    ASSERT_EQ(device.textures.size(), 1u);
    EXPECT_EQ(fixture.display->EndSceneAndPresent(), 0);

    device.lost = true;
    EXPECT_EQ(fixture.display->EndSceneAndPresent(), DDERR_SURFACELOST);
    EXPECT_FALSE(image->GetTextureContainer()->HasSurface()); // dropped with the device
    EXPECT_EQ(fixture.display->RestoreAllSurfaces(), 0);

    // Cleared so that only the redraw's geometry call is counted.
    device.calls.clear();
    ASSERT_EQ(DrawImage(image.get(), 10, 10, params, canvas), 0);
    ASSERT_EQ(device.textures.size(), 2u); // made again, with the pixels
    // Pixel (1, 0) is the image's second pixel, proving the new texture was refilled and not left
    // blank.
    EXPECT_EQ(device.textures[1]->Pixel(1, 0), 0xFF445566u);
    ASSERT_EQ(device.Calls("Geometry").size(), 1u);
    EXPECT_EQ(device.Calls("Geometry")[0]->texture, device.textures[1]);

    // A loss noticed as the frame begins is reported the same way.
    device.lost = true;
    EXPECT_EQ(fixture.display->BeginScene(), DDERR_SURFACELOST);
    DestroyCanvas(canvas);
}

// A text surface for 13 characters at 6 pixels each is 78 wide. It has a white pixel at the top of
// the "1", opaque black at (0, 0), and is blitted as a single Copy.
TEST(CDisplayTest, FrameRateTextSurface)
{
    DisplayFixture fixture;
    fixture.display->InitWindowed(800, 600);
    std::unique_ptr<IDisplaySurface> surface;
    ASSERT_EQ(fixture.display->CreateSurfaceFromText(surface, L"100UPS/100DPS", 0, 0xFFFF), 0);
    ASSERT_NE(surface, nullptr);
    Testing::RecordingTexture* texture = fixture.recording->textures.back();
    EXPECT_EQ(texture->width, 13 * 6);
    EXPECT_EQ(texture->Pixel(2, 0), 0xFFFFFFFFu); // the top of the "1"
    EXPECT_EQ(texture->Pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(fixture.display->BlitToBackBuffer(0, 0, surface.get()), 0);
    EXPECT_EQ(fixture.recording->Calls("Copy").size(), 1u);
}
} // namespace
} // namespace Brantle::Graphics
