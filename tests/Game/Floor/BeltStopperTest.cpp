// The belt stopper in a played level: the box an upgradable belt carries by
// its start in each orientation, buying it on its price strip, the three
// buttons that stop and restart the belt, and the box selling again once the
// last stop has ended. Belts here run at speed 0 and bring no goods, so the
// only thing that stops or starts them is the stopper.
#include "Game/Floor/BoxFixtures.h"

#include "Floor/BeltStopperButton.h"
#include "Floor/BeltStopperUpgradeBox.h"
#include "Floor/Conveyer.h"
#include "Floor/ConveyerStart.h"
#include "Floor/Thumb.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/SpriteType.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace Quillbeck;
using BoxTest::BoxLevelTest;
using Brantle::Rect;
using Brantle::Vector2;

namespace
{
// Fixture for belt stopper tests: builds belts with a stopper box, buys the box on its price
// strip, and clicks buttons by the centres of their bounds, all through the same harness and
// approval meter the base fixture keeps.
class BeltStopperTest : public BoxLevelTest
{
protected:
    // A belt that never moves a whole pixel (a reversed belt needs a speed to be reversed).
    Conveyer* MakeBelt(bool vertical = false, bool reversed = false, const std::vector<int>& costs = {1, 2})
    {
        const Vector2<float> at = vertical ? Vector2<float>(400.0f, 150.0f) : Vector2<float>(250.0f, 350.0f);
        // The costs list sets the box's prices in order: with {1, 2} the first purchase costs 1
        // and, once its three stops are spent, the next costs 2.
        auto* belt = new Conveyer(at, 300, vertical, reversed, 0.001f, 10, 10, 0, 0, 0.001f, true, costs);
        Brantle::ObjectDatabase::GetCurrent()->AddObject(belt);
        // EXPECT rather than ASSERT, because gtest's ASSERT only returns from functions returning
        // void.
        EXPECT_NE(belt->GetBeltStopperBox(), nullptr);
        return belt;
    }
    Vector2<float> PriceStripCentre(const BeltStopperUpgradeBox* box)
    {
        // The hit rect is relative to the box, so the strip centre is location plus rect offset
        // plus half its size; for a {0, 0, 97, 31} strip that is location + (48.5, 15.5).
        const Rect<float>& area = box->GetHitRect();
        return box->GetLocation() + Vector2<float>(area.x + area.width / 2.0f, area.y + area.height / 2.0f);
    }
    // Buys the stopper on its strip and waits for the purchase to take effect.
    void Arm(BeltStopperUpgradeBox* box)
    {
        // Exactly the current cost is given, and a step lets the box see it and turn readyForUse
        // before the click.
        SetApproval(static_cast<float>(box->GetCurrentCost()));
        harness->Step();
        ASSERT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
        // The click is handled at once, so the state is already upgrading without a step.
        ClickAt(PriceStripCentre(box));
        ASSERT_EQ(box->GetState(), UpgradeBoxState::upgrading);
        // After 0.6 s the purchase has taken effect and the buttons are armed.
        harness->StepSeconds(0.6f);
        ASSERT_TRUE(box->IsInUse());
    }
    static Vector2<float> CentreOf(const MyMovingObject* object)
    {
        const Rect<float>& b = object->GetBounds();
        return Vector2<float>(b.x + b.width / 2.0f, b.y + b.height / 2.0f);
    }
    void ClickButton(const BeltStopperButton* button) { ClickAt(CentreOf(button)); }
    // A snapshot of the three button states, so whole sets can be compared in one EXPECT.
    static std::array<BeltStopperButtonState::Value, 3> States(const BeltStopperUpgradeBox* box)
    {
        return {box->GetButtons()[0]->GetState(), box->GetButtons()[1]->GetState(),
                box->GetButtons()[2]->GetState()};
    }
};

using State = BeltStopperButtonState::Value;
constexpr State Idle = BeltStopperButtonState::idle;
constexpr State Ready = BeltStopperButtonState::ready;
constexpr State InUse = BeltStopperButtonState::inUse;
constexpr State Used = BeltStopperButtonState::used;

TEST_F(BeltStopperTest, EachOrientationPlacesItsBoxAndBuysOnlyOnThePriceStrip)
{
    // Every offset is relative to the box's location, except fromStart, which is relative to the
    // belt's start.
    struct Case
    {
        bool vertical, reversed;
        const char* spriteType;
        Vector2<float> fromStart;
        Rect<float> priceArea;
        Vector2<float> rowCentre;
        std::array<Vector2<float>, 3> buttons;
        Vector2<float> offStrip; // inside the box, outside its strip
    };
    // In the vertical reversed case the strip sits lower, from y 41 to 72, and the buttons sit
    // above it at y 6; offStrip (48, 36) lies between them, inside the box but off the strip.
    const Case cases[] = {
        {false,
         false,
         "BeltStopperUpgradeBoxSpriteType",
         {7, -31},
         {0, 0, 97, 31},
         {48, 15},
         {{{7, 44}, {7, 70}, {7, 96}}},
         {60, 60}},
        {false,
         true,
         "BeltStopperReverseUpgradeBoxSpriteType",
         {-36, -31},
         {0, 0, 97, 31},
         {48, 15},
         {{{67, 44}, {67, 70}, {67, 96}}},
         {20, 60}},
        {true,
         false,
         "BeltStopperVertUpgradeBoxSpriteType",
         {12, -29},
         {0, 0, 97, 31},
         {48, 15},
         {{{11, 43}, {37, 43}, {63, 43}}},
         {5, 60}},
        {true,
         true,
         "BeltStopperVertRevUpgradeBoxSpriteType",
         {3, 25},
         {0, 41, 97, 31},
         {48, 56},
         {{{11, 6}, {37, 6}, {63, 6}}},
         {48, 36}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.spriteType);
        Start();
        Conveyer* belt = MakeBelt(c.vertical, c.reversed);
        BeltStopperUpgradeBox* box = belt->GetBeltStopperBox();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->GetSprite()->GetSpriteType(), nullptr);
        EXPECT_EQ(box->GetSprite()->GetSpriteType()->GetName(), c.spriteType);
        const Vector2<float> at = box->GetLocation();
        EXPECT_EQ(at, belt->GetStart()->GetLocation() + c.fromStart);
        EXPECT_EQ(box->GetHitRect(), c.priceArea);
        EXPECT_EQ(box->GetThumbRowCentre(), c.rowCentre);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(box->GetButtons()[k]->GetLocation(), at + c.buttons[k]) << k;
        // One thumb for the price, centred on the row, where a purchase's thumbs land.
        ASSERT_EQ(box->GetThumbs().size(), 1u);
        const Thumb* thumb = box->GetThumbs()[0];
        // The thumb's left edge is half its width left of the row centre, and its top is at the
        // row centre's y.
        EXPECT_EQ(thumb->GetLocation(), at + c.rowCentre - Vector2<float>(thumb->GetWidth() / 2.0f, 0.0f));

        // One unit of approval matches the default first cost of 1.
        SetApproval(1.0f);
        harness->Step();
        ASSERT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
        // A click inside the box but off the strip neither buys nor spends approval.
        ClickAt(at + c.offStrip);
        EXPECT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
        EXPECT_FLOAT_EQ(meter->GetApproval(), 1.0f);
        ClickAt(PriceStripCentre(box));
        EXPECT_EQ(box->GetState(), UpgradeBoxState::upgrading);
        EXPECT_FLOAT_EQ(meter->GetApproval(), 0.0f);
        // The harness is reset so the next case's Start builds a fresh one.
        harness.reset();
    }
}

