// The career map through the play harness on the real data set: which floors
// and buttons it shows for a profile's progress, selecting levels with the
// mouse, what it animates after a win, and where each button leads.
#include "Game/PlayHarness.h"
#include "Game/Screens/EndlessScreensFixture.h"

#include "Base/EngineError.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/ImageSpriteObject.h"
#include "Graphics/Image.h"
#include "Level/LevelManager.h"
#include "Screens/InterstitialMode.h"
#include "Screens/LevelSelectButton.h"
#include "Screens/LevelSelectMode.h"
#include "Screens/MainMenuMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
using Brantle::Vector2;

// Each test selects the profile again, starts the career, sets progress by hand and only then
// opens the map, so the map reads that progress when it is built.
class LevelSelectModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EndlessTest::SelectProfileAgain();
        Manager()->StartCareer();
    }

    static LevelManager* Manager() { return LevelManager::Instance(); }

    // Unlocks the first count levels of department with that score each.
    static void Unlock(int department, int count, int score = 0, bool expert = false)
    {
        // Marks levels 0 to count-1 of the department unlocked with the same score and expert
        // flag; the defaults are score 0, not expert.
        for (int l = 0; l < count; ++l)
        {
            Manager()->SetLevelUnlocked(department, l, true);
            Manager()->SetLevelScore(department, l, score, expert);
        }
    }

    // Replaces the whole stack with the main menu, then pushes the given mode (by default a new
    // map, or any mode such as NextMode's result). Returns null if only one screen is left or the
    // screen found is not a map.
    LevelSelectMode* OpenMap(Brantle::ApplicationMode* map = new LevelSelectMode)
    {
        harness.Push(new MainMenuMode, Brantle::ModeChangeReplace);
        harness.Push(map);
        return dynamic_cast<LevelSelectMode*>(harness.Stack().size() > 1 ? FindMap() : nullptr);
    }

    // With mapScreen null this is the top screen; the cast gives null if the top is some other
    // mode.
    LevelSelectMode* FindMap() const
    {
        // The map may lie under a screen it pushed itself.
        return dynamic_cast<LevelSelectMode*>(mapScreen ? mapScreen : harness.Top());
    }

    LevelSelectButton* Button(int department, int level)
    {
        // Buttons are named by zero-based indices. For example, Button(1, 0) looks up "LevelSelect
        // 1 0".
        return harness.FindAs<LevelSelectButton>(
            "LevelSelect " + std::to_string(department) + " " + std::to_string(level), mapScreen);
    }

    Vector2<float> FigureAt()
    {
        return harness.FindAs<AnimatedSpriteObject>("DabnySprite", mapScreen)->GetLocation();
    }

    bool Visible(const std::string& name)
    {
        // Same rule as IsVisible: a missing object or one without IVisible counts as hidden.
        auto* object = dynamic_cast<Brantle::IVisible*>(harness.Find(name, mapScreen));
        return object && object->IsVisible();
    }

    PlayHarness harness;
    // Scopes the lookups of Button, FigureAt and Visible; null leaves them to the harness's
    // default search.
    Brantle::ApplicationMode* mapScreen = nullptr;
};

TEST_F(LevelSelectModeTest, FreshProfileShowsOnlyTheFirstFloor)
{
    // Only the first level is open: all ten Fashion buttons exist, Toys has none, and the only
    // Fashion level without a lock is the one selected.
    Manager()->SetLevelUnlocked(0, 0, true);
    LevelSelectMode* map = OpenMap();
    ASSERT_NE(map, nullptr) << harness.Log();
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode", "LevelSelectMode"}));
    for (int l = 0; l < 10; ++l)
        ASSERT_NE(Button(0, l), nullptr) << l;
    EXPECT_EQ(Button(1, 0), nullptr);
    EXPECT_TRUE(Button(0, 0)->IsSelected());
    EXPECT_EQ(Button(0, 1)->GetState(), LevelSelectButton::Locked);
    EXPECT_EQ(map->GetSelectedDepartment(), 0);
    EXPECT_EQ(map->GetSelectedLevel(), 0);
    EXPECT_FALSE(Visible("FashionLocked"));
    for (const char* lock : {"ToysLocked", "HousewaresLocked", "GardenLocked", "LuxuryLocked"})
        EXPECT_TRUE(Visible(lock)) << lock;
    EXPECT_TRUE(Visible("ArrowSprite"));
    // The figure stands 15 px left of the first button's x of 147, at ground y 419.
    EXPECT_EQ(FigureAt(), Vector2<float>(147.0f - 15.0f, 419.0f));
    EXPECT_TRUE(harness.FindAs<Brantle::ButtonObject>("Play")->IsEnabled());
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}

