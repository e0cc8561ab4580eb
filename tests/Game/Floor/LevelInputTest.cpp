// Handling goods with the mouse on the first career level: picking up,
// carrying, turning and dropping into a customer's cart.
#include "Game/Floor/CustomerFixtures.h"

#include "Game/GameObjectFakes.h"

#include "Floor/GamePieceFactory.h"

using namespace CustomerFloor;

namespace
{
// Each test starts with a customer station at (300, 300) whose cart has already dropped in, and
// one blue 1x1 good at (600, 200), so presses at (610, 210) land inside that good.
class LevelInputTest : public FloorFixture
{
protected:
    void SetUp() override
    {
        FloorFixture::SetUp();
        // The station is added and stepped for half a second before the tray is read, so tray
        // refers to the cart once it is in place.
        station = AddStation(300, 300);
        harness.StepSeconds(0.5f); // the cart has dropped in
        tray = station->GetTray();
        piece = AddPiece(ShapeType::Shape1x1, ShapeColor::Blue, 600, 200);
    }
    // The point lies 10 px right of and below the top-left of cell (column, 1), so it is inside
    // that cell; for example, TrayCell() is CellLocation(1, 1) + (10, 10), and a dropped good
    // snaps back to CellLocation(1, 1).
    Vector2<float> TrayCell(int column = 1) const
    {
        return tray->CellLocation(column, 1) + Vector2<float>(10, 10);
    }
    // Only the fixture's clock moves, with no game step, so the time between a press and its
    // release grows by exactly this many milliseconds.
    void Wait(std::uint32_t milliseconds) { clock.now += milliseconds; }
    bool InTray(const GamePiece* good) const
    {
        // GetHolder returns the container base, so the tray is cast to that type before the
        // pointers are compared.
        return good->GetHolder() == static_cast<GamePieceContainer*>(tray);
    }

