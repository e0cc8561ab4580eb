#include "Foundation/AnimationController.h"
#include "Foundation/SpriteAnimation.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quillbeck;

namespace
{
// Frames 10..13 at 4 fps (0.25 s a frame), played once.
SpriteAnimation FourFrames(int numLoops = 0, const char* linked = "")
{
    return SpriteAnimation("Four", "10-13", 4.0f, numLoops, linked, false);
}

// The frames shown while the controller is stepped for seconds in small
// steps, each listed when it first shows.
std::vector<int> FramesShown(AnimationController& controller, float seconds, float step = 0.01f)
{
    std::vector<int> shown{controller.GetCurrentFrame()};
    for (float t = 0.0f; t < seconds; t += step)
    {
        controller.Update(step);
        if (controller.GetCurrentFrame() != shown.back())
            shown.push_back(controller.GetCurrentFrame());
    }
    return shown;
}
} // namespace

TEST(AnimationControllerTest, FramesPassOnlyWhenMoreThanAFrameTimeHasGathered)
{
    struct Case
    {
        std::vector<float> updates;
        int frame;
        bool playing;
    };
    const Case cases[] = {
        {{0.25f}, 10, true},       // exactly one frame time: nothing passes
        {{0.5f}, 11, true},        // one frame; 0.25 left is not more than a frame time
        {{0.5f, 0.25f}, 12, true}, // the 0.25 left and the new 0.25 give the third
        {{1.0f}, 13, true},        // the last frame shows; the animation has not ended
        {{1.1f}, 13, false},       // it ends, keeping its last frame
        {{1.1f, 5.0f}, 13, false}, // and nothing changes afterwards
    };
    const SpriteAnimation four = FourFrames();
    for (const Case& c : cases)
    {
        AnimationController controller;
        controller.SetAnimation(&four, false);
        for (const float dt : c.updates)
            controller.Update(dt);
        EXPECT_EQ(controller.GetCurrentFrame(), c.frame)
            << c.updates.size() << " updates, first " << c.updates[0];
        EXPECT_EQ(controller.IsPlaying(&four), c.playing) << c.updates[0];
    }
}

TEST(AnimationControllerTest, AQueuedAnimationStartsWithItsTimingAtZero)
{
    const SpriteAnimation four = FourFrames();
    const SpriteAnimation next("Next", "20-21", 4.0f, 0, "", false);
    AnimationController controller;
    controller.SetAnimation(&four, false);
    controller.QueueAnimation(&next);
    EXPECT_TRUE(controller.IsPlaying(&four));

    controller.Update(1.1f);
    EXPECT_TRUE(controller.IsPlaying(&next));
    EXPECT_EQ(controller.GetCurrentFrame(), 20);
    // Had the 0.1 s left over been kept, 0.25 more would show frame 21.
    controller.Update(0.25f);
    EXPECT_EQ(controller.GetCurrentFrame(), 20);
    controller.Update(0.01f);
    EXPECT_EQ(controller.GetCurrentFrame(), 21);
}

TEST(AnimationControllerTest, LoopsThenLinks)
{
    SpriteAnimation thrice = FourFrames(2, "After");
    const SpriteAnimation after("After", "30", 4.0f, 0, "", false);
    AnimationController controller;
    controller.SetAnimation(&thrice, false);
    EXPECT_EQ(FramesShown(controller, 3.5f),
              (std::vector<int>{10, 11, 12, 13, 10, 11, 12, 13, 10, 11, 12, 13}));
    EXPECT_TRUE(controller.IsIdle());

    thrice.SetLinkedAnimation(&after);
    controller.SetAnimation(&thrice, true);
    EXPECT_EQ(FramesShown(controller, 3.5f),
              (std::vector<int>{10, 11, 12, 13, 10, 11, 12, 13, 10, 11, 12, 13, 30}));
    EXPECT_TRUE(controller.IsIdle());

    const SpriteAnimation forever = FourFrames(-1);
    controller.SetAnimation(&forever, false);
    controller.Update(100.1f);
    EXPECT_TRUE(controller.IsPlaying(&forever));
}

TEST(AnimationControllerTest, ALinkToItselfLoopsAndCarriesTheTimeLeftOver)
{
    SpriteAnimation self = FourFrames(0, "Four");
    self.SetLinkedAnimation(&self);
    AnimationController controller;
    controller.SetAnimation(&self, false);
    controller.Update(1.1f);
    EXPECT_TRUE(controller.IsPlaying(&self));
    EXPECT_EQ(controller.GetCurrentFrame(), 10);
    // 0.1 s carried over plus 0.2 s is more than a frame time.
    controller.Update(0.2f);
    EXPECT_EQ(controller.GetCurrentFrame(), 11);

    // A cycle of two.
    SpriteAnimation a("A", "1-2", 4.0f, 0, "B", false);
    SpriteAnimation b("B", "3", 4.0f, 0, "A", false);
    a.SetLinkedAnimation(&b);
    b.SetLinkedAnimation(&a);
    controller.SetAnimation(&a, false);
    EXPECT_EQ(FramesShown(controller, 1.8f), (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2}));
}

