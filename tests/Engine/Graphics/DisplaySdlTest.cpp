// The display on SDL's renderer: under the dummy video driver with the
// software renderer, and (DisplayScreenshotTest) under a real X server, where
// the same scene drawn accelerated and in software is written to
// <build>/artifacts for a person to compare.
#include "Graphics/CDisplay.h"

#include "Engine/Graphics/DisplayScene.h"
#include "Engine/Graphics/FontTestSupport.h"
#include "Engine/Graphics/PngWriter.h"
#include "Graphics/DisplayDevices.h"
#include "Graphics/IDisplay.h"
#include "Graphics/IScreen.h"
#include "Graphics/NativeWindowDisplay.h"
#include "Graphics/ScreenCanvas2d.h"
#include "Graphics/ScreenCanvasAccelerated.h"
#include "Graphics/TrueTypeFont.h"
#include "Platform/INativeWindow.h"
#include "Platform/SdlRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace Brantle::Graphics
{
namespace
{
struct SdlDisplay
{
    explicit SdlDisplay(bool no3D)
    {
        FreeDeviceList();
        window = Platform::CreateSdlWindow(L"Display test", 800, 600);
        window->Show();
        owned = CreateDisplay(*window, no3D);
        display = dynamic_cast<CDisplay*>(owned.get());
        display->InitWindowed(800, 600);
        canvas = display->CreateScreenCanvas(800, 600);
        display->ResetDeviceState();
    }
    ~SdlDisplay()
    {
        DestroyCanvas(canvas);
        owned.reset();
        window.reset();
        FreeDeviceList();
    }

    // One frame as the window draws it; the back buffer is read before it is shown.
    std::vector<std::uint32_t> DrawFrame(const std::function<void(ICanvas*)>& draw,
                                         std::int32_t* presented = nullptr)
    {
        display->Clear();
        EXPECT_EQ(display->BeginScene(), 0);
        IScreen* screen = QueryCanvas<IScreen>(canvas);
        screen->BeginFrame();
        draw(canvas);
        screen->EndFrame();
        std::vector<std::uint32_t> pixels;
        int width = 0;
        int height = 0;
        EXPECT_TRUE(display->ReadBackBuffer(pixels, width, height));
        const std::int32_t result = display->EndSceneAndPresent();
        if (presented)
            *presented = result;
        return pixels;
    }

    std::unique_ptr<Platform::INativeWindow> window;
    std::unique_ptr<IDisplay> owned;
    CDisplay* display = nullptr;
    ICanvas* canvas = nullptr;
};

void WriteArtifact(const std::string& file, const std::vector<std::uint32_t>& pixels)
{
    const std::filesystem::path folder = std::filesystem::path(QUILLBECK_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(folder);
    std::string error;
    Image image(file, 800, 600);
    std::copy(pixels.begin(), pixels.end(), image.GetPixels());
    EXPECT_TRUE(Testing::WritePng((folder / file).string(), image, error)) << error;
}

// Draws a text in a font made just for the frame, so each of its glyphs is
// rasterised while the frame is drawn, and returns the characters (spaces
// aside) whose cells show no ink.
std::string GlyphsMissingFromFirstFrame(SdlDisplay& sdl)
{
    const wchar_t* const text = L"Opening Day";
    const int left = 20;
    const int top = 20;
    Testing::DejaVuFiles files;
    TrueTypeFont font(L"DejaVu Sans", L"DejaVuSans-Bold", 16, true, false, false, false, true);
    EXPECT_TRUE(font.HasFace());
    const std::vector<std::uint32_t> frame = sdl.DrawFrame(
        [&](ICanvas* canvas)
        {
            DrawParams params;
            params.color = ColorF(0, 0, 0, 1);
            DrawFilledRect(Rect<int>(0, 0, 800, 600), params, canvas);
            params.font = &font;
            params.color = ColorF(1, 1, 1, 1);
            DrawText(text, static_cast<float>(left), static_cast<float>(top), params, canvas);
        });
    std::string missing;
    int x = left;
    for (const wchar_t* c = text; *c; ++c)
    {
        const int advance = font.GetAdvance(c[0], c[1]);
        bool inked = false;
        for (int y = top; y < top + font.GetLineHeight(); ++y)
            for (int column = x; column < x + advance; ++column)
                inked = inked || (frame[static_cast<std::size_t>(y) * 800 + column] & 0xFF) > 128;
        if (!inked && *c != L' ')
            missing += static_cast<char>(*c);
        x += advance;
    }
    return missing;
}

class SoftwareRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pixel comparisons pin the software renderer; no screen is needed.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }
    void TearDown() override { unsetenv("SDL_RENDER_DRIVER"); }
};

TEST_F(SoftwareRendererTest, SoftwareCanvasFrameReadsBackExactly)
{
    SdlDisplay sdl(false);
    ASSERT_FALSE(sdl.display->UsesDirect3D());
    auto* software = dynamic_cast<cScreenCanvas2d*>(sdl.canvas);
    ASSERT_NE(software, nullptr);
    Testing::SceneImages images;
    const std::vector<std::uint32_t> shown =
        sdl.DrawFrame([&](ICanvas* canvas) { Testing::DrawScene(canvas, images); });
    ASSERT_EQ(shown.size(), 800u * 600u);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != (software->GetFrame()[i] | 0xFF000000u))
            ++differing;
    EXPECT_EQ(differing, 0u);

    // A frame where nothing is drawn shows the same picture again.
    EXPECT_EQ(sdl.DrawFrame([](ICanvas*) {}), shown);
    WriteArtifact("display-software-renderer.png", shown);
}

