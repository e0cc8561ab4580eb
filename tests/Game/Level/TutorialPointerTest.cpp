// The tutorial pointer and its overlay over a real play screen (the data set's
// Fashion level 2, its intro closed): where the box and arrow go, what closes
// the overlay and what reaches the play screen.
#include "Level/TutorialEventPointer.h"

#include "Game/Level/PressRecorder.h"
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include "Framework/Controls/ButtonObject.h"
#include "Framework/InputHandlerComponent.h"
#include "Level/GameInterruptMode.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/MyTextSpriteObject.h"
#include "Level/TutorialEventManager.h"
#include "Platform/VirtualKeys.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using Brantle::Rect;
using Brantle::Vector2;
using GameTest::PlayHarness;
using LevelTest::PressRecorder;

namespace
{
class TutorialPointerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Career department 0, index 1, stepped once, with a recorder on the play screen that
        // collects every press it receives.
        LevelTest::PlayCareerLevel(harness, 0, 1);
        harness.Step();
        harness.Top()->AddObject(new PressRecorder(&presses));
    }

    // The overlay is built from the pointer and the target; the returned pointer is used only
    // while that overlay is on the stack.
    TutorialEventPointer* Show(const Vector2<float>& point, int corner, const Rect<float>& target)
    {
        auto* pointer = new TutorialEventPointer(point, corner, L"Drop the piece into the cart.");
        harness.Push(new GameInterruptMode(pointer, target));
        return pointer;
    }
    // One click with no step, so its effects appear only after the next Step.
    void ClickAt(float x, float y)
    {
        harness.Press(x, y);
        harness.Release(x, y);
    }

    PlayHarness harness;
    std::vector<Vector2<int>> presses;
};
} // namespace

TEST_F(TutorialPointerTest, CornerPlacesArrowTipOnThePointAndTheBoxBeside)
{
    struct Case
    {
        Vector2<float> point;
        int corner;
        // What ResolveCorner returns for the point and the requested corner; placed differs from
        // it where the box would otherwise leave the scene.
        int resolved;
        int placed; // after a flip that keeps the box in the scene
        const char* animation;
    };
    const Case cases[] = {
        {{450, 120}, 4, TutorialEventPointer::TopRight, TutorialEventPointer::TopRight, "top-right"},
        {{120, 120}, 4, TutorialEventPointer::TopLeft, TutorialEventPointer::TopLeft, "top-left"},
        {{120, 450}, 4, TutorialEventPointer::BottomLeft, TutorialEventPointer::BottomLeft, "bottom-left"},
        {{650, 450}, 4, TutorialEventPointer::BottomRight, TutorialEventPointer::BottomRight, "bottom-right"},
        {{400, 300}, 4, TutorialEventPointer::BottomRight, TutorialEventPointer::BottomRight, "bottom-right"},
        {{650, 320}, 2, TutorialEventPointer::BottomLeft, TutorialEventPointer::BottomRight, "bottom-right"},
        // A customer's request at the top of the floor: the box goes below.
        {{650, 120}, 2, TutorialEventPointer::BottomLeft, TutorialEventPointer::TopRight, "top-right"},
        {{300, 60}, 3, TutorialEventPointer::BottomRight, TutorialEventPointer::TopRight, "top-right"},
        {{120, 590}, 0, TutorialEventPointer::TopLeft, TutorialEventPointer::BottomLeft, "bottom-left"},
    };
    // The box's location relative to the arrow's location, indexed by the placed corner.
    const Vector2<float> offsets[4] = {{21, 20}, {-188, 19}, {21, -136}, {-190, -134}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y << " corner " << c.corner);
        EXPECT_EQ(TutorialEventPointer::ResolveCorner(c.point, c.corner), c.resolved);
        EXPECT_EQ(TutorialEventPointer::ArrowAnimation(c.placed), c.animation);
        TutorialEventPointer* pointer = Show(c.point, c.corner, Rect<float>(0, 0, 0, 0));
        AnimatedSpriteObject* arrow = pointer->GetArrow();
        ASSERT_NE(arrow, nullptr);
        EXPECT_GT(arrow->GetWidth(), 0.0f);
        // Corners 0 and 2 are the left ones and 0 and 1 the top ones. The arrow's matching edges
        // meet at the point: at BottomRight for (400, 300), its right edge is at x 400 and its
        // bottom edge at y 300.
        const bool left = c.placed == 0 || c.placed == 2;
        const bool top = c.placed == 0 || c.placed == 1;
        const Vector2<float> at = arrow->GetLocation();
        EXPECT_EQ(left ? at.x : at.x + arrow->GetWidth(), c.point.x);
        EXPECT_EQ(top ? at.y : at.y + arrow->GetHeight(), c.point.y);
        EXPECT_EQ(pointer->GetLocation(), at + offsets[c.placed]);
        // The text sprite and the close button are placed from the box's location, not the
        // arrow's.
        EXPECT_EQ(pointer->GetTextSprite()->GetLocation(), pointer->GetLocation() + Vector2<float>(17, 19));
        EXPECT_EQ(pointer->GetTextSprite()->GetWrapWidth(), 165.0f);
        auto* close = harness.FindAs<Brantle::ButtonObject>("CloseButton");
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->GetLocation(), pointer->GetLocation());
        // Each case's overlay is closed so the next Show starts over the play screen.
        harness.Click("CloseButton");
        harness.Step();
        ASSERT_EQ(harness.Stack().back(), "GameMode");
    }
    // Closing through the button never passes a press to play.
    EXPECT_TRUE(presses.empty());
}

TEST_F(TutorialPointerTest, ClickInTheTargetClosesAndReachesPlayOnce)
{
    // The target spans x 500–560 and y 400–440, away from both the click at (100, 550) and the
    // arrow point.
    Show({450, 120}, 4, Rect<float>(500, 400, 60, 40));
    // Outside the target and the box: nothing. Keys: nothing.
    ClickAt(100, 550);
    harness.Key(Brantle::VK_ESCAPE);
    harness.Key('R');
    harness.Step(3);
    ASSERT_EQ(harness.Stack().back(), "GameInterruptMode");
    EXPECT_TRUE(presses.empty());

    // Two presses in the target in one frame: one pop, one press replayed.
    ClickAt(510, 420);
    ClickAt(520, 425);
    EXPECT_TRUE(presses.empty());
    harness.Step();
    const std::vector<std::string> stack = harness.Stack();
    ASSERT_EQ(stack.back(), "GameMode");
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], Vector2<int>(510, 420));
    // Five more steps bring no second replay.
    harness.Step(5);
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_EQ(harness.Stack().back(), "GameMode");
}

TEST_F(TutorialPointerTest, EmptyTargetClosesOnlyThroughTheCloseButton)
{
    TutorialEventPointer* pointer = Show({300, 450}, 4, Rect<float>(0, 0, 0, 0));
    EXPECT_EQ(pointer->GetTextSprite()->GetText(), L"Drop the piece into the cart.");
    // Corners of the scene and the arrow point itself: an empty target catches none of them.
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, std::pair{300.0f, 450.0f}, std::pair{790.0f, 590.0f}})
        ClickAt(x, y);
    harness.Step(2);
    ASSERT_EQ(harness.Stack().back(), "GameInterruptMode");
    harness.Click("CloseButton");
    harness.Step();
    EXPECT_EQ(harness.Stack().back(), "GameMode");
    EXPECT_TRUE(presses.empty());
}
