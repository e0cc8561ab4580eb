// The goodie box base in a played level: prices and purchase levels, the
// approval test, the buying click with its flying thumbs and sound, the
// upgrade delay and the receiver, the shine and the new-goodie blink.
#include "Game/Floor/BoxFixtures.h"

#include "Floor/PowerupReceiver.h"
#include "Floor/StandardUpgradeBox.h"
#include "Floor/Thumb.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Level/QuillbeckLevel.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using BoxTest::BoxLevelTest;
using Brantle::Vector2;

namespace
{
struct RecordingReceiver : PowerupReceiver
{
    void UpgradeStarted(UpgradeBox* box, PowerupType::Value id) override
    {
        ++started;
        lastId = id;
        stateAtStart = box->GetState();
    }
    void UpgradeCompleted(UpgradeBox* box, PowerupType::Value id) override
    {
        ++completed;
        stateAtCompletion = box->GetState();
    }
    int started = 0;
    int completed = 0;
    PowerupType::Value lastId = PowerupType::None;
    UpgradeBoxState::Value stateAtStart = UpgradeBoxState::disabled;
    UpgradeBoxState::Value stateAtCompletion = UpgradeBoxState::disabled;
};

// A standard box that counts its ready entries and may hold its upgrade back.
class TestBox : public StandardUpgradeBox
{
public:
    TestBox(PowerupReceiver* receiver, const std::vector<int>& costs)
        : StandardUpgradeBox(PowerupType::ClockStop, receiver, costs)
    {
    }
    bool CanStartUpgrade() override { return allowStart; }
    void EnterReadyForUse() override
    {
        StandardUpgradeBox::EnterReadyForUse();
        ++readyEntries;
    }
    bool allowStart = true;
    int readyEntries = 0;
};

using UpgradeBoxTest = BoxLevelTest;

// The price row: thumbs 2 px apart, the row centred on its centre point
// along its line, each thumb centred on the line across it (drawn centred
// on its location across the row).
void ExpectRowCentred(const UpgradeBox* box, bool vertical)
{
    const std::vector<Thumb*>& thumbs = box->GetThumbs();
    ASSERT_FALSE(thumbs.empty());
    const Vector2<float> centre = box->GetLocation() + box->GetThumbRowCentre();
    // Along the row: where a thumb starts and its extent; across it: its location.
    const auto start = [vertical](const Thumb* t)
    { return vertical ? t->GetLocation().y : t->GetLocation().x; };
    const auto extent = [vertical](const Thumb* t) { return vertical ? t->GetHeight() : t->GetWidth(); };
    ASSERT_GT(extent(thumbs.front()), 0.0f);
    for (std::size_t i = 0; i < thumbs.size(); ++i)
    {
        SCOPED_TRACE(i);
        const Thumb* thumb = thumbs[i];
        if (vertical)
        {
            EXPECT_FLOAT_EQ(thumb->GetLocation().x, centre.x);
            EXPECT_EQ(thumb->GetHorizontalAlignment(), MyMovingObject::AlignCentre);
        }
        else
        {
            EXPECT_FLOAT_EQ(thumb->GetLocation().y, centre.y);
            EXPECT_EQ(thumb->GetVerticalAlignment(), MyMovingObject::AlignCentre);
        }
        if (i > 0)
        {
            EXPECT_FLOAT_EQ(start(thumb) - (start(thumbs[i - 1]) + extent(thumbs[i - 1])), 2.0f);
        }
    }
    const float first = start(thumbs.front());
    const float last = start(thumbs.back()) + extent(thumbs.back());
    EXPECT_FLOAT_EQ((first + last) / 2.0f, vertical ? centre.y : centre.x);
}

TEST_F(UpgradeBoxTest, PurchasesChargeTheListAndRepeatItsLastPrice)
{
    Start();
    RecordingReceiver receiver;
    auto* box = Place(new TestBox(&receiver, {2, 3, 5}));
    ASSERT_GT(box->GetBounds().width, 0.0f);
    EXPECT_EQ(box->GetThumbs().size(), 2u);
    struct Case
    {
        int charged;
        std::size_t rowAfterClick;
    };
    const Case cases[] = {{2, 3}, {3, 5}, {5, 5}, {5, 5}, {5, 5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "purchase " << receiver.started + 1);
        SetApproval(5.0f);
        harness->Step();
        ASSERT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
        ClickBox(box);
        EXPECT_FLOAT_EQ(meter->GetApproval(), 5.0f - static_cast<float>(c.charged));
        EXPECT_EQ(box->GetState(), UpgradeBoxState::upgrading);
        EXPECT_EQ(box->GetThumbs().size(), c.rowAfterClick);
        ExpectRowCentred(box, false);
        EXPECT_EQ(FlyingThumbs(box), c.charged);
        EXPECT_EQ(receiver.started, receiver.completed + 1);
        EXPECT_EQ(receiver.lastId, PowerupType::ClockStop);
        // The delay is 0.5 s: the receiver hears of the end after it.
        harness->StepSeconds(0.45f);
        EXPECT_EQ(receiver.completed + 1, receiver.started);
        harness->StepSeconds(0.1f);
        EXPECT_EQ(receiver.completed, receiver.started);
        // The last thumb lands 0.15 s x (n - 1) + 0.6 s after the click.
        harness->StepSeconds(0.15f * static_cast<float>(c.charged - 1) + 0.1f);
        EXPECT_EQ(FlyingThumbs(box), 0);
    }
    EXPECT_EQ(receiver.stateAtStart, UpgradeBoxState::upgrading);
    // Back on sale before the receiver is told.
    EXPECT_NE(receiver.stateAtCompletion, UpgradeBoxState::upgrading);

    // A row standing on end, about another centre.
    box->SetThumbCount(4, true, Vector2<float>(30.0f, -12.0f), 22.1f, false);
    EXPECT_EQ(box->GetThumbs().size(), 4u);
    ExpectRowCentred(box, true);
}

TEST_F(UpgradeBoxTest, AffordableWhenTheMeterHoldsThePrice)
{
    Start();
    struct Case
    {
        std::vector<int> costs;
        float approval;
        UpgradeBoxState::Value state;
        std::size_t thumbs;
    };
    const Case cases[] = {
        {{3}, 3.0f, UpgradeBoxState::readyForUse, 3},
        {{3}, 2.99f, UpgradeBoxState::waitingOnApproval, 3},
        // No price: never for sale, no thumbs.
        {{}, 5.0f, UpgradeBoxState::waitingOnApproval, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "approval " << c.approval << ", prices " << c.costs.size());
        RecordingReceiver receiver;
        harness->ClearLog();
        auto* box = Place(new TestBox(&receiver, c.costs));
        SetApproval(c.approval);
        harness->Step();
        EXPECT_EQ(box->GetState(), c.state);
        EXPECT_EQ(box->GetThumbs().size(), c.thumbs);
        for (Thumb* thumb : box->GetThumbs())
            EXPECT_EQ(thumb->IsLit(), c.state == UpgradeBoxState::readyForUse);
        EXPECT_EQ(harness->CountLogLines("UpgradeBox: no prices"), c.costs.empty() ? 1 : 0);
        ClickBox(box);
        harness->Step();
        EXPECT_EQ(receiver.started, c.state == UpgradeBoxState::readyForUse ? 1 : 0);
        box->Remove();
        harness->Step();
    }
}

TEST_F(UpgradeBoxTest, UpdateEntersOnAChangeCheckApprovalAlways)
{
    Start();
    auto* box = Place(new TestBox(nullptr, {2}));
    SetApproval(2.0f);
    harness->Step(3);
    EXPECT_EQ(box->readyEntries, 1);
    box->CheckApproval();
    EXPECT_EQ(box->readyEntries, 2);
    SetApproval(1.0f);
    harness->Step();
    EXPECT_EQ(box->GetState(), UpgradeBoxState::waitingOnApproval);
}

TEST_F(UpgradeBoxTest, FreeBoxFliesNoThumbsButSoundsAndStarts)
{
    Start();
    RecordingReceiver receiver;
    auto* box = Place(new TestBox(&receiver, {0}));
    harness->Step();
    ASSERT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
    const int before = Playing("SFX_UpgradeStart");
    ClickBox(box);
    EXPECT_EQ(FlyingThumbs(box), 0);
    EXPECT_EQ(Playing("SFX_UpgradeStart"), before + 1);
    EXPECT_EQ(receiver.started, 1);
    EXPECT_EQ(box->GetState(), UpgradeBoxState::upgrading);
    harness->StepSeconds(0.6f);
    EXPECT_EQ(receiver.completed, 1);
    EXPECT_GE(Playing("SFX_UpgradeComplete"), 1);
}

// A level that notes the goodies it is told were applied.
class RecordingLevel : public QuillbeckLevel
{
public:
    void OnUpgradeApplied(PowerupType::Value id) override { applied.push_back(id); }
    std::vector<PowerupType::Value> applied;
};

// The level hears of a goodie once its upgrade is over, not at its start.
TEST_F(UpgradeBoxTest, TheLevelHearsOfTheAppliedGoodieAtTheEnd)
{
    Start();
    // A screen of its own whose level records the calls; it has no meter, so
    // the upgrade is started as a purchase starts it.
    harness->Push(new GameTest::EmptyMode);
    auto* recording = new RecordingLevel;
    harness->Top()->AddObject(recording);
    RecordingReceiver receiver;
    auto* box = Place(new TestBox(&receiver, {0}));
    harness->Step();
    box->StartUpgrade();
    EXPECT_EQ(receiver.started, 1);
    EXPECT_TRUE(recording->applied.empty());
    harness->StepSeconds(1.0f);
    EXPECT_EQ(receiver.completed, 1);
    EXPECT_EQ(recording->applied, std::vector<PowerupType::Value>{PowerupType::ClockStop});
}

TEST_F(UpgradeBoxTest, HeldBackUpgradeWaitsUntilItsKindAllowsIt)
{
    Start();
    RecordingReceiver receiver;
    auto* box = Place(new TestBox(&receiver, {1}));
    box->allowStart = false;
    SetApproval(1.0f);
    harness->Step();
    ClickBox(box);
    harness->StepSeconds(1.0f);
    EXPECT_EQ(box->GetState(), UpgradeBoxState::upgradeComing);
    EXPECT_EQ(receiver.started, 0);
    box->allowStart = true;
    harness->Step();
    EXPECT_EQ(box->GetState(), UpgradeBoxState::upgrading);
    EXPECT_EQ(receiver.started, 1);
}

TEST_F(UpgradeBoxTest, PressOutsideTheHitRectangleDoesNotBuy)
{
    Start();
    RecordingReceiver receiver;
    auto* box = Place(new TestBox(&receiver, {1}));
    SetApproval(1.0f);
    harness->Step();
    // The centre lies outside a rectangle in the top-left corner.
    box->SetHitRect(Brantle::Rect<float>(0.0f, 0.0f, 10.0f, 10.0f));
    const Vector2<float> centre(box->GetBounds().x + box->GetBounds().width / 2.0f,
                                box->GetBounds().y + box->GetBounds().height / 2.0f);
    EXPECT_FALSE(box->OnPress(centre));
    ClickBox(box);
    EXPECT_EQ(receiver.started, 0);
    harness->Move(box->GetLocation().x + 5.0f, box->GetLocation().y + 5.0f);
    harness->Press(box->GetLocation().x + 5.0f, box->GetLocation().y + 5.0f);
    harness->Release(box->GetLocation().x + 5.0f, box->GetLocation().y + 5.0f);
    EXPECT_EQ(receiver.started, 1);
}

TEST_F(UpgradeBoxTest, OneShineHoweverOftenReadyIsEntered)
{
    Start();
    auto* box = Place(new TestBox(nullptr, {1}));
    SetApproval(1.0f);
    harness->Step();
    box->CheckApproval();
    box->CheckApproval();
    EXPECT_EQ(box->GetShineStartCount(), 1);
    // The pause before a shine is at most 7 s.
    AnimatedSpriteObject* shine = box->GetShine();
    int frames = 0;
    while (!shine->IsVisible() && frames < 7 * 50 + 5)
    {
        harness->Step();
        ++frames;
    }
    ASSERT_TRUE(shine->IsVisible());
    // Leaving hides it at once, halfway through its animation.
    SetApproval(0.0f);
    harness->Step();
    EXPECT_FALSE(shine->IsVisible());
    EXPECT_FALSE(shine->HasTasks());
    SetApproval(1.0f);
    harness->Step();
    EXPECT_EQ(box->GetShineStartCount(), 2);
}

TEST_F(UpgradeBoxTest, SecondBlinkRestartsTheBlink)
{
    Start();
    auto* box = Place(new TestBox(nullptr, {1}));
    struct Case
    {
        float at;
        bool hidden;
    };
    // Restarted at 0.3 s: hidden 0.55-0.8, 1.05-1.3, 1.55-1.8 (the first blink
    // would be showing at 1.6 s and done at 1.5 s).
    const Case cases[] = {{0.3f, true}, {0.6f, true},  {0.9f, false},
                          {1.6f, true}, {1.9f, false}, {3.0f, false}};
    box->StartNewPowerupBlink();
    harness->StepSeconds(0.3f);
    EXPECT_TRUE(box->IsHidden());
    box->StartNewPowerupBlink();
    float now = 0.3f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.at);
        harness->StepSeconds(c.at - now);
        now = c.at;
        EXPECT_EQ(box->IsHidden(), c.hidden);
        EXPECT_EQ(box->GetDome()->IsVisible(), !c.hidden);
    }
}
} // namespace
