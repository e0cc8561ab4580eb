// The tray in a customer's cart on the first career level: which cell a good
// snaps to, which goods it takes, what a player's drop sets off, the cart
// wrapper, and goods leaving with the cart.
#include "Game/Floor/CustomerFixtures.h"

#include "Engine/Graphics/CanvasFakes.h"

#include "Floor/CustomerCart.h"
#include "Graphics/RenderState.h"
#include "Level/ApprovalMeter.h"
#include "Resources/ResourcePtr.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace CustomerFloor;

namespace
{
using Cell = std::optional<std::pair<int, int>>;

// Keeps in station the last station AddTray built, so tests can reach its customer and cart.
class CustomerTrayTest : public FloorFixture
{
protected:
    // A station with a customer whose cart has settled.
    CustomerTray* AddTray(int columns, int rows)
    {
        station = AddStation(300, 300, columns, rows);
        // Half a second lets the cart drop in and settle before the tray is used.
        harness.StepSeconds(0.5f);
        return station->GetTray();
    }

    static GamePiece* AddGood(int shape, int colour, int rotation = 0)
    {
        GamePiece* piece = AddPiece(shape, colour, 0, 0);
        piece->SetRotation(rotation);
        return piece;
    }

    static GamePiece* AddSpecial(int kind)
    {
        // A cart wrapper is built as a 2x2 piece; every other special kind here is 1x2, with the
        // mask matching the shape.
        const int shape = kind == SpecialGoodsType::CartWrapper ? ShapeType::Shape2x2 : ShapeType::Shape1x2;
        auto* piece = new GamePiece(GamePiece::SpecialTag(), nullptr, shape, kind, ShapeMasks[shape]);
        Screen()->AddObject(piece);
        return piece;
    }

    // A good dropped by the player at a cell, as the level's drop does.
    static GamePiece* Drop(CustomerTray* tray, int shape, int colour, int column, int row, int rotation = 0)
    {
        GamePiece* piece = AddGood(shape, colour, rotation);
        piece->SetLocation(tray->CellLocation(column, row));
        // The drop target is searched from the cell location; a different target fails the test,
        // though the drop still goes into the tray.
        EXPECT_EQ(GamePieceContainer::FindDropTarget(piece), tray);
        piece->DropInto(tray, true);
        return piece;
    }

    // Reads the queue back to front; the drop test expects this order to run placed, ready, full.
    std::vector<int> QueuedTutorials() const
    {
        std::vector<int> types;
        const auto& queue = TutorialEventManager::Instance()->GetQueue();
        for (auto it = queue.rbegin(); it != queue.rend(); ++it)
            types.push_back(it->type);
        return types;
    }

    CustomerStation* station = nullptr;
};

TEST_F(CustomerTrayTest, DrawsASquarePerCellRowByRow)
{
    CustomerTray* tray = AddTray(3, 2);
    for (const bool ready : {false, true})
    {
        SCOPED_TRACE(ready ? "ready" : "plain");
        Brantle::Graphics::Testing::RecordingCanvas canvas{Brantle::Graphics::Testing::Quads};
        // The recording canvas is pushed as the render state only around Draw, so it records
        // nothing but the tray's own quads.
        Brantle::Graphics::PushRenderState(
            Brantle::Graphics::RenderState(&canvas, Brantle::Graphics::GetDefaultDrawParams()));
        tray->SetReady(ready);
        tray->Draw();
        Brantle::Graphics::PopRenderState();
        const Brantle::Graphics::Image* square =
            Brantle::ResourcePtr<Brantle::Graphics::Image>(ready ? "GridSquareReady" : "GridSquare").Get();
        ASSERT_NE(square, nullptr);
        // Six calls on a 3 by 2 tray: one square per cell and nothing else.
        ASSERT_EQ(canvas.calls.size(), 6u);
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_EQ(canvas.calls[i].image, square);
            // Call i lies at column i % 3 and row i / 3, so call 4 is at (1, 1).
            EXPECT_EQ(Vector2<float>(canvas.calls[i].x, canvas.calls[i].y), tray->CellLocation(i % 3, i / 3));
        }
    }
}