// Left-to-right floors put the figure 15 px left and the arrow 13 px right of the button.
// Right-to-left floors put the figure 29 px right and the arrow on the button's x. The figure's y
// is 419 and the arrow's 436, each plus the floor offset, and the arrow first jumps 3 px toward
// the walk.
TEST_F(LevelSelectModeTest, FigureAndArrowStandByTheFloorsWay)
{
    struct Case
    {
        int department, level;
        const char* animation;
        Vector2<float> figure, arrow;
        float jiggle; // the arrow's first jump
    };
    const Case cases[] = {
        // Left to right: number 0 at (147, 402) on the ground floor.
        {0, 0, "leftToRight", {147.0f - 15.0f, 419.0f}, {147.0f + 13.0f, 436.0f}, 3.0f},
        // Right to left: number 12 at (572, 322), floor offset -81.
        {1, 2, "rightToLeft", {572.0f + 29.0f, 419.0f - 81.0f}, {572.0f, 436.0f - 81.0f}, -3.0f},
        // Number 30 at (692, 151), floor offset -249.
        {3, 0, "rightToLeft", {692.0f + 29.0f, 419.0f - 249.0f}, {692.0f, 436.0f - 249.0f}, -3.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.department);
        // Opens levels up to and including the case's level so that it can be made current.
        Unlock(c.department, c.level + 1);
        Manager()->SetCurrentLevel(c.department, c.level);
        LevelSelectMode* map = OpenMap();
        ASSERT_NE(map, nullptr) << harness.Log();
        ASSERT_EQ(map->GetSelectedDepartment(), c.department);
        auto* figure = harness.FindAs<AnimatedSpriteObject>("DabnySprite");
        auto* arrow = harness.FindAs<AnimatedSpriteObject>("ArrowSprite");
        ASSERT_TRUE(figure && arrow);
        EXPECT_EQ(figure->GetLocation(), c.figure);
        EXPECT_EQ(arrow->GetLocation(), c.arrow);
        EXPECT_TRUE(figure->IsAnimationPlaying(c.animation));
        EXPECT_TRUE(arrow->IsAnimationPlaying(c.animation));
        // After 0.1 s the arrow is moved by the jiggle; 0.2 s later it is back on its spot.
        harness.StepSeconds(0.1f);
        EXPECT_EQ(arrow->GetLocation(), c.arrow + Vector2<float>(c.jiggle, 0.0f));
        harness.StepSeconds(0.2f);
        EXPECT_EQ(arrow->GetLocation(), c.arrow);
    }
}

