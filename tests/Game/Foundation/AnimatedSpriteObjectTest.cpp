/*
 * Tests animated sprites on a screen built by the fixture: a sprite type with three animations
 * over four images of growing size, and a CurrentModeScope held on that screen. Each sprite gets
 * its own animation controller, which sits at a lower handle index, so in one screen update the
 * controller steps before the sprite. The sprite's width and height follow the image of its
 * current frame. Misuse is reported as thrown runtime errors whose messages ErrorOf returns for
 * exact comparison. The later tests cover controllers shared per sprite type, removal and
 * re-adding while deletion is pending, and AnimationTask applied through the task system.
 */
#include "Game/SpriteFixtures.h"

#include "Engine/Graphics/CanvasFakes.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationController.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/SpriteType.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/RenderState.h"
#include "Resources/ResourcePtr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Quillbeck;
using Brantle::CurrentModeScope;
using Brantle::ObjectDatabase;
using Brantle::Vector2;

namespace
{
// Returns the what() text of a std::runtime_error thrown by the call, or "(no error)" when it
// returns normally; other exception types pass through to the test. "(no error)" never equals an
// expected message, so a call that stops throwing fails as a visible string mismatch.
std::string ErrorOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const std::runtime_error& error)
    {
        return error.what();
    }
    return "(no error)";
}

// Draws go to the canvas while it lives.
struct RenderStateScope
{
    // Pushes a render state for the canvas with the default draw params; the destructor pops it
    // again.
    explicit RenderStateScope(Brantle::Graphics::ICanvas* canvas)
    {
        Brantle::Graphics::PushRenderState(
            Brantle::Graphics::RenderState(canvas, Brantle::Graphics::GetDefaultDrawParams()));
    }
    ~RenderStateScope() { Brantle::Graphics::PopRenderState(); }
    // Copying is deleted so that each push is matched by exactly one pop; a copy would pop the
    // stack a second time.
    RenderStateScope(const RenderStateScope&) = delete;
    RenderStateScope& operator=(const RenderStateScope&) = delete;
};

// A screen with a sprite type over four images of 10 x 20 .. 13 x 23.
class AnimatedSpriteTest : public ::testing::Test
{
protected:
    // At 4 fps each frame lasts 0.25 s, which is where the tests' timings come from; Walk runs
    // frames 0 to 3 and Wave runs 3 then 2. LinkAnimations is called once, after all three
    // animations are added.
    AnimatedSpriteTest()
    {
        type.AddAnimation(SpriteAnimation("Walk", "0-3", 4.0f, 0, "", false));
        type.AddAnimation(SpriteAnimation("Loop", "0-1", 4.0f, -1, "", false));
        type.AddAnimation(SpriteAnimation("Wave", "3-2", 4.0f, 0, "", false));
        type.LinkAnimations();
    }

    // A sprite added to the screen after its controller, as the game does.
    AnimatedSpriteObject* Add(SpriteType* spriteType)
    {
        // The sprite is built off-screen and then added, which also adds its own controller (see
        // the handle-index check in the first test).
        auto* sprite = new AnimatedSpriteObject(1.0f, spriteType);
        screen.AddObject(sprite);
        return sprite;
    }

    // Walks the screen's live handles with a cursor; objects whose removal is pending are no
    // longer live, so they drop out of the count at once.
    int LiveCount() const
    {
        int count = 0;
        unsigned cursor = 0;
        for (auto handle = screen.FirstLiveHandle(cursor); !handle.IsInvalid();
             handle = screen.NextLiveHandle(cursor))
            ++count;
        return count;
    }

    ObjectDatabase screen;
    // Declared after screen, so the scope is built after the screen and destroyed before it.
    CurrentModeScope scope{&screen};
    // Must come before type, which takes images.get() during its own construction.
    std::unique_ptr<Brantle::Graphics::ImageList> images =
        GameTest::MakeImageList({{10, 20}, {11, 21}, {12, 22}, {13, 23}});
    SpriteType type{"WalkerSpriteType", images.get(), screen.GetId()};
};
} // namespace