TEST_F(SoftwareRendererTest, LostDeviceRebuildsTexturesAndDrawingGoesOn)
{
    SdlDisplay sdl(false);
    // The accelerated canvas on the software renderer: images need textures.
    DestroyCanvas(sdl.canvas);
    sdl.canvas = new cScreenCanvasAccelerated(sdl.display);
    Testing::SceneImages images;
    const auto draw = [&](ICanvas* canvas)
    {
        DrawParams params;
        params.color = ColorF(0, 0, 0, 1);
        DrawFilledRect(Rect<int>(0, 0, 800, 600), params, canvas);
        DrawImage(&images.gradient, 10, 10, params, canvas);
    };
    const std::vector<std::uint32_t> before = sdl.DrawFrame(draw);
    EXPECT_EQ(before[10 * 800 + 10 + 5], images.gradient.GetPixel(5, 0));

    // Lost during a frame: the present reports it and every texture is dropped.
    std::int32_t presented = 0;
    sdl.DrawFrame(
        [&](ICanvas* canvas)
        {
            draw(canvas);
            Platform::PushDeviceResetEvent();
        },
        &presented);
    EXPECT_EQ(presented, DDERR_SURFACELOST);
    EXPECT_FALSE(images.gradient.GetTextureContainer()->HasSurface());
    EXPECT_EQ(sdl.display->RestoreAllSurfaces(), 0);

    // Lost between frames: the next frame's begin reports it.
    Platform::PushDeviceResetEvent();
    EXPECT_EQ(sdl.display->BeginScene(), DDERR_SURFACELOST);
    EXPECT_EQ(sdl.display->RestoreAllSurfaces(), 0);

    const std::vector<std::uint32_t> after = sdl.DrawFrame(draw, &presented);
    EXPECT_EQ(presented, 0);
    EXPECT_TRUE(images.gradient.GetTextureContainer()->HasSurface());
    EXPECT_EQ(after, before);
}

// Sprites glide over fractional positions; at some the clipped texture
// coordinates come out a hair past 1, which SDL refuses for the whole quad.
TEST_F(SoftwareRendererTest, ImagesAtFractionalPositionsAreAllDrawn)
{
    SdlDisplay sdl(false);
    DestroyCanvas(sdl.canvas);
    sdl.canvas = new cScreenCanvasAccelerated(sdl.display);
    Image image("Badge", 28, 18);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 28; ++x)
            image.SetPixel(x, y, 0xFFE0C020u);
    std::vector<float> refused;
    sdl.DrawFrame(
        [&](ICanvas* canvas)
        {
            DrawParams params;
            for (int i = 0; i < 400; ++i)
            {
                const float x = 480.0f + static_cast<float>(i) * 0.0371f;
                if (DrawImage(&image, x, 337.797455f, params, canvas) < 0)
                    refused.push_back(x);
            }
        });
    EXPECT_TRUE(refused.empty()) << refused.size() << " refused, the first at x " << refused.front();
}

