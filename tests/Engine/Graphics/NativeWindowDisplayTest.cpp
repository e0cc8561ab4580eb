// The display the graphics layer puts on a platform window, under SDL's dummy
// video driver.
#include "Graphics/NativeWindowDisplay.h"

#include "Graphics/DisplayDevices.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/IQuadDrawingCanvas.h"
#include "Graphics/IScreen.h"
#include "Platform/HeadlessWindow.h"
#include "Platform/SdlWindow.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include <gtest/gtest.h>

using namespace Brantle;
using namespace Brantle::Graphics;

namespace
{
// Each test using the fixture gets its own 800 x 600 SDL window.
class SdlWindowDisplayTest : public ::testing::Test
{
protected:
    Platform::SdlWindow window{L"Quillbeck test", 800, 600};
};
} // namespace

TEST(NativeWindowDisplayTest, SdlWindowDisplayClearsPresentsAndFillsRectangles)
{
    Platform::SdlWindow window{L"Quillbeck test", 800, 600};
    // The same scene must work in windowed and in fullscreen mode.
    for (bool fullscreen : {false, true})
    {
        FreeDeviceList(); // listed again for this window
        window.SetFullscreen(fullscreen);
        std::unique_ptr<IDisplay> display = CreateDisplay(window, false);
        if (fullscreen)
            display->InitFullscreen(800, 600, 32);
        else
            display->InitWindowed(800, 600);
        // The dummy driver has only the software renderer.
        EXPECT_FALSE(display->UsesDirect3D());
        ICanvas* canvas = display->CreateScreenCanvas(800, 600);
        ASSERT_NE(canvas, nullptr);
        // The screen canvas covers exactly the requested 800 x 600 scene.
        EXPECT_EQ(*canvas->GetBounds(), Rect<int>(0, 0, 800, 600));
        IScreen* screen = QueryCanvas<IScreen>(canvas);
        IQuadDrawingCanvas* quads = QueryCanvas<IQuadDrawingCanvas>(canvas);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(quads, nullptr);

        display->Clear();
        // These calls return 0 on success. The canvas is queried for its screen and quad-drawing
        // interfaces before drawing.
        EXPECT_EQ(display->BeginScene(), 0);
        EXPECT_EQ(screen->BeginFrame(), 0);
        DrawParams params;
        params.color = ColorF(0, 0, 0, 1.0f);
        EXPECT_EQ(quads->DrawFilledRect(Rect<int>(0, 0, 800, 600), params), 0);
        params.color.a = 0.5f; // the software canvas fills only opaque rectangles
        EXPECT_EQ(quads->DrawFilledRect(Rect<int>(0, 0, 800, 600), params), 1);
        // A null image is not drawn and gives 1, as the translucent fill does.
        EXPECT_EQ(quads->DrawImage(static_cast<Image*>(nullptr), 0, 0, params), 1);
        EXPECT_EQ(screen->EndFrame(), 0);

        std::unique_ptr<IDisplaySurface> surface;
        // Text drawn to its own surface is blitted onto the back buffer before presenting.
        EXPECT_EQ(display->CreateSurfaceFromText(surface, L"100UPS/100DPS", 0, 0xFFFF), 0);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(display->BlitToBackBuffer(0, 0, surface.get()), 0);
        EXPECT_EQ(display->EndSceneAndPresent(), 0);
        // The surface and canvas are released before the next pass makes a new display.
        surface.reset();
        DestroyCanvas(canvas);
    }
}

TEST(NativeWindowDisplayTest, HeadlessWindowDisplayDrawsNothing)
{
    Platform::HeadlessWindow window;
    std::unique_ptr<IDisplay> display = CreateDisplay(window, false);
    ASSERT_NE(display, nullptr);
    display->InitWindowed(800, 600);
    EXPECT_FALSE(display->UsesDirect3D());
    // Without a real window there is no screen canvas, yet scene calls still succeed.
    EXPECT_EQ(display->CreateScreenCanvas(800, 600), nullptr);
    EXPECT_EQ(display->BeginScene(), 0);
    EXPECT_EQ(display->EndSceneAndPresent(), 0);
}

