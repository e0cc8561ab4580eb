// The shopping helper on the first career level of the data set (his real
// pictures, the real belt and level input), and his appearances with a level
// file that always lets him come.
#include "Game/Floor/CustomerFixtures.h"
#include "Game/Level/LevelFixtures.h"

#include "Floor/Conveyer.h"
#include "Floor/GamePieceFactory.h"
#include "Floor/RondoGamePiece.h"
#include "Floor/StorageStation.h"
#include "Floor/StorageUnit.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/SpriteAnimation.h"
#include "Foundation/SpriteType.h"
#include "Framework/CurrentModeScope.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"

#include <cmath>
#include <string>

using namespace CustomerFloor;
using Brantle::Rect;

namespace
{
// Adds helpers straight onto the screen of the career-level fixture, and reads picture sizes from
// his sprite type.
class RondoGamePieceTest : public FloorFixture
{
protected:
    RondoGamePiece* AddHelper(float x = 600, float y = 100)
    {
        // The helper is added to the screen before it is placed, and the test keeps only this raw
        // pointer to it.
        auto* helper = new RondoGamePiece;
        Screen()->AddObject(helper);
        helper->SetLocation(Vector2<float>(x, y));
        return helper;
    }
    // The size of the first frame of his animation of that name.
    static Vector2<float> FrameSize(const RondoGamePiece& helper, const std::string& animation)
    {
        // The size comes from the first frame index of the named animation, looked up in the
        // sprite type's image list.
        const SpriteType* type = helper.GetSprite()->GetSpriteType();
        const Brantle::Graphics::Image* image =
            type->GetImageList()->GetImageAt(type->FindAnimation(animation)->GetFrames().front());
        return Vector2<float>(static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight()));
    }
    // A target grid from rows of '*' (filled) and '.' (free).
    static ShapeGrid Target(const char* rows) { return ShapeGrid(rows, ShapeColor::Red); }
};
} // namespace

// Every frame is exactly his cells; the hello ends on his standing look.
TEST_F(RondoGamePieceTest, HisPicturesHaveTheSizeOfHisCells)
{
    RondoGamePiece* helper = AddHelper();
    const SpriteType* type = helper->GetSprite()->GetSpriteType();
    ASSERT_NE(type, nullptr);
    const std::pair<const char*, int> animations[] = {
        {"1x3", 60}, {"1x2", 40}, {"1x1", 20}, {"introAnimation", 60}};
    // Each frame is 20 px wide and 20 px tall per cell: 1x3 is 60, 1x2 is 40, 1x1 is 20, and the
    // hello is 60 tall like the standing look it links to.
    for (const auto& [name, height] : animations)
    {
        SCOPED_TRACE(name);
        const SpriteAnimation* animation = type->FindAnimation(name);
        ASSERT_NE(animation, nullptr);
        for (int frame : animation->GetFrames())
        {
            const Brantle::Graphics::Image* image = type->GetImageList()->GetImageAt(frame);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->GetWidth(), 20);
            EXPECT_EQ(image->GetHeight(), height);
        }
    }
    EXPECT_EQ(type->FindAnimation("introAnimation")->GetLinkedAnimationName(), "1x3");
    // Any "not found" line in the log means that an animation or image named in his sprite data
    // failed to load.
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}

