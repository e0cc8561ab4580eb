// The level bot with the shopping helper and the goodie boxes: the helper is
// carried into a cart and let go where he squeezes into its free cells, and a
// box is bought only when asked, with a press on its price area.
#include "Game/CareerWalk.h"
#include "Game/Floor/CustomerFixtures.h"
#include "Game/LevelBot.h"

#include "Floor/Conveyer.h"
#include "Floor/RondoGamePiece.h"
#include "Floor/StorageStation.h"
#include "Floor/StorageUnit.h"
#include "Floor/UpgradeBox.h"
#include "Level/ApprovalMeter.h"
#include "Level/ShapeGrid.h"

#include <string>
#include <vector>

using namespace CustomerFloor;
using GameTest::LevelBot;

namespace
{
class LevelBotHelperTest : public FloorFixture
{
};
} // namespace

// Each case builds a 3 x 3 cart whose free cells have one shape, lets the helper ride the belt,
// and waits until the bot has carried him into that cart. The belt and the bot stay the same for
// all cases, so the bot's counters add up from one case to the next.
TEST_F(LevelBotHelperTest, CarriesTheHelperToWhereHeFillsTheCart)
{
    struct Case
    {
        const char* name;
        // Rows are separated by '\n' and read by ShapeGrid; a '.' is a free cell. For example,
        // "***\n*.*\n*.*" leaves column 1 free in rows 1 and 2, so the free cells form an upright
        // pair.
        const char* taken; // the cart's cells taken before: '*'
        // The size the helper must take once placed, one of RondoGamePiece's size constants,
        // matching the number of free cells.
        int size;
        int turned; // 0 upright, 1 lying, -1 either
    };
    // Free cells per case: an upright pair (0), a lying pair (1), the whole middle row (1), and
    // one cell, where either rotation gives the same shape, so it is not checked.
    const Case cases[] = {
        {"the cell and the one below", "***\n*.*\n*.*", RondoGamePiece::TwoCells, 0},
        {"two side by side", "***\n*..\n***", RondoGamePiece::TwoCells, 1},
        {"a whole row", "***\n...\n***", RondoGamePiece::FullSize, 1},
        {"a single cell", "***\n*.*\n***", RondoGamePiece::OneCell, -1},
    };
    // One belt serves every case; it is added to the screen only once, before the loop.
    auto* belt =
        new Conveyer(Vector2<float>(100, 120), 600, false, false, 0.0f, 400, 400, 0, 0, 0.0f, false, {1});
    Screen()->AddObject(belt);
    // Pieces are set 10 above the belt's centre so that they sit in the belt's lane when dropped
    // into it.
    const float laneY = belt->GetBounds().Centre().y - 10;
    LevelBot bot(harness);
    // Before each bot step the fixture's clock moves on by 20, so timed floor behaviour advances
    // while the bot plays.
    bot.SetBeforeStep([this] { clock.now += 20; });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh station at the same spot; it is removed at the end of the case,
        // so the bot only ever sees one cart.
        CustomerStation* station = AddStation(300, 300);
        CustomerTray* tray = station->GetTray();
        const ShapeGrid taken(c.taken, ShapeColor::Blue);
        // Every '*' cell is filled with a blue 1x1 piece dropped at that cell's location, so the
        // helper can use only the '.' cells.
        for (int row = 0; row < taken.GetHeight(); ++row)
            for (int column = 0; column < taken.GetWidth(); ++column)
                if (taken.GetCell(column, row).filled)
                {
                    const Vector2<float> at = tray->CellLocation(column, row);
                    AddPiece(ShapeType::Shape1x1, ShapeColor::Blue, at.x, at.y)->DropInto(tray, false);
                }
        // He lies across the belt, as the belt carries him.
        auto* helper = new RondoGamePiece;
        Screen()->AddObject(helper);
        // Rotation 1 is lying; the bot must turn him where a case expects him upright.
        helper->SetRotation(1);
        helper->SetLocation(Vector2<float>(420, laneY));
        helper->DropInto(belt, false);

        // Counts build up over the cases, so the wait is for the count to rise above this snapshot
        // and not for a fixed value.
        const int placed = bot.GetCounts().helpersPlaced;
        // The bot gets at most 300 steps to place him.
        ASSERT_TRUE(bot.PlayUntil([&] { return bot.GetCounts().helpersPlaced > placed; }, 300));
        EXPECT_EQ(helper->GetHolder(), static_cast<GamePieceContainer*>(tray));
        EXPECT_EQ(helper->GetSize(), c.size);
        if (c.turned >= 0)
        {
            EXPECT_EQ(helper->GetRotation() % 2, c.turned);
        }
        // A full cart shows that the helper filled exactly the free cells, no more and no fewer.
        EXPECT_TRUE(tray->IsFull());
        // Removing the station and stepping once clears it before the next case adds its own.
        station->Remove();
        harness.Step();
    }
    // This is checked once, after all cases have run.
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}

