// The customer's cart on the first career level: its look per size and
// readiness, the jiggle and the shake, and what may be dropped on it.
#include "Game/Floor/CustomerFixtures.h"

#include "Floor/CustomerCart.h"

#include <cmath>

using namespace CustomerFloor;

namespace
{
// Every test starts on the first career level with the fixture's stepped clock and with only
// SoccerMom1 customers, and the tests here build carts with no station behind them.
class CustomerCartTest : public FloorFixture
{
protected:
    // Puts a cart with the given cell count on the current screen at (300, 300), and the caller
    // removes it once done.
    CustomerCart* AddCart(int cells)
    {
        auto* cart = new CustomerCart(cells);
        Screen()->AddObject(cart);
        cart->SetLocation(Vector2<float>(300, 300));
        return cart;
    }
};

TEST_F(CustomerCartTest, EachSizeShowsItsKindPlainOrReady)
{
    // Each cell count maps to a kind, and the cart shows frame kind*2 when plain and kind*2+1 when
    // ready, so 16 cells (kind 2) shows frames 4 and 5.
    const struct
    {
        int cells;
        int kind;
    } cases[] = {{4, 0}, {6, 0}, {9, 1}, {12, 1}, {16, 2}, {20, 2}, {25, 3}, {30, 4}};
    for (const auto& c : cases)
        for (const bool ready : {false, true})
        {
            // Names the pass in any failure, such as "9 ready", because the sixteen passes share
            // one set of asserts.
            SCOPED_TRACE(testing::Message() << c.cells << (ready ? " ready" : " plain"));
            CustomerCart* cart = AddCart(c.cells);
            ASSERT_NE(cart->GetSpriteType(), nullptr);
            EXPECT_EQ(cart->GetCurrentFrame(), c.kind * 2) << "a new cart is plain";
            cart->SetReady(ready);
            EXPECT_EQ(cart->IsReady(), ready);
            EXPECT_EQ(cart->GetCurrentFrame(), c.kind * 2 + (ready ? 1 : 0));
            // Each pass removes its cart before the next one is made.
            cart->Remove();
        }
}

// After one step, a jiggle knocks the cart one unit on both axes, and 0.1 seconds later it is back
// at its start; eight rounds show that this holds after every jiggle, not only the first.
TEST_F(CustomerCartTest, AJiggleComesBackToWhereItBegan)
{
    CustomerCart* cart = AddCart(9);
    const Vector2<float> start = cart->GetLocation();
    for (int i = 0; i < 8; ++i)
    {
        cart->Jiggle();
        harness.Step();
        const Vector2<float> knock = cart->GetLocation() - start;
        EXPECT_EQ(std::abs(knock.x), 1.0f);
        EXPECT_EQ(std::abs(knock.y), 1.0f);
        harness.StepSeconds(0.1f);
        EXPECT_EQ(cart->GetLocation(), start);
    }
}

// When SetShake is called again while the cart is shaking, only the period changes and the rest
// place from the first call is kept.
TEST_F(CustomerCartTest, TheShakeKeepsItsFirstRestingPlace)
{
    CustomerCart* cart = AddCart(9);
    const Vector2<float> rest = cart->GetLocation();
    cart->SetShake(true, 0.2f);
    // With a period of 0.2, 0.3 seconds moves the cart off its rest place, so the check below
    // fails if the second SetShake adopts the displaced spot.
    harness.StepSeconds(0.3f);
    ASSERT_NE(cart->GetLocation(), rest);
    cart->SetShake(true, 0.05f);
    EXPECT_EQ(cart->GetRestLocation(), rest);
    EXPECT_EQ(cart->GetShakePeriod(), 0.05f);
    for (int i = 0; i < 20; ++i)
    {
        harness.Step();
        // The shake moves the cart only along y, and by at most one unit.
        EXPECT_LE(std::abs(cart->GetLocation().y - rest.y), 1.0f);
        EXPECT_EQ(cart->GetLocation().x, rest.x);
    }
    // Stopping the shake puts the cart back on its rest place at once, and it stays there while
    // time passes.
    cart->SetShake(false, 0.0f);
    EXPECT_EQ(cart->GetLocation(), rest);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(cart->GetLocation(), rest);
}

// A station's cart accepts only sweets and super sweets, and only until it is closed.
TEST_F(CustomerCartTest, OnlySweetsForItsCustomerUntilItCloses)
{
    CustomerStation* station = AddStation(300, 300);
    CustomerCart* cart = station->GetCart();
    const struct
    {
        const char* what;
        int special; // GamePiece::NotSpecial for a good
        bool closed;
        bool accepted;
    } cases[] = {
        {"a good", GamePiece::NotSpecial, false, false},
        {"returns", SpecialGoodsType::Returns, false, false},
        {"a cart wrapper", SpecialGoodsType::CartWrapper, false, false},
        {"sweets", SpecialGoodsType::Sweets, false, true},
        {"super sweets", SpecialGoodsType::SuperSweets, false, true},
        {"sweets after closing", SpecialGoodsType::Sweets, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Only the last case closes the cart, so every earlier case tests an open cart, and the
        // check after the loop shows that closing lasts.
        if (c.closed)
            cart->Close();
        // Plain goods come from AddPiece, which already puts them on the screen, while special
        // pieces are built here and added below.
        GamePiece* piece = c.special == GamePiece::NotSpecial
                               ? AddPiece(ShapeType::Shape1x1, ShapeColor::Red, 0, 0)
                               : new GamePiece(GamePiece::SpecialTag(), nullptr, ShapeType::Shape1x1,
                                               c.special, ShapeMasks[ShapeType::Shape1x1]);
        if (c.special != GamePiece::NotSpecial)
            Screen()->AddObject(piece);
        EXPECT_EQ(cart->CanAccept(piece), c.accepted);
        piece->Remove();
        // Runs one step after the removal, before the next piece is offered.
        harness.Step();
    }
    EXPECT_TRUE(cart->IsClosed());
}
} // namespace
