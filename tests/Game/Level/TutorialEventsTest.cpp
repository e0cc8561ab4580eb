// Tutorial events in the real game: which fired events queue, the settings
// that configure them, one shown per level update over the play screen, and
// the click the overlay lets through, replayed on the play screen.
#include "Game/Level/PressRecorder.h"
#include "Game/PlayHarness.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/XmlReader.h"
#include "Framework/InputHandlerComponent.h"
#include "Framework/Object.h"
#include "Level/GameInterruptMode.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/TutorialEventManager.h"
#include "Level/TutorialEventPointer.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Quillbeck;
using Brantle::Rect;
using Brantle::Vector2;
using GameTest::PlayHarness;
using LevelTest::PressRecorder;

namespace
{
// Shorthand for the single manager that every test drives.
TutorialEventManager* Manager()
{
    return TutorialEventManager::Instance();
}

// Reads "<GameSettings><TutorialEvents>events</TutorialEvents></GameSettings>".
void LoadEvents(const std::string& events)
{
    // The fragment is wrapped in the settings elements LoadEvents expects; the stream name
    // "Settings.xml" is what error messages quote.
    Brantle::Testing::MemoryStream stream("<GameSettings><TutorialEvents>" + events +
                                          "</TutorialEvents></GameSettings>");
    XmlReader reader(&stream, L"Settings.xml");
    Manager()->LoadEvents(reader, reader.GetRootNode());
}

class TutorialEventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts in career at department 0, index 2, which is level number 3 and
        // matches the firstLevel and lastLevel of "3" used below. No event is seen, nothing is
        // queued and the manager is active.
        LevelManager* manager = LevelManager::Instance();
        manager->LoadProgression();
        manager->StartCareer();
        manager->SetCurrentLevel(0, 2); // level number 3
        Manager()->ResetSeenFlags();
        Manager()->ClearQueue();
        Manager()->SetActive(true);
    }
    PlayHarness harness;
};

TEST_F(TutorialEventsTest, FiredEventsQueueOnlyWhenTheyMayShow)
{
    // CartFull may show only on career level 3; CartReady adds permission for endless play.
    LoadEvents(
        "<event name=\"CartFull\" textId=\"gametext.TutorialCartFull\" firstLevel=\"3\" lastLevel=\"3\"/>"
        "<event name=\"CartReady\" firstLevel=\"3\" lastLevel=\"3\" endlessMode=\"1\"/>");
    struct Case
    {
        const char* what;
        int type;
        bool active;
        bool enabled;
        int levelIndex; // in the department; -1: endless play
        bool queued;
    };
    // Each row changes one condition from "in range"; queued also says whether the event ends up
    // marked seen.
    const Case cases[] = {
        {"in range", TutorialEventType::CartFull, true, true, 2, true},
        {"not active", TutorialEventType::CartFull, false, true, 2, false},
        {"switched off", TutorialEventType::CartFull, true, false, 2, false},
        {"level 2", TutorialEventType::CartFull, true, true, 1, false},
        {"level 4", TutorialEventType::CartFull, true, true, 3, false},
        {"endless without the flag", TutorialEventType::CartFull, true, true, -1, false},
        {"endless with the flag", TutorialEventType::CartReady, true, true, -1, true},
        {"never configured", TutorialEventType::CeoAppears, true, true, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Reset per case so that a seen flag or queued entry from the previous case cannot decide
        // this one.
        Manager()->ResetSeenFlags();
        Manager()->ClearQueue();
        Manager()->SetActive(c.active);
        Manager()->SetEnabled(c.enabled);
        if (c.levelIndex < 0)
            LevelManager::Instance()->StartEndless();
        else
        {
            LevelManager::Instance()->StartCareer();
            LevelManager::Instance()->SetCurrentLevel(0, c.levelIndex);
        }
        Manager()->FireEvent(c.type, Vector2<float>(5.0f, 6.0f));
        // A fired event that may show is queued and marked seen at once; one that may not is
        // dropped.
        EXPECT_EQ(Manager()->GetQueue().size(), c.queued ? 1u : 0u);
        // Not shown now: it stays unseen and may show later.
        EXPECT_EQ(Manager()->GetEvent(c.type).seen, c.queued);
        // Fired again: seen events never queue twice.
        Manager()->FireEvent(c.type, Vector2<float>(5.0f, 6.0f));
        EXPECT_EQ(Manager()->GetQueue().size(), c.queued ? 1u : 0u);
    }
    Manager()->SetEnabled(true);

    // Switched off, then on: the same event now shows.
    LevelManager::Instance()->StartCareer();
    LevelManager::Instance()->SetCurrentLevel(0, 2);
    Manager()->SetActive(true);
    Manager()->ResetSeenFlags();
    Manager()->ClearQueue();
    Manager()->SetEnabled(false);
    // Firing while switched off leaves the event unseen, so the fire after SetEnabled(true) queues
    // it.
    Manager()->FireEvent(TutorialEventType::CartFull, Vector2<float>(1.0f, 1.0f));
    Manager()->SetEnabled(true);
    Manager()->FireEvent(TutorialEventType::CartFull, Vector2<float>(1.0f, 1.0f));
    EXPECT_EQ(Manager()->GetQueue().size(), 1u);
}

TEST_F(TutorialEventsTest, SettingsReplaceTheConfigurationAndKeepSeen)
{
    // Levels 1 to 4 with endless allowed, so firing on level 3 marks the event seen.
    LoadEvents(
        "<event name=\"GoalReached\" textId=\"a\" firstLevel=\"1\" lastLevel=\"4\" endlessMode=\"1\"/>");
    Manager()->FireEvent(TutorialEventType::GoalReached, Vector2<float>(0.0f, 0.0f));
    ASSERT_TRUE(Manager()->GetEvent(TutorialEventType::GoalReached).seen);

    // A level's override: new values, the seen flag kept; absent attributes take their defaults.
    LoadEvents("<event name=\"GoalReached\" textId=\"b\" lastLevel=\"9\"/>");
    const TutorialEventManager::TutorialEvent& event = Manager()->GetEvent(TutorialEventType::GoalReached);
    EXPECT_EQ(event.textId, "b");
    // firstLevel and endlessMode were absent from the override and fall back to 0 and false, not
    // to the earlier 1 and true.
    EXPECT_EQ(event.firstLevel, 0);
    EXPECT_EQ(event.lastLevel, 9);
    EXPECT_FALSE(event.endlessMode);
    EXPECT_TRUE(event.seen);

    try
    {
        LoadEvents("<event name=\"CartFull\"/>\n<event name=\"X\"/>");
        FAIL() << "an unknown event loaded";
    }
    catch (const FileReadException& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("Settings.xml"), std::string::npos) << message;
        EXPECT_NE(message.find("(line 2)"), std::string::npos) << message;
        EXPECT_NE(message.find("Unrecognized tutorial event type \"X\""), std::string::npos) << message;
    }
}