// The device gathers quads of one texture into one call: the order of
// drawing and a texture changed between two draws must still show.
TEST_F(SoftwareRendererTest, GatheredQuadsKeepTheirOrderAndTheContentsOfTheirTime)
{
    SdlDisplay sdl(false);
    DestroyCanvas(sdl.canvas);
    sdl.canvas = new cScreenCanvasAccelerated(sdl.display);
    const auto fill = [](Image& image, std::uint32_t argb)
    {
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                image.SetPixel(x, y, argb);
    };
    Image red("Red", 20, 20);
    Image green("Green", 20, 20);
    fill(red, 0xFFFF0000u);
    fill(green, 0xFF00FF00u);
    const std::vector<std::uint32_t> frame = sdl.DrawFrame(
        [&](ICanvas* canvas)
        {
            DrawParams params;
            EXPECT_GE(DrawImage(&red, 100, 100, params, canvas), 0);
            EXPECT_GE(DrawImage(&green, 110, 100, params, canvas), 0);
            EXPECT_GE(DrawImage(&red, 120, 100, params, canvas), 0);
            EXPECT_GE(DrawImage(&red, 200, 100, params, canvas), 0);
            fill(red, 0xFF0000FFu);
            EXPECT_GE(DrawImage(&red, 300, 100, params, canvas), 0);
        });
    const auto at = [&](int x, int y) { return frame[static_cast<std::size_t>(y) * 800 + x] & 0xFFFFFFu; };
    EXPECT_EQ(at(105, 110), 0xFF0000u);
    EXPECT_EQ(at(115, 110), 0x00FF00u);
    EXPECT_EQ(at(125, 110), 0xFF0000u);
    EXPECT_EQ(at(210, 110), 0xFF0000u);
    EXPECT_EQ(at(310, 110), 0x0000FFu);
}

TEST_F(SoftwareRendererTest, EveryGlyphOfANewFontShowsInTheFirstFrame)
{
    {
        SdlDisplay sdl(false);
        ASSERT_NE(dynamic_cast<cScreenCanvas2d*>(sdl.canvas), nullptr);
        EXPECT_EQ(GlyphsMissingFromFirstFrame(sdl), "") << "software canvas";
    }
    SdlDisplay sdl(false);
    DestroyCanvas(sdl.canvas);
    sdl.canvas = new cScreenCanvasAccelerated(sdl.display);
    EXPECT_EQ(GlyphsMissingFromFirstFrame(sdl), "") << "accelerated canvas";
}

// Run by tests/System/DisplayScreenshots.sh under Xvfb.
TEST(DisplayScreenshotTest, AcceleratedAndSoftwareCanvasesLookAlike)
{
    if (!std::getenv("QUILLBECK_SCREENSHOTS"))
        GTEST_SKIP() << "run under an X server by tests/System/DisplayScreenshots.sh";
    Testing::SceneImages images;
    std::vector<std::uint32_t> accelerated;
    {
        SdlDisplay sdl(false);
        ASSERT_TRUE(sdl.display->UsesDirect3D()) << "no accelerated device on this X server";
        accelerated = sdl.DrawFrame([&](ICanvas* canvas) { Testing::DrawScene(canvas, images); });
        EXPECT_EQ(GlyphsMissingFromFirstFrame(sdl), "") << "accelerated canvas";
    }
    std::vector<std::uint32_t> software;
    {
        SdlDisplay sdl(true);
        ASSERT_FALSE(sdl.display->UsesDirect3D());
        software = sdl.DrawFrame([&](ICanvas* canvas) { Testing::DrawScene(canvas, images); });
        EXPECT_EQ(GlyphsMissingFromFirstFrame(sdl), "") << "software canvas";
    }
    WriteArtifact("display-accelerated.png", accelerated);
    WriteArtifact("display-software.png", software);

    // The image band must match closely; shapes and turned images may differ
    // in their edges.
    long long total = 0;
    int worst = 0;
    std::size_t far = 0;
    for (int y = 0; y < Testing::SceneImageBand; ++y)
        for (int x = 0; x < 800; ++x)
        {
            const std::uint32_t a = accelerated[static_cast<std::size_t>(y) * 800 + x];
            const std::uint32_t b = software[static_cast<std::size_t>(y) * 800 + x];
            int pixelWorst = 0;
            for (int shift = 0; shift < 24; shift += 8)
            {
                const int d =
                    std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
                total += d;
                pixelWorst = std::max(pixelWorst, d);
            }
            worst = std::max(worst, pixelWorst);
            if (pixelWorst > 8)
                ++far;
        }
    const double mean = static_cast<double>(total) / (3.0 * 800 * Testing::SceneImageBand);
    std::printf("image band: mean difference %.3f, worst %d, %zu pixels differ by more than 8\n", mean, worst,
                far);
    EXPECT_LT(mean, 1.0);
    EXPECT_LT(far, 800u * Testing::SceneImageBand / 100);
}