TEST(AnimationControllerTest, SetAnimationRestartsOnlyWhenAsked)
{
    const SpriteAnimation four = FourFrames();
    const SpriteAnimation other("Other", "40-41", 4.0f, 0, "", false);
    AnimationController controller;
    controller.SetAnimation(&four, false);
    controller.Update(0.6f);
    ASSERT_EQ(controller.GetCurrentFrame(), 12);

    controller.QueueAnimation(&other);
    controller.SetAnimation(&four, false); // goes on where it was; the queue is cleared
    EXPECT_EQ(controller.GetCurrentFrame(), 12);
    controller.Update(0.2f);
    EXPECT_EQ(controller.GetCurrentFrame(), 13);
    controller.Update(0.3f);
    EXPECT_TRUE(controller.IsIdle()); // "Other" was dropped

    controller.SetAnimation(&four, false); // idle: starts
    controller.Update(0.6f);
    controller.SetAnimation(&four, true);
    EXPECT_EQ(controller.GetCurrentFrame(), 10);
    controller.Update(0.3f);
    EXPECT_EQ(controller.GetCurrentFrame(), 11); // timing restarted too

    controller.SetAnimation(&other, false);
    EXPECT_EQ(controller.GetCurrentFrame(), 40);
}

TEST(AnimationControllerTest, AnInterruptionGivesBackTheLoopFromItsStart)
{
    const SpriteAnimation loop = FourFrames(-1);
    const SpriteAnimation wave("Wave", "50-51", 4.0f, 0, "", false);
    AnimationController controller;
    controller.SetAnimation(&loop, false);
    controller.Update(0.6f);
    ASSERT_EQ(controller.GetCurrentFrame(), 12);

    controller.InterruptAnimation(&wave);
    EXPECT_TRUE(controller.IsPlaying(&wave));
    EXPECT_EQ(FramesShown(controller, 0.55f), (std::vector<int>{50, 51, 10}));
    EXPECT_TRUE(controller.IsPlaying(&loop));
}

TEST(AnimationControllerTest, FramesRatesAndNullAnimations)
{
    const SpriteAnimation four = FourFrames();
    AnimationController controller;
    EXPECT_EQ(controller.GetCurrentFrame(), 0);
    controller.Update(1.0f); // idle: nothing
    controller.SetAnimation(nullptr, true);
    controller.QueueAnimation(nullptr);
    controller.InterruptAnimation(nullptr);
    EXPECT_TRUE(controller.IsIdle());

    controller.SetAnimation(&four, false);
    controller.SetFps(8.0f); // this run only
    controller.Update(0.26f);
    EXPECT_EQ(controller.GetCurrentFrame(), 12);
    controller.SetAnimation(&four, true);
    EXPECT_EQ(controller.GetFps(), 4.0f);

    controller.SetFrame(7);
    EXPECT_TRUE(controller.IsIdle());
    EXPECT_EQ(controller.GetCurrentFrame(), 7);
    controller.Update(1.0f);
    EXPECT_EQ(controller.GetCurrentFrame(), 7);
}

TEST(AnimationControllerTest, ZeroDurationsAndRunawayRatesEndTheUpdate)
{
    AnimationController controller;

    // A duration of 0 (infinite rate) and fps 0 never advance, looping or not.
    const SpriteAnimation instant("Instant", "0-3", 0.0f, -1, "", true);
    const SpriteAnimation still("Still", "5-6", 0.0f, -1, "", false);
    for (const SpriteAnimation* anim : {&instant, &still})
    {
        controller.SetAnimation(anim, true);
        controller.Update(10.0f);
        EXPECT_TRUE(controller.IsPlaying(anim));
        EXPECT_EQ(controller.GetCurrentFrame(), anim->GetFrame(0));
    }

    // A zero-time cycle of links: the first is instant and hands over to it.
    SpriteAnimation quick("Quick", "1-2", 4.0f, 0, "Instant", false);
    SpriteAnimation zero("Zero", "3", 0.0f, 0, "Quick", true);
    quick.SetLinkedAnimation(&zero);
    zero.SetLinkedAnimation(&quick);
    controller.SetAnimation(&quick, true);
    controller.Update(5.0f);
    EXPECT_TRUE(controller.IsPlaying(&zero));
    EXPECT_EQ(controller.GetCurrentFrame(), 3);

    // A rate so high that a frame time no longer adds to the time counted:
    // the bounded advances end the update.
    SpriteAnimation blur("Blur", "1-3", 1e30f, 0, "Smear", false);
    SpriteAnimation smear("Smear", "4", 1e30f, 0, "Blur", false);
    blur.SetLinkedAnimation(&smear);
    smear.SetLinkedAnimation(&blur);
    controller.SetAnimation(&blur, true);
    controller.Update(1.0f);
    controller.Update(1.0f);
    EXPECT_FALSE(controller.IsIdle());

    const SpriteAnimation backwards("Backwards", "0-1", 1.0f, -1, "", false);
    controller.SetAnimation(&backwards, true);
    controller.SetFps(-4.0f);
    controller.Update(10.0f);
    EXPECT_EQ(controller.GetCurrentFrame(), 0);
}
