// The store floor a level file builds: its decorations, belts and customer
// stations, the file errors of its elements, the endless belt speeds and the
// stations an endless run has bought; and a career level of the data set.
#include "Game/Level/LevelFixtures.h"
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"
#include "Game/SpriteFixtures.h"

#include "Base/Log.h"
#include "Floor/AdBar.h"
#include "Floor/BannerAdBar.h"
#include "Floor/Conveyer.h"
#include "Floor/CustomerStation.h"
#include "Floor/Decoration.h"
#include "Floor/StandardUpgradeBox.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/Image.h"
#include "Level/GameMode.h"
#include "Level/TutorialEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillbeck;
using LevelTest::CareerLevel;
using LevelTest::EndlessLevel;

namespace
{
// Two station states (2 x 2 and 3 x 3), on one line of the level file so the
// lines below keep their numbers.
const char* const TwoStates =
    "<GameSettings><CustomerStationStates>"
    "<state id=\"1\" columns=\"2\" rows=\"2\" baseDollars=\"10\" upgradeCost=\"1\" "
    "fullContainerDollars=\"5\" "
    "sameColorDollars=\"8\" readyStateSquares=\"2\" ringUpApprovalBase=\"0.2\" "
    "ringUpApprovalPerDollar=\"0.01\" "
    "ringUpApprovalFullCartBonus=\"0.3\" ringUpApprovalFullCartSameColorBonus=\"0.5\"/>"
    "<state id=\"2\" columns=\"3\" rows=\"3\" baseDollars=\"20\" upgradeCost=\"2\" "
    "fullContainerDollars=\"5\" "
    "sameColorDollars=\"8\" readyStateSquares=\"4\" ringUpApprovalBase=\"0.2\" "
    "ringUpApprovalPerDollar=\"0.01\" "
    "ringUpApprovalFullCartBonus=\"0.3\" ringUpApprovalFullCartSameColorBonus=\"0.5\"/>"
    "</CustomerStationStates></GameSettings>";

// A belt element with every attribute; extra is appended, and an attribute
// named in drop is left out.
std::string Belt(const std::string& extra = "", const std::string& drop = "")
{
    // Every attribute a Conveyer element needs, with values the tests check back: speed 30 and
    // speedUpSpeed 35 reappear in the career and endless expectations below.
    const std::pair<const char*, const char*> attributes[] = {
        {"x", "160"},
        {"y", "470"},
        {"length", "500"},
        {"vertical", "0"},
        {"reversed", "0"},
        {"speed", "30"},
        {"pixelsBetweenShapesMin", "20"},
        {"pixelsBetweenShapesMax", "40"},
        {"speedUpWhen", "100"},
        {"speedUpUntil", "300"},
        {"speedUpSpeed", "35"},
        {"upgradable", "0"},
    };
    // The leading newline puts each element on a line of its own in the level file, so error
    // messages give each element its own line number.
    std::string text = "\n<Conveyer";
    for (const auto& [name, value] : attributes)
        if (drop != name)
            text += std::string(" ") + name + "=\"" + value + "\"";
    // extra goes after the kept attributes, so changing a value needs both arguments: Belt("
    // speedUpSpeed=\"20\"", "speedUpSpeed") drops the 35 and appends 20, leaving one speedUpSpeed.
    return text + extra + "/>";
}

class LevelLayoutTest : public LevelTest::LevelFileFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the picture group is added on top of it.
        LevelFileFixture::SetUp();
        // Two decoration pictures: frame0 (8 x 4) and frame1 (9 x 5).
        resources.AddGroup(L"Decorations", "<imagelist name=\"DecorationImages\">"
                                           "<image src=\"frame0\"/><image src=\"frame1\"/></imagelist>");
        // With the group loaded, Decoration types 1 and 2 map to the two pictures; that is where
        // the "[1, 2]" range in the error cases comes from.
        resources.Manager().Load(L"Decorations", nullptr);
    }

    // Gathers objects by type name in the order the database returns their handles; a failed
    // dynamic_cast leaves a null entry rather than dropping one, so the size still counts every
    // object of that name.
    template <class T> std::vector<T*> Objects(const char* type)
    {
        std::vector<T*> objects;
        for (Brantle::ObjectHandle handle : screen.FindObjectsByType(Brantle::InternedName(type)))
            objects.push_back(dynamic_cast<T*>(screen.GetObject(handle)));
        return objects;
    }

    // Loads the career level with this layout; true when it loaded.
    bool LoadCareer(const std::string& layout)
    {
        CareerLevel file;
        // TwoStates fills the station table with two entries; the state ranges in the error
        // messages below follow from it.
        file.override = TwoStates;
        file.layout = layout;
        SetCareer(file);
        QuillbeckLevel level;
        level.LoadNormalLevel("TestLevel");
        // IsLoaded is false after a bad element, but objects built before that element stay in
        // screen, which the error test counts.
        return level.IsLoaded();
    }

    GameTest::SpriteResources resources;
    Brantle::ObjectDatabase screen;
    // While scope lives, screen is the current mode, so what a level builds lands in screen, where
    // Objects reads it; declared last, it is built after screen and destroyed before it.
    Brantle::CurrentModeScope scope{&screen};
};