TEST_F(BeltStopperTest, CompletedPurchaseLeavesThreeReadyButtons)
{
    Start();
    BeltStopperUpgradeBox* box = MakeBelt()->GetBeltStopperBox();
    // Before any purchase the buttons are idle, and the box and its price thumb show.
    EXPECT_EQ(States(box), (std::array{Idle, Idle, Idle}));
    EXPECT_TRUE(box->GetSprite()->IsVisible());
    EXPECT_TRUE(box->AreThumbsShown());
    Arm(box);
    EXPECT_EQ(box->GetState(), UpgradeBoxState::disabled);
    // A purchase gives three stops, one per button, while the box itself is hidden and out of
    // sale.
    EXPECT_EQ(box->GetUsesLeft(), 3);
    EXPECT_FALSE(box->GetSprite()->IsVisible());
    EXPECT_FALSE(box->AreThumbsShown());
    EXPECT_EQ(States(box), (std::array{Ready, Ready, Ready}));
    for (const BeltStopperButton* button : box->GetButtons())
    {
        EXPECT_TRUE(button->IsVisible());
        EXPECT_TRUE(button->IsAnimationPlaying("normal"));
    }
    // Approval does not put a box in use back on sale.
    SetApproval(5.0f);
    harness->Step();
    EXPECT_EQ(box->GetState(), UpgradeBoxState::disabled);
}

