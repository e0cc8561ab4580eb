// The endless department select screen in the real game: locks, hover and
// selection with their sounds, the twitching "Play", the run it starts, and
// "Back" to the main menu.
#include "Game/Screens/EndlessScreensFixture.h"

#include "Framework/Controls/ButtonObject.h"
#include "Framework/ImageSpriteObject.h"
#include "Graphics/Image.h"
#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Platform/VirtualKeys.h"
#include "Screens/EndlessLevelIntroMode.h"
#include "Screens/EndlessLevelSelectMode.h"

using namespace Quillbeck;
using EndlessTest::Last;

namespace
{
// Indexed by department position 0 to 4; builds sprite names such as "EndlessFashionSelected".
const char* const Names[] = {"Fashion", "Toys", "Housewares", "Garden", "Luxury"};

class EndlessLevelSelectTest : public EndlessTest::EndlessScreenTest
{
protected:
    // No update is run after the push.
    EndlessLevelSelectMode* Open()
    {
        harness.Push(new EndlessLevelSelectMode);
        return harness.TopAs<EndlessLevelSelectMode>();
    }
    // The centre of a department's card.
    Brantle::Vector2<float> Centre(int department)
    {
        auto* picture = harness.FindAs<Brantle::ImageSpriteObject>(std::string("Endless") +
                                                                   Names[department] + "Selected");
        const Brantle::Vector2<float>& at = picture->GetLocation();
        return Brantle::Vector2<float>(at.x + picture->GetImage()->GetWidth() / 2.0f,
                                       at.y + picture->GetImage()->GetHeight() / 2.0f);
    }
    void ClickDepartment(int department)
    {
        // The pointer is moved there first, so hover is handled before the press and release.
        const Brantle::Vector2<float> at = Centre(department);
        harness.Move(at.x, at.y);
        harness.Press(at.x, at.y);
        harness.Release(at.x, at.y);
    }
    bool Highlighted(int department)
    {
        // A card counts as lit when its "Selected" picture is visible.
        return Visible(std::string("Endless") + Names[department] + "Selected");
    }
    Brantle::ButtonObject* Play() { return harness.FindAs<Brantle::ButtonObject>("Play"); }
    int Sounds(const char* name) { return static_cast<int>(harness.SoundsNamed(name).size()); }
};

TEST_F(EndlessLevelSelectTest, NothingUnlockedKeepsPlayDisabledAndStill)
{
    EndlessLevelSelectMode* screen = Open();
    ASSERT_NE(screen, nullptr) << harness.Log();
    const Brantle::Vector2<float> home = Play()->GetLocation();
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_TRUE(Visible(std::string("Endless") + Names[i] + "Locked")) << i;
        EXPECT_FALSE(Visible(std::string("Endless") + Names[i] + "Unlocked")) << i;
        ClickDepartment(i);
        // Fifteen updates after each click, the locked card is still not lit.
        harness.Step(15);
        EXPECT_FALSE(Highlighted(i)) << i;
    }
    EXPECT_EQ(screen->GetSelected(), EndlessLevelSelectMode::NoDepartment);
    EXPECT_FALSE(Play()->IsEnabled());
    EXPECT_EQ(Play()->GetLocation().x, home.x);
    EXPECT_EQ(Sounds("SFX_Button"), 0);
    // The disabled Play takes no click and the select screen stays on top.
    harness.Click("Play");
    harness.Step();
    EXPECT_EQ(harness.Stack().back(), "EndlessLevelSelectMode");
    EXPECT_EQ(Text("FashionLabel"), L"FASHION");
}

TEST_F(EndlessLevelSelectTest, HoverAndSelectionLightUpWithOneSoundPerChange)
{
    LevelManager::Instance()->SetEndlessUnlocked(0, true);
    LevelManager::Instance()->SetEndlessUnlocked(2, true);
    EndlessLevelSelectMode* screen = Open();
    ASSERT_NE(screen, nullptr) << harness.Log();
    EXPECT_TRUE(Visible("EndlessFashionUnlocked"));
    EXPECT_FALSE(Visible("EndlessFashionLocked"));

    const Brantle::Vector2<float> fashion = Centre(0);
    const Brantle::Vector2<float> housewares = Centre(2);
    // Two moves inside the same card make one rollover sound; only a change of card plays another.
    harness.Move(fashion.x, fashion.y);
    harness.Move(fashion.x + 5, fashion.y + 5);
    EXPECT_TRUE(Highlighted(0));
    EXPECT_EQ(Sounds("SFX_ButtonRollover"), 1);
    harness.Move(housewares.x, housewares.y);
    EXPECT_FALSE(Highlighted(0));
    EXPECT_TRUE(Highlighted(2));
    EXPECT_EQ(Sounds("SFX_ButtonRollover"), 2);
    // Off every card: nothing lit, no sound.
    harness.Move(5, 590);
    EXPECT_FALSE(Highlighted(2));
    EXPECT_EQ(Sounds("SFX_ButtonRollover"), 2);
    // A locked card neither lights nor selects.
    ClickDepartment(1);
    EXPECT_FALSE(Highlighted(1));
    EXPECT_EQ(screen->GetSelected(), EndlessLevelSelectMode::NoDepartment);

    ClickDepartment(0);
    EXPECT_EQ(screen->GetSelected(), 0);
    EXPECT_EQ(Sounds("SFX_ButtonClick"), 1);
    // The selected card stays lit after the pointer leaves it.
    harness.Move(5, 590);
    EXPECT_TRUE(Highlighted(0));
    EXPECT_TRUE(Play()->IsEnabled());

    // Play twitches 3 pixels to the right and back every 0.4 s.
    std::vector<float> xs;
    // Twenty updates span more than one 0.4 s twitch, so the x range seen should be exactly the 3
    // pixel move.
    for (int i = 0; i < 20; ++i)
    {
        harness.Step();
        xs.push_back(Play()->GetLocation().x);
    }
    const auto [low, high] = std::minmax_element(xs.begin(), xs.end());
    EXPECT_FLOAT_EQ(*high - *low, 3.0f);
}

