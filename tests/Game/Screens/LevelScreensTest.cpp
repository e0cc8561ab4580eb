// The level intro, win and lose screens over a real play screen of the data
// set's career (Fashion, level 2, which has an intro but no help movie).
#include "Game/Level/LevelFixtures.h"
#include "Game/PlayHarness.h"

#include "Base/EngineError.h"
#include "Foundation/GameTextManager.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Level/DollarText.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Platform/VirtualKeys.h"
#include "Resources/ResourcePtr.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"
#include "Screens/LevelIntroMode.h"
#include "Screens/LevelLoseMode.h"
#include "Screens/LevelWinMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
// Reads the whole file in binary mode into a string. An unopened file inserts nothing, so the
// result is an empty string; the tests then compare saved data byte for byte.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Looks up the data set's text for a key, so the expectations follow the game's own wording
// instead of literal strings.
std::wstring Text(const char* key)
{
    return GameTextManager::Instance()->GetText(key);
}

// Returns "<missing>" when no text sprite of that name is found, so a failed lookup shows up as a
// mismatched EXPECT instead of a null dereference.
std::wstring SpriteText(PlayHarness& harness, const char* name)
{
    auto* sprite = harness.FindAs<Brantle::TextSpriteObject>(name);
    return sprite ? sprite->GetText() : L"<missing>";
}

// True only if the object exists, implements IVisible and reports itself visible; an absent object
// counts as hidden.
bool IsVisible(PlayHarness& harness, const char* name)
{
    auto* visible = dynamic_cast<Brantle::IVisible*>(harness.Find(name));
    return visible && visible->IsVisible();
}

// Counts exact matches of a mode name in a stack snapshot, where several screens of one kind may
// be stacked.
int Count(const std::vector<std::string>& stack, const char* name)
{
    return static_cast<int>(std::count(stack.begin(), stack.end(), name));
}

// Each test starts on the real data set with department 0, level index 1 (Fashion's second level)
// current and unlocked.
class LevelScreensTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The profile's progress, loaded as a change of profile loads it.
        LevelManager* manager = LevelManager::Instance();
        // Order matters: the account is selected first so that LoadProgression reads that
        // profile's records, and the level is set after StartCareer so it is the one in force when
        // a test pushes GameMode.
        Brantle::SetCurrentUserAccount(Brantle::GetCurrentUserAccount()->GetName());
        manager->LoadProgression();
        manager->StartCareer();
        manager->SetCurrentLevel(0, 1);
        manager->UnlockCurrentLevel();
    }

    // The play screen with its intro dialog on top.
    void OpenLevel()
    {
        // Pushing the play screen also opens the level's intro dialog over it, which the assert
        // requires before any test goes on.
        harness.Push(new GameMode(false));
        ASSERT_EQ(harness.Stack().back(), "LevelIntroMode");
    }
    // The play screen alone, its intro screens closed.
    void PlayLevel()
    {
        OpenLevel();
        // Pops every screen above the play screen one at a time (the intro dialog and anything
        // under it) without waiting for their timers. One Step then runs a frame with the play
        // screen on top before the check.
        while (harness.Stack().back() != "GameMode")
            harness.Push(nullptr, Brantle::ModeChangePop);
        harness.Step();
        ASSERT_EQ(harness.Stack().back(), "GameMode");
    }
    QuillbeckLevel* Level() { return harness.FindAs<QuillbeckLevel>("QuillbeckLevel"); }
    std::string LevelData() { return ReadFile(harness.ProfileFolder() / "LevelData.uad"); }

    PlayHarness harness;
};
} // namespace

// The stack once the badge board that the map opens for a won badge level
// (if any) is closed again.
static std::vector<std::string> MapBelowAnyBadge(GameTest::PlayHarness& harness)
{
    // Pops at most one screen: the badge board the map pushes over itself for a won badge level.
    // Otherwise the stack is returned unchanged.
    if (harness.Stack().back() == "MeritBadgeMode")
        harness.Push(nullptr, Brantle::ModeChangePop);
    return harness.Stack();
}

