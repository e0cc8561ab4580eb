// The main menu in the real game: its buttons, the career sign, the panels,
// the enter jingle and the profile name, and the logo row with its pages.
#include "Game/PlayHarness.h"
#include "Game/Screens/DataMirror.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/LayoutManipulator.h"
#include "Foundation/MenuMusic.h"
#include "Screens/HighScoresMode.h"
#include "Screens/LevelSelectMode.h"
#include "Screens/MainMenuMode.h"
#include "Screens/MeritBadgeMode.h"
#include "Screens/QuitConfirmMode.h"

#include "Framework/Controls/ButtonObject.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Graphics/ImageList.h"
#include "Platform/UrlLauncher.h"
#include "Resources/ResourcePtr.h"
#include "Resources/UserAccounts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

using namespace Quillbeck;
using GameTest::DataMirror;
using GameTest::PlayHarness;
using GameTest::PlayHarnessOptions;

namespace
{
using Stack = std::vector<std::string>;

// OpenMenu leaves the menu settled before a test clicks, and CentreOf gives a point inside a named
// button for Move.
class MainMenuModeTest : public ::testing::Test
{
protected:
    void OpenMenu(PlayHarness& h)
    {
        h.Push(new MainMenuMode, Brantle::ModeChangeReplace);
        // Both panels at rest.
        h.StepSeconds(1.2f);
    }
    static Brantle::Vector2<float> CentreOf(PlayHarness& h, const std::string& name)
    {
        const Brantle::Rect<float> bounds = h.FindAs<Brantle::ButtonObject>(name)->GetBounds();
        // Bounds at x 100, y 50, 40 wide and 20 high give the centre (120, 60).
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
};

TEST_F(MainMenuModeTest, EachMenuButtonPushesItsScreen)
{
    const struct
    {
        const char* button;
        const char* screen;
        bool endlessSave;
    } cases[] = {
        // A new profile's career begins with the first department's story.
        {"CareerMode", "InterstitialMode", false},  {"EndlessMode", "EndlessLevelSelectMode", false},
        {"EndlessMode", "LoadSavedGameMode", true}, {"MeritBadges", "MeritBadgeMode", false},
        {"AccountMode", "AccountMode", false},      {"Help", "InstructionsMode", false},
        {"Options", "OptionsMode", false},          {"Credits", "CreditsMode", false},
        {"Exit", "QuitConfirmMode", false},         {"HighScores", "HighScoresMode", false},
    };
    for (const auto& c : cases)
    {
        // A fresh harness per case keeps a save file or pushed screen from leaking into the next
        // case.
        PlayHarness h;
        if (c.endlessSave)
            std::ofstream(h.ProfileFolder() / "EndlessSave.uad") << "<EndlessSave/>";
        OpenMenu(h);
        h.Click(c.button);
        // A second click before the change applies opens nothing more.
        h.Click(c.button);
        h.Step();
        EXPECT_EQ(h.Stack(), (Stack{"MainMenuMode", c.screen})) << c.button;
        // Each check runs only when that screen type is on top, and pins the defaults the menu
        // opens it with.
        if (auto* badges = h.TopAs<MeritBadgeMode>())
        {
            EXPECT_EQ(badges->GetNewBadge(), -1);
        }
        if (auto* quit = h.TopAs<QuitConfirmMode>())
        {
            EXPECT_FALSE(quit->IsEndless());
        }
        if (auto* scores = h.TopAs<HighScoresMode>())
        {
            EXPECT_EQ(scores->GetTable(), 0);
        }
    }
}

TEST_F(MainMenuModeTest, HoveringTheCareerButtonHidesTheSign)
{
    PlayHarness h;
    OpenMenu(h);
    auto* sign = h.FindAs<AnimatedSpriteObject>(MainMenuMode::CareerSignName);
    ASSERT_TRUE(sign);
    EXPECT_TRUE(sign->IsVisible());
    // The sign lies on the career button and slid in with it.
    EXPECT_EQ(sign->GetLocation(), h.FindAs<Brantle::ButtonObject>("CareerMode")->GetLocation());

    const Brantle::Vector2<float> career = CentreOf(h, "CareerMode");
    // Over the button's centre the sign hides, and 200 pixels below it shows again.
    h.Move(career.x, career.y);
    EXPECT_FALSE(sign->IsVisible());
    h.Move(career.x, career.y + 200);
    EXPECT_TRUE(sign->IsVisible());
}

TEST_F(MainMenuModeTest, PanelsDropInAndComeToRest)
{
    PlayHarness h;
    h.Push(new MainMenuMode, Brantle::ModeChangeReplace);
    auto* menu = h.TopAs<MainMenuMode>();
    const Brantle::Vector2<float> rest(0.0f, 0.0f);
    // Both panels start above the screen: the main panel is still moving after 29 steps and at
    // rest after 31, and the account panel rests 25 steps later.
    EXPECT_EQ(menu->GetMainPanel()->GetLocation(), Brantle::Vector2<float>(0.0f, -590.0f));
    EXPECT_EQ(menu->GetAccountPanel()->GetLocation(), Brantle::Vector2<float>(0.0f, -120.0f));
    h.Step(29);
    EXPECT_NE(menu->GetMainPanel()->GetLocation(), rest);
    h.Step(2);
    EXPECT_EQ(menu->GetMainPanel()->GetLocation(), rest);
    EXPECT_NE(menu->GetAccountPanel()->GetLocation(), rest);
    h.Step(25);
    EXPECT_EQ(menu->GetAccountPanel()->GetLocation(), rest);
}

TEST_F(MainMenuModeTest, ComingBackRefreshesTheNameButPlaysTheJingleOnce)
{
    PlayHarness h;
    // The tune's channel of an earlier game in this process is gone.
    MenuMusic::Instance()->Stop();
    h.Push(new MainMenuMode, Brantle::ModeChangeReplace);
    EXPECT_EQ(h.SoundsNamed(MainMenuMode::EnterSound).size(), 1u);
    EXPECT_EQ(h.SoundsNamed(MenuMusic::SoundName).size(), 1u);
    EXPECT_EQ(h.FindAs<Brantle::TextSpriteObject>("PlayerName")->GetText(), L"Tester");
    h.StepSeconds(1.2f);

    h.Click("Options");
    h.Step();
    ASSERT_EQ(h.Stack().back(), "OptionsMode");
    // The account changes while OptionsMode is on top, so only the return to the menu can show the
    // new name.
    Brantle::CreateUserAccount(L"Second");
    Brantle::SetCurrentUserAccount(L"Second");
    // The jingle has ended by now.
    h.StepSeconds(2.0f);
    h.Push(nullptr, Brantle::ModeChangePop);
    h.Step();
    EXPECT_EQ(h.FindAs<Brantle::TextSpriteObject>("PlayerName")->GetText(), L"Second");
    // Returning leaves no enter jingle while the menu music is still counted once.
    EXPECT_TRUE(h.SoundsNamed(MainMenuMode::EnterSound).empty());
    EXPECT_EQ(h.SoundsNamed(MenuMusic::SoundName).size(), 1u);
}

TEST_F(MainMenuModeTest, AMenuOverAnotherLeavesTheLowerOnesPicturesAlone)
{
    PlayHarness h;
    OpenMenu(h);
    Brantle::ApplicationMode* lower = h.Top();
    Brantle::Graphics::IImageList* images = h.FindAs<Brantle::ButtonObject>("CareerMode")->GetImages();

    // The map gives way to a second menu, which must not read the group anew
    // under the first one: that freed the pictures the first still draws.
    h.Push(new LevelSelectMode);
    h.Push(new MainMenuMode, Brantle::ModeChangeReplace);
    h.Push(new LevelSelectMode);
    ASSERT_EQ(h.Stack(), (Stack{"MainMenuMode", "MainMenuMode", "LevelSelectMode"}));
    // The same image list object as before the second menu shows the group was not read again.
    EXPECT_EQ(Brantle::ResourcePtr<Brantle::Graphics::ImageList>("MainMenuCareerModeImages").Get(), images);
    h.Push(nullptr, Brantle::ModeChangePop);
    h.Push(nullptr, Brantle::ModeChangePop);
    ASSERT_EQ(h.Top(), lower);
    // Stepping makes the lower menu draw with the pictures it took before.
    h.StepSeconds(0.2f);
}

TEST(MainMenuLogoTest, LaysTheRowOutAroundItsCentre)
{
    using V = Brantle::Vector2<int>;
    const std::vector<V> corners =
        MainMenuMode::LayOutLogos({{100, 40}, {50, 20}, {80, 31}}, {400.0f, 560.0f});
    // Widths 100, 50 and 80 with a 6 pixel gap span 242, so the row starts at 400 − 121 = 279 and
    // then 279 + 106 = 385 and 385 + 56 = 441. Each top is 560 minus half the height: 540, 550 and
    // 545.
    EXPECT_EQ(corners, (std::vector<V>{{279, 540}, {385, 550}, {441, 545}}));
    EXPECT_TRUE(MainMenuMode::LayOutLogos({}, {400.0f, 560.0f}).empty());
    EXPECT_EQ(MainMenuMode::LayOutLogos({{100, 40}}, {0.0f, 0.0f}), (std::vector<V>{{-50, -20}}));
}

TEST(MainMenuLogoTest, ReadsOnlyPlainLogoNumbers)
{
    const struct
    {
        const char* name;
        int logo;
    } cases[] = {{"LogoButton 0", 0},
                 {"LogoButton 12", 12},
                 {"LogoButton 2147483647", 2147483647},
                 {"LogoButton 2147483648", -1},
                 {"LogoButton -1", -1},
                 {"LogoButton +1", -1},
                 {"LogoButton 1x", -1},
                 {"LogoButton ", -1},
                 {"LogoButton  1", -1},
                 {"LogoButton", -1},
                 {"CareerMode", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(MainMenuMode::ParseLogoButton(c.name), c.logo) << c.name;
}

// A stand-in opener on PATH writes what it was given.
class LogoPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_bin);
        const std::filesystem::path opener = m_bin / "xdg-open";
        // The script appends its argument count and first argument, joined by '|', to the record
        // file.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << m_record.string()
                              << "'\n";
        // owner_all makes the script executable so it can run when found on PATH.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        m_oldPath = path ? path : "";
        // Prepending the folder puts this opener ahead of any other of that name on PATH.
        setenv("PATH", (m_bin.string() + ":" + m_oldPath).c_str(), 1);
    }
    void TearDown() override
    {
        // Restores PATH and removes the folder, ignoring removal errors.
        setenv("PATH", m_oldPath.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(m_bin, ignored);
    }
    // What the opener recorded, once at least lines lines are there (2 s at most).
    std::vector<std::string> Recorded(std::size_t lines)
    {
        std::vector<std::string> out;
        // Rereads the whole file each try, for at most 200 tries 10 ms apart.
        for (int tries = 0; tries < 200; ++tries)
        {
            out.clear();
            std::ifstream in(m_record);
            for (std::string line; std::getline(in, line);)
                out.push_back(line);
            if (out.size() >= lines)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return out;
    }

    // The random seed and the fixture's address make the folder name differ between runs and
    // fixtures.
    std::filesystem::path m_bin =
        std::filesystem::temp_directory_path() /
        ("quillbeck-opener-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::path m_record = m_bin / "opened.txt";
    std::string m_oldPath;
};

TEST_F(LogoPageTest, OpensOnlyBrowsablePages)
{
    std::string menu = DataMirror::ReadDataFile("MainMenu.xml");
    const std::size_t end = menu.rfind("</MainMenu>");
    // Adds two more logos, so buttons 0 to 3 exist, and gives pages to logos 0 to 2 only: a
    // browsable https page, then a file: and a javascript: address.
    menu.insert(end, "  <imagelist name=\"Logo2\"><image src=\"MainMenuLogo0\"/></imagelist>\n"
                     "  <imagelist name=\"Logo3\"><image src=\"MainMenuLogo1\"/></imagelist>\n"
                     "  <string name=\"Url0\" value=\"https://example.org/\"/>\n"
                     "  <string name=\"Url1\" value=\"file:///etc/passwd\"/>\n"
                     "  <string name=\"Url2\" value=\"javascript:alert(1)\"/>\n");
    DataMirror data({{"MainMenu.xml", menu}});
    PlayHarnessOptions options;
    options.dataFolder = data.GetFolder();
    PlayHarness h(options);
    h.Push(new MainMenuMode, Brantle::ModeChangeReplace);
    h.StepSeconds(1.2f);
    ASSERT_TRUE(h.Find("LogoButton 3"));
    EXPECT_FALSE(h.Find("LogoButton 4"));

    // Refused, refused, no page.
    for (const char* logo : {"LogoButton 1", "LogoButton 2", "LogoButton 3"})
        h.Click(logo);
    // Only the file: and javascript: pages are refused with a log line, and logo 3 with no page
    // logs nothing.
    EXPECT_EQ(h.CountLogLines("UrlLauncher: not opening"), 2) << h.Log();
    h.Click("LogoButton 0");
    // "1|" records that the opener got exactly one argument, the page address.
    EXPECT_EQ(Recorded(1), (std::vector<std::string>{"1|https://example.org/"}));
    EXPECT_EQ(h.Stack(), Stack{"MainMenuMode"});

    // The finished opener is collected, not left behind.
    int running = 1;
    for (int tries = 0; tries < 200 && running > 0; ++tries)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Returns how many openers still run, and the test waits up to 2 seconds for that to reach
        // 0.
        running = Brantle::Platform::CollectFinishedOpeners();
    }
    EXPECT_EQ(running, 0);
}
} // namespace