TEST_F(AnimatedSpriteTest, TheControllerStepsFirstAndTheBoundsFollowTheFrame)
{
    AnimatedSpriteObject* sprite = Add(&type);
    AnimationController* controller = sprite->GetOwnController();
    EXPECT_TRUE(screen.IsValid(controller->GetHandle()));
    EXPECT_LT(controller->GetHandle().GetIndex(), sprite->GetHandle().GetIndex());
    EXPECT_EQ(sprite->GetWidth(), 10.0f); // frame 0 before anything plays
    EXPECT_EQ(sprite->GetHeight(), 20.0f);

    sprite->setAnimation("Walk");
    // Walk starts at frame 0, and the sprite is at frame 1 after this update; the bounds then come
    // from that frame's 11 x 21 image.
    screen.Update(0.5f);
    EXPECT_EQ(sprite->GetCurrentFrame(), 1);
    EXPECT_EQ(sprite->GetWidth(), 11.0f);
    EXPECT_EQ(sprite->GetHeight(), 21.0f);

    // Frame 9 is past the four images, so the bounds fall to zero; the following Draw must not
    // read outside the image list.
    sprite->SetFrame(9); // no image there
    EXPECT_EQ(sprite->GetWidth(), 0.0f);
    EXPECT_EQ(sprite->GetHeight(), 0.0f);
    sprite->Draw(); // draws nothing, and survives it

    // A sprite with no type has zero bounds, plays nothing and draws nothing.
    AnimatedSpriteObject* bare = Add(nullptr);
    EXPECT_EQ(bare->GetWidth(), 0.0f);
    EXPECT_FALSE(bare->IsAnimationPlaying("Walk"));
    bare->Draw();
}

TEST_F(AnimatedSpriteTest, MissingSpriteTypesAndAnimationsAreNamed)
{
    AnimatedSpriteObject* bare = Add(nullptr);
    EXPECT_EQ(ErrorOf([&] { bare->setAnimation("Walk"); }),
              "error in setAnimation(\"Walk\"): m_spriteType == NULL");
    EXPECT_EQ(ErrorOf([&] { bare->interruptAnimation("Wave"); }),
              "error in interruptAnimation(\"Wave\"): m_spriteType == NULL");
    EXPECT_EQ(ErrorOf([&] { bare->queueAnimation("Loop"); }),
              "error in queueAnimation(\"Loop\"): m_spriteType == NULL");

    // The failed lookup leaves the type null, and the later error message also names the sprite
    // type that was not found.
    bare->SetSpriteType("NoSuchSpriteType"); // no resource of that name
    EXPECT_EQ(bare->GetSpriteType(), nullptr);
    EXPECT_EQ(
        ErrorOf([&] { bare->setAnimation("Walk"); }),
        "error in setAnimation(\"Walk\"): m_spriteType == NULL (sprite type \"NoSuchSpriteType\" not found)");

    AnimatedSpriteObject* sprite = Add(&type);
    sprite->setAnimation("Loop");
    // 0.3 s at 0.25 s per frame leaves Loop on frame 1; the failing calls below must keep exactly
    // that state.
    screen.Update(0.3f);
    // All three ways of starting an unknown animation give the same message and throw
    // Brantle::engine_error.
    for (const auto& call : std::vector<std::function<void()>>{[&] { sprite->setAnimation("Jump"); },
                                                               [&] { sprite->interruptAnimation("Jump"); },
                                                               [&] { sprite->queueAnimation("Jump"); }})
    {
        EXPECT_EQ(ErrorOf(call), "SpriteType \"WalkerSpriteType\" has no animation named \"Jump\"");
        EXPECT_THROW(call(), Brantle::engine_error);
    }
    // Nothing changed.
    EXPECT_TRUE(sprite->IsAnimationPlaying("Loop"));
    EXPECT_EQ(sprite->GetCurrentFrame(), 1);
}