TEST_F(LevelScreensTest, IntroShowsTheLevelAndClosesOnlyOnceOkIsShown)
{
    OpenLevel();
    EXPECT_EQ(harness.SoundsNamed("SFX_LevelIntro").size(), 1u);
    EXPECT_EQ(SpriteText(harness, "NameplateText"), Text("nameplate.level2"));
    EXPECT_EQ(SpriteText(harness, "DepartmentText"), Text("gametext.FashionCaps"));
    // Indices (0, 1) are shown one-based as "1-2": department 1, level 2.
    EXPECT_EQ(SpriteText(harness, "LevelNumberText"), Text("gametext.Level") + L" 1-2");
    EXPECT_EQ(SpriteText(harness, "IntroText"), Text("gametext.Fashion02Intro"));
    EXPECT_FALSE(IsVisible(harness, "IntroText"));

    // Shown 0.6 s + 2.8 s after the first update: a click before does nothing.
    harness.StepSeconds(3.3f);
    // At 3.3 s the OK button is still 0.1 s short of the 0.6 + 2.8 = 3.4 s reveal. The click and
    // Return both reach the harness, but the dialog must stay and its text must now be shown.
    EXPECT_TRUE(harness.TryClick("OkButton"));
    harness.Key(Brantle::VK_RETURN);
    harness.Step();
    ASSERT_EQ(harness.Stack().back(), "LevelIntroMode");
    EXPECT_TRUE(IsVisible(harness, "IntroText"));

    harness.StepSeconds(0.1f);
    // Two presses before the change is applied pop the dialog only (the
    // level's feature intro lies beneath it).
    const std::size_t depth = harness.Stack().size();
    // The click and Return land in the same frame. One Step must remove exactly one screen, so the
    // stack shrinks by one and not two, leaving the feature intro beneath.
    harness.Click("OkButton");
    harness.Key(Brantle::VK_RETURN);
    harness.Step();
    EXPECT_EQ(harness.Stack().size(), depth - 1);
    EXPECT_EQ(Count(harness.Stack(), "LevelIntroMode"), 0);
    EXPECT_EQ(Count(harness.Stack(), "GameMode"), 1);
}

TEST_F(LevelScreensTest, IntroTextTooLongForEitherFontKeepsTheLayoutFont)
{
    auto* layoutFont = Brantle::ResourcePtr<Brantle::Graphics::Font>("Komika15").Get();
    auto* big = Brantle::ResourcePtr<Brantle::Graphics::Font>("Komika12").Get();
    auto* small = Brantle::ResourcePtr<Brantle::Graphics::Font>("Komika11").Get();
    ASSERT_TRUE(layoutFont && big && small);
    std::wstring longText;
    for (int i = 0; i < 60; ++i)
        longText += L"Stack the carts high. ";
    // ChooseIntroFont with width 255: a short text takes Komika12, and a text too tall for both
    // fonts keeps the layout font handed in.
    EXPECT_EQ(LevelIntroMode::ChooseIntroFont(L"Welcome!", 255, layoutFont), big);
    EXPECT_EQ(LevelIntroMode::ChooseIntroFont(longText, 255, layoutFont), layoutFont);
    // A text that fits only the smaller font takes it.
    std::wstring middle = L"Go";
    // Grows the text by " and go" until its wrapped height at width 255 first exceeds 150 in the
    // larger font.
    while (big->GetWrappedTextHeight(middle.c_str(), 255) <= 150)
        middle += L" and go";
    // The smaller font is checked only if that text fits it within 150. If it does not, no such
    // middle length exists for these fonts and the case is skipped.
    if (small->GetWrappedTextHeight(middle.c_str(), 255) <= 150)
    {
        EXPECT_EQ(LevelIntroMode::ChooseIntroFont(middle, 255, layoutFont), small);
    }
}