TEST_F(CustomerTrayTest, AGoodSnapsToTheCellUnderItsFirstCell)
{
    CustomerTray* tray = AddTray(3, 3);
    struct Case
    {
        Vector2<float> corner; // top-left corner from the tray's
        Cell cell;
    };
    // Corners are offsets from the tray's top-left: up to 29 px left of it still snaps to column
    // 0, 30 does not, and 50 right or below falls off the 3 by 3 tray.
    const Case cases[] = {
        {{-25, 0}, {{0, 0}}},  {{-30, 0}, {}},      {{0, -25}, {{0, 0}}}, {{0, -30}, {}},
        {{9, 29}, {{0, 1}}},   {{10, 0}, {{1, 0}}}, {{49, 49}, {{2, 2}}}, {{50, 0}, {}},
        {{-29, 49}, {{0, 2}}}, {{0, 50}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.corner.x << ", " << c.corner.y);
        GamePiece* piece = AddGood(ShapeType::Shape1x1, ShapeColor::Red);
        const Vector2<float> at = tray->GetLocation() + c.corner;
        piece->SetLocation(at);
        int column = -1;
        int row = -1;
        EXPECT_EQ(tray->CellOf(*piece, column, row), c.cell.has_value());
        // CellOf and TrackHeldPiece must agree: a corner with a cell moves the piece onto that
        // cell, one without leaves it where it was held.
        tray->TrackHeldPiece(piece, at);
        if (c.cell)
        {
            EXPECT_EQ(std::make_pair(column, row), *c.cell);
            EXPECT_EQ(piece->GetLocation(), tray->CellLocation(column, row));
        }
        else
        {
            EXPECT_EQ(piece->GetLocation(), at);
        }
        // The piece is removed and a frame stepped, so each case starts with an empty tray.
        piece->Remove();
        harness.Step();
    }
}

TEST_F(CustomerTrayTest, OnlyGoodsThatFitOnEmptyCellsAreTakenAndSnapped)
{
    CustomerTray* tray = AddTray(3, 3);
    // The centre cell is taken by a good the game put there.
    GamePiece* centre = AddGood(ShapeType::Shape1x1, ShapeColor::Blue);
    centre->SetLocation(tray->CellLocation(1, 1));
    // Dropped as the game's own move, so the centre is filled without any player effects.
    centre->DropInto(tray, false);

    struct Case
    {
        const char* what;
        int shape;
        int rotation;
        int special; // GamePiece::NotSpecial for goods
        int column;
        int row;
        bool accepted;
    };
    // Rotation 1 lays a 1x3 across; "sticks out below" puts a 1x3 down column 2 from row 1,
    // needing a fourth row.
    const Case cases[] = {
        {"fits down the left", ShapeType::Shape1x3, 0, GamePiece::NotSpecial, 0, 0, true},
        {"fits along the top", ShapeType::Shape1x3, 1, GamePiece::NotSpecial, 0, 0, true},
        {"a free corner", ShapeType::Shape1x1, 0, GamePiece::NotSpecial, 2, 2, true},
        {"on the taken cell", ShapeType::Shape1x1, 0, GamePiece::NotSpecial, 1, 1, false},
        {"over the taken cell", ShapeType::Shape1x3, 0, GamePiece::NotSpecial, 1, 0, false},
        {"sticks out below", ShapeType::Shape1x3, 0, GamePiece::NotSpecial, 2, 1, false},
        {"sticks out right", ShapeType::Shape1x3, 1, GamePiece::NotSpecial, 1, 2, false},
        {"too big anywhere", ShapeType::Shape2x2, 0, GamePiece::NotSpecial, 0, 0, false},
        {"sweets belong to the cart", ShapeType::Shape1x2, 0, SpecialGoodsType::Sweets, 0, 0, false},
        {"returns", ShapeType::Shape1x2, 0, SpecialGoodsType::Returns, 0, 0, false},
        {"a cart wrapper over goods", ShapeType::Shape2x2, 0, SpecialGoodsType::CartWrapper, 0, 0, true},
    };
    // The whole table runs twice, the second time after Lock, when no piece is accepted and none
    // snaps.
    for (const bool locked : {false, true})
    {
        if (locked)
            tray->Lock();
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.what) + (locked ? ", locked" : ""));
            GamePiece* piece = c.special == GamePiece::NotSpecial
                                   ? AddGood(c.shape, ShapeColor::Red, c.rotation)
                                   : AddSpecial(c.special);
            // Held 4 px right and 3 px up from the cell, so a snap shows as a move to the exact
            // cell location.
            const Vector2<float> held = tray->CellLocation(c.column, c.row) + Vector2<float>(4, -3);
            piece->SetLocation(held);
            EXPECT_EQ(tray->CanAccept(piece), c.accepted && !locked);
            tray->TrackHeldPiece(piece, held);
            // Only goods snap; a cart wrapper stays in the hand as it is.
            const bool snaps = c.accepted && !locked && c.special == GamePiece::NotSpecial;
            EXPECT_EQ(piece->GetLocation(), snaps ? tray->CellLocation(c.column, c.row) : held);
            piece->Remove();
            harness.Step();
        }
    }
    // After every case only the centre good is in the grid: accepting and tracking a held piece
    // never places it.
    EXPECT_EQ(tray->GetGrid().CountFilled(), 1);
}