TEST_F(AnimatedSpriteTest, SharedControllersMoveEverySpriteOfTheType)
{
    AnimatedSpriteObject* first = Add(&type);
    AnimatedSpriteObject* second = Add(&type);
    first->SetUseSharedController(true);
    second->SetUseSharedController(true);
    {
        // None made yet: each plays on its own controller, and the log says so once.
        Brantle::Log::Capture log;
        first->setAnimation("Walk");
        EXPECT_EQ(first->GetController(), first->GetOwnController());
        EXPECT_EQ(second->GetController(), second->GetOwnController());
        screen.Update(0.3f);
        EXPECT_EQ(first->GetCurrentFrame(), 1);
        EXPECT_EQ(second->GetCurrentFrame(), 0);
        const std::string text = log.Text();
        const std::string line = "sprite type \"WalkerSpriteType\" has no shared animation controller";
        ASSERT_NE(text.find(line), std::string::npos) << text;
        // Searching again after the first match checks that the missing-controller line was logged
        // only once.
        EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos) << text;
    }

    // Once the type has a shared controller, both flagged sprites follow it: Wave set on the
    // second one also plays on the first.
    CreateSharedAnimationControllers();
    ASSERT_NE(type.GetSharedController(), nullptr);
    EXPECT_EQ(first->GetController(), type.GetSharedController());
    second->setAnimation("Wave");
    screen.Update(0.3f);
    // Wave starts on frame 3, and one 0.25 s frame step within the 0.3 s update brings it to frame
    // 2.
    EXPECT_EQ(first->GetCurrentFrame(), 2);
    EXPECT_EQ(second->GetCurrentFrame(), 2);
    EXPECT_TRUE(first->IsAnimationPlaying("Wave"));

    // Clearing the flag returns the sprite to its own controller.
    first->SetUseSharedController(false);
    EXPECT_EQ(first->GetController(), first->GetOwnController());
}

TEST_F(AnimatedSpriteTest, RemovalTakesTheOwnControllerAlong)
{
    AnimatedSpriteObject* sprite = Add(&type);
    const Brantle::ObjectHandle controller = sprite->GetOwnController()->GetHandle();
    // Removal invalidates the controller's handle at once; actual deletion waits for the next
    // update.
    sprite->Remove();
    EXPECT_FALSE(screen.IsValid(controller));
    screen.Update(0.1f); // both deleted here
    EXPECT_EQ(screen.GetObject(controller), nullptr);
}