TEST_F(TutorialEventsTest, SwitchingWritesTheRecordOncePerChange)
{
    // The record is removed first, so each write shows up as the file reappearing.
    const auto record = harness.ProfileFolder() / "TutorialEventStatus.uad";
    std::filesystem::remove(record);
    // Setting the value the manager already has writes nothing; the same holds at the second
    // SetEnabled(false).
    Manager()->SetEnabled(true); // unchanged
    EXPECT_FALSE(std::filesystem::exists(record));
    Manager()->SetEnabled(false);
    ASSERT_TRUE(std::filesystem::exists(record));
    std::stringstream text;
    text << std::ifstream(record).rdbuf();
    EXPECT_NE(text.str().find("enabled=\"0\""), std::string::npos);
    std::filesystem::remove(record);
    Manager()->SetEnabled(false);
    EXPECT_FALSE(std::filesystem::exists(record));
    Manager()->SetEnabled(true);
    EXPECT_TRUE(std::filesystem::exists(record));
}

TEST_F(TutorialEventsTest, PlayShowsOneEventPerUpdateAndReplaysTheClickThrough)
{
    // The first career level of the data set, its intro screens closed.
    LevelManager::Instance()->SetCurrentLevel(0, 0);
    harness.Push(new GameMode(false));
    while (harness.Stack().back() != "GameMode")
        harness.Push(nullptr, Brantle::ModeChangePop);
    harness.Step();
    std::vector<Vector2<int>> presses;
    harness.Top()->AddObject(new PressRecorder(&presses));

    // CartRungUp gets a 40×40 target around its point, covering x 280–320 and y 180–220.
    // GoalReached gets no target.
    Manager()->FireEvent(TutorialEventType::CartRungUp, Vector2<float>(300.0f, 200.0f),
                         Rect<float>(280.0f, 180.0f, 40.0f, 40.0f));
    Manager()->FireEvent(TutorialEventType::GoalReached, Vector2<float>(65.0f, 104.0f));
    ASSERT_EQ(Manager()->GetQueue().size(), 2u);

    // Queued by the level's update, pushed with the next one.
    harness.Step(2);
    // Only the first queued event is on top; its point and text come from CartRungUp, and one
    // event stays queued.
    ASSERT_EQ(harness.Stack().back(), "GameInterruptMode");
    auto* overlay = harness.TopAs<GameInterruptMode>();
    auto* pointer = dynamic_cast<TutorialEventPointer*>(overlay->GetInterruptObject());
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->GetPoint(), Vector2<float>(300.0f, 200.0f));
    EXPECT_EQ(pointer->GetText(), GameTextManager::Instance()->GetText("gametext.TutorialCartRungUp"));
    EXPECT_EQ(Manager()->GetQueue().size(), 1u);
    // Play stands still under it.
    harness.Step(10);
    EXPECT_EQ(harness.Stack().back(), "GameInterruptMode");
    EXPECT_EQ(Manager()->GetQueue().size(), 1u);

    // A press inside the target closes it and reaches the play screen once,
    // at the same whole-pixel point.
    harness.Press(290.0f, 195.0f);
    harness.Release(290.0f, 195.0f);
    // Nothing reaches play during the press itself; the replay arrives with the next step, after
    // the overlay has closed.
    EXPECT_TRUE(presses.empty());
    harness.Step();
    ASSERT_EQ(presses.size(), 1u);
    // The float press at 290.0, 195.0 arrives as the integer point (290, 195).
    EXPECT_EQ(presses[0], Vector2<int>(290, 195));

    // The next update shows the second event; its empty target lets nothing through.
    harness.Step();
    ASSERT_EQ(harness.Stack().back(), "GameInterruptMode");
    EXPECT_EQ(dynamic_cast<TutorialEventPointer*>(harness.TopAs<GameInterruptMode>()->GetInterruptObject())
                  ->GetPoint(),
              Vector2<float>(65.0f, 104.0f));
    EXPECT_TRUE(Manager()->GetQueue().empty());
    // The point that passed through before now meets an empty target.
    harness.Press(290.0f, 195.0f);
    harness.Release(290.0f, 195.0f);
    harness.Step(2);
    // The overlay may still be up; it is popped so the final checks concern only what reached
    // play.
    if (harness.Stack().back() == "GameInterruptMode")
        harness.Push(nullptr, Brantle::ModeChangePop);
    harness.Step(2);
    EXPECT_EQ(harness.Stack().back(), "GameMode");
    // Still one press: the second click never reached the play screen.
    EXPECT_EQ(presses.size(), 1u);
}
} // namespace