TEST_F(CustomerTrayTest, APlayersDropSetsOffItsEffectsInOrder)
{
    CustomerTray* tray = AddTray(2, 2);
    Customer* customer = station->GetCustomer();
    CustomerCart* cart = station->GetCart();
    Type().requestChance = {1.0f, 1.0f, 1.0f};
    // A fulfilled colour request here gives no dollars but 0.5 approval.
    Type().cartDollarIncreasePerColorRequestFulfilled = 0;
    Type().approvalPerColorRequestFulfilled = 0.5f;
    Level()->AddAds(1);
    ASSERT_EQ(customer->GetRequestKind(), RequestKind::Color);
    auto* meter = harness.FindAs<ApprovalMeter>("ApprovalMeter");
    ASSERT_NE(meter, nullptr);
    const float approvalBefore = meter->GetApproval();
    const Vector2<float> cartAt = cart->GetLocation();
    // The queue is emptied and the manager switched on, so only this drop's events are queued.
    TutorialEventManager::Instance()->ClearQueue();
    TutorialEventManager::Instance()->SetActive(true);

    // One 2x2 good fills the 2 by 2 tray in a single drop, so the cart is also full.
    GamePiece* piece = Drop(tray, ShapeType::Shape2x2, customer->GetRequestColor(), 0, 0);

    // The request is paid and the good's own approval added besides.
    EXPECT_EQ(CountSound("SFX_RequestFulfilled"), 1);
    ASSERT_GT(piece->GetApproval(), 0.0f);
    // Approval rises by the request's 0.5 plus the good's own: with 0 before and a good worth 0.3,
    // it reads 0.8.
    EXPECT_FLOAT_EQ(meter->GetApproval(), approvalBefore + 0.5f + piece->GetApproval());
    EXPECT_EQ(CountSound("SFX_DropItemInCart"), 1);
    // Placed, then the cart turns ready, then the full cart: in that order.
    std::vector<int> cartEvents;
    for (const int type : QueuedTutorials())
        if (type == TutorialEventType::ObjectPlacedInCart || type == TutorialEventType::CartReady ||
            type == TutorialEventType::CartFull)
            cartEvents.push_back(type);
    EXPECT_EQ(cartEvents, (std::vector<int>{TutorialEventType::ObjectPlacedInCart,
                                            TutorialEventType::CartReady, TutorialEventType::CartFull}));
    // Switched off and emptied so nothing queued here carries into the rest of the test.
    TutorialEventManager::Instance()->SetActive(false);
    TutorialEventManager::Instance()->ClearQueue();
    EXPECT_TRUE(customer->AreRequestsStopped()) << "the full cart stops her requests";
    EXPECT_TRUE(cart->IsReady());
    EXPECT_TRUE(tray->IsReady());
    // The good lies in the tray and stays there.
    EXPECT_EQ(piece->GetParent(), tray);
    EXPECT_EQ(piece->GetLocation(), tray->CellLocation(0, 0));
    EXPECT_FALSE(piece->CanBePickedUp());
    EXPECT_FALSE(piece->CanBeWrapped());
    // The cart is knocked by a pixel each way and comes back 0.1 s later.
    harness.Step();
    // The knock is measured one frame after the drop, against the place recorded before it.
    const Vector2<float> knock = cart->GetLocation() - cartAt;
    EXPECT_EQ(std::abs(knock.x), 1.0f);
    EXPECT_EQ(std::abs(knock.y), 1.0f);
    // 0.12 s is past the 0.1 s return, so the cart is back where it was.
    harness.StepSeconds(0.12f);
    EXPECT_EQ(cart->GetLocation(), cartAt);
}

TEST_F(CustomerTrayTest, TheGamesOwnMovesSetOffNothing)
{
    CustomerTray* tray = AddTray(2, 2);
    auto* meter = harness.FindAs<ApprovalMeter>("ApprovalMeter");
    ASSERT_NE(meter, nullptr);
    const float approvalBefore = meter->GetApproval();
    GamePiece* piece = AddGood(ShapeType::Shape2x2, ShapeColor::Red);
    piece->SetLocation(tray->CellLocation(0, 0));
    // A drop that is not the player's gives no approval and no sound, but still fills the tray and
    // parents the good.
    piece->DropInto(tray, false);
    EXPECT_EQ(meter->GetApproval(), approvalBefore);
    EXPECT_EQ(CountSound("SFX_DropItemInCart"), 0);
    EXPECT_TRUE(tray->IsFull());
    EXPECT_EQ(piece->GetParent(), tray);

    // Taken out of play, the good frees its cells and leaves the tray.
    piece->RemoveFromPlay();
    EXPECT_EQ(tray->GetGrid().CountFilled(), 0);
    EXPECT_TRUE(tray->GetPieces().empty());
    EXPECT_EQ(piece->GetParent(), nullptr);
}