// A bad element shows the level's error box naming the file and the line;
// what was built before it stays on the floor.
TEST_F(LevelLayoutTest, BadElementsShowTheErrorBoxWithFileAndLine)
{
    struct Case
    {
        const char* name;
        std::string layout;
        std::string message;
        // How many decorations were built before the failing element and so stay on the floor.
        std::size_t decorationsLeft;
    };
    const Case cases[] = {
        {"station state past the table",
         "\n<Decoration x=\"1\" y=\"2\" type=\"1\"/>\n<CustomerStation x=\"0\" y=\"0\" state=\"3\" "
         "hasCustomer=\"0\"/>",
         "(line 12): attribute \"state\" must be in the range [0, 2]", 1},
        {"negative station state", "\n<CustomerStation x=\"0\" y=\"0\" state=\"-1\" hasCustomer=\"1\"/>",
         "(line 11): attribute \"state\" must be in the range [0, 2]", 0},
        {"decoration of type 0", "\n<Decoration x=\"1\" y=\"2\" type=\"0\"/>",
         "(line 11): attribute \"type\" must be in the range [1, 2]", 0},
        {"decoration past the pictures",
         "\n<Decoration x=\"1\" y=\"2\" type=\"2\"/>\n<Decoration x=\"1\" y=\"2\" type=\"3\"/>",
         "(line 12): attribute \"type\" must be in the range [1, 2]", 1},
        {"two ad bars", "\n<AdBarDonationBox x=\"1\" y=\"2\"/>\n<AdBarDonationBox x=\"1\" y=\"2\"/>",
         "(line 10): node must have no more than 1 \"AdBarDonationBox\" children (it has 2)", 0},
        {"two banner bars",
         "\n<BannerAdBarDonationBox x=\"1\" y=\"2\"/>\n<BannerAdBarDonationBox x=\"1\" y=\"2\"/>",
         "(line 10): node must have no more than 1 \"BannerAdBarDonationBox\" children (it has 2)", 0},
        {"belt without upgradable", Belt("", "upgradable"),
         "(line 11): couldn't read required attribute \"upgradable\" (attribute does not exist)", 0},
        {"belt speeding up slower", Belt(" speedUpSpeed=\"20\"", "speedUpSpeed"),
         "(line 11): attribute \"speedUpSpeed\" has a minimum value of 30", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Brantle::Log::Capture log;
        EXPECT_FALSE(LoadCareer(c.layout));
        // The whole line must match: caption, "(0) Error reading file", the file name, then the
        // case's own message with its line number.
        EXPECT_TRUE(log.Contains(std::string("Message box: ") + QuillbeckLevel::LevelErrorCaption +
                                 ": (0) Error reading file \"TestLevel.xml\" " + c.message + "\n"))
            << log.Text();
        EXPECT_EQ(Objects<Decoration>("Decoration").size(), c.decorationsLeft);
        // Clears every kind a case can build so the next case counts only its own objects.
        screen.RemoveObjectsByType(Brantle::InternedName("Decoration"));
        screen.RemoveObjectsByType(Brantle::InternedName("Conveyer"));
        screen.RemoveObjectsByType(Brantle::InternedName("CustomerStation"));
        // A zero-length update lets the removals take effect, as the ad sign test below also
        // relies on, before the next case loads.
        screen.Update(0.0f);
    }
}

TEST_F(LevelLayoutTest, CareerLayoutBuildsDecorationsBeltsAndStations)
{
    // The elements are listed station first, yet the handle checks at the end show the kinds are
    // built in a fixed order; the StorageStation element adds no CustomerStation.
    ASSERT_TRUE(LoadCareer("\n<CustomerStation x=\"300\" y=\"262\" state=\"2\" hasCustomer=\"1\"/>" + Belt() +
                           "\n<Decoration x=\"5\" y=\"6\" type=\"2\"/>"
                           "\n<CustomerStation x=\"460\" y=\"262\" state=\"0\" hasCustomer=\"0\"/>"
                           "\n<StorageStation x=\"20\" y=\"360\" state=\"1\"/>"));

    const auto decorations = Objects<Decoration>("Decoration");
    ASSERT_EQ(decorations.size(), 1u);
    EXPECT_EQ(decorations[0]->GetLocation(), Brantle::Vector2<float>(5, 6));
    EXPECT_EQ(decorations[0]->GetDepth(), 1.0f);
    ASSERT_NE(decorations[0]->GetImage(), nullptr);
    // A width of 9 is frame1, so type 2 picks the second picture and types count from 1.
    EXPECT_EQ(decorations[0]->GetImage()->GetWidth(), 9); // the second picture

    const auto belts = Objects<Conveyer>("Conveyer");
    ASSERT_EQ(belts.size(), 1u);
    EXPECT_EQ(belts[0]->GetLocation(), Brantle::Vector2<float>(160, 470));
    EXPECT_EQ(belts[0]->GetLength(), 500);
    EXPECT_EQ(belts[0]->GetSpeed(), 30.0f);
    EXPECT_EQ(belts[0]->GetSpeedUpSpeed(), 35.0f);

    // Stations in document order, after the belts; the storage element waits for its class.
    const auto stations = Objects<CustomerStation>("CustomerStation");
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_EQ(stations[0]->GetLocation(), Brantle::Vector2<float>(300, 262));
    EXPECT_EQ(stations[1]->GetLocation(), Brantle::Vector2<float>(460, 262));
    // Handle order shows the build order: decorations before belts, belts before stations.
    EXPECT_LT(screen.FindObjectsByType(Brantle::InternedName("Decoration")).front(),
              screen.FindObjectsByType(Brantle::InternedName("Conveyer")).front());
    EXPECT_LT(screen.FindObjectsByType(Brantle::InternedName("Conveyer")).front(),
              screen.FindObjectsByType(Brantle::InternedName("CustomerStation")).front());
}

// Endless belts run speed x beltSpeedMultiplier^shift, speed-up raised to at
// least that; a bought belt stopper makes every belt upgradable.
TEST_F(LevelLayoutTest, EndlessBeltsGrowWithTheShift)
{
    struct Case
    {
        int shift;
        const char* multiplier;
        bool beltStopper;
        float speed, speedUpSpeed;
    };
    // Worked numbers with base speed 30 and speed-up 35: 30 × 1.1 = 33 with the speed-up left at
    // 35; 30 × 1.1² = 36.3, above 35, so the speed-up is raised to 36.3; 30 × 0.5³ = 3.75 with 35
    // kept; at shift one million both stop at 10000.
    const Case cases[] = {
        {0, "1.1", false, 30.0f, 35.0f},
        {1, "1.1", false, 33.0f, 35.0f},
        {2, "1.1", true, 36.3f, 36.3f},
        {3, "0.5", false, 3.75f, 35.0f},
        {1000000, "1.1", false, 10000.0f, 10000.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shift);
        EndlessLevel file;
        // Only the multiplier changes per case; the layout is the same default belt each time.
        file.changes = {{"beltSpeedMultiplier", c.multiplier}};
        file.layout = Belt();
        if (c.beltStopper)
            file.upgrades += "<position x=\"700\" y=\"240\"><upgrade name=\"BeltStopper\" cost=\"1\" "
                             "purchased=\"1\"/></position>";
        SetEndless(file);
        // The endless game is reset before the shift is set, so one case's shift or bought
        // upgrades do not carry into the next load.
        ResetEndlessGame();
        EndlessGame::Instance()->SetShiftNumber(c.shift);
        QuillbeckLevel level;
        level.LoadEndlessLevel("TestEndless");
        ASSERT_TRUE(level.IsLoaded());
        const auto belts = Objects<Conveyer>("Conveyer");
        ASSERT_EQ(belts.size(), 1u);
        // A float compare with tolerance, since 30 × 1.1² is not exact in float.
        EXPECT_FLOAT_EQ(belts[0]->GetSpeed(), c.speed);
        EXPECT_FLOAT_EQ(belts[0]->GetSpeedUpSpeed(), c.speedUpSpeed);
        // Only the case with the bought BeltStopper expects an upgradable belt, although Belt()
        // writes upgradable="0".
        EXPECT_EQ(belts[0]->IsUpgradable(), c.beltStopper);
        screen.RemoveObjectsByType(Brantle::InternedName("Conveyer"));
        screen.Update(0.0f);
    }
}

// A bought station stands on its slot; one with a state the table lacks is
// skipped with a log line, and a slot with nothing bought builds nothing.
TEST_F(LevelLayoutTest, EndlessRunPlacesItsBoughtStations)
{
    EndlessLevel file;
    // Four slots: 300 has state 1 bought and state 2 not bought; 460 has a bought state 9; 620 has
    // a bought upgrade with no state; 10,20 has nothing bought.
    file.upgrades = "<position x=\"300\" y=\"262\"><upgrade name=\"CustomerStation\" state=\"1\" cost=\"1\" "
                    "purchased=\"1\"/><upgrade name=\"CustomerStation\" state=\"2\" cost=\"2\"/></position>"
                    "<position x=\"460\" y=\"262\"><upgrade name=\"CustomerStation\" state=\"9\" cost=\"1\" "
                    "purchased=\"1\"/></position>"
                    "<position x=\"620\" y=\"262\"><upgrade name=\"CustomerStation\" cost=\"1\" "
                    "purchased=\"1\"/></position>"
                    "<position x=\"10\" y=\"20\"><upgrade name=\"CustomerStation\" state=\"1\" cost=\"1\"/>"
                    "</position>";
    SetEndless(file);
    Brantle::Log::Capture log;
    QuillbeckLevel level;
    level.LoadEndlessLevel("TestEndless");
    ASSERT_TRUE(level.IsLoaded());

    const auto stations = Objects<CustomerStation>("CustomerStation");
    // Only the 300 slot builds a station; the others are skipped or hold nothing bought.
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_EQ(stations[0]->GetLocation(), Brantle::Vector2<float>(300, 262));
    const std::string text = log.Text();
    std::size_t skipped = 0;
    // Counts every occurrence by restarting the search one past the last hit; the 460 and 620
    // slots give the two expected lines.
    for (std::size_t at = text.find("InstallEndlessUpgrades: bought customer station");
         at != std::string::npos; at = text.find("InstallEndlessUpgrades: bought customer station", at + 1))
        ++skipped;
    EXPECT_EQ(skipped, 2u) << text;
    EXPECT_TRUE(log.Contains("state 9 is not 0 to 1")) << log.Text();
    // The 620 upgrade has no state attribute, and its log line reports it as state -1.
    EXPECT_TRUE(log.Contains("state -1 is not 0 to 1")) << log.Text();
}

// The ad signs stand at the game settings' places with their boxes where the
// elements say; an endless run's bought advert goodie stands only on a floor
// without a sign.
TEST_F(LevelLayoutTest, AdSignsStandAtTheSettingsPlacesWithTheirBoxes)
{
    // The ad element sets newPowerupBlink; the banner element does not.
    ASSERT_TRUE(LoadCareer("\n<BannerAdBarDonationBox x=\"30\" y=\"40\"/>"
                           "\n<AdBarDonationBox x=\"10\" y=\"20\" newPowerupBlink=\"1\"/>"));
    const auto ads = Objects<AdBar>("AdBar");
    const auto banners = Objects<BannerAdBar>("BannerAdBar");
    ASSERT_EQ(ads.size(), 1u);
    ASSERT_EQ(banners.size(), 1u);
    // The signs stand at places from the game settings, (600, 500) and (500, 560), not at the
    // element coordinates, which place only their boxes.
    EXPECT_EQ(ads[0]->GetLocation(), Brantle::Vector2<float>(600, 500));
    EXPECT_EQ(ads[0]->GetBox()->GetLocation(), Brantle::Vector2<float>(10, 20));
    EXPECT_EQ(ads[0]->GetBox()->GetId(), PowerupType::AdBar);
    EXPECT_EQ(banners[0]->GetLocation(), Brantle::Vector2<float>(500, 560));
    EXPECT_EQ(banners[0]->GetBox()->GetLocation(), Brantle::Vector2<float>(30, 40));
    EXPECT_EQ(banners[0]->GetBox()->GetId(), PowerupType::BannerAdBar);
    // At 0.3 seconds the ad box, with newPowerupBlink set, is hidden, while the banner's box,
    // without it, shows.
    screen.Update(0.3f);
    EXPECT_TRUE(dynamic_cast<StandardUpgradeBox*>(ads[0]->GetBox())->IsHidden());
    EXPECT_FALSE(dynamic_cast<StandardUpgradeBox*>(banners[0]->GetBox())->IsHidden());
    // Removing a sign takes its box along.
    ads[0]->Remove();
    screen.Update(0.0f);
    EXPECT_TRUE(Objects<AdBar>("AdBar").empty());
    // After the ad sign goes, the one box left is the banner's.
    ASSERT_EQ(Objects<UpgradeBox>("UpgradeBox").size(), 1u);
    EXPECT_EQ(Objects<UpgradeBox>("UpgradeBox")[0], banners[0]->GetBox());
    // Removing the banner sign type empties the boxes too, so the endless cases start with no
    // boxes.
    screen.RemoveObjectsByType(Brantle::InternedName("BannerAdBar"));
    screen.Update(0.0f);
    EXPECT_TRUE(Objects<UpgradeBox>("UpgradeBox").empty());

    struct Case
    {
        const char* name;
        std::string layout;
        std::size_t ads;
        std::size_t banners;
    };
    // Both signs are bought, so each case shows which one the endless floor keeps.
    const std::string bought = "<position x=\"98\" y=\"1\"><upgrade name=\"AdBar\" cost=\"1\" "
                               "purchased=\"1\"/></position>"
                               "<position x=\"300\" y=\"1\"><upgrade name=\"BannerAdBar\" cost=\"1\" "
                               "purchased=\"1\"/></position>";
    // On a bare floor only the first bought sign, the AdBar, stands; with a banner in the layout,
    // no bought sign stands.
    const Case cases[] = {
        {"bare floor: the first bought sign only", "", 1, 0},
        {"the layout's banner first", "\n<BannerAdBarDonationBox x=\"30\" y=\"40\"/>", 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EndlessLevel file;
        file.upgrades = bought;
        file.layout = c.layout;
        SetEndless(file);
        ResetEndlessGame();
        QuillbeckLevel level;
        level.LoadEndlessLevel("TestEndless");
        ASSERT_TRUE(level.IsLoaded());
        const auto endlessAds = Objects<AdBar>("AdBar");
        ASSERT_EQ(endlessAds.size(), c.ads);
        EXPECT_EQ(Objects<BannerAdBar>("BannerAdBar").size(), c.banners);
        if (c.ads)
        {
            EXPECT_EQ(endlessAds[0]->GetLocation(), Brantle::Vector2<float>(600, 500));
            // An endless sign stands at the settings place, with its box at the bought position
            // (98, 1).
            EXPECT_EQ(endlessAds[0]->GetBox()->GetLocation(), Brantle::Vector2<float>(98, 1));
        }
        screen.RemoveObjectsByType(Brantle::InternedName("AdBar"));
        screen.RemoveObjectsByType(Brantle::InternedName("BannerAdBar"));
        screen.Update(0.0f);
    }
}

// A career level of the data set builds its floor from its own group's pictures.
TEST(LevelLayoutDataTest, CareerLevelBuildsItsFloor)
{
    GameTest::PlayHarness harness;
    // Keeps tutorial boxes off the floor while it plays; the flag is not set back in this test.
    TutorialEventManager::Instance()->SetEnabled(false);
    LevelTest::PlayCareerLevel(harness, 0, 0);
    // Two seconds of play let the floor build before it is searched.
    harness.StepSeconds(2.0f);

    ASSERT_NE(harness.FindAs<QuillbeckLevel>("QuillbeckLevel"), nullptr);
    EXPECT_TRUE(harness.FindAs<QuillbeckLevel>("QuillbeckLevel")->IsLoaded());
    EXPECT_GE(harness.FindType("Conveyer").size(), 1u);
    // At least two stations and at least one belt and decoration are expected, without fixing the
    // data set's exact counts.
    EXPECT_GE(harness.FindType("CustomerStation").size(), 2u);
    EXPECT_GE(harness.FindType("Decoration").size(), 1u);
    // A "not found" line would mean one of the level group's pictures or resources failed to
    // resolve.
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}
} // namespace