TEST_F(BeltStopperTest, AStopEndsByASecondClickOrWhenThePauseRunsOut)
{
    struct Case
    {
        const char* name;
        const char* pause;
        float secondClickAfter; // negative: no second click
        float stillStoppedAfter;
        // Steps after stillStoppedAfter until the belt runs; with pause 2, the belt is still
        // stopped at 1.9 s and has restarted 6 steps later, while pause 0 restarts it on the first
        // step.
        int stepsToResume; // after that
    };
    const Case cases[] = {
        {"second click", "5", 1.0f, 1.0f, 0},
        {"pause runs out", "2", -1.0f, 1.9f, 6},
        {"pause 0", "0", -1.0f, 0.0f, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Start(Settings({{"conveyerUpgradePauseTime", c.pause}}));
        Conveyer* belt = MakeBelt();
        BeltStopperUpgradeBox* box = belt->GetBeltStopperBox();
        Arm(box);
        BeltStopperButton* button = box->GetButtons()[0];
        ClickButton(button);
        EXPECT_TRUE(belt->IsStopped());
        EXPECT_EQ(button->GetState(), InUse);
        EXPECT_TRUE(button->IsAnimationPlaying("inUse"));
        // Playing counts instances of the sound, so the stop plays it once.
        EXPECT_EQ(Playing("SFX_ConveyerStop"), 1);
        if (c.secondClickAfter >= 0.0f)
        {
            harness->StepSeconds(c.secondClickAfter);
            EXPECT_TRUE(belt->IsStopped());
            ClickButton(button);
        }
        else
        {
            harness->StepSeconds(c.stillStoppedAfter);
            EXPECT_TRUE(belt->IsStopped());
            harness->Step(c.stepsToResume);
        }
        EXPECT_FALSE(belt->IsStopped());
        EXPECT_EQ(button->GetState(), Used);
        EXPECT_TRUE(button->IsAnimationPlaying("inactive"));
        // The stop that ended took one of the three uses.
        EXPECT_EQ(box->GetUsesLeft(), 2);
        EXPECT_GE(Playing("SFX_ConveyerStart"), 1);
        // The delayed restart never runs after an early one: the next stop holds.
        ClickButton(box->GetButtons()[1]);
        // 4.5 s is shorter than the 5 s pause of the second click case, so that belt must still be
        // stopped; for the shorter pauses the stop may have run out, and nothing is checked.
        harness->StepSeconds(4.5f);
        if (c.secondClickAfter >= 0.0f)
        {
            EXPECT_TRUE(belt->IsStopped());
            EXPECT_EQ(box->GetUsesLeft(), 2);
        }
        harness.reset();
    }
}

TEST_F(BeltStopperTest, WhileOneButtonHoldsTheBeltTheOthersTakeNoClick)
{
    Start();
    Conveyer* belt = MakeBelt();
    BeltStopperUpgradeBox* box = belt->GetBeltStopperBox();
    Arm(box);
    ClickButton(box->GetButtons()[0]);
    // While one button holds the belt, the other two are inactive and take no click.
    EXPECT_FALSE(box->GetButtons()[1]->IsActive());
    ClickButton(box->GetButtons()[1]);
    EXPECT_EQ(States(box), (std::array{InUse, Ready, Ready}));
    EXPECT_TRUE(belt->IsStopped());
    // Uses drop only when a stop ends, so the held stop still leaves 3.
    EXPECT_EQ(box->GetUsesLeft(), 3);
}

TEST_F(BeltStopperTest, ReleaseAfterThePauseEndedChangesNothing)
{
    Start(Settings({{"conveyerUpgradePauseTime", "1"}}));
    Conveyer* belt = MakeBelt();
    BeltStopperUpgradeBox* box = belt->GetBeltStopperBox();
    Arm(box);
    BeltStopperButton* button = box->GetButtons()[0];
    const Vector2<float> centre = CentreOf(button);
    ClickButton(button);
    // Pressing the button in use previews its end; leaving it shows it in use again.
    harness->Move(centre.x, centre.y);
    harness->Press(centre.x, centre.y);
    EXPECT_TRUE(button->IsAnimationPlaying("inactive"));
    // Moving 100 px away with the mouse still down shows the in use look again.
    harness->Move(centre.x + 100.0f, centre.y);
    harness->Step();
    EXPECT_TRUE(button->IsAnimationPlaying("inUse"));
    harness->Move(centre.x, centre.y);
    harness->Step();
    EXPECT_TRUE(button->IsAnimationPlaying("inactive"));
    // The pause ends while the mouse is held down on it.
    harness->StepSeconds(1.2f);
    EXPECT_EQ(button->GetState(), Used);
    EXPECT_FALSE(belt->IsStopped());
    // The release comes after the pause ended on its own, so it must not end a stop or take a use.
    harness->Release(centre.x, centre.y);
    EXPECT_EQ(button->GetState(), Used);
    EXPECT_TRUE(button->IsAnimationPlaying("inactive"));
    EXPECT_FALSE(belt->IsStopped());
    EXPECT_EQ(box->GetUsesLeft(), 2);
    // A stop by another button is not ended by a late release either.
    ClickButton(box->GetButtons()[1]);
    harness->Move(centre.x, centre.y);
    harness->Press(centre.x, centre.y);
    harness->Release(centre.x, centre.y);
    EXPECT_TRUE(belt->IsStopped());
    // Button 1's stop is still holding, so uses stay at 2.
    EXPECT_EQ(box->GetUsesLeft(), 2);
}

TEST_F(BeltStopperTest, BoxSellsAgainOnlyAfterTheThirdStopHasEnded)
{
    Start(Settings({{"conveyerUpgradePauseTime", "1"}}));
    // Costs {1, 2}: the first purchase costs 1, the next 2.
    Conveyer* belt = MakeBelt(false, false, {1, 2});
    BeltStopperUpgradeBox* box = belt->GetBeltStopperBox();
    Arm(box);
    for (int k = 0; k < 3; ++k)
    {
        ClickButton(box->GetButtons()[k]);
        ASSERT_TRUE(belt->IsStopped()) << k;
        EXPECT_EQ(box->GetState(), UpgradeBoxState::disabled) << k;
        EXPECT_TRUE(box->IsInUse()) << k;
        // 1.1 s is longer than the 1 s pause, so each stop runs out before the next button is
        // clicked.
        harness->StepSeconds(1.1f);
    }
    EXPECT_FALSE(box->IsInUse());
    EXPECT_EQ(States(box), (std::array{Idle, Idle, Idle}));
    // With the three stops spent, the price moves to the list's second entry, and the approval
    // spent on the first purchase leaves the box waiting.
    EXPECT_EQ(box->GetCurrentCost(), 2);
    EXPECT_EQ(box->GetState(), UpgradeBoxState::waitingOnApproval);
    EXPECT_TRUE(box->GetSprite()->IsVisible());
    EXPECT_TRUE(box->AreThumbsShown());
    // A price of 2 shows two thumbs, as the price of 1 showed one.
    EXPECT_EQ(box->GetThumbs().size(), 2u);
    // A fourth press on a button stops nothing.
    ClickButton(box->GetButtons()[0]);
    EXPECT_FALSE(belt->IsStopped());
    // The second purchase arms the buttons again.
    Arm(box);
    EXPECT_EQ(States(box), (std::array{Ready, Ready, Ready}));
}

TEST_F(BeltStopperTest, BlinkHidesTheButtonsOfABoxInUse)
{
    Start();
    BeltStopperUpgradeBox* box = MakeBelt()->GetBeltStopperBox();
    Arm(box);
    // Blinking hides the buttons early on and shows them again by 1.6 s, while the sprite of a box
    // in use stays hidden.
    box->StartNewPowerupBlink();
    harness->StepSeconds(0.3f);
    for (const BeltStopperButton* button : box->GetButtons())
        EXPECT_FALSE(button->IsVisible());
    harness->StepSeconds(1.3f);
    for (const BeltStopperButton* button : box->GetButtons())
        EXPECT_TRUE(button->IsVisible());
    EXPECT_FALSE(box->GetSprite()->IsVisible());
}

TEST_F(BeltStopperTest, LayoutBeltCarriesItsBoxOnlyWhenUpgradable)
{
    for (const bool upgradable : {true, false})
    {
        SCOPED_TRACE(upgradable);
        LevelTest::CareerLevel career;
        // The belt comes from layout data, with only its upgradable flag differing between the two
        // runs.
        career.layout =
            std::string("<Conveyer x=\"250\" y=\"350\" length=\"300\" vertical=\"0\" reversed=\"0\" "
                        "speed=\"0\" pixelsBetweenShapesMin=\"10\" pixelsBetweenShapesMax=\"10\" "
                        "speedUpWhen=\"0\" speedUpUntil=\"0\" speedUpSpeed=\"0\" upgradable=\"") +
            (upgradable ? "1" : "0") + "\" newPowerupBlink=\"1\"/>";
        Start(Settings(), career);
        std::vector<Brantle::Object*> belts = harness->FindType("Conveyer");
        ASSERT_EQ(belts.size(), 1u);
        auto* belt = dynamic_cast<Conveyer*>(belts[0]);
        ASSERT_NE(belt, nullptr);
        BeltStopperUpgradeBox* box = belt->GetBeltStopperBox();
        EXPECT_EQ(box != nullptr, upgradable);
        // A belt that can't be upgraded gets neither a box nor any buttons.
        EXPECT_EQ(harness->FindType("BeltStopperButton").size(), upgradable ? 3u : 0u);
        if (box)
        {
            // The new goodie blinks (the level has stepped once already).
            harness->StepSeconds(0.25f);
            // 0.25 s into the blink the box is hidden, and by 1.55 s it shows again.
            EXPECT_TRUE(box->IsHidden());
            harness->StepSeconds(1.3f);
            EXPECT_FALSE(box->IsHidden());
        }
        harness.reset();
    }
}
} // namespace