// Run by tests/System/DisplayScreenshots.sh under Xvfb. An image shown
// unscaled is put on the nearest whole pixels and sampled nearest, as sharp
// as the 2D canvas shows it; anything else is sampled linearly: the same
// texture drawn both ways in one frame keeps both looks.
TEST(DisplayScreenshotTest, UnscaledImagesShowTheirPixelsAndStretchedOnesStaySmooth)
{
    if (!std::getenv("QUILLBECK_SCREENSHOTS"))
        GTEST_SKIP() << "run under an X server by tests/System/DisplayScreenshots.sh";
    SdlDisplay sdl(false);
    ASSERT_TRUE(sdl.display->UsesDirect3D()) << "no accelerated device on this X server";
    Image image("Stripes", 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.SetPixel(x, y, x % 2 ? 0xFFFFFFFFu : 0xFF000000u);
    const std::vector<std::uint32_t> frame = sdl.DrawFrame(
        [&](ICanvas* canvas)
        {
            DrawParams params;
            EXPECT_GE(DrawImage(&image, 100, 100, params, canvas), 0);
            EXPECT_GE(DrawStretchedImage(&image, Rect<int>(200, 100, 40, 4), params, canvas), 0);
            EXPECT_GE(DrawImage(&image, 300, 100, params, canvas), 0);
            EXPECT_GE(DrawImage(&image, 400.3f, 100.6f, params, canvas), 0);
            EXPECT_GE(DrawImage(&image, 499.6f, 100.4f, params, canvas), 0);
        });
    const auto at = [&](int x, int y) { return frame[static_cast<std::size_t>(y) * 800 + x] & 0xFFFFFFu; };
    for (int x : {100, 300})
    {
        EXPECT_EQ(at(x, 100), 0x000000u) << x;
        EXPECT_EQ(at(x + 1, 100), 0xFFFFFFu) << x;
    }
    // Between whole pixels: on the nearest ones, with no shades between.
    for (int x : {400, 500})
    {
        const int y = x == 400 ? 101 : 100;
        EXPECT_EQ(at(x - 1, y + 1), 0x000000u) << x;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(at(x + i, y + 1), i % 2 ? 0xFFFFFFu : 0x000000u) << x << " + " << i;
        EXPECT_EQ(at(x + 4, y + 1), 0x000000u) << x;
    }
    int between = 0;
    for (int x = 200; x < 240; ++x)
        between += at(x, 101) != 0x000000u && at(x, 101) != 0xFFFFFFu;
    EXPECT_GT(between, 4) << "the stretched stripe has no shades between black and white";
}
// Run by tests/System/DisplayScreenshots.sh under Xvfb. A large opaque
// picture in opaque colours replaces what is beneath without blending: the
// frame must be the one blending gives, and pictures with see-through pixels
// or drawn in a see-through colour still blend.
TEST(DisplayScreenshotTest, OpaquePicturesCoverAndSeeThroughOnesBlend)
{
    if (!std::getenv("QUILLBECK_SCREENSHOTS"))
        GTEST_SKIP() << "run under an X server by tests/System/DisplayScreenshots.sh";
    SdlDisplay sdl(false);
    ASSERT_TRUE(sdl.display->UsesDirect3D()) << "no accelerated device on this X server";
    Image opaque("Opaque", 256, 256);
    Image holed("Holed", 20, 20);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            opaque.SetPixel(x, y, 0xFF2060A0u);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            holed.SetPixel(x, y, x < 10 ? 0x00000000u : 0x80FFFFFFu);
    const std::vector<std::uint32_t> frame = sdl.DrawFrame(
        [&](ICanvas* canvas)
        {
            DrawParams params;
            params.color = ColorF(1.0f, 0.0f, 0.0f, 1.0f);
            DrawFilledRect(Rect<int>(0, 0, 800, 600), params, canvas);
            EXPECT_GE(DrawImage(&opaque, 0, 300, params, canvas), 0);
            EXPECT_GE(DrawImage(&holed, 300, 100, params, canvas), 0);
            params.imageColor = ColorF(1.0f, 1.0f, 1.0f, 0.5f);
            EXPECT_GE(DrawImage(&opaque, 400, 300, params, canvas), 0);
            EXPECT_GE(DrawStretchedImage(&opaque, Rect<int>(700, 100, 41, 13), params, canvas), 0);
        });
    const auto at = [&](int x, int y) { return frame[static_cast<std::size_t>(y) * 800 + x] & 0xFFFFFFu; };
    const auto near = [](std::uint32_t a, std::uint32_t b)
    {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 2)
                return false;
        return true;
    };
    EXPECT_EQ(at(10, 310), 0x2060A0u);
    EXPECT_EQ(at(255, 555), 0x2060A0u);
    EXPECT_EQ(at(256, 310), 0xFF0000u);
    EXPECT_EQ(at(10, 299), 0xFF0000u);
    EXPECT_EQ(at(305, 110), 0xFF0000u) << "a see-through pixel covered what is beneath";
    EXPECT_TRUE(near(at(315, 110), 0xFF8080u)) << std::hex << at(315, 110);
    EXPECT_TRUE(near(at(410, 310), 0x903050u)) << std::hex << at(410, 310);
    EXPECT_TRUE(near(at(720, 106), 0x903050u)) << std::hex << at(720, 106);
}
} // namespace
} // namespace Brantle::Graphics