TEST_F(RondoGamePieceTest, FitsTheLongestSizeThatTakesTheFreeCellsAroundTheCell)
{
    struct Case
    {
        const char* name;
        int rotation;
        int startSize;
        const char* target;
        int cellX, cellY;
        bool fits;
        int x, y;
        int size;
        Vector2<float> bounds;
    };
    // In the first case the free cells below and including (1, 1) are (1, 1) and (1, 2), so he
    // takes TwoCells starting at row 1 and is 20 by 40. When nothing fits, the out coordinates
    // stay at -9 and his size does not change. When all cells are free he grows to FullSize from
    // row 0 even if he started as OneCell. At a corner he starts at (0, 0) and never at a negative
    // cell. Turned a quarter, he spreads along the row instead.
    const Case cases[] = {
        {"only the cell and the one below",
         0,
         RondoGamePiece::FullSize,
         "***\n*.*\n*.*",
         1,
         1,
         true,
         1,
         1,
         RondoGamePiece::TwoCells,
         {20, 40}},
        {"nothing free",
         0,
         RondoGamePiece::FullSize,
         "***\n***\n***",
         1,
         1,
         false,
         -9,
         -9,
         RondoGamePiece::FullSize,
         {20, 60}},
        {"nothing free, squeezed",
         0,
         RondoGamePiece::OneCell,
         "***\n***\n***",
         1,
         1,
         false,
         -9,
         -9,
         RondoGamePiece::OneCell,
         {20, 20}},
        {"all free: tall, from the top",
         0,
         RondoGamePiece::OneCell,
         "...\n...\n...",
         1,
         1,
         true,
         1,
         0,
         RondoGamePiece::FullSize,
         {20, 60}},
        {"only the cell",
         0,
         RondoGamePiece::FullSize,
         "***\n*.*\n***",
         1,
         1,
         true,
         1,
         1,
         RondoGamePiece::OneCell,
         {20, 20}},
        {"at the corner, never outside",
         0,
         RondoGamePiece::FullSize,
         "...\n...\n...",
         0,
         0,
         true,
         0,
         0,
         RondoGamePiece::FullSize,
         {20, 60}},
        {"turned a quarter: the cell and the one right",
         1,
         RondoGamePiece::FullSize,
         "***\n*..\n***",
         1,
         1,
         true,
         1,
         1,
         RondoGamePiece::TwoCells,
         {40, 20}},
        {"turned a quarter: all free",
         1,
         RondoGamePiece::FullSize,
         "...\n...\n...",
         1,
         1,
         true,
         0,
         1,
         RondoGamePiece::FullSize,
         {60, 20}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RondoGamePiece* helper = AddHelper();
        helper->SetRotation(c.rotation);
        helper->SetSize(c.startSize);
        // -9 is not a valid cell, so it shows whether FitIntoGrid wrote the out parameters.
        int x = -9;
        int y = -9;
        EXPECT_EQ(helper->FitIntoGrid(Target(c.target), c.cellX, c.cellY, &x, &y), c.fits);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(helper->GetSize(), c.size);
        EXPECT_EQ(Vector2<float>(helper->GetWidth(), helper->GetHeight()), c.bounds);
        // His cells are the size's, turned with him.
        EXPECT_EQ(helper->GetGrid().CountFilled(), c.size + 1);
        EXPECT_EQ(helper->GetGrid().GetWidth() * 20.0f, c.bounds.x);
        // Each case removes its helper so the next case starts with a new one.
        helper->Remove();
    }
}

TEST_F(RondoGamePieceTest, TurnedBoundsAreTheFrameHeightByWidthWithTheSpriteCentred)
{
    RondoGamePiece* helper = AddHelper(500, 100);
    for (int size : {RondoGamePiece::OneCell, RondoGamePiece::TwoCells, RondoGamePiece::FullSize})
        for (int rotation = 0; rotation < 4; ++rotation)
        {
            SCOPED_TRACE("size " + std::to_string(size) + ", rotation " + std::to_string(rotation));
            helper->SetSize(size);
            helper->SetRotation(rotation);
            const Vector2<float> frame = FrameSize(*helper, RondoGamePiece::SizeName(size));
            // Every size's frame is one cell wide and size + 1 cells tall, for example 20 by 60
            // for FullSize.
            EXPECT_EQ(frame, Vector2<float>(20.0f, 20.0f * static_cast<float>(size + 1)));
            const Vector2<float> bounds(helper->GetWidth(), helper->GetHeight());
            // Odd rotations swap the bounds to height by width. The sprite keeps the width of the
            // unturned frame and shows the turn through its orientation instead.
            EXPECT_EQ(bounds, rotation % 2 ? Vector2<float>(frame.y, frame.x) : frame);
            const AnimatedSpriteObject* sprite = helper->GetSprite();
            EXPECT_EQ(sprite->GetLocation(), Centre(*helper));
            EXPECT_EQ(sprite->GetWidth(), frame.x);
            EXPECT_EQ(sprite->GetOrientation().GetRadians(), ShapeRotationAngle(rotation).GetRadians());
            EXPECT_TRUE(sprite->IsAnimationPlaying(RondoGamePiece::SizeName(size)));
        }
    // Only the sprite is seen; it follows the piece.
    EXPECT_FALSE(helper->IsVisible());
    EXPECT_TRUE(helper->GetSprite()->IsVisible());
    helper->SetLocation(Vector2<float>(300, 200));
    EXPECT_EQ(helper->GetSprite()->GetLocation(), Centre(*helper));
}

TEST_F(RondoGamePieceTest, TakesOnlyReturnsWhichTakeHimOutOfPlay)
{
    struct Case
    {
        int kind;
        bool accepted;
    };
    const Case cases[] = {{SpecialGoodsType::Returns, true},
                          {SpecialGoodsType::WrappingPaper, false},
                          {SpecialGoodsType::CartWrapper, false},
                          {SpecialGoodsType::Sweets, false},
                          {SpecialGoodsType::SuperSweets, false}};
    RondoGamePiece* helper = AddHelper();
    GamePiece* ordinary = AddPiece(ShapeType::Shape1x1, ShapeColor::Red, 500, 100);
    // An ordinary good is refused, and among the special goods only Returns is accepted.
    EXPECT_FALSE(helper->CanAccept(ordinary));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        GamePiece* special = GamePieceFactory::Instance()->CreateSpecialPiece(c.kind, 0);
        EXPECT_EQ(helper->CanAccept(special), c.accepted);
        if (!c.accepted)
            special->Remove();
    }
    // He never turns Wild in another way, nor flashes.
    helper->MakeWild();
    helper->FlashWild();
    harness.Step();
    ASSERT_TRUE(Level()->IsRondoOnFloor());

    // Handles are taken before the drop because he and his sprite leave the screen. After that
    // only a handle lookup can show that they are gone; the raw pointers cannot.
    const Brantle::ObjectHandle handles[] = {helper->GetHandle(), helper->GetSprite()->GetHandle()};
    GamePiece* returns = GamePieceFactory::Instance()->CreateSpecialPiece(SpecialGoodsType::Returns, 0);
    const Brantle::ObjectHandle returnsHandle = returns->GetHandle();
    returns->DropInto(helper, true);
    harness.Step();
    EXPECT_FALSE(Level()->IsRondoOnFloor());
    for (Brantle::ObjectHandle handle : handles)
        EXPECT_EQ(Screen()->GetObject(handle), nullptr) << "he and his sprite are gone";
    EXPECT_EQ(Screen()->GetObject(returnsHandle), nullptr);
    // Only the helper, his sprite and the returns piece are removed; the ordinary good stays on
    // the screen.
    EXPECT_NE(Screen()->GetObject(ordinary->GetHandle()), nullptr);
}

