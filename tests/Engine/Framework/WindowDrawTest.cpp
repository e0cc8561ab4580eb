/*
 * Tests of how the window draws a frame and how it reacts when its display fails, using the fakes
 * from WindowFakes.h. Each test builds a WindowRig, stacks recording screens with Stack, and then
 * compares the shared journal or the captured log with the lines it expects. The tests cover the
 * order of display and canvas calls in a frame, which screens are drawn and where the one dimming
 * quad goes, the count of failed frames before the window falls back one step at a time, the
 * device answers that restore, rebuild or wait, and set-up fallback. They also cover the custom
 * cursor and releasing textures once a screen has gone.
 */
#include "WindowFakes.h"

#include "Base/Log.h"
#include "Graphics/Image.h"
#include "Graphics/RenderState.h"
#include "Graphics/TextureContainerBase.h"
#include "Platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

using namespace FrameworkTest;

namespace
{
using DrawLines = std::vector<std::string>;

// The dimming quad as the recording canvas prints it: the whole 800x600 canvas in black at half
// alpha, with the blend flag; %g prints 800 as "800" and 0.5 as "0.5".
const std::string Dim = "canvas.Fill 0,0,800,600 0,0,0,0.5 blend";
// A failure the window has no special handling for.
constexpr std::int32_t DeviceFailure = static_cast<std::int32_t>(0x80004005);

// Puts screens of the given kinds on the stack ("s0" at the bottom).
void Stack(WindowRig& rig, const std::vector<ModeDrawKind>& kinds)
{
    // Screen i is named "s"+i, so the last kind pushed is on top; Update runs once after every
    // request has been made.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        rig.window->RequestModeChange(rig.Mode("s" + std::to_string(i), kinds[i]), ModeChangePush);
    rig.window->Update(0.02f);
    // Drops the lines written while the screens were pushed and updated, so a test sees only what
    // the next Draw writes.
    rig.journal.lines.clear();
}

// The lines of the screens' drawing and the dimming, in order.
DrawLines DrawWalk(WindowRig& rig)
{
    DrawLines walk;
    // A line is kept when ".Draw" appears anywhere in it, so a "(not current)" draw is kept too
    // and fails the comparison, or when it starts with "canvas.Fill"; display calls and the canvas
    // frame lines drop out.
    for (const std::string& line : rig.journal.lines)
        if (line.find(".Draw") != std::string::npos || line.rfind("canvas.Fill", 0) == 0)
            walk.push_back(line);
    return walk;
}

// "Falling back ..." lines of the log, in order.
DrawLines FallBackLines(const std::string& log)
{
    DrawLines lines;
    std::size_t at = 0;
    while ((at = log.find("Falling back to ", at)) != std::string::npos)
    {
        // Each match is copied up to and including its newline. With no newline after it, end is
        // npos, end + 1 wraps to 0, and substr takes the rest of the log; at then becomes npos and
        // the next find ends the loop.
        const std::size_t end = log.find('\n', at);
        lines.push_back(log.substr(at, end + 1 - at));
        at = end;
    }
    return lines;
}
} // namespace

// With an opaque screen under a modal one, the display is checked, cleared and begun, and the
// canvas frame encloses both screens and the dimming quad before the scene is ended and presented.
TEST(WindowDrawTest, FrameProtocolAroundTheScreens)
{
    WindowRig rig;
    Stack(rig, {ModeDrawKind::Opaque, ModeDrawKind::Modal});
    // Makes a frame owed, so Draw has a request to consume and the check below can see it has been
    // cleared.
    rig.application.RequestRepaint();
    rig.window->Draw();
    EXPECT_EQ(rig.journal.lines, (DrawLines{"display.TestCooperativeLevel", "display.Clear",
                                            "display.BeginScene", "canvas.BeginFrame", "s0.Draw", Dim,
                                            "s1.Draw", "canvas.EndFrame", "display.EndSceneAndPresent"}));
    EXPECT_FALSE(rig.application.IsRepaintRequested());
    // Whatever the window pushes around the dimming quad must be popped: the state depth is back
    // to zero and the current colour is white again.
    EXPECT_EQ(Brantle::Graphics::GetRenderStateDepth(), 0);
    EXPECT_EQ(Brantle::Graphics::GetCurrentDrawParams()->color, ColorF(1, 1, 1, 1))
        << "the dimming colour was popped";
}