// Whatever size the window really has, the 800 x 600 scene is drawn as large
// as fits, centred between black bars, and mouse positions come back in scene
// pixels through the same placement.
TEST_F(SdlWindowDisplayTest, TheSceneFitsTheWindowAndTheMouseMapsBack)
{
    SDL_Window* sdl = SDL_GetWindowFromID(window.GetWindowId());
    ASSERT_NE(sdl, nullptr);
    struct Case
    {
        const char* what;
        int width, height;
        Rect<int> scene; // where the scene must show, in window pixels
    };
    // Scale is the smaller of width / 800 and height / 600. At 1280 x 800 it is 4 / 3, the scene
    // is 1066 wide, and it sits at (1280 - 1066) / 2 = 107. At 400 x 400 it is 0.5, giving 400 x
    // 300 at y 50.
    const Case cases[] = {
        {"4:3 larger", 1024, 768, Rect<int>(0, 0, 1024, 768)},
        {"16:10", 1280, 800, Rect<int>(107, 0, 1066, 800)},
        {"16:9", 1920, 1080, Rect<int>(240, 0, 1440, 1080)},
        {"taller than 4:3", 800, 800, Rect<int>(0, 100, 800, 600)},
        {"smaller than the scene", 400, 400, Rect<int>(0, 50, 400, 300)},
        {"the scene's own size", 800, 600, Rect<int>(0, 0, 800, 600)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SDL_SetWindowSize(sdl, c.width, c.height);
        // What an earlier frame left where the bars go must not stay.
        SDL_Surface* before = SDL_GetWindowSurface(sdl);
        ASSERT_NE(before, nullptr);
        // White fill, so black bars prove the display painted them.
        SDL_FillRect(before, nullptr, SDL_MapRGB(before->format, 255, 255, 255));

        Graphics::FreeDeviceList();
        std::unique_ptr<Graphics::IDisplay> display = CreateDisplay(window, false);
        display->InitWindowed(800, 600);
        Graphics::ICanvas* canvas = display->CreateScreenCanvas(800, 600);
        ASSERT_NE(canvas, nullptr);
        Graphics::IScreen* screen = Graphics::QueryCanvas<Graphics::IScreen>(canvas);
        Graphics::IQuadDrawingCanvas* quads = Graphics::QueryCanvas<Graphics::IQuadDrawingCanvas>(canvas);
        ASSERT_NE(quads, nullptr);
        display->Clear();
        ASSERT_EQ(display->BeginScene(), 0);
        ASSERT_EQ(screen->BeginFrame(), 0);
        Graphics::DrawParams params;
        params.color = ColorF(1.0f, 0.0f, 0.0f, 1.0f);
        ASSERT_EQ(quads->DrawFilledRect(Rect<int>(0, 0, 800, 600), params), 0);
        ASSERT_EQ(screen->EndFrame(), 0);
        ASSERT_EQ(display->EndSceneAndPresent(), 0);

        SDL_Surface* shown = SDL_GetWindowSurface(sdl);
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->w, c.width);
        ASSERT_EQ(shown->h, c.height);
        // Reads one pixel in whatever format the window surface has and returns it as 0xRRGGBB.
        auto pixel = [&](int x, int y)
        {
            Uint8 r = 0, g = 0, b = 0;
            const auto* row = static_cast<const Uint8*>(shown->pixels) + y * shown->pitch;
            Uint32 value = 0;
            std::memcpy(&value, row + x * shown->format->BytesPerPixel, shown->format->BytesPerPixel);
            SDL_GetRGB(value, shown->format, &r, &g, &b);
            return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
        };
        const Rect<int>& s = c.scene;
        // One pixel in from each edge: the scene's edges blend with the bars.
        for (const auto& [x, y] :
             {std::pair{s.x + 1, s.y + 1}, std::pair{s.x + s.width - 2, s.y + 1},
              std::pair{s.x + 1, s.y + s.height - 2}, std::pair{s.x + s.width - 2, s.y + s.height - 2}})
            EXPECT_EQ(pixel(x, y), 0xFF0000u) << "scene corner at " << x << ", " << y;
        // Bars are checked only when wider than one pixel, at the middle of each bar.
        if (s.x > 1)
        {
            EXPECT_EQ(pixel(s.x / 2, c.height / 2), 0u) << "left bar";
            EXPECT_EQ(pixel(c.width - 1 - s.x / 2, c.height / 2), 0u) << "right bar";
        }
        if (s.y > 1)
        {
            EXPECT_EQ(pixel(c.width / 2, s.y / 2), 0u) << "top bar";
            EXPECT_EQ(pixel(c.width / 2, c.height - 1 - s.y / 2), 0u) << "bottom bar";
        }

        struct Point
        {
            int windowX, windowY, sceneX, sceneY;
        };
        // The scene's horizontal scale against its 800 pixels, used to place an arbitrary inner
        // point.
        const double scale = static_cast<double>(s.width) / 800;
        // Corners, centre and an arbitrary point in window pixels, each paired with the scene
        // pixel it must map to.
        const Point points[] = {
            {s.x, s.y, 0, 0},
            {s.x + s.width / 2, s.y + s.height / 2, 400, 300},
            {s.x + s.width - 1, s.y + s.height - 1, 799, 599},
            {s.x + static_cast<int>(174 * scale), s.y + static_cast<int>(472 * scale), 174, 472},
        };
        for (const Point& p : points)
        {
            // Emptying the queue first lets SDL_PeepEvents fetch exactly the event just pushed.
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            SDL_Event sdlEvent{};
            sdlEvent.type = SDL_MOUSEBUTTONDOWN;
            sdlEvent.button.windowID = window.GetWindowId();
            sdlEvent.button.button = SDL_BUTTON_LEFT;
            sdlEvent.button.x = p.windowX;
            sdlEvent.button.y = p.windowY;
            ASSERT_EQ(SDL_PushEvent(&sdlEvent), 1);
            SDL_Event queued{};
            ASSERT_EQ(SDL_PeepEvents(&queued, 1, SDL_GETEVENT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONDOWN), 1);
            // Translate turns SDL coordinates into scene pixels through the same fitting used to
            // draw.
            const Platform::WindowEvent event = window.Translate(queued);
            EXPECT_EQ(event.type, Platform::WindowEvent::Type::LButtonDown);
            // Whole window pixels cover up to two scene pixels apiece.
            EXPECT_NEAR(event.x, p.sceneX, 2) << "window x " << p.windowX;
            EXPECT_NEAR(event.y, p.sceneY, 2) << "window y " << p.windowY;
        }
        // A point in the middle of the left bar maps to a negative scene x.
        if (s.x > 1)
        {
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            SDL_Event bar{};
            bar.type = SDL_MOUSEMOTION;
            bar.motion.windowID = window.GetWindowId();
            bar.motion.x = s.x / 2;
            bar.motion.y = c.height / 2;
            ASSERT_EQ(SDL_PushEvent(&bar), 1);
            SDL_Event queued{};
            ASSERT_EQ(SDL_PeepEvents(&queued, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION), 1);
            EXPECT_LT(window.Translate(queued).x, 0) << "the left bar lies outside the scene";
        }
        Graphics::DestroyCanvas(canvas);
    }
}