TEST_F(RondoGamePieceTest, TrashedHeCostsNoMistake)
{
    struct Case
    {
        bool helper;
        int mistakes;
    };
    // The same trashing is run for an ordinary good, which costs one mistake, and for the helper,
    // who costs none.
    for (const Case c : {Case{false, 1}, Case{true, 0}})
    {
        SCOPED_TRACE(c.helper ? "helper" : "good");
        auto* belt = new Conveyer(Vector2<float>(100, 300), 600, false, false, 50.0f, 400, 400, 0, 0, 50.0f,
                                  false, {1});
        Screen()->AddObject(belt);
        GamePiece* piece = c.helper ? AddHelper() : AddPiece(ShapeType::Shape1x3, ShapeColor::Red, 0, 0);
        // A quarter turn makes the 1x3 piece 60 by 20. Its left edge at x 660 is 40 px before the
        // belt's end at 100 + 600, and the -10 centres its 20 px height on the belt.
        piece->SetRotation(1);
        // Its rear edge 40 px before the end: inside the trash distance.
        piece->SetLocation(Vector2<float>(660, belt->GetBounds().Centre().y - 10));
        piece->DropInto(belt, false);
        const int before = Level()->GetMistakes();
        harness.Step(2);
        EXPECT_FALSE(belt->Contains(piece));
        EXPECT_EQ(Level()->GetMistakes() - before, c.mistakes);
        EXPECT_FALSE(Level()->IsRondoOnFloor());
        EXPECT_GE(CountSound("SFX_DropItemInTrash"), 1);
        // The belt and any mistake are cleared, and the screen is stepped, so the next case starts
        // from a new belt.
        Level()->EraseMistake(Vector2<float>(0, 0));
        belt->Remove();
        harness.Step();
    }
}

TEST_F(RondoGamePieceTest, OnTheBeltHeSaysHelloThenStandsTallSqueezedHeStaysSo)
{
    auto* belt =
        new Conveyer(Vector2<float>(100, 300), 600, false, false, 0.0f, 400, 400, 0, 0, 0.0f, false, {1});
    Screen()->AddObject(belt);
    RondoGamePiece* tall = AddHelper(300, 290);
    // Dropped onto the belt at full size he plays the hello first, clipped like the piece itself.
    // Once the hello ends, he is left on the standing 1x3 look.
    tall->DropInto(belt, false);
    EXPECT_TRUE(tall->GetSprite()->IsAnimationPlaying(RondoGamePiece::IntroAnimationName));
    EXPECT_EQ(tall->GetSprite()->GetClipRect(), tall->GetClipRect());
    harness.StepSeconds(2.0f);
    EXPECT_TRUE(tall->GetSprite()->IsAnimationPlaying("1x3"));
    EXPECT_EQ(tall->GetHeight(), 60.0f);

    RondoGamePiece* squeezed = AddHelper(400, 290);
    // A helper shrunk to one cell keeps that size and its 1x1 look when dropped onto the belt.
    squeezed->ShrinkToOneCell();
    squeezed->DropInto(belt, true);
    EXPECT_EQ(squeezed->GetSize(), RondoGamePiece::OneCell);
    EXPECT_TRUE(squeezed->GetSprite()->IsAnimationPlaying("1x1"));
}