// An animated sprite's removal takes its controller along, a parent's its
// following child; neither can be undone by adding them again before the
// update, so that is refused. The rest of the screen goes on, and nothing
// reads what the update deletes (the sanitizer build checks that).
TEST_F(AnimatedSpriteTest, RemovedObjectsAddedAgainAreRefusedAndTheScreenGoesOn)
{
    using Brantle::Graphics::Testing::RecordingCanvas;
    RecordingCanvas canvas{Brantle::Graphics::Testing::Quads};
    const RenderStateScope renderState(&canvas);

    // The name lets the test check at the end that FindObject no longer finds the removed sprite.
    auto* removed = new AnimatedSpriteObject(Brantle::InternedName("Walker"), 1.0f, &type);
    screen.AddObject(removed);
    removed->setAnimation("Loop");
    AnimatedSpriteObject* kept = Add(&type);
    kept->setAnimation("Loop");
    auto addFamily = [&](MyMovingObject*& parent, MyMovingObject*& child)
    {
        parent = new MyMovingObject(2.0f);
        child = new MyMovingObject(3.0f);
        // The child is attached before both are added; the kept child then follows its parent's
        // moves.
        parent->AttachChild(child);
        screen.AddObject(parent);
        screen.AddObject(child);
    };
    MyMovingObject *removedParent, *removedChild, *keptParent, *keptChild;
    addFamily(removedParent, removedChild);
    addFamily(keptParent, keptChild);
    EXPECT_EQ(LiveCount(), 8); // two sprites, their controllers, two families

    const Brantle::ObjectHandle controller = removed->GetOwnController()->GetHandle();
    const Brantle::ObjectHandle child = removedChild->GetHandle();
    removed->Remove();
    removedParent->Remove();
    EXPECT_FALSE(screen.IsValid(controller));
    EXPECT_FALSE(screen.IsValid(child));

    const std::vector<std::pair<Brantle::Object*, std::string>> cases = {
        {removed, "Quillbeck::AnimatedSpriteObject \"Walker\" was added again while its removal is pending"},
        {removedParent, "Quillbeck::MyMovingObject was added again while its removal is pending"},
        {removedChild, "Quillbeck::MyMovingObject was added again while its removal is pending"},
    };
    // Each re-add must throw, and the message must contain the object's class, with its name where
    // it has one.
    for (const auto& [object, expected] : cases)
        EXPECT_NE(ErrorOf([&] { screen.AddObject(object); }).find(expected), std::string::npos) << expected;
    EXPECT_EQ(screen.FindObject(Brantle::InternedName("Walker")), nullptr);

    for (int step = 1; step <= 6; ++step)
    {
        SCOPED_TRACE(step);
        // Each step passes one frame of the two-frame loop (frame time 0.25 s).
        screen.Update(0.26f);
        keptParent->SetLocation(keptParent->GetLocation() + Vector2<float>(1.0f, 2.0f));
        canvas.calls.clear();
        screen.Draw();

        EXPECT_EQ(LiveCount(), 4); // the removed four are gone with the first update
        const int frame = step % 2;
        EXPECT_EQ(kept->GetCurrentFrame(), frame);
        EXPECT_EQ(kept->GetWidth(), 10.0f + static_cast<float>(frame));
        ASSERT_EQ(canvas.calls.size(), 1u); // only the sprite draws an image
        EXPECT_EQ(canvas.calls[0].image, images->GetImageAt(frame));
        // The kept parent starts at the origin and moves by (1, 2) per step; after step 3 the
        // child stands at (3, 6).
        EXPECT_EQ(keptChild->GetLocation(), Vector2<float>(1.0f, 2.0f) * static_cast<float>(step));
    }
}

TEST(AnimatedSpriteObjectTest, WithoutAScreenTheSpriteKeepsItsController)
{
    auto images = GameTest::MakeImageList({{3, 4}});
    // A screen id of 0 and a sprite on the stack, never added: its controller has no valid handle.
    SpriteType type("Lonely", images.get(), 0);
    type.AddAnimation(SpriteAnimation("Still", "0", 0.0f, 0, "", false));
    AnimatedSpriteObject sprite(0.0f, &type);
    EXPECT_TRUE(sprite.GetOwnController()->GetHandle().IsInvalid());
    // The animation still starts without a screen, and the bounds follow frame 0's 3 x 4 image.
    sprite.setAnimation("Still");
    EXPECT_TRUE(sprite.IsAnimationPlaying("Still"));
    EXPECT_EQ(sprite.GetWidth(), 3.0f);
}

TEST(AnimatedSpriteObjectTest, SpriteTypesByResourceName)
{
    GameTest::SpriteResources resources;
    resources.AddGroup(L"Game", R"(<spritetype name="WalkerSpriteType" images="WalkerImages">
    <animation name="Walk" frameList="1-3" fps="4"/></spritetype>)");
    ObjectDatabase screen;
    CurrentModeScope scope(&screen);
    // Loading the group makes the sprite type resolvable by name for the constructor that takes a
    // string.
    resources.Manager().Load(L"Game", nullptr);

    auto* sprite = new AnimatedSpriteObject(Brantle::InternedName("Walker"), 2.0f, "WalkerSpriteType");
    screen.AddObject(sprite);
    ASSERT_NE(sprite->GetSpriteType(), nullptr);
    EXPECT_EQ(sprite->GetName(), Brantle::InternedName("Walker"));
    EXPECT_EQ(sprite->GetWidth(), 8.0f); // frame0.png
    sprite->setAnimation("Walk");
    EXPECT_EQ(sprite->GetWidth(), 9.0f); // frame1.png
    EXPECT_EQ(sprite->GetHeight(), 5.0f);

    // An unknown name leaves the type null; a later SetSpriteType with a loaded name resolves to
    // the same type the first sprite uses.
    auto* missing = new AnimatedSpriteObject(1.0f, "MissingSpriteType");
    screen.AddObject(missing);
    EXPECT_EQ(missing->GetSpriteType(), nullptr);
    missing->SetSpriteType("WalkerSpriteType");
    EXPECT_EQ(missing->GetSpriteType(), sprite->GetSpriteType());
    EXPECT_EQ(missing->GetWidth(), 8.0f);
}

