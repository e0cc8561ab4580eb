// The endless unlock notice: when clicks close it, the timeout, the lock swap.
#include "Game/PlayHarness.h"

#include "Framework/Object.h"
#include "Framework/VisibleComponent.h"
#include "Screens/EndlessUnlockMode.h"

#include <gtest/gtest.h>

using Quillbeck::EndlessUnlockMode;

namespace
{
// Each test gets a fresh harness; the stack depth is 2 while the notice sits above the harness's
// "EmptyMode", and 1 once it has closed.
class EndlessUnlockTest : public ::testing::Test
{
protected:
    void Open()
    {
        harness.Push(new EndlessUnlockMode);
        ASSERT_NE(harness.TopAs<EndlessUnlockMode>(), nullptr) << harness.Log();
    }
    void LeftClick() { Click(Brantle::MouseButton::Left); }
    void Click(Brantle::MouseButton button)
    {
        // A press and a release at the same point make one click with the given button.
        harness.Press(400, 300, button);
        harness.Release(400, 300, button);
    }
    bool Visible(const char* name) { return harness.FindAs<Brantle::IVisible>(name)->IsVisible(); }
    std::size_t Depth() { return harness.Stack().size(); }

    GameTest::PlayHarness harness;
};

TEST_F(EndlessUnlockTest, LeftClicksCloseFromOneAndAHalfSeconds)
{
    Open();
    // The harness runs 50 steps a second, so this left click comes just before the 1.5 s mark and
    // must leave the notice open.
    harness.Step(70); // 1.4 s
    LeftClick();
    harness.Step();
    EXPECT_EQ(Depth(), 2u);
    harness.Step(9); // 1.6 s
    Click(Brantle::MouseButton::Right);
    harness.Step();
    EXPECT_EQ(Depth(), 2u);
    // Two left clicks in the same frame still pop only one screen, so "EmptyMode" remains.
    LeftClick();
    LeftClick();
    harness.Step();
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"EmptyMode"}));
}

TEST_F(EndlessUnlockTest, ClosesByItselfAtFiveSecondsOnce)
{
    Open();
    // At 1.1 s the first lock is already hidden and the second shown.
    harness.Step(55);
    EXPECT_FALSE(Visible("EndlessUnlockLock1"));
    EXPECT_TRUE(Visible("EndlessUnlockLock2"));
    // Right clicks never close it.
    for (int i = 0; i < 3; ++i)
    {
        Click(Brantle::MouseButton::Right);
        // The three right clicks with 50 steps after each bring the notice to about 4.1 s, still
        // short of its timeout.
        harness.Step(50);
    }
    ASSERT_EQ(Depth(), 2u);
    // A click in the frame that asked for the pop does not ask again.
    while (harness.TopAs<EndlessUnlockMode>()->GetElapsed() < EndlessUnlockMode::CloseSeconds)
        harness.Step();
    // If this click asked for a second pop, it would take "EmptyMode" off as well and the stack
    // would end empty.
    LeftClick();
    harness.Step(2);
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"EmptyMode"}));
}
} // namespace
