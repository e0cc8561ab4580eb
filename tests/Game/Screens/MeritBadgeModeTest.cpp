// The merit badge board and its award show, on the data set (and on small
// fixture data sets for the missing pieces).
#include "Game/Level/LevelFixtures.h"
#include "Game/PlayHarness.h"

#include "Base/EngineError.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/ImageSpriteObject.h"
#include "Graphics/Image.h"
#include "Level/LevelManager.h"
#include "Platform/VirtualKeys.h"
#include "Resources/ResourcePtr.h"
#include "Screens/MeritBadgeMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace Quillbeck;
using Brantle::Vector2;
using GameTest::PlayHarness;

namespace
{
// Looks up a float resource by name and returns -1000 when it is absent, so a missing timing value
// turns a wait negative and the expectations that follow fail instead of dereferencing null.
float Value(const char* name)
{
    const float* value = Brantle::ResourcePtr<float>(name).Get();
    return value ? *value : -1000.0f;
}

// Same lookup for a two-float resource, with (-1000, -1000) when absent, so comparing a location
// against a missing start value fails.
Vector2<float> VectorValue(const char* name)
{
    const Vector2<float>* value = Brantle::ResourcePtr<Vector2<float>>(name).Get();
    return value ? *value : Vector2<float>(-1000.0f, -1000.0f);
}

// Object name of a badge's picture in the board layout; the argument indexes MeritBadgeNames, so
// callers pass only real badge numbers.
std::string Badge(int badge)
{
    return std::string("MeritBadge") + MeritBadgeNames[badge];
}
// Object name of the text label that goes with the badge of the same number.
std::string Label(int badge)
{
    return std::string("MeritBadgeLabel") + MeritBadgeNames[badge];
}

class MeritBadgeModeTest : public ::testing::Test
{
protected:
    // The progression is loaded before any board opens, because the board reads earned badges from
    // it. An opaque application mode goes under every screen, and its stack is kept in base so
    // each test can check that closing a screen pops exactly one mode.
    void SetUp() override
    {
        LevelManager::Instance()->LoadProgression();
        harness.Push(new Brantle::ApplicationMode(Brantle::ModeDrawKind::Opaque));
        base = harness.Stack();
    }

    // A missing sprite is recorded as a failure as well as returning false, so a misspelled name
    // cannot pass as hidden.
    bool Visible(const std::string& name)
    {
        auto* sprite = harness.FindAs<Brantle::ImageSpriteObject>(name);
        EXPECT_NE(sprite, nullptr) << name;
        return sprite && sprite->IsVisible();
    }

    // S + T + SP + F: when everything of the show but the badge and its sparkles is gone.
    float ShowSeconds()
    {
        // StarAnimateTime and BadgeMoveTime are left out of this sum; the flight home is waited
        // for separately in the award test.
        return Value("SpotlightScaleTime") + Value("OtherScaleTime") + Value("ScaleOvershootTime") +
               Value("StarSparkleTime") + Value("FadeOutTime");
    }

    PlayHarness harness;
    std::vector<std::string> base;
};

// Badges by the level that carries them in the data set's career: Fashion
// level 1 carries SoccerMoms, level 2 Teens, level 3 Gift, level 7 Sweets.
TEST_F(MeritBadgeModeTest, BoardShowsEarnedBadgesAndOkLeavesOnce)
{
    struct Case
    {
        int scoredLevel; // -1: nothing scored
        std::vector<int> earned;
        std::vector<int> notEarned;
    };
    // Scores are not reset between cases: the manager is a single instance and nothing in the loop
    // clears it, so each case adds to the career of the one before.
    const Case cases[] = {
        {-1, {}, {MeritBadgeType::SoccerMoms, MeritBadgeType::Ad, MeritBadgeType::UpperCrust}},
        {0, {MeritBadgeType::SoccerMoms}, {MeritBadgeType::Teens, MeritBadgeType::Gift}},
        {2,
         {MeritBadgeType::SoccerMoms, MeritBadgeType::Teens, MeritBadgeType::Gift},
         {MeritBadgeType::Sweets}},
    };
    LevelManager* manager = LevelManager::Instance();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.scoredLevel);
        // Case -1 scores nothing, so no badge is earned. Other cases score the given level of
        // department 0 with 500 points.
        if (c.scoredLevel >= 0)
            manager->SetLevelScore(0, c.scoredLevel, 500, false);
        // NoBadge opens the plain board, with no award show.
        harness.Push(new MeritBadgeMode(MeritBadgeMode::NoBadge));
        // Stops this case before the checks below look up objects of a screen that never opened.
        ASSERT_EQ(harness.Stack().back(), "MeritBadgeMode");
        EXPECT_FALSE(harness.TopAs<MeritBadgeMode>()->IsShowingAward());
        // The spotlight belongs only to the award show, so the plain board must not have one.
        EXPECT_EQ(harness.Find("Spotlight"), nullptr);
        for (int badge : c.earned)
            EXPECT_TRUE(Visible(Badge(badge)) && Visible(Label(badge))) << MeritBadgeNames[badge];
        for (int badge : c.notEarned)
            EXPECT_FALSE(Visible(Badge(badge)) || Visible(Label(badge))) << MeritBadgeNames[badge];
        harness.Step(10);
        // A click and the key in one frame: the board leaves once, the menu stays.
        harness.Click("OK");
        harness.Key(Brantle::VK_RETURN);
        harness.Step();
        // A stack equal to base means exactly one pop; a second pop would also remove the
        // application mode.
        EXPECT_EQ(harness.Stack(), base);
    }
    // Counted over all cases, so any resource lookup that failed while a board was open shows here
    // with the full log.
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}

