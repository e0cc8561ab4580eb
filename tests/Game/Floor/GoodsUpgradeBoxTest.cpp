// The seven goods-making goodie boxes in a played level: what a purchase
// makes, where and how it appears, and how taking it puts the box back on
// sale; the gift boxes' places, flag and reminder.
#include "Game/Floor/BoxFixtures.h"

#include "Floor/CartWrapperUpgradeBox.h"
#include "Floor/GamePiece.h"
#include "Floor/GiftUpgradeBox.h"
#include "Floor/ReturnsUpgradeBox.h"
#include "Floor/SuperSweetsUpgradeBox.h"
#include "Floor/SweetsUpgradeBox.h"
#include "Floor/WrappingPaperUpgradeBox.h"
#include "Foundation/AnimatedSpriteObject.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Quillbeck;
using BoxTest::BoxLevelTest;
using Brantle::Vector2;

namespace
{
// Returns the middle of a rectangle; for x 10 and width 20 the x is 20.
Vector2<float> CentreOf(const Brantle::Rect<float>& rect)
{
    return Vector2<float>(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
}

class GoodsUpgradeBoxTest : public BoxLevelTest
{
protected:
    // Buys the box (approval exactly its price) and runs to the upgrade's end.
    void BuyAndComplete(UpgradeBox* box)
    {
        // Approval is set to exactly the price, and the Step lets the box see it and become
        // readyForUse.
        SetApproval(static_cast<float>(box->GetCurrentCost()));
        harness->Step();
        ASSERT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
        ClickBox(box);
        // The click alone must switch the box to upgrading.
        ASSERT_EQ(box->GetState(), UpgradeBoxState::upgrading);
        // After half a second the loop steps one frame at a time, so the test stops on the first
        // frame after the upgrade ends.
        harness->StepSeconds(0.5f);
        while (box->GetState() == UpgradeBoxState::upgrading)
            harness->Step();
    }
    // Picks the piece up with a click and takes it out of play.
    void Take(GamePiece* piece)
    {
        ClickAt(CentreOf(piece->GetBounds()));
        // The click must leave the piece held by the level.
        ASSERT_EQ(level->GetHeldPiece(), piece);
        // It left the box: no longer its child, nor held by it.
        EXPECT_EQ(piece->GetParent(), nullptr);
        EXPECT_EQ(piece->GetHolder(), nullptr);
        // The Step after RemoveFromPlay lets the box notice the piece is gone.
        piece->RemoveFromPlay();
        harness->Step();
    }
    // The goods a box holds now.
    static std::vector<GamePiece*> Products(UpgradeBox* box)
    {
        // A gift box holds a list of gifts. The other boxes here hold at most one piece, which
        // gives an empty vector when there is none.
        if (auto* gift = dynamic_cast<GiftUpgradeBox*>(box))
            return gift->GetGifts();
        GamePiece* piece = dynamic_cast<SpecialPieceUpgradeBox*>(box)->GetPiece();
        return piece ? std::vector<GamePiece*>{piece} : std::vector<GamePiece*>{};
    }
};

TEST_F(GoodsUpgradeBoxTest, EachBoxMakesItsProductAndSellsAgainOnceItIsTaken)
{
    // Each case places a fresh box priced {1, 2}. The first purchase costs 1, and 2 is the price
    // expected once it sells again.
    Start();
    struct Case
    {
        const char* name;
        std::function<UpgradeBox*(const std::vector<int>&)> make;
        int specialKind; // GamePiece::NotSpecial: a Wild 1x1 gift
        int rotation;
        int count;
        // Bobbing products start hidden; the returns product is shown at once and stays still.
        bool bobbing;
    };
    const Case cases[] = {
        {"sweets", [](const auto& c) { return new SweetsUpgradeBox(c); }, SpecialGoodsType::Sweets, 0, 1,
         true},
        {"super sweets", [](const auto& c) { return new SuperSweetsUpgradeBox(c); },
         SpecialGoodsType::SuperSweets, 0, 1, true},
        {"returns", [](const auto& c) { return new ReturnsUpgradeBox(c); }, SpecialGoodsType::Returns, 1, 1,
         false},
        {"wrapping paper", [](const auto& c) { return new WrappingPaperUpgradeBox(c); },
         SpecialGoodsType::WrappingPaper, 0, 1, true},
        {"cart wrapper", [](const auto& c) { return new CartWrapperUpgradeBox(c); },
         SpecialGoodsType::CartWrapper, 0, 1, true},
        {"gift", [](const auto& c) { return new GiftUpgradeBox(PowerupType::GiftBox, c, 1); },
         GamePiece::NotSpecial, 0, 1, true},
        {"triple gift", [](const auto& c) { return new GiftUpgradeBox(PowerupType::TripleGiftBox, c, 3); },
         GamePiece::NotSpecial, 0, 3, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Place puts the box on the play screen, and it is removed at the end of each case.
        UpgradeBox* box = Place(c.make({1, 2}));
        BuyAndComplete(box);
        // The box stays disabled while its products wait to be taken.
        EXPECT_EQ(box->GetState(), UpgradeBoxState::disabled);
        std::vector<GamePiece*> products = Products(box);
        ASSERT_EQ(static_cast<int>(products.size()), c.count);
        for (GamePiece* piece : products)
        {
            EXPECT_EQ(piece->GetSpecialKind(), c.specialKind);
            EXPECT_EQ(piece->GetRotation(), c.rotation);
            if (c.specialKind == GamePiece::NotSpecial)
            {
                EXPECT_EQ(piece->GetPieceColor(), ShapeColor::Wild);
                EXPECT_EQ(piece->GetShape(), ShapeType::Shape1x1);
            }
            EXPECT_EQ(piece->GetHolder(), dynamic_cast<GamePieceContainer*>(box));
            EXPECT_EQ(piece->IsVisible(), !c.bobbing);
        }
        // Hidden for half a second, opaque at 0.75 s; bobbing or still.
        const float firstY = products.front()->GetLocation().y;
        // At 0.44 seconds, still under the half-second delay, a bobbing product must be hidden.
        harness->StepSeconds(0.44f);
        EXPECT_EQ(products.front()->IsVisible(), !c.bobbing);
        float highest = products.front()->GetLocation().y;
        // Screen y grows downward, so the smallest y over 20 frames is the highest point. A
        // bobbing product must rise more than 10 pixels; a still one never moves.
        for (int i = 0; i < 20; ++i)
        {
            harness->Step();
            highest = std::min(highest, products.front()->GetLocation().y);
        }
        EXPECT_TRUE(products.front()->IsVisible());
        EXPECT_FLOAT_EQ(products.front()->GetClampedAlpha(), 1.0f);
        if (c.bobbing)
            EXPECT_LT(highest, firstY - 10.0f);
        else
            EXPECT_FLOAT_EQ(highest, firstY);
        // Not for sale until the last product is taken, then at its next price.
        SetApproval(2.0f);
        for (GamePiece* piece : products)
        {
            harness->Step();
            // The box is checked before each take, so with the triple gift it must stay disabled
            // while one or two gifts remain.
            EXPECT_EQ(box->GetState(), UpgradeBoxState::disabled);
            Take(piece);
        }
        EXPECT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
        EXPECT_EQ(box->GetCurrentCost(), 2);
        box->Remove();
        harness->Step();
    }
}

TEST_F(GoodsUpgradeBoxTest, TripleGiftPlacesAndTheFlagAtTheFirstTake)
{
    Start();
    // At a single price of 1, an approval of 1 buys it exactly once.
    auto* box = Place(new GiftUpgradeBox(PowerupType::TripleGiftBox, {1}, 3));
    const Vector2<float> at = box->GetLocation();
    SetApproval(1.0f);
    harness->Step();
    ClickBox(box);
    // Complete within the frame the delay ends, before any bobbing.
    while (box->GetGifts().empty())
        harness->Step();
    // These are each gift's offset from the box location; x must match exactly, while y may be off
    // by up to 2 pixels.
    const Vector2<float> places[] = {{37, 21}, {22, 59}, {52, 59}};
    ASSERT_EQ(box->GetGifts().size(), 3u);
    ASSERT_EQ(box->GetGiftSprites().size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        const Vector2<float>& location = box->GetGifts()[static_cast<std::size_t>(i)]->GetLocation();
        EXPECT_FLOAT_EQ(location.x, at.x + places[i].x) << i;
        EXPECT_NEAR(location.y, at.y + places[i].y, 2.0f) << i;
    }
    harness->StepSeconds(1.0f);
    // A blink hides the box's own sprites, never the goods lying on it.
    box->StartNewPowerupBlink();
    harness->StepSeconds(0.3f);
    EXPECT_FALSE(box->GetDome()->IsVisible());
    for (GamePiece* gift : box->GetGifts())
        EXPECT_TRUE(gift->IsVisible());
    harness->StepSeconds(1.5f);
    EXPECT_TRUE(box->GetDome()->IsVisible());
    // The bought flag stays false until the first gift is taken, not when the box is paid for.
    EXPECT_FALSE(level->WasGiftBought());
    GamePiece* first = box->GetGifts().front();
    AnimatedSpriteObject* wrap = box->GetGiftSprites().front();
    // The wrapping sprite is a child of its gift, so it leaves with the gift, and both lists
    // shrink together.
    EXPECT_TRUE(first->HasChild(wrap));
    Take(first);
    EXPECT_TRUE(level->WasGiftBought());
    EXPECT_EQ(box->GetGifts().size(), 2u);
    EXPECT_EQ(box->GetGiftSprites().size(), 2u);
    // With two gifts left, the box stays off sale.
    EXPECT_EQ(box->GetState(), UpgradeBoxState::disabled);
}

// A gift bought with approval left for the next: on sale at once when the
// last gift is taken.
TEST_F(GoodsUpgradeBoxTest, GiftBoxSellsAgainAtOnce)
{
    Start();
    auto* box = Place(new GiftUpgradeBox(PowerupType::GiftBox, {1}, 1));
    // Approval 2 against a price of 1 leaves enough for another purchase, so the box is
    // readyForUse as soon as its only gift is taken.
    SetApproval(2.0f);
    harness->Step();
    ClickBox(box);
    harness->StepSeconds(1.5f);
    ASSERT_EQ(box->GetState(), UpgradeBoxState::disabled);
    Take(box->GetGifts().front());
    EXPECT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
}

TEST_F(GoodsUpgradeBoxTest, GiftReminderAtFiveCustomersToCome)
{
    struct Case
    {
        const char* customers;
        bool bought; // a gift was bought and taken first
        bool reminded;
    };
    // With 6 customers there is no reminder, with 5 there is one, and with 5 after a gift was
    // bought and taken there is none.
    const Case cases[] = {{"6", false, false}, {"5", false, true}, {"5", true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.customers << (c.bought ? ", bought" : ""));
        LevelTest::CareerLevel career;
        career.changes = {{"numCustomers", c.customers}};
        // The override lets the reminder event fire on any level from 0 to 99.
        career.override = "<GameSettings><TutorialEvents><event name=\"GiftNotPurchased20CustomersLeft\" "
                          "firstLevel=\"0\" lastLevel=\"99\"/></TutorialEvents></GameSettings>";
        Start(Settings(), career);
        // The price is 1 where the case buys the gift with approval 1; otherwise it is 5, and the
        // box is left unbought.
        auto* box = Place(new GiftUpgradeBox(PowerupType::GiftBox, {c.bought ? 1 : 5}, 1));
        if (c.bought)
        {
            SetApproval(1.0f);
            harness->Step();
            ClickBox(box);
            harness->StepSeconds(1.5f);
            ASSERT_EQ(box->GetGifts().size(), 1u);
            Take(box->GetGifts().front());
            ASSERT_TRUE(level->WasGiftBought());
        }
        TutorialEventManager* tutorial = TutorialEventManager::Instance();
        // Seen flags are cleared so only the event raised by the next Step counts.
        tutorial->ResetSeenFlags();
        tutorial->SetActive(true);
        harness->Step();
        EXPECT_EQ(tutorial->GetEvent(TutorialEventType::GiftNotPurchased20CustomersLeft).seen, c.reminded);
        tutorial->SetActive(false);
        tutorial->ClearQueue();
        // The harness is dropped so the next case starts a new level with its own settings.
        harness.reset();
    }
}
} // namespace