// A good about to fall off that fits no cart is parked in storage (no
// mistake), and carried on into a cart that opens later.
TEST_F(LevelBotHelperTest, ParksAGoodThatFitsNoCartAndCarriesItOnLater)
{
    auto* belt =
        new Conveyer(Vector2<float>(100, 120), 600, false, false, 40.0f, 400, 400, 0, 0, 40.0f, false, {1});
    Screen()->AddObject(belt);
    auto* shelf = new StorageStation(2);
    Screen()->AddObject(shelf);
    shelf->SetLocation(Vector2<float>(150, 300));
    StorageUnit* unit = shelf->GetUnit();
    ASSERT_NE(unit, nullptr);
    GamePiece* good = AddPiece(ShapeType::Shape1x2, ShapeColor::Red, 0, 0);
    good->SetRotation(1);
    good->SetLocation(Vector2<float>(550, belt->GetBounds().Centre().y - 10));
    good->DropInto(belt, false);
    // heldBy asks the screen for the handle first, so good's holder is read only while the screen
    // still resolves it.
    const Brantle::ObjectHandle handle = good->GetHandle();
    const auto heldBy = [&](GamePieceContainer* container)
    { return Screen()->GetObject(handle) && good->GetHolder() == container; };

    LevelBot bot(harness);
    bot.SetBeforeStep([this] { clock.now += 20; });
    // With storage turned on, the bot may park a good instead of letting it reach the belt's end.
    bot.SetUsingStorage(true);
    // 50 * 5 steps, which is five seconds at the 50 steps a second the bot tests count with.
    ASSERT_TRUE(bot.PlayUntil([&] { return heldBy(unit); }, 50 * 5));
    EXPECT_EQ(bot.GetCounts().stored, 1);
    EXPECT_EQ(Level()->GetMistakes(), 0);

    // The cart opens only now; the bot must take the good back out of the unit and drop it into
    // this tray.
    CustomerStation* station = AddStation(450, 300);
    ASSERT_TRUE(bot.PlayUntil([&] { return heldBy(station->GetTray()); }, 50 * 5));
    // The unit's grid is empty again, so the good was moved and not copied.
    EXPECT_EQ(unit->GetGrid().CountFilled(), 0);
    EXPECT_EQ(Level()->GetMistakes(), 0);
}

// The last career level of the data set offers every box of the career.
TEST(LevelBotBoxesTest, BuysOnlyTheBoxesAskedForWithAPressOnTheirPriceArea)
{
    GameTest::PlayHarness harness;
    CareerWalk::OpenLastCareerLevel(harness);
    auto* meter = harness.FindAs<ApprovalMeter>("ApprovalMeter");
    ASSERT_NE(meter, nullptr);
    std::vector<UpgradeBox*> boxes;
    // Any object the cast cannot turn into an UpgradeBox becomes null here, and find skips it.
    for (Brantle::Object* object : harness.FindType("UpgradeBox"))
        boxes.push_back(dynamic_cast<UpgradeBox*>(object));
    // Finds the first box whose id names the goodie in PowerupTypeNames, or returns nullptr when
    // no box does.
    const auto find = [&boxes](const std::string& goodie) -> UpgradeBox*
    {
        for (UpgradeBox* box : boxes)
            if (box && goodie == PowerupTypeNames[box->GetId()])
                return box;
        return nullptr;
    };
    UpgradeBox* sweets = find("Sweets");
    UpgradeBox* gift = find("GiftBox");
    ASSERT_NE(sweets, nullptr);
    ASSERT_NE(gift, nullptr);

    LevelBot bot(harness);
    // With goods placing off, the bot's steps go only to the boxes.
    bot.SetPlacingGoods(false);
    // The meter is filled to its maximum, so an empty bought list can come only from the empty buy
    // list.
    meter->AddApproval(meter->GetMaxApproval());
    // Ten steps with nothing asked.
    for (int i = 0; i < 10; ++i)
        bot.Step();
    EXPECT_TRUE(bot.GetCounts().bought.empty()) << "nothing asked, nothing bought";
    ASSERT_EQ(gift->GetState(), UpgradeBoxState::readyForUse);

    bot.SetBuying({"Sweets"});
    // After asking for Sweets, the bot gets up to 50 steps to make the first purchase.
    ASSERT_TRUE(bot.PlayUntil([&] { return !bot.GetCounts().bought.empty(); }, 50));
    EXPECT_EQ(bot.GetCounts().bought, std::vector<std::string>{"Sweets"});
    EXPECT_NE(sweets->GetState(), UpgradeBoxState::readyForUse);
    EXPECT_EQ(gift->GetState(), UpgradeBoxState::readyForUse);
    EXPECT_FALSE(bot.BuyBox("Sweets")) << "not for sale while its upgrade runs";

    // A price area off the box's middle: the press goes into it.
    const Brantle::Rect<float> strip(0.0f, gift->GetHeight() - 8.0f, 16.0f, 8.0f);
    // A 16 x 8 strip along the bottom-left edge of the box, away from its middle, so PricePoint
    // must follow the hit rect.
    gift->SetHitRect(strip);
    const Vector2<float> point = LevelBot::PricePoint(*gift);
    // The point is taken into box-local coordinates by subtracting the box's location before the
    // strip is tested.
    EXPECT_TRUE(strip.Contains(point.x - gift->GetLocation().x, point.y - gift->GetLocation().y));
    EXPECT_TRUE(bot.BuyBox("GiftBox"));
    EXPECT_NE(gift->GetState(), UpgradeBoxState::readyForUse);
    EXPECT_EQ(bot.GetCounts().bought, (std::vector<std::string>{"Sweets", "GiftBox"}));
    // A name that matches no box buys nothing and returns false.
    EXPECT_FALSE(bot.BuyBox("NoSuchGoodie"));
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}