TEST_F(LevelSelectModeTest, ButtonsRowAndOutroFollowProgress)
{
    // Fashion levels 0 to 3 end up in the four states: open without a score, scored, expert with
    // 500, and locked.
    Manager()->SetLevelUnlocked(0, 0, true);
    Manager()->SetLevelUnlocked(0, 1, true);
    Manager()->SetLevelScore(0, 1, 1, false);
    Manager()->SetLevelUnlocked(0, 2, true);
    Manager()->SetLevelScore(0, 2, 500, true);
    Unlock(1, 10, 300); // Toys wholly scored: full row, outro due
    Unlock(2, 10, 300);
    // One Housewares level left with score 0 keeps that floor's outro hidden, although all ten
    // levels are open.
    Manager()->SetLevelScore(2, 9, 0, false); // one Housewares level without a score
    LevelSelectMode* map = OpenMap();
    const int expected[] = {LevelSelectButton::Unlocked, LevelSelectButton::Scored, LevelSelectButton::Expert,
                            LevelSelectButton::Locked};
    for (int l = 0; l < 4; ++l)
        EXPECT_EQ(Button(0, l)->GetState(), expected[l]) << l;

    // The row shows its whole picture only on a floor whose last level is open.
    auto* toysRow = harness.FindAs<Brantle::ImageSpriteObject>("ToysCustomers");
    auto* fashionRow = harness.FindAs<Brantle::ImageSpriteObject>("FashionCustomers");
    ASSERT_NE(toysRow, nullptr);
    EXPECT_FLOAT_EQ(toysRow->GetLocation().x, 140.0f);
    EXPECT_EQ(map->GetCustomerRowWidth(1), toysRow->GetImage()->GetWidth());
    EXPECT_LT(map->GetCustomerRowWidth(0), fashionRow->GetImage()->GetWidth() / 2);
    EXPECT_GT(map->GetCustomerRowWidth(0), 0);
    EXPECT_EQ(map->GetCustomerRowWidth(3), 0) << "a closed floor has no shoppers";

    // An outro shows only on a wholly scored floor, here Toys alone. Intro buttons follow the
    // unlock, so Toys' intro is shown and Garden's is not.
    EXPECT_TRUE(Visible("Toys Outro"));
    EXPECT_FALSE(Visible("Housewares Outro"));
    EXPECT_FALSE(Visible("Fashion Outro"));
    EXPECT_TRUE(Visible("Toys Intro"));
    EXPECT_FALSE(Visible("Garden Intro"));
}

TEST_F(LevelSelectModeTest, ClicksSelectOnlyOpenLevels)
{
    // Leaves levels 0 and 1 open, with level 2 locked again.
    Unlock(0, 3);
    Manager()->SetLevelUnlocked(0, 2, false);
    Manager()->SetCurrentLevel(0, 0);
    LevelSelectMode* map = OpenMap();
    // A click on a locked button changes neither the selection nor the highlighted button.
    harness.Click("LevelSelect 0 2"); // locked
    harness.Step();
    EXPECT_EQ(map->GetSelectedLevel(), 0);
    EXPECT_TRUE(Button(0, 0)->IsSelected());

    harness.Click("LevelSelect 0 1");
    harness.Step();
    EXPECT_EQ(map->GetSelectedLevel(), 1);
    EXPECT_FALSE(Button(0, 0)->IsSelected());
    // Selecting by click puts the figure straight on the level's spot and makes it the manager's
    // current level.
    EXPECT_EQ(FigureAt(), map->DabnyPosition(0, 1));
    EXPECT_EQ(Manager()->GetCurrentLevelIndexInDepartment(), 1);
    EXPECT_TRUE(harness.FindAs<Brantle::ButtonObject>("Play")->IsEnabled());
}

TEST_F(LevelSelectModeTest, AfterAWinTheFigureWalksOn)
{
    // Fashion05 (index 4) is won with an advance pending, so NextMode gives the map.
    Unlock(0, 5, 100); // Fashion05 carries no badge
    Manager()->SetCurrentLevel(0, 4);
    Manager()->SetPendingAdvance();
    LevelSelectMode* map = OpenMap(Manager()->NextMode());
    ASSERT_NE(map, nullptr) << testing::PrintToString(harness.Stack());
    EXPECT_EQ(harness.Stack().back(), "LevelSelectMode");
    EXPECT_EQ(map->GetSelectedLevel(), 5);
    // The selection is already level index 5 while the figure starts on the won level; 1.3 s later
    // it stands on the next one, and the advance flag has been cleared.
    EXPECT_EQ(FigureAt(), map->DabnyPosition(0, 4));
    harness.StepSeconds(1.3f);
    EXPECT_EQ(FigureAt(), map->DabnyPosition(0, 5));
    EXPECT_FALSE(Manager()->GetSelectAdvanceToNextLevel()) << "used once";
}

TEST_F(LevelSelectModeTest, ANewBadgeOpensTheBoard)
{
    // Winning Fashion03 (index 2) makes the map push the badge board over itself in the same push.
    Unlock(0, 3, 100); // Fashion03 carries a badge
    Manager()->SetCurrentLevel(0, 2);
    Manager()->SetPendingAdvance();
    harness.Push(new MainMenuMode, Brantle::ModeChangeReplace);
    harness.Push(Manager()->NextMode());
    EXPECT_EQ(harness.Stack(),
              (std::vector<std::string>{"MainMenuMode", "LevelSelectMode", "MeritBadgeMode"}));
}

