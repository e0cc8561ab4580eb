// The level's readers of the game settings file and of the career and endless
// level files, on small files served from memory.
#include "Game/Level/LevelFixtures.h"

#include "Base/Log.h"
#include "Floor/GamePieceFactory.h"
#include "Foundation/FileExceptions.h"
#include "Foundation/XmlReader.h"

#include <climits>
#include <cmath>

using namespace Quillbeck;
using LevelTest::CareerLevel;
using LevelTest::EndlessLevel;
using LevelTest::GlobalSettings;

namespace
{
class LevelSettingsTest : public LevelTest::LevelFileFixture
{
protected:
    // The weight the goods factory got for index of its distribution.
    static float Weight(const RatioRandom* distribution, int index)
    {
        // The distribution stores running totals in order, so an index's own weight is its total
        // minus the one before it; for example totals 1 and 3 give the second entry a weight of 2.
        // An index it doesn't hold weighs 0.
        float previous = 0.0f;
        for (const RatioRandom::Entry& entry : distribution->GetEntries())
        {
            if (entry.index == index)
                return entry.cumulativeWeight - previous;
            previous = entry.cumulativeWeight;
        }
        return 0.0f;
    }
};

TEST_F(LevelSettingsTest, OverridesChangeOnlyWhatTheyGive)
{
    struct Case
    {
        const char* name;
        std::string override;
        float customerMin, customerMax;
        std::vector<int> adCosts, giftCosts;
    };
    // The defaults are customer times 1 and 2, ad costs {1, 2, 3} and gift costs {1}. A maximum
    // given alone leaves both times at their defaults (a minimum alone is an error, as the
    // broken-file cases show), and an empty cost list keeps the default costs.
    const Case cases[] = {
        {"no override", "", 1, 2, {1, 2, 3}, {1}},
        {"maximum alone", "<GameSettings newCustomerTimeMax=\"9\"/>", 1, 2, {1, 2, 3}, {1}},
        {"both", "<GameSettings newCustomerTimeMin=\"3\" newCustomerTimeMax=\"4\"/>", 3, 4, {1, 2, 3}, {1}},
        {"ad costs",
         "<GameSettings><AdPowerupCostScale><powerup cost=\"7\"/><powerup cost=\"9\"/></AdPowerupCostScale>"
         "</GameSettings>",
         1,
         2,
         {7, 9},
         {1}},
        {"empty list", "<GameSettings><AdPowerupCostScale/></GameSettings>", 1, 2, {1, 2, 3}, {1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CareerLevel file;
        file.override = c.override;
        SetCareer(file);
        QuillbeckLevel level;
        level.LoadNormalLevel("TestLevel");
        ASSERT_TRUE(level.IsLoaded());
        EXPECT_EQ(level.GetGameSettings().newCustomerTimeMin, c.customerMin);
        EXPECT_EQ(level.GetGameSettings().newCustomerTimeMax, c.customerMax);
        EXPECT_EQ(level.GetPowerupCosts(QuillbeckLevel::AdCosts), c.adCosts);
        EXPECT_EQ(level.GetPowerupCosts(QuillbeckLevel::GiftCosts), c.giftCosts);
        // None of the overrides touch the mistakes allowed, which stays at 3 from the game
        // settings.
        EXPECT_EQ(level.GetGameSettings().numberOfMistakesAllowed, 3);
    }
}

// Each broken file shows its error box with the reader's message and leaves the level unloaded.
TEST_F(LevelSettingsTest, BrokenFilesShowTheirErrorBox)
{
    struct Case
    {
        const char* name;
        GlobalSettings global;
        CareerLevel career;
        const char* caption;
        std::string message;
    };
    // Each case gives the game settings, the career file, and the caption and full message its
    // error box must show, with the file name and line.
    Case cases[] = {
        {"no station states",
         {{}, false},
         {},
         QuillbeckLevel::GameSettingsErrorCaption,
         "(0) Error reading file \"GameSettings.xml\" (line 2): node must have at least 1 "
         "\"CustomerStationStates/state\" children (it has 0)"},
        {"missing attribute",
         {{{"approvalPerDollar", ""}}, true},
         {},
         QuillbeckLevel::GameSettingsErrorCaption,
         "(0) Error reading file \"GameSettings.xml\" (line 2): couldn't read required attribute "
         "\"approvalPerDollar\" (attribute does not exist)"},
        {"override minimum alone",
         {},
         {{}, "<GameSettings newCustomerTimeMin=\"3\"/>", "0"},
         QuillbeckLevel::LevelErrorCaption,
         "(0) Error reading file \"TestLevel.xml\" (line 2): couldn't read required attribute "
         "\"newCustomerTimeMax\" (attribute does not exist)"},
        {"no customers",
         {},
         {{{"numCustomers", "0"}}, "", "0"},
         QuillbeckLevel::LevelErrorCaption,
         "(0) Error reading file \"TestLevel.xml\" (line 3): attribute \"numCustomers\" has a minimum value "
         "of 1"},
        {"Purple in Fashion",
         {},
         {{}, "", "0.5"},
         QuillbeckLevel::LevelErrorCaption,
         "(0) Error reading file \"TestLevel.xml\" (line 7): Purple color not allowed in this department "
         "(ratio must "
         "be 0)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetGlobal(c.global);
        SetCareer(c.career);
        // The error box is written to the log, and the capture collects it for the check below.
        Brantle::Log::Capture log;
        QuillbeckLevel level;
        level.LoadNormalLevel("TestLevel");
        EXPECT_FALSE(level.IsLoaded());
        // The whole line has to be there: the "Message box: " prefix, the caption, the message and
        // the line break.
        EXPECT_TRUE(log.Contains("Message box: " + std::string(c.caption) + ": " + c.message + "\n"))
            << log.Text();
    }
}

TEST_F(LevelSettingsTest, CareerLevelReadsItsSettings)
{
    CareerLevel file;
    file.changes = {{"disableLevelWinRequestsLine", "1"}};
    SetCareer(file);
    QuillbeckLevel level;
    level.LoadNormalLevel("TestLevel");
    ASSERT_TRUE(level.IsLoaded());
    EXPECT_EQ(level.GetLevelSettings().dollarGoal, 100);
    EXPECT_EQ(level.GetLevelSettings().numCustomers, 5);
    EXPECT_TRUE(level.GetLevelSettings().disableLevelWinRequestsLine);
    EXPECT_EQ(level.GetCustomersToCome(), 5);
    EXPECT_EQ(level.GetCustomersDone(), 0);
    // The career file's good-piece chance and its single customer type come back unchanged.
    EXPECT_FLOAT_EQ(level.GetGoodPieceChance(), 0.5f);
    EXPECT_EQ(level.GetCustomerRatios()[CustomerType::SoccerMom1], 1.0f);
    const GamePieceFactory* factory = GamePieceFactory::Instance();
    // Fashion forbids purple, so its weight is 0 (the broken-file case with a purple ratio of 0.5
    // is rejected).
    EXPECT_EQ(Weight(factory->GetColours(), ShapeColor::Blue), 1.0f);
    EXPECT_EQ(Weight(factory->GetColours(), ShapeColor::Purple), 0.0f);
}

TEST_F(LevelSettingsTest, EndlessRatiosAndQuotaGrowWithTheShift)
{
    struct Case
    {
        int shiftNumber;
        float blue;
        int quota;
        int customerType;
    };
    // Increases 100, 150: the first shift already adds the first one; sets A, B, C repeat.
    const Case cases[] = {{0, 2.0f, 1100, CustomerType::SoccerMom1},
                          {1, 3.0f, 1250, CustomerType::TeenGirl},
                          {2, 4.5f, 1400, CustomerType::CEO},
                          {3, 6.75f, 1550, CustomerType::SoccerMom1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shiftNumber);
        // The shift number is set on the shared run before the level reads its file.
        EndlessGame::Instance()->SetShiftNumber(c.shiftNumber);
        QuillbeckLevel level;
        level.LoadEndlessLevel("TestEndless");
        ASSERT_TRUE(level.IsLoaded());
        EXPECT_FLOAT_EQ(Weight(GamePieceFactory::Instance()->GetColours(), ShapeColor::Blue), c.blue);
        EXPECT_EQ(level.GetShiftQuota(), c.quota);
        EXPECT_EQ(level.GetCustomerRatios()[c.customerType], 1.0f);
        EXPECT_EQ(level.GetShiftTimeLeft(), 60.0f);
    }
}

TEST_F(LevelSettingsTest, EndlessFileErrorsNameTheElement)
{
    struct Case
    {
        const char* name;
        EndlessLevel file;
        std::string message;
        // The run's slots are handed over only when all of them were read.
        bool slotsRead;
    };
    EndlessLevel numbering;
    // The shifts are numbered 1 then 3; the reader wants them in order, so it reports that 2 was
    // required.
    numbering.increases =
        "<shift number=\"1\" goalIncrease=\"100\"/>\n<shift number=\"3\" goalIncrease=\"150\"/>";
    EndlessLevel noSet;
    // " , " trims to two empty names, so the list names no set at all.
    noSet.ratioSetProgression = "<shift number=\"1\" customerRatioSets=\" , \"/>";
    EndlessLevel unknownSet;
    unknownSet.ratioSetProgression = "<shift number=\"1\" customerRatioSets=\"Z\"/>";
    EndlessLevel unknownGoodie;
    unknownGoodie.upgrades = "<position x=\"1\" y=\"2\"><upgrade name=\"None\" cost=\"1\"/></position>";
    // More slots than the break screen shows, or one off the floor: a run that
    // could not be saved and read back.
    EndlessLevel manySlots;
    manySlots.upgrades.clear();
    // Runs from 0 up to and including MaxSlots, one position more than allowed: 13 against the 12
    // the message gives.
    for (std::size_t i = 0; i <= EndlessGame::MaxSlots; ++i)
        manySlots.upgrades += "<position x=\"1\" y=\"2\"><upgrade name=\"Sweets\" cost=\"1\"/></position>";
    EndlessLevel offTheFloor;
    // x = 900 is outside the range [0, 800] the reader allows.
    offTheFloor.upgrades = "<position x=\"900\" y=\"2\"><upgrade name=\"Sweets\" cost=\"1\"/></position>";
    const Case cases[] = {
        {"numbered 1, 3", numbering, "(line 4): attribute \"number\" has a required value of 2", false},
        {"a list without names", noSet, "(line 5): customerRatioSets names no customer ratio set", true},
        {"a set that does not exist", unknownSet,
         "(line 2): couldn't find required child node \"CustomerRatioSets/CustomerRatioSet[@name='Z']\"",
         true},
        {"an unknown goodie", unknownGoodie, "(line 4): invalid powerup type", false},
        {"13 slots", manySlots,
         "(line 2): node must have no more than 12 \"AvailableUpgrades/position\" children (it has 13)",
         false},
        {"a slot off the floor", offTheFloor, "(line 4): attribute \"x\" must be in the range [0, 800]",
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetEndless(c.file);
        // Reset first, so slots left over from an earlier case can't hide the check below.
        ResetEndlessGame();
        Brantle::Log::Capture log;
        QuillbeckLevel level;
        level.LoadEndlessLevel("TestEndless");
        EXPECT_FALSE(level.IsLoaded());
        EXPECT_TRUE(log.Contains("Message box: " + std::string(QuillbeckLevel::LevelErrorCaption) + ": " +
                                 "(0) Error reading file \"TestEndless.xml\" " + c.message + "\n"))
            << log.Text();
        // Slots are there only for the two ratio-set errors, which are found after the upgrades
        // were read and handed over.
        EXPECT_EQ(EndlessGame::Instance()->GetSlots().empty(), !c.slotsRead);
    }
}

TEST_F(LevelSettingsTest, FirstShiftReadsTheUpgradeSlotsOnce)
{
    QuillbeckLevel level;
    level.LoadEndlessLevel("TestEndless");
    ASSERT_TRUE(level.IsLoaded());
    // The fixture's endless file has a single position at (10, 20).
    const std::vector<EndlessPowerupSlot>& slots = EndlessGame::Instance()->GetSlots();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].GetPosition().x, 10.0f);
    EXPECT_EQ(slots[0].GetPosition().y, 20.0f);
    // Everything before the purchased entry is purchased too.
    const std::vector<EndlessPowerup> expected = {{PowerupType::Sweets, -1, 5, true},
                                                  {PowerupType::Sweets, 1, 6, true},
                                                  {PowerupType::SuperSweets, -1, 7, true},
                                                  {PowerupType::AdBar, -1, 8, false}};
    EXPECT_EQ(slots[0].GetPowerups(), expected);

    // A run with slots keeps them.
    EndlessLevel other;
    other.upgrades = "<position x=\"1\" y=\"2\"><upgrade name=\"AdBar\" cost=\"1\"/></position>";
    SetEndless(other);
    QuillbeckLevel next;
    next.LoadEndlessLevel("TestEndless");
    // The second file offers only AdBar, yet the run's slots are still the first file's.
    EXPECT_EQ(EndlessGame::Instance()->GetSlots()[0].GetPowerups(), expected);
}

TEST(ShiftQuotaTest, IncreasesRepeatTheLastAndNeverOverflow)
{
    struct Case
    {
        int start;
        std::vector<int> increases;
        int shiftNumber;
        int quota;
    };
    // With no increases the start stays as it is. Shift 3 adds 100 + 150 + 150 + 150 to 1000,
    // making 1550. A huge shift number stops at INT_MAX, or at INT_MIN for a negative increase,
    // instead of wrapping round.
    const Case cases[] = {
        {1000, {}, 5, 1000},           {1000, {100, 150}, 0, 1100},
        {1000, {100, 150}, 3, 1550},   {0, {100, 150}, INT_MAX, INT_MAX},
        {0, {-100}, INT_MAX, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuillbeckLevel::ComputeShiftQuota(c.start, c.increases, c.shiftNumber), c.quota);
    // 2 * 1.5 * 1.5 = 4.5; with INT_MAX steps the result stays finite, and a ratio of 0 stays 0.
    EXPECT_FLOAT_EQ(QuillbeckLevel::GrowRatio(2.0f, 1.5f, 2), 4.5f);
    EXPECT_TRUE(std::isfinite(QuillbeckLevel::GrowRatio(2.0f, 1.5f, INT_MAX)));
    EXPECT_EQ(QuillbeckLevel::GrowRatio(0.0f, 1.5f, INT_MAX), 0.0f);
}
} // namespace
