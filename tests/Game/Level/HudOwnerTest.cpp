// The store owner's portrait, the goal signs with their confetti and the
// customer line, over the real data set: what each shows after the level's
// calls, step by step in game time.
#include "Game/PlayHarness.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/GameTextManager.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ObjectPtr.h"
#include "Level/ConfettiBall.h"
#include "Level/CustomerLine.h"
#include "Level/DollarMeter.h"
#include "Level/GameMode.h"
#include "Level/GameNotification.h"
#include "Level/LevelManager.h"
#include "Level/MrBoffoMeter.h"
#include "Level/MyTextSpriteObject.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"
#include "Level/WaitingStand.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using Brantle::Vector2;
using GameTest::PlayHarness;

namespace
{
// Each test gets a fresh harness; objects added through Add go on the top screen, and AddOwner
// places the owner portrait at (16, 436).
class HudOwnerTest : public ::testing::Test
{
protected:
    template <class T> T* Add(T* object)
    {
        harness.Top()->AddObject(object);
        return object;
    }
    MrBoffoMeter* AddOwner()
    {
        auto* owner = Add(new MrBoffoMeter);
        owner->SetLocation(Vector2<float>(16.0f, 436.0f));
        return owner;
    }
    // The outburst is detected by an object named BoffoJumpingOut existing in the harness, not by
    // a flag on the owner.
    bool JumpingOut() const { return harness.Find("BoffoJumpingOut") != nullptr; }
    // Counts live ConfettiBall objects, so a ball that has left drops out of the count.
    int ConfettiBalls() const { return static_cast<int>(harness.FindType("ConfettiBall").size()); }

