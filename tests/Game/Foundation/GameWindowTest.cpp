/*
 * Tests the game window through GameWindowRig: its size, its activation signal and that it keeps
 * updating while inactive, suppressed drawing with and without a cover, the custom cursor setting,
 * and loading the icon from the data files. ColourCover is the simplest cover: a fixed colour that
 * takes no input.
 */
#include "Foundation/GameWindow.h"

#include "Foundation/ActivationSignal.h"
#include "Foundation/CustomCursorSetting.h"
#include "Game/GameWindowRig.h"
#include "Foundation/IWindowCover.h"

#include "Platform/FileSystem.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using namespace GameTest;

namespace
{
class ColourCover : public IWindowCover
{
public:
    explicit ColourCover(Brantle::ColorF colour) : m_colour(colour) {}
    Brantle::ColorF GetCoverColor() const override { return m_colour; }
    bool TakesInput() const override { return false; }

private:
    Brantle::ColorF m_colour;
};
} // namespace

TEST(GameWindowTest, IsTheGameSize)
{
    GameWindowRig rig;
    EXPECT_EQ(rig.window->GetWidth(), 800);
    EXPECT_EQ(rig.window->GetHeight(), 600);
}

// Switching to another program: the handlers hear of it, and the game keeps
// updating (the engine's window would stop after two updates).
TEST(GameWindowTest, StaysActiveAndSignalsActivationChanges)
{
    GameWindowRig rig;
    std::vector<bool> heard;
    // The second handler always records false, so each recorded pair shows that both handlers ran
    // and in which order.
    rig.window->GetActivationSignal().connect([&heard](bool active) { heard.push_back(active); });
    rig.window->GetActivationSignal().connect([&heard](bool) { heard.push_back(false); });
    FrameworkTest::RecordingMode* mode = rig.PushMode("game");
    (void)mode;

    rig.window->WndProc(Brantle::Platform::WindowEvent{Brantle::Platform::WindowEvent::Type::Deactivate});
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    for (int i = 0; i < 5; ++i)
        rig.window->Update(0.02f);
    EXPECT_TRUE(rig.window->IsActive());
    // Clearing the journal leaves only the sixth update's lines to check.
    rig.journal.lines.clear();
    rig.window->Update(0.02f);
    EXPECT_TRUE(rig.journal.Has("game.Update"));

    heard.clear();
    rig.window->WndProc(Brantle::Platform::WindowEvent{Brantle::Platform::WindowEvent::Type::Activate});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(GameWindowTest, SuppressedWithoutACoverDrawsNothing)
{
    GameWindowRig rig;
    rig.PushMode("game");
    rig.window->SuppressRedraw();
    // A repaint request made while drawing is suppressed is cleared without drawing anything.
    Brantle::Application::GetInstance()->RequestRepaint();
    EXPECT_EQ(rig.DrawFrame(), std::vector<std::string>{});
    EXPECT_FALSE(Brantle::Application::GetInstance()->IsRepaintRequested());

    // A cover shows only while the drawing is suppressed.
    ColourCover cover(Brantle::ColorF(1.0f, 0.0f, 0.0f, 0.25f));
    rig.window->AddCover(&cover);
    std::vector<std::string> frame = rig.DrawFrame();
    // The cover fills the whole 800 by 600 window.
    EXPECT_NE(std::find(frame.begin(), frame.end(), "canvas.Fill 0,0,800,600 1,0,0,1"), frame.end());
    rig.window->AllowRedraw();
    frame = rig.DrawFrame();
    EXPECT_NE(std::find(frame.begin(), frame.end(), "game.Draw"), frame.end());
    // The cover is a local, so it is removed from the window before it goes out of scope.
    rig.window->RemoveCover(&cover);
}

TEST(GameWindowTest, CursorSettingSwitchesTheWindowsCursor)
{
    // Held through a unique_ptr so the window can be destroyed mid-test while the cursor setting
    // singleton lives on.
    auto rig = std::make_unique<GameWindowRig>();
    CustomCursorSetting::Instance()->Apply(true);
    EXPECT_FALSE(rig->Headless().IsCursorVisible());
    CustomCursorSetting::Instance()->Apply(false);
    EXPECT_TRUE(rig->Headless().IsCursorVisible());
    // Once the window is gone the setting reaches nothing.
    rig.reset();
    CustomCursorSetting::Instance()->Apply(true);
    CustomCursorSetting::Instance()->Apply(false);
}

TEST(GameWindowTest, IconComesFromTheDataFiles)
{
    GameWindowRig rig;
    // Reads the source tree's data directory; the file system is initialised before use and shut
    // down after it.
    Brantle::Platform::FileSystem files({L"" QUILLBECK_SOURCE_DIR "/data", L"", L""});
    files.Init();
    GameWindow::SetIconFromData(rig.Headless(), &files);
    EXPECT_EQ(rig.Headless().GetIconWidth(), 64);
    EXPECT_EQ(rig.Headless().GetIconHeight(), 64);
    files.Shutdown();
}
