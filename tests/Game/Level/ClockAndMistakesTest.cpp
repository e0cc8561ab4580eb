// The shift clock (steps, ticks, the clock-stop effect) and the mistake scene
// (notices, the X row, the mistake meter and its eraser) over the real data
// set, alone and through a career level's mistake entry points.
#include "Game/Level/EmptyFloor.h"
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include "Engine/Graphics/CanvasFakes.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/SpriteAnimation.h"
#include "Foundation/SpriteType.h"
#include "Graphics/ImageList.h"
#include "Graphics/RenderState.h"
#include "Level/GameMode.h"
#include "Level/LevelClock.h"
#include "Level/LevelManager.h"
#include "Level/MistakeNotice.h"
#include "Level/MyTextSpriteObject.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"
#include "Level/XMeter.h"
#include "Resources/ResourcePtr.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quillbeck;
using Brantle::Vector2;
using GameTest::PlayHarness;

namespace
{
// Each test gets a fresh PlayHarness; objects passed to Add join the harness's top mode, and the
// helpers below query that same scene, so tests never delete what they create.
class ClockAndMistakesTest : public ::testing::Test
{
protected:
    // Counts the sounds of this name that the harness currently holds; the tests expect 0 or 1, so
    // ClearSounds must run first to let earlier sounds end.
    int Playing(const std::string& name) { return static_cast<int>(harness.SoundsNamed(name).size()); }
    // Lets every short sound end.
    void ClearSounds() { harness.StepSeconds(2.0f); }
    AnimatedSpriteObject* Sprite(const char* name) { return harness.FindAs<AnimatedSpriteObject>(name); }
    // Returns the same pointer it was given, so a test can create an object, put it in the scene
    // and keep a typed handle in one line.
    template <class T> T* Add(T* object)
    {
        harness.Top()->AddObject(object);
        return object;
    }