    PlayHarness harness;
};

TEST_F(HudOwnerTest, CustomerLineShrinksByWholeSilhouettes)
{
    struct Case
    {
        int customers;
        int full;     // silhouettes at the start
        int afterOne; // 0.5 s after the first customer left
        int afterTwo;
    };
    // The expected counts match whole silhouettes fitting the shrunken width: 20 customers show at
    // most 8, and 19/20 of that width holds 7.6 silhouettes, shown as 7.
    const Case cases[] = {{20, 8, 7, 7}, {3, 3, 2, 1}, {8, 8, 7, 6}, {1, 1, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.customers);
        auto* line = Add(new CustomerLine(c.customers));
        EXPECT_EQ(line->GetShownSilhouettes(), c.full);
        line->RemoveOne();
        harness.StepSeconds(0.52f);
        EXPECT_EQ(line->GetShownSilhouettes(), c.afterOne);
        // The shown width settles at the full width times (customers − 1) / customers, e.g. 2/3 of
        // it for 3 customers.
        EXPECT_FLOAT_EQ(line->GetShownWidth(), line->GetFullWidth() * (c.customers - 1) / c.customers);
        line->RemoveOne();
        harness.StepSeconds(0.52f);
        EXPECT_EQ(line->GetShownSilhouettes(), c.afterTwo);
        // Remove, then Step so this line is gone before the next case adds its own.
        line->Remove();
        harness.Step();
    }
}

TEST_F(HudOwnerTest, SecondCallRetargetsTheLineFromWhereItIs)
{
    auto* line = Add(new CustomerLine(4));
    const float full = line->GetFullWidth();
    line->RemoveOne();
    harness.StepSeconds(0.2f);
    const float midway = line->GetShownWidth();
    EXPECT_LT(midway, full);
    // 0.2 s into the glide toward 3/4 of the full width, the width lies strictly between the two.
    EXPECT_GT(midway, full * 0.75f);
    line->RemoveOne();
    harness.Step();
    // No jump back to the full width: the new glide starts where the first had got to.
    EXPECT_LE(line->GetShownWidth(), midway);
    EXPECT_GT(line->GetShownWidth(), full * 0.5f);
    harness.StepSeconds(0.52f);
    EXPECT_FLOAT_EQ(line->GetShownWidth(), full * 0.5f);
    EXPECT_EQ(line->GetCount(), 2);
}

TEST_F(HudOwnerTest, WaitingStandCountsDownAndItsTextFollowsTheStand)
{
    auto* stand = Add(new WaitingStand(12));
    stand->SetLocation(Vector2<float>(206.0f, 24.0f));
    stand->Decrement();
    EXPECT_EQ(stand->GetText()->GetText(), L"11");
    const Vector2<float> centre = stand->GetTextCenter();
    // For a stand at (206, 24) the text centre sits about (19, 20) from the location, and moving
    // the stand by (100, 10) moves the centre by exactly that.
    EXPECT_NEAR(centre.x, 225.0f, 1.0f);
    EXPECT_NEAR(centre.y, 44.0f, 1.0f);
    stand->SetLocation(Vector2<float>(306.0f, 34.0f));
    EXPECT_NEAR(stand->GetTextCenter().x, centre.x + 100.0f, 0.01f);
    EXPECT_NEAR(stand->GetTextCenter().y, centre.y + 10.0f, 0.01f);
}

TEST_F(HudOwnerTest, SaleDuringAnOutburstCutsItShortButNotTheDummyMeter)
{
    MrBoffoMeter* owner = AddOwner();
    // A mistake starts the outburst: the face is hidden, the dummy X meter shows and a jumping-out
    // object exists.
    owner->OnMistake();
    harness.Step();
    EXPECT_FALSE(owner->GetFace()->IsVisible());
    EXPECT_TRUE(owner->GetDummyXMeter()->IsVisible());
    EXPECT_TRUE(JumpingOut());

    harness.StepSeconds(1.0f);
    // A dollar one second in ends the jumping out and brings the face back, but the dummy X meter
    // keeps to the outburst's own timing.
    owner->OnDollar();
    harness.Step();
    EXPECT_TRUE(owner->GetFace()->IsVisible());
    EXPECT_TRUE(owner->GetFace()->IsAnimationPlaying("gotDollar-normal"));
    EXPECT_FALSE(JumpingOut());
    EXPECT_TRUE(owner->GetDummyXMeter()->IsVisible());

    harness.StepSeconds(1.8f); // past the outburst's 2.7 s
    EXPECT_FALSE(owner->GetDummyXMeter()->IsVisible());
    EXPECT_TRUE(owner->GetBackground()->IsAnimationPlaying("normal"));
    EXPECT_FALSE(owner->GetFace()->IsAnimationPlaying("angry-normal"));
}

TEST_F(HudOwnerTest, OutburstEndsAngryAfterTheNotice)
{
    MrBoffoMeter* owner = AddOwner();
    owner->OnMistake();
    // Left alone, the outburst still hides the face at 2.6 s and has ended by 2.8 s, leaving the
    // owner angry.
    harness.StepSeconds(2.6f);
    EXPECT_FALSE(owner->GetFace()->IsVisible());
    harness.StepSeconds(0.2f);
    EXPECT_TRUE(owner->GetFace()->IsVisible());
    EXPECT_TRUE(owner->GetFace()->IsAnimationPlaying("angry-normal"));
    EXPECT_TRUE(owner->GetBackground()->IsAnimationPlaying("angry"));
    EXPECT_FALSE(JumpingOut());
}

TEST_F(HudOwnerTest, BackgroundFollowsGoalDangerAndExpertLook)
{
    struct Case
    {
        const char* name;
        // Captureless lambdas convert to this plain function pointer.
        void (*calls)(MrBoffoMeter*);
        const char* background;
        const char* face; // after the last call
    };
    // After OnGoalReached alone a fresh owner plays the expert background, and switching danger on
    // and off afterwards returns it to normal; with SetExpertLook called first, as in the third
    // case, the same toggle ends on expert.
    const Case cases[] = {
        {"goal while in danger",
         [](MrBoffoMeter* m)
         {
             m->SetPlayerInDanger(true);
             m->OnGoalReached();
         },
         "playerInDanger", "gotDollar-normal"},
        {"danger off before the expert goal",
         [](MrBoffoMeter* m)
         {
             m->OnGoalReached();
             m->SetPlayerInDanger(true);
             m->SetPlayerInDanger(false);
         },
         "normal", "gotDollar-normal"},
        {"danger off after the expert goal",
         [](MrBoffoMeter* m)
         {
             m->SetExpertLook();
             m->OnGoalReached();
             m->SetPlayerInDanger(true);
             m->SetPlayerInDanger(false);
             m->OnApprovalThumb();
         },
         "expert", "gotApproval-expert"},
        {"goal", [](MrBoffoMeter* m) { m->OnGoalReached(); }, "expert", "gotDollar-normal"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MrBoffoMeter* owner = AddOwner();
        c.calls(owner);
        harness.Step();
        EXPECT_TRUE(owner->GetBackground()->IsAnimationPlaying(c.background));
        EXPECT_TRUE(owner->GetFace()->IsAnimationPlaying(c.face));
        // Remove, then Step so the next case's owner is the only one.
        owner->Remove();
        harness.Step();
    }
}

TEST_F(HudOwnerTest, SecondWarningReplacesTheFirstAndRestartsTheBubble)
{
    MrBoffoMeter* owner = AddOwner();
    owner->WarnShiftEnding();
    harness.Step();
    // The first warning shows the bubble at once and plays the generic warning sound; its text
    // appears only after a delay, here within 0.3 s.
    EXPECT_TRUE(owner->GetBubble()->IsVisible());
    EXPECT_FALSE(owner->GetBubbleText()->IsVisible());
    EXPECT_EQ(harness.SoundsNamed("SFX_BoffoGenericWarning").size(), 1u);
    harness.StepSeconds(0.3f);
    EXPECT_TRUE(owner->GetBubbleText()->IsVisible());
    EXPECT_EQ(owner->GetBubbleText()->GetText(),
              GameTextManager::Instance()->GetText("gametext.boffoWarning1"));

    harness.StepSeconds(1.7f);
    // The final warning, about 2 s after the first, swaps the face, the text and the sound while
    // the same bubble stays up.
    owner->WarnShiftEndingFinal();
    harness.Step();
    EXPECT_TRUE(owner->GetFace()->IsAnimationPlaying("shiftEnding-normal"));
    EXPECT_EQ(owner->GetBubbleText()->GetText(),
              GameTextManager::Instance()->GetText("gametext.boffoWarning2"));
    EXPECT_EQ(harness.SoundsNamed("SFX_BoffoShiftEndingWarning").size(), 1u);
    // The final warning restarts the bubble's time: it is still up 2.5 s after that warning and
    // gone by 3.1 s.
    harness.StepSeconds(2.5f); // 4.5 s after the first warning
    EXPECT_TRUE(owner->GetBubble()->IsVisible());
    EXPECT_TRUE(owner->GetBubbleText()->IsVisible());
    harness.StepSeconds(0.6f);
    EXPECT_FALSE(owner->GetBubble()->IsVisible());
    EXPECT_FALSE(owner->GetBubbleText()->IsVisible());
}

TEST_F(HudOwnerTest, ExpertSignRestartsThePopAndHidesASecondLater)
{
    auto* sign = Add(new GameNotification);
    sign->SetLocation(Vector2<float>(400.0f, 300.0f));
    EXPECT_FALSE(sign->IsVisible());
    sign->ShowGoalReached();
    harness.StepSeconds(0.5f);
    EXPECT_EQ(sign->GetCurrentFrame(), GameNotification::GoalFrame);
    EXPECT_FLOAT_EQ(sign->GetScale().x, 1.0f);
    // The expert sign replaces the goal frame at once and resets the scale to 0, restarting the
    // pop; it then hides between 0.9 s and 1.1 s later.
    sign->ShowExpertGoalReached();
    EXPECT_EQ(sign->GetCurrentFrame(), GameNotification::ExpertGoalFrame);
    EXPECT_FLOAT_EQ(sign->GetScale().x, 0.0f);
    harness.StepSeconds(0.9f);
    EXPECT_TRUE(sign->IsVisible());
    harness.StepSeconds(0.2f);
    EXPECT_FALSE(sign->IsVisible());
}

TEST_F(HudOwnerTest, ConfettiBallLeavesWithItsLastStar)
{
    auto* ball = Add(new ConfettiBall);
    ball->SetLocation(Vector2<float>(400.0f, 0.0f));
    ball->Burst();
    EXPECT_EQ(ball->GetChildren().size(), 1u + ConfettiBall::StarCount);
    harness.StepSeconds(1.0f);
    EXPECT_EQ(ConfettiBalls(), 1);
    // 0.4 s, twelve gaps of at most 0.15 s, the 0.5 s pop and the twinkle.
    harness.StepSeconds(3.0f);
    EXPECT_EQ(ConfettiBalls(), 0);
}

// A career level of the data set: the goal and the expert goal in one second
// give two bursts, and the lose screen waits for both.
TEST_F(HudOwnerTest, LevelEndWaitsForEveryConfettiBall)
{
    // No tutorial boxes over the play screen.
    TutorialEventManager::Instance()->SetEnabled(false);
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    manager->SetCurrentLevel(0, 0);
    harness.Push(new GameMode(false));
    harness.Push(nullptr, Brantle::ModeChangePop);
    harness.Push(nullptr, Brantle::ModeChangePop);
    harness.Step();
    // The two pops must leave GameMode on top; the meters and the level are looked up only after
    // that.
    ASSERT_EQ(harness.Stack().back(), "GameMode");
    auto* meter = harness.FindAs<DollarMeter>("DollarMeter");
    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
    ASSERT_NE(meter, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_NE(harness.Find("CustomerLine"), nullptr);
    EXPECT_NE(harness.Find("WaitingStand"), nullptr);
    EXPECT_NE(harness.Find("MrBoffoMeter"), nullptr);

    // Reach the goal, wait half a second, then reach the expert goal, so each goal leaves its own
    // confetti ball.
    while (meter->GetDollars() < meter->GetGoal())
        meter->OnDollarArrived();
    harness.StepSeconds(0.5f);
    while (meter->GetDollars() < meter->GetExpertGoal())
        meter->OnDollarArrived();
    harness.Step();
    EXPECT_EQ(ConfettiBalls(), 2);
    auto* sign = harness.FindAs<GameNotification>("GameNotification");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetCurrentFrame(), GameNotification::ExpertGoalFrame);

    // Three mistakes end the level with a screen over GameMode; the loop then steps until that
    // screen appears, bounded at 50 * 8 steps.
    for (int i = 0; i < 3; ++i)
        level->AddMistake(Vector2<float>(400.0f, 300.0f), 1);
    int coveredAt = -1;
    bool ballsGoneFirst = true;
    for (int step = 0; step < 50 * 8 && coveredAt < 0; ++step)
    {
        // Sampled before the step, so ballsGoneFirst tells whether any ball was still live on the
        // step the screen changed.
        const bool balls = ConfettiBalls() > 0;
        harness.Step();
        if (harness.Stack().back() != "GameMode")
        {
            coveredAt = step;
            ballsGoneFirst = !balls;
        }
    }
    // The lose screen waits at least 100 steps and appears only after the last ball is gone.
    EXPECT_GE(coveredAt, 100);
    EXPECT_TRUE(ballsGoneFirst);
    // The tutorial manager is a single instance, so it is re-enabled for the tests that follow.
    TutorialEventManager::Instance()->SetEnabled(true);
}
} // namespace