TEST_F(MeritBadgeModeTest, AwardStartsWhereTheBadgeKindSaysAndEndsBobbingAtHome)
{
    struct Case
    {
        int badge;
        const char* start;
        const char* qualify;
        const char* otherQualify;
    };
    // One badge of each kind: a customer badge must start at CustomerBadgeStart and show only the
    // customer qualify text, and a goodie badge the goodie ones.
    const Case cases[] = {
        {MeritBadgeType::BusinessMen, "CustomerBadgeStart", "CustomerQualifyText", "GoodieQualifyText"},
        {MeritBadgeType::WrappingPaper, "GoodieBadgeStart", "GoodieQualifyText", "CustomerQualifyText"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.badge);
        // Home: the centre of the badge's picture where the board puts it.
        harness.Push(new MeritBadgeMode(MeritBadgeMode::NoBadge));
        auto* resting = harness.FindAs<Brantle::ImageSpriteObject>(Badge(c.badge));
        ASSERT_NE(resting, nullptr);
        // Home is the picture's centre. Each half size is divided as an integer before the cast,
        // so a 75 by 40 picture at (100, 50) gives home (137, 70).
        const Vector2<float> home =
            resting->GetLocation() + Vector2<float>(static_cast<float>(resting->GetImage()->GetWidth() / 2),
                                                    static_cast<float>(resting->GetImage()->GetHeight() / 2));
        // Closes the board, so the award screen below is pushed straight onto base.
        harness.Push(nullptr, Brantle::ModeChangePop);

        // Not yet reported earned: the badge still flies, its label stays hidden.
        harness.Push(new MeritBadgeMode(c.badge));
        ASSERT_TRUE(harness.TopAs<MeritBadgeMode>()->IsShowingAward());
        auto* badge = harness.FindAs<Brantle::ImageSpriteObject>(Badge(c.badge));
        ASSERT_NE(badge, nullptr);
        // Compared exactly, before any frame has run, so the badge must begin precisely on its
        // kind's start vector.
        EXPECT_EQ(badge->GetLocation(), VectorValue(c.start));
        EXPECT_TRUE(badge->IsVisible());
        EXPECT_FALSE(Visible(Label(c.badge)));
        EXPECT_NE(harness.Find(c.qualify), nullptr);
        EXPECT_EQ(harness.Find(c.otherQualify), nullptr);

        // The 0.1 second margin lets the last phase finish. After it, every object of the show
        // except the badge itself must have been removed.
        harness.StepSeconds(ShowSeconds() + 0.1f);
        for (const char* gone : {"Spotlight", "Starburst", c.qualify, "BadgeNameText", "Stars1", "Stars2"})
            EXPECT_EQ(harness.Find(gone), nullptr) << gone;

        // After the flight the badge bobs between its home and BadgeBounceHeight from it.
        harness.StepSeconds(Value("BadgeMoveTime") + 0.1f);
        const float bounce = Value("BadgeBounceHeight");
        float lowest = 1e9f, highest = -1e9f;
        for (int frame = 0; frame < 150; ++frame)
        {
            harness.Step();
            const Vector2<float> at = badge->GetLocation();
            EXPECT_NEAR(at.x, home.x, 0.01f);
            lowest = std::min(lowest, at.y - home.y);
            highest = std::max(highest, at.y - home.y);
        }
        // Taking min and max with zero keeps the check valid whatever the sign of
        // BadgeBounceHeight. A value of -12 expects offsets from -12 to 0, and 12 expects 0 to 12,
        // each end within half a pixel.
        EXPECT_NEAR(std::min(lowest, highest), std::min(0.0f, bounce), 0.5f);
        EXPECT_NEAR(std::max(lowest, highest), std::max(0.0f, bounce), 0.5f);
        // The overshoot scaling of the show has to end at exactly the natural size.
        EXPECT_EQ(badge->GetScale(), Vector2<float>(1.0f, 1.0f));
        harness.Click("OK");
        harness.Step();
        EXPECT_EQ(harness.Stack(), base);
    }
}

TEST_F(MeritBadgeModeTest, OkDuringTheShowPopsAtOnce)
{
    harness.Push(new MeritBadgeMode(MeritBadgeType::Ceo));
    // Waiting past the spotlight phase makes sure the show is running when OK is clicked.
    harness.StepSeconds(Value("SpotlightScaleTime") + 0.1f);
    ASSERT_NE(harness.Find("Starburst"), nullptr);
    harness.Click("OK");
    harness.Step();
    EXPECT_EQ(harness.Stack(), base);
    // Another second passes with the stack unchanged, so no timer left over from the show pops a
    // second mode.
    harness.StepSeconds(1.0f);
    EXPECT_EQ(harness.Stack(), base);
}