TEST_F(LevelScreensTest, WinGoesOnByItselfAfterFiveAndAQuarterSeconds)
{
    PlayLevel();
    // Per the lines table below, the counts are 3 requests, 2 same-colour carts and 5 mixed-colour
    // carts. A false second argument gives the normal quota picture, and a false last argument
    // keeps the requests line.
    harness.Push(new LevelWinMode(240, false, 3, 2, 5, false));
    EXPECT_EQ(harness.SoundsNamed("SFX_LevelOutro").size(), 1u);
    EXPECT_EQ(SpriteText(harness, "QuotaText"), Text("gametext.YouMadeQuota"));
    EXPECT_EQ(SpriteText(harness, "FullCartsMixedColor"), Text("gametext.FullCartsMixedColor"));
    EXPECT_EQ(SpriteText(harness, "Requests"), Text("gametext.RequestsFulfilled"));
    auto* picture = harness.FindAs<Brantle::ImageSpriteObject>("LevelWinImage");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetImage(),
              Brantle::ResourcePtr<Brantle::Graphics::Image>("LevelWinNormalQuota").Get());
    harness.StepSeconds(0.5f);
    EXPECT_TRUE(IsVisible(harness, "Requests"));
    // Each count stands after the end of its own centred line, moved by the
    // data's offset (8, 0), in the line's own font, colour and alignment.
    const std::pair<const char*, int> lines[] = {
        {"FullCartsMixedColor", 5}, {"FullCartsSameColor", 2}, {"Requests", 3}};
    for (const auto& [name, count] : lines)
    {
        SCOPED_TRACE(name);
        auto* line = harness.FindAs<Brantle::TextSpriteObject>(name);
        ASSERT_TRUE(line && line->GetFont());
        std::vector<Brantle::TextSpriteObject*> numbers;
        unsigned cursor = 0;
        // Walks every live object of the top screen through the handle cursor and keeps the text
        // sprites whose text equals the count. Exactly one must match, so the count's sprite is
        // unambiguous.
        for (Brantle::ObjectHandle handle = harness.Top()->FirstLiveHandle(cursor); !handle.IsInvalid();
             handle = harness.Top()->NextLiveHandle(cursor))
            if (auto* number = dynamic_cast<Brantle::TextSpriteObject*>(harness.Top()->GetObject(handle)))
                if (number->GetText() == std::to_wstring(count))
                    numbers.push_back(number);
        ASSERT_EQ(numbers.size(), 1u);
        // The line is centred, so its right end lies half its width right of its location, and the
        // count sits 8 px beyond that. For example, a 200 px line at x 400 puts its count at x
        // 508.
        const float width = static_cast<float>(line->GetFont()->GetTextWidth(line->GetText().c_str()));
        EXPECT_EQ(numbers[0]->GetLocation(),
                  line->GetLocation() + Brantle::Vector2<float>(width / 2.0f + 8.0f, 0.0f));
        EXPECT_EQ(numbers[0]->GetFont(), line->GetFont());
        EXPECT_EQ(numbers[0]->GetVAlign(), line->GetVAlign());
        EXPECT_TRUE(numbers[0]->IsVisible());
    }
    // At 0.5 + 4.7 = 5.2 s the screen is still up. The next 0.1 s passes 5.25 s and the screen
    // hands over to the map.
    harness.StepSeconds(4.7f);
    ASSERT_EQ(harness.Stack().back(), "LevelWinMode");
    harness.StepSeconds(0.1f);
    const std::vector<std::string> stack = MapBelowAnyBadge(harness);
    EXPECT_EQ(Count(stack, "LevelWinMode"), 0);
    EXPECT_EQ(Count(stack, "GameMode"), 0);
    EXPECT_EQ(stack.back(), "LevelSelectMode");
    // The win advanced the current level once, from index 1 to 2.
    EXPECT_EQ(LevelManager::Instance()->GetCurrentLevelIndexInDepartment(), 2);
}