    PlayHarness harness;
};

TEST_F(ClockAndMistakesTest, DataSetHasEverySpriteTypeAndAnimation)
{
    struct Case
    {
        const char* type;
        std::vector<std::string> animations; // empty: a still picture
        // Zero skips the image count, so animated types are checked only for their named
        // animations.
        int frames;                          // 0: not checked
    };
    // The overtime clock needs exactly LevelClock::FrameCount images so every step the clock can
    // reach has a picture; each still picture has a single image.
    const Case cases[] = {
        {"OvertimeClockSpriteType", {}, LevelClock::FrameCount},
        {"HourglassSpriteType", {"default"}, 0},
        {"StarburstSmallSpriteType", {"yellow", "yellow-fast", "red"}, 0},
        {"StarburstLargeSpriteType", {"yellow", "yellow-fast", "red"}, 0},
        {"BigXSpriteType", {}, 1},
        {"BoffoMistakeSpriteType", {}, 1},
        {"DabnyMistakeSpriteType", {}, 1},
        {"BoffoDabnyMistakeSpriteType", {}, 1},
        {"BoffoDabnyMistakeReverseSpriteType", {}, 1},
        {"EraserSpriteType", {}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        SpriteType* type = Brantle::ResourcePtr<SpriteType>(c.type).Get();
        ASSERT_NE(type, nullptr);
        for (const std::string& name : c.animations)
            EXPECT_NE(type->FindAnimation(name), nullptr) << name;
        if (c.frames)
        {
            EXPECT_EQ(type->GetImageList()->GetCount(), c.frames);
        }
    }
    // The clock waits on the hourglass: its turn must end.
    const SpriteAnimation* turn =
        Brantle::ResourcePtr<SpriteType>("HourglassSpriteType")->FindAnimation("default");
    ASSERT_NE(turn, nullptr);
    // With no repeat count and nothing chained after it, the hourglass animation stops on its own.
    EXPECT_EQ(turn->GetNumLoops(), 0);
    EXPECT_EQ(turn->GetLinkedAnimation(), nullptr);
    auto* row = Brantle::ResourcePtr<Brantle::Graphics::ImageList>("XMeterImages").Get();
    ASSERT_NE(row, nullptr);
    // The meter draws a slice of image 0 up to RevealedWidths[MaxShown] wide, 49 in the meter test
    // below, so the image must be at least that wide.
    EXPECT_GE(row->GetWidth(0), XMeter::RevealedWidths[XMeter::MaxShown]);
}

TEST_F(ClockAndMistakesTest, ClockStepsAndTicksOverTheShift)
{
    struct Case
    {
        float from;
        float to;
        int frame;
        const char* sound; // null: silent
        const wchar_t* text;
    };
    // A 180 s shift moves a step every 22.5 s.
    const Case cases[] = {
        {180.0f, 180.0f, 0, nullptr, L"180"},         // the same time again
        {180.0f, 157.6f, 0, nullptr, L"157"},         // within the first step
        {157.6f, 157.5f, 1, "SFX_ClockTick", L"157"}, // the first step
        {135.1f, 134.9f, 2, "SFX_ClockTick", L"134"},
        {22.6f, 22.4f, 7, "SFX_ClockTick", L"22"},
        {0.1f, 0.0f, 8, "SFX_ClockOver", L"0"}, // the end rings instead of ticking
        {0.0f, 0.0f, 8, nullptr, L"0"},
    };
    auto* clock = Add(new LevelClock(180));
    clock->SetLocation(Vector2<float>(372.0f, 1.0f));
    ASSERT_NE(clock->GetSpriteType(), nullptr);
    EXPECT_EQ(clock->GetCurrentFrame(), 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.to);
        // Setting the start time and then letting sounds end means only the crossing from `from`
        // to `to` can leave a tick or ring to count.
        clock->SetTimeLeft(c.from);
        ClearSounds();
        clock->SetTimeLeft(c.to);
        EXPECT_EQ(clock->GetCurrentFrame(), c.frame);
        EXPECT_EQ(clock->GetTimeText()->GetText(), c.text);
        // Each of the two sounds must play once when it is the case's sound and not at all
        // otherwise, so a tick at the end fails as much as a missing ring.
        for (const char* sound : {"SFX_ClockTick", "SFX_ClockOver"})
            EXPECT_EQ(Playing(sound), c.sound && std::string(c.sound) == sound ? 1 : 0) << sound;
    }
    // The time text follows the clock, drawn 40 right and 39 below its location.
    EXPECT_EQ(clock->GetTimeText()->GetLocation(), Vector2<float>(372.0f + 40.0f, 1.0f + 39.0f));
}

// With a length of 0 or less there are no steps, so the clock sits on its last frame and stays
// silent even when the time rises to 10 and falls back.
TEST_F(ClockAndMistakesTest, ClockWithoutShiftLengthShowsItsEnd)
{
    for (int length : {0, -5})
    {
        SCOPED_TRACE(length);
        ClearSounds();
        auto* clock = Add(new LevelClock(length));
        for (float t : {0.0f, 10.0f, 0.0f})
            clock->SetTimeLeft(t);
        EXPECT_EQ(clock->GetCurrentFrame(), LevelClock::FrameCount - 1);
        EXPECT_EQ(Playing("SFX_ClockTick") + Playing("SFX_ClockOver"), 0);
        // Removing the clock keeps the next pass's clock alone in the scene.
        clock->Remove();
    }
}

TEST_F(ClockAndMistakesTest, ClockStopperFliesGlowsAndRestarts)
{
    auto* clock = Add(new LevelClock(120));
    clock->SetLocation(Vector2<float>(372.0f, 1.0f));
    const Vector2<float> from(600.0f, 500.0f);
    // The 5 s stop sets the glow times: yellow from landing, yellow-fast from 2 s after the call
    // (3 s before the end), red from 4 s; the steps below check at 1.5 s, 2.5 s and 4.5 s.
    clock->StartClockStopper(from, 5.0f);
    EXPECT_EQ(Playing("SFX_ClockStopper"), 1);
    ASSERT_NE(Sprite("Hourglass"), nullptr);
    ASSERT_NE(Sprite("StarburstHourglass"), nullptr);
    ASSERT_NE(Sprite("StarburstClock"), nullptr);
    // The hourglass starts at the given point; by 1.5 s it and its burst sit at the clock plus
    // (118, 39).
    EXPECT_EQ(Sprite("Hourglass")->GetLocation(), from);
    // The clock's burst stays hidden until the hourglass has landed.
    EXPECT_FALSE(Sprite("StarburstClock")->IsVisible());

    // Landed and turned: both bursts glow yellow.
    harness.StepSeconds(1.5f);
    EXPECT_EQ(Sprite("Hourglass")->GetLocation(), Vector2<float>(372.0f + 118.0f, 1.0f + 39.0f));
    EXPECT_EQ(Sprite("StarburstHourglass")->GetLocation(), Vector2<float>(372.0f + 118.0f, 1.0f + 39.0f));
    EXPECT_TRUE(Sprite("StarburstClock")->IsVisible());
    EXPECT_TRUE(Sprite("StarburstClock")->IsAnimationPlaying("yellow"));
    // From the call: fast 3 s before the end, red in the last second.
    harness.StepSeconds(1.0f);
    EXPECT_TRUE(Sprite("StarburstClock")->IsAnimationPlaying("yellow-fast"));
    EXPECT_TRUE(Sprite("StarburstHourglass")->IsAnimationPlaying("yellow-fast"));
    harness.StepSeconds(2.0f);
    EXPECT_TRUE(Sprite("StarburstClock")->IsAnimationPlaying("red"));

    // A second stop starts over: the first effect's objects are gone.
    const Vector2<float> again(100.0f, 300.0f);
    // Restarting mid-effect puts the hourglass back at the new start and hides the clock burst
    // again, as at the first start.
    clock->StartClockStopper(again, 5.0f);
    EXPECT_EQ(Sprite("Hourglass")->GetLocation(), again);
    EXPECT_FALSE(Sprite("StarburstClock")->IsVisible());
    EXPECT_TRUE(Sprite("StarburstHourglass")->IsVisible());

    // Stopping takes all three effect objects out of the scene, not just hides them.
    clock->StopClockStopper();
    for (const char* name : {"Hourglass", "StarburstHourglass", "StarburstClock"})
        EXPECT_EQ(harness.Find(name), nullptr) << name;
}

TEST_F(ClockAndMistakesTest, MeterCountsWithinItsMaximumAndShowsThreeAtMost)
{
    // The recording canvas captures quads, and the pushed render state sends meter.Draw into it;
    // it is popped at the end so later tests draw normally.
    Brantle::Graphics::Testing::RecordingCanvas canvas{Brantle::Graphics::Testing::Quads};
    Brantle::Graphics::PushRenderState(
        Brantle::Graphics::RenderState(&canvas, Brantle::Graphics::GetDefaultDrawParams()));
    struct Case
    {
        int maximum;
        int added;
        int count;
        int width;
        int logLines;
    };
    // Widths: 1 X shows 16, 2 show 32, 3 or more show 49. The count stops at the maximum (5 added
    // to a max of 3 gives 3; 7 to a max of 5 gives 5), yet the 5-max meter still draws only 49,
    // and only that case expects an "XMeter:" log line.
    const Case cases[] = {
        {3, 1, 1, 16, 0}, {3, 2, 2, 32, 0}, {3, 5, 3, 49, 0}, {5, 7, 5, 49, 1}, {3, 0, 0, 0, 0}};
    for (const Case& c : cases)
    {
        // The trace key joins maximum and mistakes added, such as 35 for a max of 3 with 5 added.
        SCOPED_TRACE(c.maximum * 10 + c.added);
        harness.ClearLog();
        XMeter meter(c.maximum);
        meter.SetLocation(Vector2<float>(71.0f, 538.0f));
        for (int i = 0; i < c.added; ++i)
            meter.AddMistake();
        EXPECT_EQ(meter.GetCount(), c.count);
        EXPECT_EQ(harness.CountLogLines("XMeter:"), c.logLines);
        canvas.calls.clear();
        meter.Draw();
        // An empty meter draws nothing; any count draws exactly one quad starting at the meter's
        // x.
        ASSERT_EQ(canvas.calls.size(), c.width ? 1u : 0u);
        if (c.width)
        {
            EXPECT_EQ(canvas.calls[0].params.sourceRect.width, c.width);
            EXPECT_EQ(canvas.calls[0].x, 71.0f);
        }
    }
    Brantle::Graphics::PopRenderState();
}

TEST_F(ClockAndMistakesTest, ErasersTakeOneXEachAndNeverGoBelowZero)
{
    auto* meter = Add(new XMeter(3));
    meter->SetLocation(Vector2<float>(71.0f, 538.0f));
    // At 0 an eraser runs and leaves 0.
    meter->PlayEraser(Vector2<float>(400.0f, 300.0f));
    // The eraser sprite exists as soon as PlayEraser returns, even with nothing to erase.
    ASSERT_NE(Sprite("EraserSprite"), nullptr);
    harness.StepSeconds(2.0f);
    EXPECT_EQ(meter->GetCount(), 0);
    EXPECT_EQ(harness.Find("EraserSprite"), nullptr);

    meter->AddMistake();
    meter->AddMistake();
    meter->PlayEraser(Vector2<float>(400.0f, 300.0f));
    // At 0.6 s the eraser sound has played but its X has not been taken yet.
    harness.StepSeconds(0.6f);
    EXPECT_EQ(Playing("SFX_MistakeEraser"), 1);
    EXPECT_EQ(meter->GetCount(), 2);
    // A second eraser finishes the first at once; its own X goes when it is done.
    meter->PlayEraser(Vector2<float>(400.0f, 300.0f));
    EXPECT_EQ(meter->GetCount(), 1);
    // The second eraser is still running, so its erase has not been applied.
    EXPECT_FALSE(meter->IsEraseApplied());
    harness.StepSeconds(1.0f);
    EXPECT_EQ(meter->GetCount(), 1);
    // The second eraser's X goes between 1 s and 2 s after it started, and its sprite and
    // starburst leave with it.
    harness.StepSeconds(1.0f);
    EXPECT_EQ(meter->GetCount(), 0);
    EXPECT_TRUE(meter->IsEraseApplied());
    EXPECT_EQ(harness.Find("EraserSprite"), nullptr);
    EXPECT_EQ(harness.Find("EraserStarburst"), nullptr);
}

// Fashion01 (3 mistakes allowed) on top, without tutorial boxes.
class LevelMistakesTest : public ClockAndMistakesTest
{
protected:
    // Tutorial boxes are turned off before the level loads; after one step the layout floor is
    // cleared, and the level must allow exactly 3 mistakes, the cap the tests below rely on.
    void SetUp() override
    {
        TutorialEventManager::Instance()->SetEnabled(false);
        LevelTest::PlayCareerLevel(harness, 0, 0);
        harness.Step();
        LevelTest::ClearLayoutFloor(harness);
        level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
        meter = harness.FindAs<XMeter>("XMeter");
        ASSERT_NE(level, nullptr);
        ASSERT_NE(meter, nullptr);
        ASSERT_EQ(level->GetGameSettings().numberOfMistakesAllowed, 3);
    }
    // TutorialEventManager is a single shared instance, so it is turned back on for the tests that
    // follow.
    void TearDown() override { TutorialEventManager::Instance()->SetEnabled(true); }