TEST_F(LevelSelectModeTest, ADepartmentOpensUnderTheUnlockNotice)
{
    Unlock(0, 10, 100);
    Manager()->SetCurrentLevel(0, 9);
    Manager()->SetPendingAdvance();
    // The department's outro comes first.
    Brantle::ApplicationMode* next = Manager()->NextMode();
    // Winning the last Fashion level can give other screens before the map, such as the outro. Up
    // to three are deleted unpushed, since the harness never took them.
    for (int i = 0; i < 3 && !dynamic_cast<LevelSelectMode*>(next); ++i)
    {
        delete next;
        next = Manager()->NextMode();
    }
    harness.Push(new MainMenuMode, Brantle::ModeChangeReplace);
    harness.Push(next);
    const std::vector<std::string> stack = harness.Stack();
    // Main menu, map, and the unlock notice the map pushes over itself.
    ASSERT_EQ(stack.size(), 3u) << testing::PrintToString(stack);
    EXPECT_EQ(stack.back(), "EndlessUnlockMode");
    harness.Push(nullptr, Brantle::ModeChangePop);
    auto* map = harness.TopAs<LevelSelectMode>();
    ASSERT_NE(map, nullptr);
    // The map selects Toys level 0 and places the figure there without a walk. The ToysLocked
    // sprite stays until about 3.1 s.
    EXPECT_EQ(map->GetSelectedDepartment(), 1);
    EXPECT_EQ(map->GetSelectedLevel(), 0);
    EXPECT_EQ(FigureAt(), map->DabnyPosition(1, 0)) << "no walk";
    EXPECT_TRUE(Visible("ToysLocked"));
    harness.StepSeconds(3.1f);
    EXPECT_FALSE(Visible("ToysLocked"));
}

TEST_F(LevelSelectModeTest, PlayStartsTheSelectionOnce)
{
    Unlock(0, 2);
    Manager()->SetCurrentLevel(0, 1);
    OpenMap();
    // Two clicks on Play in one frame start one play screen for Fashion02 and remove the map.
    harness.Click("Play");
    harness.Click("Play");
    harness.Step();
    const std::vector<std::string> stack = harness.Stack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "GameMode"), 1) << testing::PrintToString(stack);
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "LevelSelectMode"), 0);
    EXPECT_EQ(Manager()->GetCurrentLevelName(), "Fashion02");
}

TEST_F(LevelSelectModeTest, BackAndMovieButtons)
{
    Unlock(1, 1);
    OpenMap();
    // Two clicks on Back in one frame return to the main menu only once.
    harness.Click("Back");
    harness.Click("Back");
    harness.Step();
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode"}));

    harness.Push(new LevelSelectMode);
    // The Prologue button marks the prologue seen as soon as its movie is pushed.
    harness.Click("Prologue");
    harness.Step();
    ASSERT_NE(harness.TopAs<InterstitialMode>(), nullptr) << testing::PrintToString(harness.Stack());
    EXPECT_EQ(harness.TopAs<InterstitialMode>()->GetMovieSpec(), "Prologue");
    EXPECT_TRUE(Manager()->HasSeenPrologue());

    harness.Push(new LevelSelectMode, Brantle::ModeChangeReplace);
    harness.Click("Toys Intro");
    harness.Step();
    ASSERT_NE(harness.TopAs<InterstitialMode>(), nullptr) << testing::PrintToString(harness.Stack());
    EXPECT_EQ(harness.TopAs<InterstitialMode>()->GetMovieSpec(), Manager()->GetDepartment(1).intro);
    // The Toys Intro button plays the department's intro spec but does not mark it seen when
    // pushed.
    EXPECT_FALSE(Manager()->GetDepartment(1).seenIntro);
}