TEST_F(RondoGamePieceTest, PickedUpOrCarriedOverBareFloorHeStandsTall)
{
    RondoGamePiece* helper = AddHelper(600, 100);
    // Although he lies as one cell, picking him up restores FullSize and centres him on the
    // cursor. His sprite then takes the held depth and is half transparent.
    helper->ShrinkToOneCell();
    harness.Press(610, 110);
    harness.Release(610, 110);
    ASSERT_EQ(Level()->GetHeldPiece(), helper);
    EXPECT_EQ(helper->GetSize(), RondoGamePiece::FullSize);
    EXPECT_EQ(Centre(*helper), Vector2<float>(610, 110));
    EXPECT_EQ(helper->GetSprite()->GetDepth(), GamePiece::HeldDepth);
    EXPECT_EQ(helper->GetSprite()->GetAlpha(), 0.5f);

    // Shrinking him again while he is carried lasts only until the next step over bare floor,
    // which stands him tall at the cursor again.
    helper->ShrinkToOneCell();
    harness.Move(500, 200);
    harness.Step();
    EXPECT_EQ(helper->GetSize(), RondoGamePiece::FullSize);
    EXPECT_EQ(Centre(*helper), Vector2<float>(500, 200));
    EXPECT_EQ(helper->GetSprite()->GetLocation(), Vector2<float>(500, 200));
}

namespace
{
// Runs a real level on a separate object database made the current mode. screen is declared before
// scope, so it is built before scope and destroyed after it.
class RondoAppearanceTest : public LevelTest::LevelFileFixture
{
protected:
    // No pictures: lists of an earlier screen must not be used.
    void SetUp() override
    {
        LevelFileFixture::SetUp();
        // With the image lists cleared, the helper has no pictures and keeps the size given by his
        // cells.
        GamePieceFactory::Instance()->ClearImageLists();
    }

    Brantle::ObjectDatabase screen;
    Brantle::CurrentModeScope scope{&screen};
};
} // namespace

// The next helper only comes once the last one is gone, and no more than the level allows.
TEST_F(RondoAppearanceTest, TheNextHelperComesOnlyAfterTheLastIsGone)
{
    LevelTest::CareerLevel file;
    // A chance of 1 lets him come at every opportunity, and the level allows at most two
    // appearances.
    file.changes = {{"rondoAppearanceChance", "1"}, {"maxRondoAppearances", "2"}};
    SetCareer(file);
    auto* level = new QuillbeckLevel;
    screen.AddObject(level);
    level->LoadNormalLevel("TestLevel");
    ASSERT_TRUE(level->IsLoaded());
    // next asks the factory for a belt piece and returns it only if that piece is a helper;
    // otherwise it returns null.
    auto next = []
    { return dynamic_cast<RondoGamePiece*>(GamePieceFactory::Instance()->MakeConveyerPiece()); };

    RondoGamePiece* first = next();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetShape(), ShapeType::Shape1x3);
    EXPECT_EQ(first->GetPieceColor(), ShapeColor::Wild);
    // Without his pictures he keeps the cells' size.
    EXPECT_EQ(first->GetWidth() + first->GetHeight(), 80.0f);
    EXPECT_EQ(next(), nullptr) << "he is on the floor";
    first->Remove();
    // Only after an update does the level notice that he has gone, and only then is another helper
    // allowed.
    screen.Update(0.02f);
    EXPECT_FALSE(level->IsRondoOnFloor());
    RondoGamePiece* second = next();
    ASSERT_NE(second, nullptr);
    second->Remove();
    screen.Update(0.02f);
    EXPECT_EQ(level->GetRondoAppearancesLeft(), 0);
    // Twenty more tries, all null, show that no third helper comes after both appearances are
    // used.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(next(), nullptr) << "no appearances left";
}