TEST_F(EndlessLevelSelectTest, LockedPictureOverAnUnlockedOneTakesNoClick)
{
    LevelManager::Instance()->SetEndlessUnlocked(1, true);
    EndlessLevelSelectMode* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Fashion (locked, tested first) is laid over Toys.
    auto* fashion = harness.FindAs<Brantle::ImageSpriteObject>("EndlessFashionSelected");
    auto* toys = harness.FindAs<Brantle::ImageSpriteObject>("EndlessToysSelected");
    fashion->SetLocation(toys->GetLocation());
    // The click point is inside both pictures now; the locked Fashion is passed over and Toys is
    // selected.
    ClickDepartment(1);
    EXPECT_EQ(screen->GetSelected(), 1);
    EXPECT_FALSE(Highlighted(0));
}

TEST_F(EndlessLevelSelectTest, PlayStartsOneShiftAndBackLeavesOnlyTheMainMenu)
{
    LevelManager* manager = LevelManager::Instance();
    manager->SetEndlessUnlocked(0, true);
    // Toys and shift 4 are set beforehand to show that Play resets the run to shift 1 in the
    // chosen department.
    manager->SelectEndlessDepartment(DepartmentType::Toys);
    EndlessGame::Instance()->SetShiftNumber(4);
    Open();
    ClickDepartment(0);
    // Two presses in one frame start one shift.
    harness.Click("Play");
    harness.Key(Brantle::VK_RETURN);
    harness.Step();
    EXPECT_EQ(Last(harness.Stack(), 3),
              (std::vector<std::string>{"EndlessLevelSelectMode", "GameMode", "EndlessLevelIntroMode"}))
        << harness.Log();
    auto* intro = harness.TopAs<EndlessLevelIntroMode>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->GetShiftNumber(), 1);
    EXPECT_EQ(manager->GetEndlessDepartmentType(), DepartmentType::Fashion);

    // Back on the select screen (play screen and intro gone), Back empties the stack for the menu.
    PopTop();
    PopTop();
    harness.Step();
    ASSERT_EQ(harness.Stack().back(), "EndlessLevelSelectMode");
    // Escape is sent, then Back is clicked; the stack ends as the main menu alone.
    harness.Key(Brantle::VK_ESCAPE);
    harness.Click("Back");
    harness.Step();
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode"}));
}

// A data set whose progression has three departments in another order.
TEST(EndlessLevelSelectOrderTest, LocksFollowTheDepartmentTypes)
{
    EndlessTest::DataCopy data;
    // The progression lists Garden, Toys and Fashion in that order, so unlock positions no longer
    // match the default card order.
    data.Write(
        "LevelProgression.xml",
        "<LevelProgression>\n"
        "  <department name=\"Garden\"><endlesslevel name=\"GardenEndless\"/><level name=\"Garden01\"/>"
        "</department>\n"
        "  <department name=\"Toys\"><endlesslevel name=\"ToysEndless\"/><level name=\"Toys01\"/>"
        "</department>\n"
        "  <department name=\"Fashion\"><endlesslevel name=\"FashionEndless\"/><level name=\"Fashion01\"/>"
        "</department>\n"
        "</LevelProgression>\n");
    GameTest::PlayHarnessOptions options;
    options.dataFolder = data.Folder();
    GameTest::PlayHarness harness(options);
    EndlessTest::SelectProfileAgain();
    // Position 0 is Garden, position 2 Fashion.
    LevelManager::Instance()->SetEndlessUnlocked(2, true);
    harness.Push(new EndlessLevelSelectMode);
    // Fashion, at position 2, is the only unlocked card; Housewares and Luxury are missing from
    // this progression but still have pictures, shown locked.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Fashion", true}, {"Toys", false}, {"Housewares", false}, {"Garden", false}, {"Luxury", false}};
    for (const auto& [name, unlocked] : expected)
    {
        auto* picture = harness.FindAs<Brantle::ImageSpriteObject>("Endless" + name + "Unlocked");
        ASSERT_NE(picture, nullptr) << name << harness.Log();
        EXPECT_EQ(picture->IsVisible(), unlocked) << name;
    }
    // The changed data set raised no message box.
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}
} // namespace
