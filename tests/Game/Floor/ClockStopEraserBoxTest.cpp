// The clock-stop box in an endless shift and the mistake-eraser box in a
// career level: when they are for sale, what a purchase does and when.
#include "Game/Floor/BoxFixtures.h"

#include "Floor/ClockStopUpgradeBox.h"
#include "Floor/MistakeEraserUpgradeBox.h"
#include "Floor/Thumb.h"
#include "Foundation/AnimatedSpriteObject.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using BoxTest::BoxLevelTest;
using Brantle::Vector2;

namespace
{
// Adds two helpers to the box fixture: one piles up mistakes, the other buys a box and checks that
// it takes the purchase.
class ClockStopEraserBoxTest : public BoxLevelTest
{
protected:
    // Each mistake is added at (100, 100) with a second argument of 0. A count of 0 adds nothing.
    void AddMistakes(int count)
    {
        for (int i = 0; i < count; ++i)
            level->AddMistake(Vector2<float>(100.0f, 100.0f), 0);
    }
    // The approval is set to exactly the box's current price, so the box can be bought but nothing
    // is left over. One step lets the box see that and turn readyForUse, and the click through the
    // window starts the upgrade.
    void Buy(UpgradeBox* box)
    {
        SetApproval(static_cast<float>(box->GetCurrentCost()));
        harness->Step();
        ASSERT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
        ClickBox(box);
        ASSERT_EQ(box->GetState(), UpgradeBoxState::upgrading);
    }
};

// The setting erases 2; the count is taken when the delay ends.
TEST_F(ClockStopEraserBoxTest, EraserTakesBackUpToItsSettingAtCompletion)
{
    struct Case
    {
        int before;
        int duringDelay;
        int left;
    };
    // Fields are {before, duringDelay, left}. Setting erases 2, so 3 mistakes leave 1, and 1
    // mistake leaves 0 because the count does not go below zero. In the last case, 1 mistake plus
    // 2 more during the delay is 3 at completion, which leaves 1. Had the count been taken at the
    // purchase, it would be 1 − 1 + 2 = 2.
    const Case cases[] = {{3, 0, 1}, {1, 0, 0}, {1, 2, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.duringDelay);
        // Each case starts a fresh harness and level, so mistakes and approval from the previous
        // case do not carry over.
        Start();
        AddMistakes(c.before);
        auto* box = Place(new MistakeEraserUpgradeBox({1}));
        Buy(box);
        AddMistakes(c.duringDelay);
        EXPECT_EQ(level->GetMistakes(), c.before + c.duringDelay);
        // The fixture's upgrade time is exactly 0.5 s, so 0.6 s is past completion.
        harness->StepSeconds(0.6f);
        EXPECT_EQ(level->GetMistakes(), c.left);
        // One more update lets the box re-evaluate its state after the erase.
        harness->Step();
        // The purchase took the approval: on sale but not affordable while a mistake is left.
        EXPECT_EQ(box->GetState(),
                  c.left > 0 ? UpgradeBoxState::waitingOnApproval : UpgradeBoxState::disabled);
        // Drops the harness before the next Start builds a new one. TearDown does the same for the
        // last case.
        harness.reset();
    }
}

TEST_F(ClockStopEraserBoxTest, EraserWithoutMistakesIsDisabledFromTheStart)
{
    // Five approval would cover the price, so the disabled state below comes from there being no
    // mistakes to erase.
    Start();
    auto* box = Place(new MistakeEraserUpgradeBox({1}));
    SetApproval(5.0f);
    harness->Step();
    EXPECT_EQ(box->GetState(), UpgradeBoxState::disabled);
    for (Thumb* thumb : box->GetThumbs())
        EXPECT_FALSE(thumb->IsVisible());
    EXPECT_TRUE(box->GetLabel()->IsVisible());
    // The label shows first and is hidden half a second later, while the box stays disabled.
    harness->StepSeconds(0.5f);
    EXPECT_FALSE(box->GetLabel()->IsVisible());
    // A mistake puts it on sale.
    AddMistakes(1);
    harness->Step();
    EXPECT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
    EXPECT_TRUE(box->GetLabel()->IsVisible());
}

TEST_F(ClockStopEraserBoxTest, ClockStopFreezesThenSellsAtItsNextPrice)
{
    struct Case
    {
        const char* length;
        bool freezes;
    };
    // A freeze length of "2" stops the clock for 2 s. With "0" there is no freeze and no
    // hourglass.
    const Case cases[] = {{"2", true}, {"0", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        // The clock stop is tested in an endless shift, so Start is given endless = true.
        Start(Settings({{"clockFreezeLength", c.length}}), LevelTest::CareerLevel(), true);
        ASSERT_TRUE(level->IsEndless());
        // Prices {1, 2}: the first purchase costs 1, and the next one is checked to cost 2.
        auto* box = Place(new ClockStopUpgradeBox({1, 2}));
        Buy(box);
        // Half a second finishes the upgrade, and two more updates let the freeze and its
        // hourglass appear.
        harness->StepSeconds(0.5f);
        harness->Step(2);
        EXPECT_EQ(level->IsClockFrozen(), c.freezes);
        EXPECT_EQ(harness->Find("Hourglass") != nullptr, c.freezes);
        // Exactly the second price. During the freeze the box stays disabled even though it is
        // affordable; without a freeze it is ready at once.
        SetApproval(2.0f);
        harness->Step();
        EXPECT_EQ(box->GetState(), c.freezes ? UpgradeBoxState::disabled : UpgradeBoxState::readyForUse);
        // Two seconds outlast a freeze of length 2.
        harness->StepSeconds(2.0f);
        EXPECT_FALSE(level->IsClockFrozen());
        harness->Step();
        EXPECT_EQ(harness->Find("Hourglass"), nullptr);
        EXPECT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
        EXPECT_EQ(box->GetCurrentCost(), 2);
        harness.reset();
    }
}
} // namespace