// Drawing starts at the highest opaque screen (the bottom one when there is
// none); the lowest modal screen above that start gets the one dimming quad,
// and only on the accelerated display. "(not current)" would show a screen
// drawn while another one was current.
TEST(WindowDrawTest, DrawWalkTable)
{
    using K = ModeDrawKind;
    // One stack of screen kinds, whether the display is accelerated, and the lines DrawWalk should
    // return.
    struct Case
    {
        std::vector<ModeDrawKind> kinds;
        bool accelerated;
        DrawLines expected;
    };
    // Worked example: for Modal, Overlay, Opaque, Overlay, Modal, the highest opaque screen is s2,
    // so s0 and s1 are skipped, the overlay s3 is drawn without dimming, and s4 is the lowest
    // modal above s2 and gets Dim before it. A second modal above the first gets no second quad,
    // and an empty stack draws nothing.
    const Case cases[] = {
        {{K::Opaque, K::Modal}, true, {"s0.Draw", Dim, "s1.Draw"}},
        {{K::Opaque, K::Modal, K::Modal}, true, {"s0.Draw", Dim, "s1.Draw", "s2.Draw"}},
        {{K::Modal}, true, {"s0.Draw"}},
        {{K::Opaque, K::Modal}, false, {"s0.Draw", "s1.Draw"}},
        {{K::Opaque, K::Modal, K::Modal}, false, {"s0.Draw", "s1.Draw", "s2.Draw"}},
        {{K::Opaque, K::Overlay}, true, {"s0.Draw", "s1.Draw"}},
        {{K::Opaque, K::Overlay, K::Modal}, true, {"s0.Draw", "s1.Draw", Dim, "s2.Draw"}},
        {{K::Opaque, K::Modal, K::Overlay}, true, {"s0.Draw", Dim, "s1.Draw", "s2.Draw"}},
        {{K::Opaque, K::Opaque, K::Modal}, true, {"s1.Draw", Dim, "s2.Draw"}},
        {{K::Modal, K::Overlay, K::Opaque, K::Overlay, K::Modal},
         true,
         {"s2.Draw", "s3.Draw", Dim, "s4.Draw"}},
        {{K::Overlay, K::Modal, K::Overlay}, true, {"s0.Draw", Dim, "s1.Draw", "s2.Draw"}},
        {{K::Modal, K::Modal}, true, {"s0.Draw", Dim, "s1.Draw"}},
        {{K::Opaque, K::Opaque}, true, {"s1.Draw"}},
        {{}, true, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        WindowRig rig;
        // FakeDisplay::UsesDirect3D reads this flag, and ReapplyDisplayMode sets the window's
        // display up again after the flag has changed.
        rig.script.accelerated = c.accelerated;
        rig.window->ReapplyDisplayMode(); // a display of the case's kind
        Stack(rig, c.kinds);
        rig.window->Draw();
        EXPECT_EQ(DrawWalk(rig), c.expected) << "case " << i;
    }
}

// The rig starts full screen, so the chain here runs full screen 3D, full screen 2D, windowed 3D,
// windowed 2D, and then throws.
TEST(WindowDrawTest, FiveFailedFramesAreLostThenTheWindowFallsBackStepByStep)
{
    WindowRig rig(true);
    Stack(rig, {ModeDrawKind::Opaque});
    // With no count given, every BeginScene fails, on each display the window makes, because all
    // of them share the script.
    rig.script.Fail("BeginScene", DeviceFailure);
    Log::Capture capture;
    for (int frame = 1; frame <= 5; ++frame)
        rig.window->Draw();
    // Five failed frames are logged as exceptions and lost, with no fallback and no new display.
    EXPECT_EQ(FallBackLines(capture.Text()), DrawLines{});
    EXPECT_EQ(rig.Lines("display.Init"), DrawLines{});
    EXPECT_TRUE(capture.Contains("Exception\n"));
    EXPECT_TRUE(capture.Contains("\tMessage:\tBeginScene failed (HRESULT 0x80004005)"));

    rig.window->Draw(); // the sixth
    // The sixth consecutive failure switches to 2D while the screen mode stays full screen.
    EXPECT_EQ(FallBackLines(capture.Text()), DrawLines{"Falling back to 2D\n"});
    EXPECT_EQ(rig.Lines("display.Init"), DrawLines{"display.InitFullscreen 800x600x32 2D"});
    EXPECT_TRUE(rig.application.IsNo3D());

    rig.window->Draw(); // the count is not reset by a fallback
    EXPECT_EQ(FallBackLines(capture.Text()),
              (DrawLines{"Falling back to 2D\n", "Falling back to Windowed Mode\n"}));
    // The windowed step clears the no-3D flag, so windowed is tried with 3D first.
    EXPECT_FALSE(rig.application.IsNo3D()) << "the window tries 3D again";
    EXPECT_EQ(rig.window->GetDisplayMode(), DisplayModeWindowed);

    rig.window->Draw();
    EXPECT_EQ(FallBackLines(capture.Text()),
              (DrawLines{"Falling back to 2D\n", "Falling back to Windowed Mode\n", "Falling back to 2D\n"}));
    EXPECT_EQ(rig.Lines("display.Init"),
              (DrawLines{"display.InitFullscreen 800x600x32 2D", "display.InitWindowed 800x600 3D",
                         "display.InitWindowed 800x600 2D"}));
    // The screen is told once for each of the three rebuilds.
    EXPECT_EQ(rig.Lines("s0.WindowModeChange").size(), 3u);

    // A 2D window is the last resort: the error goes on to the loop.
    EXPECT_THROW(rig.window->Draw(), com_error);
    // The throw comes from the ninth frame without a fourth fallback line, and no fallback step
    // was saved to the store.
    EXPECT_EQ(FallBackLines(capture.Text()).size(), 3u);
    EXPECT_TRUE(rig.store.saved.empty()) << "a fallback is not stored in the profile";
}

TEST(WindowDrawTest, ACompletedFrameStartsTheCountAgain)
{
    WindowRig rig(true);
    // Frames 1 to 5 fail and frame 6 completes, so the run of failures is five and no more.
    rig.script.Fail("EndSceneAndPresent", DeviceFailure, 5);
    Log::Capture capture;
    for (int frame = 0; frame < 6; ++frame)
        rig.window->Draw();
    // Five more failures come after that completed frame; ten failures in all, but never six in a
    // row, so the window stays on 3D.
    rig.script.Fail("EndSceneAndPresent", DeviceFailure, 5);
    for (int frame = 0; frame < 5; ++frame)
        rig.window->Draw();
    EXPECT_EQ(FallBackLines(capture.Text()), DrawLines{});
    EXPECT_FALSE(rig.application.IsNo3D());
}

TEST(WindowDrawTest, LostSurfacesAreRestoredAndAWrongModeRebuildsWithoutFallingBack)
{
    WindowRig rig;
    // Eight lost-surface answers in a row are more than the five that lead to a fallback, yet no
    // fallback happens: each frame restores the surfaces once instead.
    rig.script.Fail("EndSceneAndPresent", Brantle::Graphics::DDERR_SURFACELOST, 8);
    Log::Capture capture;
    rig.journal.lines.clear();
    for (int frame = 0; frame < 8; ++frame)
        rig.window->Draw();
    EXPECT_EQ(rig.Lines("display.RestoreAllSurfaces").size(), 8u);
    EXPECT_EQ(FallBackLines(capture.Text()), DrawLines{});

    rig.journal.lines.clear();
    // A single DDERR_WRONGMODE rebuilds the display in the same windowed 3D mode, with one Init
    // and no fallback line.
    rig.script.Fail("BeginScene", Brantle::Graphics::DDERR_WRONGMODE, 1);
    rig.window->Draw();
    EXPECT_EQ(rig.Lines("display.Init"), DrawLines{"display.InitWindowed 800x600 3D"});
    EXPECT_EQ(FallBackLines(capture.Text()), DrawLines{});
}

TEST(WindowDrawTest, FramesWaitWhileAnotherProgramHoldsTheScreenOrTheWindowIsMinimised)
{
    WindowRig rig;
    // DDERR_NOEXCLUSIVEMODE stops the frame after the check, with nothing cleared or drawn, and
    // leaves the repaint request pending for a later frame.
    rig.script.Fail("TestCooperativeLevel", Brantle::Graphics::DDERR_NOEXCLUSIVEMODE, 1);
    rig.application.RequestRepaint();
    rig.journal.lines.clear();
    rig.window->Draw();
    EXPECT_EQ(rig.journal.lines, DrawLines{"display.TestCooperativeLevel"});
    EXPECT_TRUE(rig.application.IsRepaintRequested()) << "the frame is still owed";

    rig.script.Fail("TestCooperativeLevel", DeviceFailure, 1);
    rig.window->Draw();
    EXPECT_EQ(rig.Lines("display.Clear"), DrawLines{}) << "any other answer fails the frame";

    rig.journal.lines.clear();
    // While the window is minimised, Draw makes no display call at all, and no repaint is left
    // pending afterwards.
    rig.Headless().SetMinimized(true);
    rig.window->Draw();
    EXPECT_EQ(rig.journal.lines, DrawLines{});
    EXPECT_FALSE(rig.application.IsRepaintRequested());
}

TEST(WindowDrawTest, SetUpFailuresFallBackUntilOneSucceeds)
{
    // Full screen in the profile, but not shown yet, so Show performs the first set-up here.
    WindowRig rig(true, false);
    // A result of 0 makes every full-screen set-up throw engine_error; windowed set-up still
    // succeeds on its first try, with 3D.
    rig.script.Fail("InitFullscreen", 0);
    Log::Capture capture;
    rig.window->Show();
    EXPECT_EQ(rig.Lines("display.Init"),
              (DrawLines{"display.InitFullscreen 800x600x32 3D", "display.InitFullscreen 800x600x32 2D",
                         "display.InitWindowed 800x600 3D"}));
    EXPECT_EQ(FallBackLines(capture.Text()),
              (DrawLines{"Falling back to 2D\n", "Falling back to Windowed Mode\n"}));
    // Each failed set-up is logged as an exception with its file and message before the next step
    // is tried.
    EXPECT_TRUE(capture.Contains("Exception\n\tFile:\t"));
    EXPECT_TRUE(capture.Contains("\tMessage:\tInitFullscreen failed\n"));
    EXPECT_FALSE(rig.Headless().IsFullscreen());
    EXPECT_NE(rig.window->GetDisplay(), nullptr);

    // Switching from here to full screen fails the same way; the profile gets the window.
    rig.window->OnSysKey(VK_RETURN, true, false);
    EXPECT_EQ(rig.window->GetDisplayMode(), DisplayModeWindowed);
    EXPECT_EQ(rig.store.saved, std::vector<int>{DisplayModeWindowed});
}

TEST(WindowDrawTest, SetUpFailingEverywhereThrowsTheLastError)
{
    WindowRig rig(true, false);
    // Full screen throws engine_error and windowed throws com_error, so all four steps fail and
    // the last com_error reaches the caller.
    rig.script.Fail("InitFullscreen", 0);
    rig.script.Fail("InitWindowed", DeviceFailure);
    Log::Capture capture;
    EXPECT_THROW(rig.window->Show(), com_error);
    EXPECT_EQ(rig.Lines("display.Init"),
              (DrawLines{"display.InitFullscreen 800x600x32 3D", "display.InitFullscreen 800x600x32 2D",
                         "display.InitWindowed 800x600 3D", "display.InitWindowed 800x600 2D"}));
}

TEST(WindowDrawTest, A256ColourDesktopStopsTheSetUp)
{
    WindowRig rig(true, false);
    // InitFullscreen throws com_error with this code, but the window turns it into an engine_error
    // with the 256-colour message and stops after the first Init.
    rig.script.Fail("InitFullscreen", Brantle::Graphics::DDERR_NOPALETTEATTACHED);
    try
    {
        rig.window->Show();
        FAIL() << "no error";
    }
    catch (const com_error&)
    {
        FAIL() << "the device error went through";
    }
    catch (const engine_error& error)
    {
        EXPECT_STREQ(error.what(), "This application cannot be run in 256 color mode.");
    }
    EXPECT_EQ(rig.Lines("display.Init").size(), 1u) << "no fallback";
}

TEST(WindowDrawTest, CustomCursorIsDrawnAtTheMouseLessTheHotspot)
{
    WindowRig rig;
    Brantle::Graphics::Image cursor("cursor", 16, 16);
    // A 16x16 image with hotspot (3,4); with the mouse at (50,60) it is drawn at 50-3, 60-4 =
    // 47,56.
    rig.window->SetCursorImage(&cursor, Vector2<float>(3, 4));
    rig.window->OnMouseMove(50, 60);
    rig.journal.lines.clear();
    rig.window->Draw();
    EXPECT_EQ(rig.Lines("canvas.Image"), DrawLines{}) << "the system cursor is in use";
    EXPECT_TRUE(rig.Headless().IsCursorVisible());

    // Turning the system cursor off hides the platform cursor, so the image is drawn in its place.
    rig.window->SetUseSystemCursor(false);
    EXPECT_FALSE(rig.Headless().IsCursorVisible());
    rig.window->Draw();
    EXPECT_EQ(rig.Lines("canvas.Image"), DrawLines{"canvas.Image 47,56"});

    rig.journal.lines.clear();
    // Once the mouse has left the window, the image is not drawn even though it is still set.
    rig.window->OnMouseLeave();
    rig.window->Draw();
    EXPECT_EQ(rig.Lines("canvas.Image"), DrawLines{}) << "not drawn while the mouse is outside";
}

namespace
{
// A texture that reports a surface and ignores pixel copies, so creation is the only thing about
// it that shows.
struct CountingTexture : Brantle::Graphics::TextureContainerBase
{
    bool HasSurface() const override { return true; }
    void CopyPixelsToSurface() override {}
    void RebindPixels(const std::uint32_t*) override {}
};

// Counts each texture made, so the test can tell whether a texture was kept or made again.
struct CountingMaker : Brantle::Graphics::ITextureMaker
{
    std::unique_ptr<Brantle::Graphics::TextureContainerBase> MakeTexture(Brantle::Graphics::Image&) override
    {
        ++made;
        return std::make_unique<CountingTexture>();
    }
    int made = 0;
};
} // namespace

// Clicking through screens must not pile up each one's textures for the idle
// time: once a screen has gone, the next frame keeps only what it drew.
TEST(WindowDrawTest, TexturesOfScreensThatWentGoAfterTheNextFrame)
{
    using Brantle::Graphics::Image;
    WindowRig rig;
    CountingMaker maker;
    // A 2x2 image whose pixel source gives four zeroed pixels.
    auto sourced = [](const char* name)
    {
        auto image = std::make_unique<Image>(name, 2, 2);
        image->SetPixelSource([] { return std::make_unique<std::uint32_t[]>(4); });
        return image;
    };
    auto below = sourced("below");
    auto above = sourced("above");
    auto blinking = sourced("blinking");
    int frame = 0;

    RecordingMode* base = rig.Mode("base");
    base->onDraw = [&]
    {
        below->GetTexture(maker);
        // The blinking image is drawn only on even frames: 0, 2 and 4.
        if (frame % 2 == 0)
            blinking->GetTexture(maker);
    };
    // The modal top screen draws only the "above" image.
    RecordingMode* top = rig.Mode("top", ModeDrawKind::Modal);
    top->onDraw = [&] { above->GetTexture(maker); };
    rig.window->RequestModeChange(base, ModeChangePush);
    rig.window->RequestModeChange(top, ModeChangePush);
    // One frame: apply pending changes, owe a repaint, draw, then count the frame.
    auto step = [&]
    {
        rig.window->Update(0.02f);
        rig.application.RequestRepaint();
        rig.window->Draw();
        ++frame;
    };
    // Frames 0 to 3; frame 3 is odd, so the blinking image was not drawn last, but its texture is
    // kept.
    for (int i = 0; i < 4; ++i)
        step();
    EXPECT_NE(blinking->GetTextureContainer(), nullptr) << "not drawn in the last frame, but no screen went";

    // Popping the top screen makes the next frame the one that drops textures not drawn in it.
    rig.window->RequestModeChange(nullptr, ModeChangePop);
    // The "above" image was not drawn, so its texture goes, while the two images that base drew
    // keep theirs.
    step(); // frame 4: draws the blinking picture too
    EXPECT_EQ(above->GetTextureContainer(), nullptr);
    EXPECT_NE(below->GetTextureContainer(), nullptr);
    EXPECT_NE(blinking->GetTextureContainer(), nullptr);

    step(); // no screen went: the usual idle time holds
    EXPECT_NE(blinking->GetTextureContainer(), nullptr);
    // One texture per image, made once each, so every texture that was kept was reused rather than
    // made again.
    EXPECT_EQ(maker.made, 3);
}