    // Counts MistakeX objects in the scene, the X's a notice shows before they land in the meter.
    int Crosses() { return static_cast<int>(harness.FindType("MistakeX").size()); }

    QuillbeckLevel* level = nullptr;
    XMeter* meter = nullptr;
};

TEST_F(LevelMistakesTest, NoticeShowsThePoseAndLandsItsXInTheMeter)
{
    struct Case
    {
        int kind;
        const char* first;
        Vector2<float> offset;
        const char* second; // null: none
    };
    // Kinds 0 and 3 show two poses, 1 and 2 show one; offset is where the first pose sits relative
    // to the notice.
    const Case cases[] = {
        {0, "BoffoMistakeSpriteType", {-81.0f, -166.0f}, "DabnyMistakeSpriteType"},
        {1, "BoffoDabnyMistakeSpriteType", {-98.0f, -148.0f}, nullptr},
        {2, "BoffoDabnyMistakeReverseSpriteType", {-10.0f, -140.0f}, nullptr},
        {3, "BoffoMistakeSpriteType", {-141.0f, -105.0f}, "DabnyMistakeSpriteType"},
    };
    const Vector2<float> where(400.0f, 350.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        auto* notice = Add(new MistakeNotice(1, c.kind));
        notice->SetLocation(where);
        // Nothing is shown at 0.5 s; by 0.8 s the poses and one X have appeared.
        harness.StepSeconds(0.5f);
        EXPECT_TRUE(notice->GetChildren().empty());
        harness.StepSeconds(0.3f);
        int poses = 0;
        bool firstAtOffset = false;
        // Every child that is not an X counts as a pose; the first pose only has to be at the
        // expected offset, not first among the children.
        for (MyMovingObject* child : notice->GetChildren())
            if (auto* sprite = dynamic_cast<AnimatedSpriteObject*>(child);
                sprite && sprite->GetTypeName() != Brantle::InternedName("MistakeX"))
            {
                ++poses;
                ASSERT_NE(sprite->GetSpriteType(), nullptr);
                firstAtOffset |= sprite->GetLocation() == where + c.offset;
            }
        EXPECT_EQ(poses, c.second ? 2 : 1);
        EXPECT_TRUE(firstAtOffset);
        EXPECT_EQ(Crosses(), 1);
        // By 3.0 s the notice is gone and its X has left for the meter.
        harness.StepSeconds(2.2f);
        EXPECT_EQ(harness.Find("MistakeNotice"), nullptr);
        EXPECT_EQ(Crosses(), 0);
        // The meter keeps counting across cases in the same level: kinds 0, 1 and 2 give 1, 2 and
        // 3, and kind 3 would give 4 but stops at 3.
        EXPECT_EQ(meter->GetCount(), std::min(c.kind + 1, 3));
    }
}

TEST_F(LevelMistakesTest, QuickMistakesReplaceTheNoticeAndTheMeterFollows)
{
    const Vector2<float> where(300.0f, 250.0f);
    level->AddMistake(where, 1);
    harness.StepSeconds(0.3f);
    // Replaced before it showed anything: its X lands at once.
    level->AddMistake(where, 1);
    EXPECT_EQ(meter->GetCount(), 1);
    harness.StepSeconds(1.0f);
    // The new notice shows one X for each mistake so far, here 2, and lands only its own X when it
    // ends.
    EXPECT_EQ(Crosses(), 2);
    harness.StepSeconds(2.0f);
    EXPECT_EQ(meter->GetCount(), 2);
    EXPECT_EQ(Crosses(), 0);

    // The third shows three X's; later ones are ignored and the meter stays at 3.
    level->AddMistake(where, 0);
    harness.StepSeconds(1.0f);
    EXPECT_EQ(Crosses(), 3);
    // A fourth mistake past the cap of 3 changes neither the level's count nor the meter.
    level->AddMistake(where, 0);
    EXPECT_EQ(level->GetMistakes(), 3);
    harness.StepSeconds(2.5f);
    EXPECT_EQ(meter->GetCount(), 3);
}

TEST_F(LevelMistakesTest, ErasingTakesTheNoticeAndAnXAway)
{
    const Vector2<float> where(300.0f, 250.0f);
    level->AddMistake(where, 2);
    harness.StepSeconds(3.0f);
    level->AddMistake(where, 2);
    harness.StepSeconds(1.0f);
    // Before the erase the first notice has landed (meter 1) and the second is still showing.
    level->EraseMistake(Vector2<float>(500.0f, 500.0f));
    // The notice goes at once and lands its X; the eraser takes one when done.
    EXPECT_EQ(harness.Find("MistakeNotice"), nullptr);
    EXPECT_EQ(meter->GetCount(), 2);
    // The level's count drops at once, while the meter loses its X only when the eraser finishes.
    EXPECT_EQ(level->GetMistakes(), 1);
    harness.StepSeconds(2.0f);
    EXPECT_EQ(meter->GetCount(), 1);
}

TEST_F(LevelMistakesTest, TheLoseScreenWaitsForTheLastNotice)
{
    const Vector2<float> where(300.0f, 250.0f);
    // Each mistake replaces the notice before it, so only the third notice is still running.
    for (int i = 0; i < 3; ++i)
        level->AddMistake(where, 1);
    int steps = 0;
    // The loop runs at most 500 steps, 10 s at 50 steps a second, the same rate the bound below
    // uses.
    while (harness.Stack().back() == "GameMode" && steps < 50 * 10)
    {
        harness.Step();
        ++steps;
    }
    EXPECT_EQ(harness.Stack().back(), "LevelLoseMode");
    // The notice lasts 2.7 s, longer than the 2 s ending.
    EXPECT_GE(steps, static_cast<int>(MistakeNotice::GetDuration() * 50.0f));
    EXPECT_EQ(meter->GetCount(), 3);
}
} // namespace