// A window whose size changed behind the display's back (SDL's own size
// event gone, as when a desktop answers late) is reported exposed after the
// next frame, so the scene is fitted to it and drawn again; a window that
// keeps its size is not.
TEST_F(SdlWindowDisplayTest, AFrameShownForAnotherSizeExposesTheWindow)
{
    SDL_Window* sdl = SDL_GetWindowFromID(window.GetWindowId());
    ASSERT_NE(sdl, nullptr);
    SDL_SetWindowSize(sdl, 800, 600);
    Graphics::FreeDeviceList();
    std::unique_ptr<Graphics::IDisplay> display = CreateDisplay(window, false);
    display->InitWindowed(800, 600);
    // A frame with no canvas: clear, begin and present, so only the display's own size check can
    // raise an exposure.
    auto showFrame = [&]
    {
        display->Clear();
        ASSERT_EQ(display->BeginScene(), 0);
        ASSERT_EQ(display->EndSceneAndPresent(), 0);
    };
    auto exposures = [&]
    {
        int count = 0;
        SDL_Event event{};
        while (SDL_PollEvent(&event))
            if (window.Translate(event).type == Platform::WindowEvent::Type::Expose)
                ++count;
        return count;
    };

    // Pending window events are discarded so that only exposures caused by showFrame are counted.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    showFrame();
    EXPECT_EQ(exposures(), 0) << "the window has the size the scene was fitted to";

    SDL_SetWindowSize(sdl, 1024, 768);
    // Flushing after the resize drops SDL's own size events, leaving the display as the only
    // source of an exposure.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    showFrame();
    EXPECT_EQ(exposures(), 1) << "a frame was fitted to 800 x 600 in a 1024 x 768 window";

    // Fitting the scene to the new size stops further exposures, even over two frames.
    display->UpdateScreenRect();
    showFrame();
    showFrame();
    EXPECT_EQ(exposures(), 0) << "fitted again, the frames are right";
}