// A small data set: the board's layout with every object (but those named in
// leave) and every award value but "BadgeOffsets".
class MeritBadgeFixtureTest : public ::testing::Test
{
protected:
    // Runs even when a test fails, so no fixture folder is left behind.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes a progression from the level fixtures and a MeritBadge.xml. Every timing float is set
    // to 0.5 and every start vector to (1, 1). The layout holds the four star sprites, a picture
    // and a label for each badge, and an OK button bound to the Return key. Any name listed in
    // leave is omitted, and BadgeOffsets is never written.
    void Write(const std::vector<std::string>& leave)
    {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "LevelProgression.xml") << LevelTest::ProgressionText();
        std::string xml = "<MeritBadge>\n";
        for (const char* name :
             {"SpotlightScaleTime", "OtherScaleTime", "ScaleOvershootTime", "ScaleSmoothing",
              "StarSparkleTime", "StarAnimateTime", "FadeOutTime", "BadgeMoveTime", "BadgeMoveSmoothing",
              "BadgeBounceHeight", "BadgeBounceTime", "BadgeBounceSmoothing"})
            xml += std::string("<float name=\"") + name + "\" value=\"0.5\"/>\n";
        for (const char* name : {"ScaleOvershoot", "CustomerBadgeStart", "GoodieBadgeStart"})
            xml += std::string("<vector2f name=\"") + name + "\" x=\"1\" y=\"1\"/>\n";
        xml += "<layout name=\"MeritBadgeLayout\">\n";
        std::vector<std::string> objects = {"Stars11", "Stars12", "Stars21", "Stars22"};
        for (int badge = 0; badge < MeritBadgeType::Count; ++badge)
        {
            objects.push_back(Badge(badge));
            objects.push_back(Label(badge));
        }
        for (const std::string& name : objects)
            if (std::find(leave.begin(), leave.end(), name) == leave.end())
                xml += "<imagesprite name=\"" + name + "\"/>\n";
        if (std::find(leave.begin(), leave.end(), "OK") == leave.end())
            xml += "<button name=\"OK\" keyCode=\"VK_RETURN\"/>\n";
        xml += "</layout>\n</MeritBadge>\n";
        std::ofstream(folder / "MeritBadge.xml") << xml;
    }

    // Opens the screen in a harness of its own over the fixture folder. If construction throws an
    // engine error, its message is returned. Otherwise the screen is checked, closed with Return,
    // and the harness log is returned.
    std::string Open(int badge)
    {
        GameTest::PlayHarnessOptions options;
        options.dataFolder = folder;
        PlayHarness harness(options);
        // Loaded after the harness is made on the fixture folder, so the board reads the fixture
        // progression.
        LevelManager::Instance()->LoadProgression();
        try
        {
            harness.Push(new MeritBadgeMode(badge));
        }
        catch (const Brantle::engine_error& thrown)
        {
            return thrown.what();
        }
        auto* screen = harness.TopAs<MeritBadgeMode>();
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return "";
        // Even with a badge given, the show must be skipped when the award values are incomplete.
        EXPECT_FALSE(screen->IsShowingAward());
        // Only a non-negative badge names a sprite; NoBadge has none to check.
        if (badge >= 0)
        {
            auto* sprite = harness.FindAs<Brantle::ImageSpriteObject>(Badge(badge));
            EXPECT_TRUE(sprite && sprite->IsVisible()) << "the new badge stands in its place";
        }
        EXPECT_EQ(harness.Find("Spotlight"), nullptr);
        // Return reaches the OK button through the keyCode it has in the fixture layout.
        harness.Key(Brantle::VK_RETURN);
        harness.Step();
        EXPECT_NE(harness.Stack().back(), "MeritBadgeMode");
        return harness.Log();
    }

    // A random suffix gives each fixture its own folder, so runs at the same time or one after
    // another do not share files.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("quillbeck-merit-badge-" + std::to_string(std::random_device()()));
};

TEST_F(MeritBadgeFixtureTest, WithoutBadgeOffsetsTheBoardOpensWithoutTheShow)
{
    Write({});
    const std::string log = Open(MeritBadgeType::Kids);
    // The missing value is reported in the log rather than thrown, and the board still opens.
    EXPECT_NE(log.find("MeritBadgeMode: no award value \"BadgeOffsets\""), std::string::npos) << log;
}

TEST_F(MeritBadgeFixtureTest, MissingBoardObjectNamesLayoutAndObject)
{
    // One button, one badge label and one star sprite, each left out in turn.
    for (const char* missing : {"OK", "MeritBadgeLabelTeens", "Stars22"})
    {
        SCOPED_TRACE(missing);
        Write({missing});
        // A missing board object throws, and the error message must name both the layout and the
        // object.
        const std::string error = Open(MeritBadgeMode::NoBadge);
        EXPECT_NE(error.find(std::string("Layout \"MeritBadgeLayout\" has no object \"") + missing + "\""),
                  std::string::npos)
            << error;
    }
}
} // namespace