    CustomerStation* station = nullptr;
    CustomerTray* tray = nullptr;
    GamePiece* piece = nullptr;
};

// Held for exactly 0.3 s a release keeps the good; a little longer drops it.
TEST_F(LevelInputTest, ReleaseDropsOnlyAfterThreeTenthsOfASecond)
{
    // 300 ms is the longest hold that still keeps the good in the hand after release, and 310 ms
    // drops it. Each hold time uses its own column (0 or 2) because the good from the first pass
    // stays in the tray.
    for (std::uint32_t held : {300u, 310u})
    {
        SCOPED_TRACE(held);
        const int column = held == 300u ? 0 : 2;
        const Vector2<float> cell = TrayCell(column);
        GamePiece* good = AddPiece(ShapeType::Shape1x1, ShapeColor::Red, 600, 250);
        // The new red good lies at (600, 250), so this press lands 10 px inside it.
        harness.Press(610, 260);
        ASSERT_TRUE(Level()->IsHoldingPiece());
        harness.Move(cell.x, cell.y);
        // The step lets the carried good follow the cursor over the cell before the hold time is
        // added.
        harness.Step();
        Wait(held);
        harness.Release(cell.x, cell.y);
        EXPECT_EQ(Level()->IsHoldingPiece(), held == 300u);
        EXPECT_EQ(InTray(good), held == 310u);
        if (Level()->IsHoldingPiece())
        {
            // A press drops it.
            harness.Press(cell.x, cell.y);
            harness.Release(cell.x, cell.y);
            EXPECT_TRUE(InTray(good));
            EXPECT_FALSE(Level()->IsHoldingPiece());
        }
        // Either path, whether the release dropped the good or a second press did, leaves it
        // snapped to the top-left of the chosen cell.
        EXPECT_EQ(good->GetLocation(), tray->CellLocation(column, 1));
    }
}

TEST_F(LevelInputTest, ClickClickCarriesTheGoodIntoTheCart)
{
    harness.Press(610, 210);
    harness.Release(610, 210);
    ASSERT_TRUE(Level()->IsHoldingPiece());
    // The offset (+4, -3) keeps the cursor inside cell (1, 1), because TrayCell is 10 px inside
    // that cell, so the snap target does not change.
    harness.Move(TrayCell().x + 4, TrayCell().y - 3);
    harness.Step();
    // Over the tray the good snaps to the cell under it.
    EXPECT_EQ(piece->GetLocation(), tray->CellLocation(1, 1));
    harness.Press(TrayCell().x + 4, TrayCell().y - 3);
    harness.Release(TrayCell().x + 4, TrayCell().y - 3);
    EXPECT_FALSE(Level()->IsHoldingPiece());
    EXPECT_TRUE(InTray(piece));
    // A good that has been dropped into the cart can no longer be taken back out.
    EXPECT_FALSE(piece->CanBePickedUp());
    // A drop where nothing takes the good keeps it in the hand.
    GamePiece* other = AddPiece(ShapeType::Shape1x1, ShapeColor::Red, 600, 100);
    harness.Press(610, 110);
    harness.Release(610, 110);
    // (700, 500) is bare floor with no container under it, so the press leaves the good held and
    // without a holder.
    harness.Press(700, 500);
    EXPECT_TRUE(Level()->IsHoldingPiece());
    EXPECT_EQ(other->GetHolder(), nullptr);
}

TEST_F(LevelInputTest, AHeldGoodRemovedFromPlayLeavesTheHand)
{
    harness.Press(610, 210);
    ASSERT_EQ(Level()->GetHeldPiece(), piece);
    piece->RemoveFromPlay();
    // The hand is cleared as soon as the good leaves play, with no step in between; the later
    // press on empty floor shows that no stale pick-up remains.
    EXPECT_FALSE(Level()->IsHoldingPiece());
    harness.Step(2);
    harness.Press(400, 400);
    EXPECT_FALSE(Level()->IsHoldingPiece());
}

TEST_F(LevelInputTest, HeldWrappingHighlightsTheGoodItWouldLandOn)
{
    GamePieceFactory* factory = GamePieceFactory::Instance();
    // Both wrapping kinds are checked the same way. A red 2x2 good should be highlighted, and a
    // Wild 2x2 good should not.
    for (int kind : {SpecialGoodsType::WrappingPaper, SpecialGoodsType::CartWrapper})
    {
        SCOPED_TRACE(kind);
        GamePiece* target = factory->MakePieceAndAdd(ShapeColor::Red, ShapeType::Shape2x2, 0);
        target->SetLocation(Vector2<float>(450, 100));
        GamePiece* wild = factory->MakePieceAndAdd(ShapeColor::Wild, ShapeType::Shape2x2, 0);
        wild->SetLocation(Vector2<float>(450, 200));
        GamePiece* wrap = factory->CreateSpecialPiece(kind, 0);
        wrap->SetLocation(Vector2<float>(650, 450));
        const Vector2<float> grip = Centre(*wrap);
        harness.Press(grip.x, grip.y);
        harness.Release(grip.x, grip.y);
        // A click and release on the wrap's centre leaves it in the hand, so later moves carry it
        // without a button held down.
        ASSERT_EQ(Level()->GetHeldPiece(), wrap);

        const Vector2<float> over = Centre(*target);
        harness.Move(over.x, over.y);
        harness.Step();
        EXPECT_EQ(Level()->GetHighlightedTarget(), target);
        EXPECT_TRUE(target->IsShowingWild());
        harness.StepSeconds(0.26f);
        // The highlighted good shows its Wild look at once, and 0.26 s later that look is off, so
        // it flashes rather than staying lit.
        EXPECT_FALSE(target->IsShowingWild());

        // Over bare floor the highlight goes and the flashing stops.
        harness.Move(100, 500);
        harness.Step();
        EXPECT_EQ(Level()->GetHighlightedTarget(), nullptr);
        harness.StepSeconds(0.3f);
        EXPECT_FALSE(target->IsShowingWild());
        // A Wild good takes no wrapping.
        harness.Move(Centre(*wild).x, Centre(*wild).y);
        harness.Step();
        EXPECT_EQ(Level()->GetHighlightedTarget(), nullptr);

        // These goods are cleared away so that the next wrapping kind starts with only the
        // fixture's good on the floor.
        for (GamePiece* good : {target, wild, wrap})
            good->RemoveFromPlay();
        harness.Step();
    }

    // An ordinary good held over another highlights nothing.
    GamePiece* other = AddPiece(ShapeType::Shape1x1, ShapeColor::Red, 450, 100);
    harness.Press(610, 210);
    harness.Release(610, 210);
    ASSERT_EQ(Level()->GetHeldPiece(), piece);
    harness.Move(Centre(*other).x, Centre(*other).y);
    harness.Step();
    EXPECT_EQ(Level()->GetHighlightedTarget(), nullptr);
}

TEST_F(LevelInputTest, RightClickTurnsTheHeldGoodAboutItsCentre)
{
    // With nothing held, a right press is left for other handlers.
    EXPECT_EQ(Level()->MouseDown(Brantle::MouseButton::Right, 10, 10), Brantle::MessageResult::NotHandled);
    // The 1x3 bar is 20 by 60 px with its top-left at (500, 100), so its centre is (510, 130), the
    // same point that is pressed. After a quarter turn it is 60 by 20 with its top-left at (480,
    // 120), and the centre stays at (510, 130).
    GamePiece* bar = AddPiece(ShapeType::Shape1x3, ShapeColor::Green, 500, 100);
    harness.Press(510, 130);
    harness.Release(510, 130);
    ASSERT_TRUE(Level()->IsHoldingPiece());
    const Vector2<float> centre = Centre(*bar);
    harness.Press(510, 130, Brantle::MouseButton::Right);
    harness.Release(510, 130, Brantle::MouseButton::Right);
    EXPECT_EQ(bar->GetRotation(), 1);
    EXPECT_EQ(bar->GetWidth(), 60.0f);
    EXPECT_EQ(bar->GetHeight(), 20.0f);
    EXPECT_EQ(Centre(*bar), centre);
    EXPECT_EQ(CountSound("SFX_ItemRotate"), 1);
    EXPECT_TRUE(Level()->IsHoldingPiece());
}

TEST_F(LevelInputTest, ClickablesTakeThePressWhileAGoodIsHeld)
{
    std::vector<std::string> journal;
    // The button's rectangle starts at (100, 500) and measures 40 by 30, so the cursor at (120,
    // 515) is inside it. The journal records each event the button receives, in order.
    auto* button = new GameTest::TestButton(journal, "button", 5.0f, Brantle::Rect<float>(100, 500, 40, 30));
    Screen()->AddObject(button);
    harness.Press(610, 210);
    harness.Release(610, 210);
    ASSERT_TRUE(Level()->IsHoldingPiece());
    harness.Move(120, 515);
    harness.Step();
    harness.Press(120, 515);
    harness.Release(120, 515);
    // The button receives both the press and the click, and the held good is neither dropped nor
    // used, so the good stays in the hand.
    EXPECT_EQ(journal, (std::vector<std::string>{"button:press", "button:click"}));
    EXPECT_TRUE(Level()->IsHoldingPiece());
}

TEST_F(LevelInputTest, AfterTheEndingOnlyAReleaseDrops)
{
    harness.Press(610, 210);
    ASSERT_TRUE(Level()->IsHoldingPiece());
    // Using up every allowed mistake ends the level; two steps later input is disabled while the
    // good is still held.
    for (int i = 0; i < Level()->GetGameSettings().numberOfMistakesAllowed; ++i)
        Level()->AddMistake(Vector2<float>(400, 300), 1);
    harness.Step(2);
    ASSERT_FALSE(Level()->IsInputEnabled());
    harness.Move(TrayCell().x, TrayCell().y);
    harness.Step();
    EXPECT_EQ(Centre(*piece), TrayCell()) << "still carried";
    // After the ending a press no longer drops the good. A release after a hold longer than 0.3 s
    // still drops it into the tray.
    harness.Press(TrayCell().x, TrayCell().y);
    EXPECT_TRUE(Level()->IsHoldingPiece());
    Wait(400);
    harness.Release(TrayCell().x, TrayCell().y);
    EXPECT_TRUE(InTray(piece));
    // And nothing is picked up any more.
    GamePiece* other = AddPiece(ShapeType::Shape1x1, ShapeColor::Red, 600, 100);
    harness.Press(610, 110);
    EXPECT_FALSE(Level()->IsHoldingPiece());
    // The press neither picks up the new good nor moves it from where it was placed.
    EXPECT_EQ(other->GetLocation(), Vector2<float>(600, 100));
}
} // namespace