TEST(LevelSelectModeDataTest, ProgressionLargerThanTheMapIsCut)
{
    EndlessTest::DataCopy data;
    // Five departments of 11 levels plus one of a single level give 5 × 11 + 1 = 56, so endless
    // entries do not count toward the total.
    std::string text = "<LevelProgression>\n";
    const char* names[] = {"Fashion", "Toys", "Housewares", "Garden", "Luxury", "Toys"};
    for (int d = 0; d < 6; ++d)
    {
        text += std::string("<department name=\"") + names[d] + "\"><endlesslevel name=\"E\"/>";
        for (int l = 0; l < (d < 5 ? 11 : 1); ++l)
            text += "<level name=\"" + std::string(names[d]) + "01\"/>";
        text += "</department>\n";
    }
    data.Write("LevelProgression.xml", text + "</LevelProgression>\n");
    GameTest::PlayHarnessOptions options;
    options.dataFolder = data.Folder();
    PlayHarness harness(options);
    EndlessTest::SelectProfileAgain();
    LevelManager* manager = LevelManager::Instance();
    ASSERT_EQ(manager->GetTotalLevelCount(), 56);
    for (int d = 0; d < 6; ++d)
        for (int l = 0; l < static_cast<int>(manager->GetDepartment(d).levels.size()); ++l)
            manager->SetLevelUnlocked(d, l, true);
    manager->StartCareer();
    harness.Push(new MainMenuMode, Brantle::ModeChangeReplace);
    harness.Push(new LevelSelectMode);
    harness.Step(5);
    ASSERT_EQ(harness.Stack().back(), "LevelSelectMode");
    // Luxury index 5 is running number 4 × 11 + 5 = 49. Later Luxury levels and the sixth
    // department get no button, and the log reports the cut twice.
    EXPECT_NE(harness.Find("LevelSelect 4 5"), nullptr); // running number 49
    EXPECT_EQ(harness.Find("LevelSelect 4 6"), nullptr);
    EXPECT_EQ(harness.Find("LevelSelect 5 0"), nullptr);
    EXPECT_EQ(harness.CountLogLines("get no buttons"), 2) << harness.Log();
    // The last unlocked level with a button is the selection.
    EXPECT_EQ(harness.TopAs<LevelSelectMode>()->GetSelectedDepartment(), 4);
    EXPECT_EQ(harness.TopAs<LevelSelectMode>()->GetSelectedLevel(), 5);
}

TEST(LevelSelectModeDataTest, LayoutWithoutPlayNamesIt)
{
    EndlessTest::DataCopy data;
    std::ifstream in(data.Folder() / "LevelSelect.xml");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find("name=\"Play\"");
    ASSERT_NE(at, std::string::npos);
    // 11 is the length of name="Play", so only that attribute is replaced and the layout loses its
    // Play object.
    text.replace(at, 11, "name=\"Start\"");
    data.Write("LevelSelect.xml", text);
    std::string error = "nothing thrown";
    {
        GameTest::PlayHarnessOptions options;
        options.dataFolder = data.Folder();
        PlayHarness harness(options);
        EndlessTest::SelectProfileAgain();
        try
        {
            harness.Push(new LevelSelectMode);
        }
        catch (const Brantle::engine_error& thrown)
        {
            error = thrown.what();
        }
    }
    EXPECT_NE(error.find("Layout \"LevelSelect\" has no object \"Play\""), std::string::npos) << error;
}
} // namespace

namespace
{
// The map as a player sees it two floors in (written under a display only).
TEST_F(LevelSelectModeTest, Screenshot)
{
    // Fashion is fully scored with four expert levels. Toys has four levels open with the last
    // unscored and current, and the mouse rests at (310, 420) for 20 steps before the picture is
    // taken.
    Unlock(0, 10, 400);
    for (int l : {1, 4, 5, 8})
        Manager()->SetLevelScore(0, l, 900, true);
    Unlock(1, 4, 350);
    Manager()->SetLevelScore(1, 3, 0, false);
    Manager()->SetCurrentLevel(1, 3);
    OpenMap();
    harness.Move(310, 420);
    harness.Step(20);
    harness.Screenshot("LevelSelect");
    EXPECT_EQ(harness.Stack().back(), "LevelSelectMode");
}
} // namespace