// Each trigger runs over a fresh play screen. Two frames later the win must have handed over to
// the map exactly once.
TEST_F(LevelScreensTest, WinGoesOnOnceWhateverTriggersIt)
{
    struct Case
    {
        const char* name;
        std::function<void(PlayHarness&)> trigger;
    };
    const Case cases[] = {
        {"a press anywhere",
         [](PlayHarness& h)
         {
             h.Press(700, 20, Brantle::MouseButton::Right);
             h.Release(700, 20, Brantle::MouseButton::Right);
         }},
        {"Return", [](PlayHarness& h) { h.Key(Brantle::VK_RETURN); }},
        {"two presses and the timer in one frame",
         [](PlayHarness& h)
         {
             // 5.24 s leaves the timer just short, so the next step fires it together with both
             // queued presses.
             h.StepSeconds(5.24f);
             h.Press(400, 300);
             h.Release(400, 300);
             h.Press(100, 100);
             h.Release(100, 100);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Resets the level each pass, because the previous case's win advanced it to index 2.
        LevelManager::Instance()->SetCurrentLevel(0, 1);
        PlayLevel();
        harness.Push(new LevelWinMode(300, true, 0, 1, 1, false));
        c.trigger(harness);
        harness.Step(2);
        const std::vector<std::string> stack = MapBelowAnyBadge(harness);
        EXPECT_EQ(stack.back(), "LevelSelectMode");
        EXPECT_EQ(Count(stack, "GameMode"), 0);
        // One advance: level 2 to level 3.
        EXPECT_EQ(LevelManager::Instance()->GetCurrentLevelIndexInDepartment(), 2);
        // Pops the map so the next case starts from a clear stack.
        harness.Push(nullptr, Brantle::ModeChangePop);
    }
}

TEST_F(LevelScreensTest, WinShowsTheExpertQuotaAndCanHideTheRequestsLine)
{
    PlayLevel();
    // A true second argument selects the expert quota text and picture. A true last argument hides
    // the requests line, while the same-colour line stays.
    harness.Push(new LevelWinMode(300, true, 4, 1, 1, true));
    EXPECT_EQ(SpriteText(harness, "QuotaText"), Text("gametext.YouMadeSuperQuota"));
    EXPECT_EQ(harness.FindAs<Brantle::ImageSpriteObject>("LevelWinImage")->GetImage(),
              Brantle::ResourcePtr<Brantle::Graphics::Image>("LevelWinSuperQuota").Get());
    harness.StepSeconds(1.0f);
    EXPECT_FALSE(IsVisible(harness, "Requests"));
    EXPECT_TRUE(IsVisible(harness, "FullCartsSameColor"));

    // Esc: the main menu alone.
    harness.Key(Brantle::VK_ESCAPE);
    harness.Step();
    // Esc leaves the main menu as the only screen, with the play screen gone too.
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode"}));
}

TEST_F(LevelScreensTest, LoseNamesTheReasonAndRetryKeepsTheProgress)
{
    PlayLevel();
    // Dollars are added and the saved data snapshotted before losing, so the test can show that
    // retry restores neither.
    Level()->AddDollars(90);
    const std::string before = LevelData();
    // A false first argument gives the money reason, with the goal of 180 shown as " $180" and no
    // Mistakes object.
    harness.Push(new LevelLoseMode(false, 90, 180, L"Fill the gaps first."));
    EXPECT_EQ(harness.SoundsNamed("SFX_LevelLose").size(), 1u);
    EXPECT_EQ(SpriteText(harness, "AngryText"), Text("gametext.NotEnoughDollars"));
    EXPECT_EQ(SpriteText(harness, "Goal"), Text("gametext.NormalSaleGoal") + L" $180");
    EXPECT_EQ(SpriteText(harness, "TipText"), L"Fill the gaps first.");
    EXPECT_EQ(harness.Find("Mistakes"), nullptr);

    // Retry shows after 1.1 s; a click before does nothing.
    harness.StepSeconds(1.0f);
    // At 1.0 s, before the 1.1 s reveal, clicking Retry must leave the lose screen in place.
    EXPECT_TRUE(harness.TryClick("RetryLevel"));
    harness.Step();
    ASSERT_EQ(harness.Stack().back(), "LevelLoseMode");
    harness.StepSeconds(0.1f);
    // Two clicks in one frame must still build only one fresh play screen.
    harness.Click("RetryLevel");
    harness.Click("RetryLevel");
    harness.Step();
    const std::vector<std::string> stack = harness.Stack();
    EXPECT_EQ(Count(stack, "GameMode"), 1);
    EXPECT_EQ(Count(stack, "LevelLoseMode"), 0);
    // A fresh level of the same number, with its intro again.
    EXPECT_EQ(stack.back(), "LevelIntroMode");
    // Searches the window's second mode, where the new play screen lies under its intro dialog,
    // instead of the top screen.
    QuillbeckLevel* level =
        harness.FindAs<QuillbeckLevel>("QuillbeckLevel", harness.GetWindow()->GetModes()[1]);
    ASSERT_NE(level, nullptr);
    // Zero dollars show a new level object, and index 1 with byte-identical LevelData shows that
    // retry neither advanced nor saved.
    EXPECT_EQ(level->GetDollars(), 0);
    EXPECT_EQ(LevelManager::Instance()->GetCurrentLevelIndexInDepartment(), 1);
    EXPECT_EQ(LevelData(), before);
}

TEST_F(LevelScreensTest, LoseByMistakesHasNoGoalLineAndEscGoesToTheMainMenu)
{
    PlayLevel();
    // A true first argument selects the mistakes reason: no Goal line, a Mistakes object instead,
    // and an empty tip beside the "Tip" label.
    harness.Push(new LevelLoseMode(true, 40, 180, L""));
    EXPECT_EQ(SpriteText(harness, "AngryText"), Text("gametext.TooManyMistakes"));
    EXPECT_EQ(harness.Find("Goal"), nullptr);
    EXPECT_NE(harness.Find("Mistakes"), nullptr);
    EXPECT_EQ(SpriteText(harness, "TipText"), L"");
    EXPECT_EQ(SpriteText(harness, "Tip"), Text("gametext.Tip"));
    EXPECT_FALSE(IsVisible(harness, "AngryText"));
    harness.StepSeconds(1.02f);
    EXPECT_TRUE(IsVisible(harness, "AngryText"));
    // Two Esc presses in one frame still yield a single main menu.
    harness.Key(Brantle::VK_ESCAPE);
    harness.Key(Brantle::VK_ESCAPE);
    harness.Step();
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode"}));
}

// A data set whose "LevelWin" layout lacks "Glow": the screen raises the
// engine's error (the error box) naming the layout and the object.
TEST(LevelScreensFixtureTest, WinLayoutWithoutGlowNamesLayoutAndObject)
{
    // A random suffix keeps parallel runs from sharing the temporary data folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("quillbeck-level-win-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "LevelProgression.xml") << LevelTest::ProgressionText();
    // The layout lists the win screen's text and image sprites but no Glow.
    std::ofstream(folder / "LevelWin.xml") << R"(<LevelWin><layout name="LevelWin">
  <textsprite name="QuotaText"/><textsprite name="DepartmentText"/><textsprite name="LevelNumberText"/>
  <textsprite name="FullCartsMixedColor"/><textsprite name="FullCartsSameColor"/><textsprite name="Requests"/>
  <imagesprite name="LevelWinImage"/>
</layout></LevelWin>)";
    std::string error = "nothing thrown";
    {
        GameTest::PlayHarnessOptions options;
        options.dataFolder = folder;
        PlayHarness harness(options);
        LevelManager* manager = LevelManager::Instance();
        manager->LoadProgression();
        manager->StartCareer();
        manager->SetCurrentLevel(0, 0);
        try
        {
            // The push must throw engine_error. The preset "nothing thrown" makes a missing throw
            // fail with a readable message.
            harness.Push(new LevelWinMode(10, false, 0, 0, 0, false));
        }
        catch (const Brantle::engine_error& thrown)
        {
            error = thrown.what();
        }
    }
    std::filesystem::remove_all(folder);
    EXPECT_NE(error.find("Layout \"LevelWin\" has no object \"Glow\""), std::string::npos) << error;
}