TEST_F(AnimatedSpriteTest, AnimationTasksSetAndWait)
{
    AnimatedSpriteObject* sprite = Add(&type);
    // In ModeSet with waiting, the task stays on the sprite until Walk ends; Walk's four frames
    // last 1 s, so at 0.3 s per update it ends in the fifth update.
    sprite->AddTask(new AnimationTask("Walk", AnimationTask::ModeSet, true));
    // The controller steps before the sprite's task: the walk starts in the
    // first update and ends in the controller's step of the fifth (1.2 s > 1 s).
    for (int update = 1; update <= 4; ++update)
    {
        screen.Update(0.3f);
        EXPECT_TRUE(sprite->HasTasks()) << update;
    }
    screen.Update(0.3f);
    EXPECT_FALSE(sprite->HasTasks());
    EXPECT_EQ(sprite->GetCurrentFrame(), 3);

    // Queued behind a loop it is not at the front: a waiting task ends at once.
    sprite->setAnimation("Loop");
    // Loop is playing, so the queued Wave is not at the front; a waiting task then finishes on its
    // first update and Loop keeps playing.
    AnimationTask queue("Wave", AnimationTask::ModeQueue, true);
    EXPECT_TRUE(queue.Update(sprite, 0.1f).IsFinished());
    EXPECT_TRUE(sprite->IsAnimationPlaying("Loop"));

    // Interrupting puts it at the front; without wait the task ends with the frame used.
    AnimationTask interrupt("Wave", AnimationTask::ModeInterrupt);
    // Without waiting, the task finishes in the same update and reports the standard TaskFinished
    // time used.
    const Brantle::TaskStatus status = interrupt.Update(sprite, 0.1f);
    EXPECT_TRUE(status.IsFinished());
    EXPECT_EQ(status.timeUsed, Brantle::TaskFinished.timeUsed);
    EXPECT_TRUE(sprite->IsAnimationPlaying("Wave"));

    // Applied once: a second update does not start it again, a clone does.
    AnimationTask restart("Loop", true);
    // The first update applies Loop and keeps running; after the sprite switches to Walk the same
    // task finishes instead of starting Loop again, while a fresh clone applies it anew.
    EXPECT_TRUE(restart.Update(sprite, 0.0f).IsRunning());
    sprite->setAnimation("Walk");
    EXPECT_TRUE(restart.Update(sprite, 0.0f).IsFinished());
    std::unique_ptr<Brantle::Task> clone(restart.Clone());
    EXPECT_TRUE(clone->Update(sprite, 0.0f).IsRunning());
    EXPECT_TRUE(sprite->IsAnimationPlaying("Loop"));

    // An unknown mode value finishes the task without changing the animation.
    AnimationTask unknownMode("Walk", 7, true);
    EXPECT_TRUE(unknownMode.Update(sprite, 0.0f).IsFinished());
    EXPECT_TRUE(sprite->IsAnimationPlaying("Loop"));
}

TEST(AnimationTaskTest, OnlyAnimatedSpritesTakeIt)
{
    MyMovingObject plain;
    AnimationTask task("Walk");
    // The task only accepts AnimatedSpriteObject; a plain moving object makes Update throw this
    // message.
    EXPECT_EQ(ErrorOf([&] { task.Update(&plain, 0.1f); }),
              "AnimationTask applied to a non-AnimatedSpriteObject object");
}