TEST_F(RondoGamePieceTest, OverACartHeSqueezesIntoTheFreeCellsUnderTheCursor)
{
    CustomerStation* station = AddStation(300, 300);
    CustomerTray* tray = station->GetTray();
    // Every cell taken but (1, 1) and (1, 2).
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (column != 1 || row == 0)
            {
                const Vector2<float> at = tray->CellLocation(column, row);
                AddPiece(ShapeType::Shape1x1, ShapeColor::Blue, at.x, at.y)->DropInto(tray, false);
            }
    RondoGamePiece* helper = AddHelper(600, 100);
    // The helper is 20 by 60 with its top-left at (600, 100), so (610, 130) is his centre.
    harness.Press(610, 130);
    harness.Release(610, 130);
    ASSERT_EQ(Level()->GetHeldPiece(), helper);

    const Vector2<float> free = tray->CellLocation(1, 1) + Vector2<float>(10, 10);
    const Vector2<float> taken = tray->CellLocation(0, 0) + Vector2<float>(10, 10);
    struct Step
    {
        Vector2<float> cursor;
        int size;
    };
    // Over the free column he squeezes into TwoCells. Over a taken cell, where nothing fits, he
    // goes back to FullSize, and the change works both ways.
    for (const Step& step : {Step{free, RondoGamePiece::TwoCells}, Step{taken, RondoGamePiece::FullSize},
                             Step{free, RondoGamePiece::TwoCells}})
    {
        harness.Move(step.cursor.x, step.cursor.y);
        harness.Step();
        EXPECT_EQ(helper->GetSize(), step.size);
    }
    EXPECT_EQ(helper->GetLocation(), tray->CellLocation(1, 1));
    harness.Press(free.x, free.y);
    harness.Release(free.x, free.y);
    EXPECT_EQ(helper->GetHolder(), static_cast<GamePieceContainer*>(tray));
    // Filling the last two cells makes the cart full, and his sprite stays centred on him.
    EXPECT_TRUE(tray->IsFull());
    EXPECT_EQ(helper->GetSprite()->GetLocation(), Centre(*helper));
}

// Held over a shelf's cells he curls up to one cell, whether or not that cell
// is free and on whichever row the cursor enters; only a free cell snaps him.
TEST_F(RondoGamePieceTest, OverStorageHeIsOneCellWhetherOrNotHeFits)
{
    auto* station = new StorageStation(1);
    Screen()->AddObject(station);
    station->SetLocation(Vector2<float>(400, 300));
    StorageUnit* unit = station->GetUnit();
    ASSERT_NE(unit, nullptr);
    // The unit is two cells wide, and cellAt adds 20 px per column and per row to its top-left.
    ASSERT_EQ(unit->GetGrid().GetWidth(), 2);
    const auto cellAt = [unit](int column, int row)
    { return unit->GetLocation() + Vector2<float>(column * 20.0f, row * 20.0f); };
    const Vector2<float> taken = cellAt(1, 0);
    AddPiece(ShapeType::Shape1x1, ShapeColor::Red, taken.x, taken.y)->DropInto(unit, false);

    RondoGamePiece* helper = AddHelper(600, 100);
    harness.Press(610, 130);
    harness.Release(610, 130);
    ASSERT_EQ(Level()->GetHeldPiece(), helper);
    struct Case
    {
        const char* name;
        int column, row;
        bool snaps;
    };
    const Case cases[] = {{"free, top row", 0, 0, true},
                          {"taken, top row", 1, 0, false},
                          {"free, bottom row", 1, 1, true},
                          {"free, left column", 0, 1, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Entering from the bare floor, where he stands tall.
        harness.Move(500, 200);
        harness.Step();
        ASSERT_EQ(helper->GetSize(), RondoGamePiece::FullSize);
        const Vector2<float> cursor = cellAt(c.column, c.row) + Vector2<float>(13, 7);
        harness.Move(cursor.x, cursor.y);
        harness.Step();
        EXPECT_EQ(helper->GetSize(), RondoGamePiece::OneCell);
        // A free cell snaps him to its top-left. Over a taken cell he stays centred on the cursor:
        // for cell (1, 0) the cursor is unit + (33, 7), so he sits at unit + (23, -3).
        EXPECT_EQ(helper->GetLocation(), c.snaps ? cellAt(c.column, c.row) : cursor - Vector2<float>(10, 10));
    }
    // Let go over the last free cell, he is stored there as one cell.
    const Vector2<float> last = cellAt(0, 1) + Vector2<float>(13, 7);
    harness.Press(last.x, last.y);
    harness.Release(last.x, last.y);
    EXPECT_EQ(helper->GetHolder(), static_cast<GamePieceContainer*>(unit));
    EXPECT_EQ(helper->GetLocation(), cellAt(0, 1));
    // His one cell and the red good fill two cells of the unit.
    EXPECT_EQ(unit->GetGrid().CountFilled(), 2);
}