TEST_F(CustomerTrayTest, ACartWrapperTurnsEveryGoodWildWithOneFullCartReaction)
{
    struct Case
    {
        const char* what;
        std::vector<int> colours; // 1x2 goods down columns 0, 1
        bool fullReaction;
    };
    const Case cases[] = {
        {"empty: refused", {}, false},
        {"part-filled", {ShapeColor::Red}, false},
        {"full of two colours", {ShapeColor::Red, ShapeColor::Blue}, true},
        {"already one colour", {ShapeColor::Green, ShapeColor::Green}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CustomerTray* tray = AddTray(2, 2);
        // Good i is a 1x2 placed down column i from row 0, so two goods fill the 2 by 2 tray.
        for (std::size_t i = 0; i < c.colours.size(); ++i)
            Drop(tray, ShapeType::Shape1x2, c.colours[i], static_cast<int>(i), 0);
        // Let the drops' own full-cart badges go.
        harness.StepSeconds(3.0f);
        ASSERT_TRUE(harness.FindType("FullBadge").empty());

        GamePiece* wrapper = AddSpecial(SpecialGoodsType::CartWrapper);
        wrapper->SetLocation(tray->CellLocation(0, 0));
        // For an empty tray the search must give some other target, and the tray refuses the
        // wrapper too.
        GamePieceContainer* target = GamePieceContainer::FindDropTarget(wrapper);
        if (c.colours.empty())
        {
            EXPECT_NE(target, tray);
            EXPECT_FALSE(tray->CanAccept(wrapper));
            wrapper->Remove();
        }
        else
        {
            ASSERT_EQ(target, tray) << "goods in a cart refuse it; the tray takes it";
            // The sound count is taken just before the wrap, so only the wrap's own full-cart
            // sound is counted.
            const std::size_t fullSounds = harness.SoundsNamed("SFX_CartFull").size();
            wrapper->DropInto(tray, true);
            // One full-cart sound for the wrap, not one per good.
            EXPECT_EQ(harness.SoundsNamed("SFX_CartFull").size() - fullSounds,
                      c.colours.size() == 2 ? 1u : 0u);
            harness.Step();
            // The wrapper does not join the tray's pieces; only the goods already there remain,
            // each turned wild.
            EXPECT_EQ(tray->GetPieces().size(), c.colours.size());
            for (GamePiece* piece : tray->GetPieces())
            {
                EXPECT_EQ(piece->GetPieceColor(), ShapeColor::Wild);
                EXPECT_EQ(piece->GetParent(), tray);
                EXPECT_FALSE(piece->CanBePickedUp());
            }
            int colour = -1;
            // IsSingleColour writes the shared colour through the pointer.
            EXPECT_TRUE(tray->IsSingleColour(&colour));
            EXPECT_EQ(colour, ShapeColor::Wild);
            // Each 1x2 good covers 2 cells, so two goods fill 4.
            EXPECT_EQ(tray->GetGrid().CountFilled(), static_cast<int>(c.colours.size()) * 2);
            // The full-cart badge comes only when a full tray of different colours turns wild; a
            // tray already of one colour gets none.
            EXPECT_EQ(harness.FindType("FullBadge").size(), c.fullReaction ? 1u : 0u);
        }
        // The station goes with its cart and everything in it.
        station->Remove();
        harness.Step();
    }
}

TEST_F(CustomerTrayTest, GoodsGoWithTheCartOfACustomerWhoLeft)
{
    CustomerTray* tray = AddTray(3, 3);
    Customer* customer = station->GetCustomer();
    GamePiece* good = Drop(tray, ShapeType::Shape1x3, ShapeColor::Red, 0, 0);
    Drop(tray, ShapeType::Shape1x1, ShapeColor::Blue, 2, 2);
    GamePiece* returns = AddSpecial(SpecialGoodsType::Returns);
    // Before she leaves, the good can still take returns.
    ASSERT_TRUE(good->CanAccept(returns));
    // Goods are counted with the returns piece; after the cart goes, the two dropped goods are
    // gone and the returns remains.
    const std::size_t goods = harness.FindType("GamePiece").size();
    customer->Leave();
    EXPECT_TRUE(tray->IsLocked());
    EXPECT_FALSE(good->CanAccept(returns)) << "nothing comes out of a locked tray";
    // Three seconds after leaving, the tray has left the screen with its cart.
    harness.StepSeconds(3.0f);
    EXPECT_EQ(harness.FindType("CustomerTray").size(), 0u);
    EXPECT_EQ(harness.FindType("GamePiece").size(), goods - 2);
}
} // namespace
