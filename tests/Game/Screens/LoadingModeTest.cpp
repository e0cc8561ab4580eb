// The loading screen: its worker thread over the real data set and over
// fixture folders with a broken group, the minimum time, the filled text,
// the new-profile dialog, and a close in the middle of the load.
#include "Game/PlayHarness.h"
#include "Game/Screens/DataMirror.h"

#include "Foundation/GameTextManager.h"
#include "Screens/LoadingMode.h"

#include "Base/EngineError.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourcePtr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

using namespace Quillbeck;
using GameTest::DataMirror;
using GameTest::PlayHarness;
using GameTest::PlayHarnessOptions;

namespace
{
using Stack = std::vector<std::string>;

// Game time runs much faster than the worker here: wait for it in real time
// (the screen's update never does).
void WaitForWorker(const LoadingMode& loading)
{
    // Polls every 5 ms, so waited counts milliseconds and the wait gives up after 60 seconds of
    // real time.
    for (int waited = 0; waited < 60000 && !loading.IsWorkerFinished(); waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(loading.IsWorkerFinished());
}

// Startup groups are left unloaded so the groups the test sees loaded, or not loaded, come only
// from the loading screen's worker.
PlayHarnessOptions Options(const std::string& profile = "Tester", const std::filesystem::path& data = {})
{
    PlayHarnessOptions options;
    options.loadStartupGroups = false;
    options.profileName = profile;
    options.dataFolder = data;
    return options;
}

// The expected counts are the progress share of the 11 characters rounded down and kept within 0
// to 11: 0.5 × 11 = 5.5 gives 5, 0.99 × 11 = 10.89 gives 10, −1 gives 0 and 2 gives 11.
TEST(LoadingModeTextTest, FillsWholeCharactersOfTheText)
{
    const std::wstring text = L"Loading....";
    ASSERT_EQ(text.size(), 11u);
    const struct
    {
        float progress;
        int filled;
    } cases[] = {{0.0f, 0}, {0.5f, 5}, {1.0f, 11}, {0.99f, 10}, {-1.0f, 0}, {2.0f, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(LoadingMode::FilledCharacters(text, c.progress), c.filled) << c.progress;
}

TEST(LoadingModeTest, AQuickLoadStillShowsThreeSecondsThenTheMenu)
{
    const struct
    {
        const char* profile;
        Stack after;
    } cases[] = {{"Tester", {"MainMenuMode"}}, {"Player", {"MainMenuMode", "NewAccountMode"}}};
    for (const auto& c : cases)
    {
        PlayHarness harness(Options(c.profile));
        harness.Push(new LoadingMode, Brantle::ModeChangeReplace);
        // Waiting first makes the progress 1 by step 149 however slow the machine is, so only the
        // minimum time keeps the screen up.
        WaitForWorker(*harness.TopAs<LoadingMode>());
        harness.Step(149);
        ASSERT_EQ(harness.Stack(), Stack{"LoadingMode"}) << c.profile;
        // The worker is long done: the text shows filled whole.
        const std::wstring text = GameTextManager::Instance()->GetText("loadingtext.Loading");
        EXPECT_FLOAT_EQ(harness.TopAs<LoadingMode>()->GetProgress(), 1.0f);
        EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("LoadingText")->GetText(), text);
        EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("LoadingTextFinished")->GetText(), text);
        // Counts further steps until the loading screen leaves the bottom of the stack, capped at
        // 160 so a screen that never leaves cannot loop forever.
        int steps = 149;
        while (steps < 160 && harness.Stack().front() == "LoadingMode")
        {
            harness.Step();
            ++steps;
        }
        EXPECT_LE(steps, 152) << c.profile;
        EXPECT_EQ(harness.Stack(), c.after) << c.profile;
        // The worker's groups stay loaded.
        EXPECT_TRUE(Brantle::ResourcePtr<Brantle::Graphics::ImageList>("PauseButtonImages")) << harness.Log();
        // "rror" matches both "Error" and "error" lines.
        EXPECT_EQ(harness.CountLogLines("rror"), 0) << harness.Log();
    }
}

TEST(LoadingModeTest, ABrokenGroupStopsTheLoadAndEndsTheRunAfterThreeSeconds)
{
    // The fixture's Sounds.xml breaks off inside an element, so that group fails, and
    // WildResources.xml is well formed, so its absence afterwards shows the load stopped there.
    DataMirror data({{"Sounds.xml", "<?xml version=\"1.0\"?>\n<Sounds>\n  <sound name=\"Broken\"\n"},
                     {"WildResources.xml", "<?xml version=\"1.0\"?>\n<WildResources>\n"
                                           "  <string name=\"WildFixtureText\" value=\"wild\"/>\n"
                                           "</WildResources>\n"}});
    PlayHarness harness(Options("Tester", data.GetFolder()));
    harness.Push(new LoadingMode, Brantle::ModeChangeReplace);
    WaitForWorker(*harness.TopAs<LoadingMode>());
    std::string message;
    int steps = 0;
    // Each step may rethrow the worker's failure as std::runtime_error, and the first message
    // caught ends the loop.
    while (steps < 300 && message.empty())
    {
        ++steps;
        try
        {
            harness.Step();
        }
        catch (const std::runtime_error& error)
        {
            message = error.what();
        }
    }
    // The failure surfaces only once the minimum time has run out, between steps 150 and 152, not
    // as soon as the worker stops.
    EXPECT_GE(steps, 150);
    EXPECT_LE(steps, 152) << harness.Log();
    const std::string prefix = "Uncaught exception in LoadingThread: \"";
    ASSERT_EQ(message.compare(0, prefix.size(), prefix), 0) << message;
    EXPECT_EQ(message.back(), '"');
    EXPECT_NE(message.find("Sounds"), std::string::npos) << message;
    // The groups after the broken one were never loaded.
    EXPECT_FALSE(Brantle::ResourcePtr<std::wstring>("WildFixtureText"));
    EXPECT_FALSE(Brantle::ResourcePtr<Brantle::Graphics::ImageList>("PauseButtonImages"));
}

TEST(LoadingModeTest, ACloseInTheMiddleOfTheLoadEndsCleanly)
{
    PlayHarness harness(Options());
    harness.Push(new LoadingMode, Brantle::ModeChangeReplace);
    // Closes after a single step, without waiting for the worker.
    harness.Step();
    EXPECT_TRUE(harness.Close());
    EXPECT_TRUE(harness.Stack().empty());
}

TEST(LoadingModeTest, ALayoutWithoutAnObjectTheScreenChangesIsNamed)
{
    std::string layout = DataMirror::ReadDataFile("Loading.xml");
    const std::size_t flag = layout.find("    <imagesprite name=\"LoadingFlag\"");
    ASSERT_NE(flag, std::string::npos);
    // Erases the whole LoadingFlag line including its newline, the length running from the match
    // to one past the next '\n'.
    layout.erase(flag, layout.find('\n', flag) - flag + 1);
    DataMirror data({{"Loading.xml", layout}});
    PlayHarness harness(Options("Tester", data.GetFolder()));
    try
    {
        harness.Push(new LoadingMode, Brantle::ModeChangeReplace);
        // Reached only when Push does not throw; the error must name both the layout and the
        // missing object.
        ADD_FAILURE() << "no error";
    }
    catch (const Brantle::engine_error& error)
    {
        const std::string what = error.what();
        EXPECT_NE(what.find("\"Loading\""), std::string::npos) << what;
        EXPECT_NE(what.find("\"LoadingFlag\""), std::string::npos) << what;
    }
}
} // namespace
