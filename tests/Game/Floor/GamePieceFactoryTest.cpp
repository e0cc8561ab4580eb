/*
 * Tests the GamePieceFactory singleton on the fixture's screen with its blank image lists.
 * Conveyer choices must use the random stream in a fixed order: chance, colour, shape, rotation.
 * One-hot ratios pin the colour and shape, and chances 0 and 1 give never or always good. Made
 * pieces and specials must carry the right images, shapes, turns and screen membership. A missing
 * image list must log one line only. The fixture sets weighted ratios before each test, so draws
 * are limited to its colours and shapes unless a test resets them.
 */
#include "Floor/GamePieceFactory.h"

#include "Base/Log.h"
#include "Base/Random.h"
#include "Game/Floor/FloorFixtures.h"

#include <gtest/gtest.h>

#include <set>

using namespace FloorTest;

namespace
{
class GamePieceFactoryTest : public GoodsTest
{
protected:
    GamePieceFactoryTest()
    {
        std::vector<float> colours(ShapeColor::Count, 0.0f), shapes(ShapeType::Count, 0.0f);
        colours[ShapeColor::Red] = 1.0f;
        colours[ShapeColor::Green] = 2.0f;
        shapes[ShapeType::T] = 1.0f;
        shapes[ShapeType::Shape1x4] = 3.0f;
        factory->SetCommodityRatios(colours, shapes);
    }

    // A default member initializer runs before the constructor body, so the factory pointer is
    // already set when SetCommodityRatios is called.
    GamePieceFactory* factory = GamePieceFactory::Instance();
};
} // namespace

TEST_F(GamePieceFactoryTest, ConveyerChoiceDrawsChanceThenColourShapeTurn)
{
    // Seeding makes the twenty choices reproducible; the same seed is set again below to replay
    // the draws by hand.
    Brantle::SeedRandom(1234);
    std::vector<GamePieceFactory::ConveyerChoice> made;
    for (int i = 0; i < 20; ++i)
        made.push_back(factory->ChooseConveyerPiece(0.5f));

    // The same seed replayed by hand: r, then colour, shape, rotation.
    Brantle::SeedRandom(1234);
    for (const GamePieceFactory::ConveyerChoice& choice : made)
    {
        // The replay must draw in the factory's own order, one float and then colour, shape and
        // rotation, or every later comparison goes out of step. A choice is good when the chance
        // 0.5 exceeds the float drawn.
        const bool good = 0.5f > Brantle::RandomFloatInRange(0.0f, 1.0f);
        const int colour = factory->GetColours()->Choose();
        const int shape = factory->GetShapes()->Choose();
        const int rotation = Brantle::RandomIntInRange(0, 4);
        EXPECT_EQ(choice.good, good);
        EXPECT_EQ(choice.colour, colour);
        EXPECT_EQ(choice.shape, shape);
        EXPECT_EQ(choice.rotation, rotation);
    }
}

TEST_F(GamePieceFactoryTest, OneHotRatiosAndTheChanceBounds)
{
    std::vector<float> colours(ShapeColor::Count, 0.0f), shapes(ShapeType::Count, 0.0f);
    colours[ShapeColor::Red] = 1.0f;
    // A lone nonzero weight of 0.5 rather than 1 shows that the scale of the weights does not
    // matter when only one choice has any weight.
    shapes[ShapeType::Z] = 0.5f;
    factory->SetCommodityRatios(colours, shapes);
    std::set<int> rotations;
    int good[2] = {0, 0};
    for (int i = 0; i < 200; ++i)
    {
        // Even i use chance 0 and odd i chance 1; good[i % 2] counts each half, 100 draws apiece.
        const float chance = i % 2 ? 1.0f : 0.0f;
        const GamePieceFactory::ConveyerChoice choice = factory->ChooseConveyerPiece(chance);
        EXPECT_EQ(choice.colour, ShapeColor::Red);
        EXPECT_EQ(choice.shape, ShapeType::Z);
        rotations.insert(choice.rotation);
        good[i % 2] += choice.good;
    }
    // Over 200 draws, rotations 0 to 3 are all expected to appear; none outside that range may.
    EXPECT_EQ(rotations, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(good[0], 0);   // chance 0: never good
    EXPECT_EQ(good[1], 100); // chance 1: always good
}

TEST_F(GamePieceFactoryTest, PiecesGetTheirImagesShapesAndTurns)
{
    // MakePiece does not put the piece on the screen (its handle stays invalid), so the test
    // deletes it itself. The specials and conveyer pieces below are added to the screen.
    GamePiece* piece = factory->MakePiece(ShapeColor::Yellow, ShapeType::ThumbR, 2);
    EXPECT_EQ(piece->GetCurrentImage(),
              factory->GetImageList(ShapeColor::Yellow, ShapeType::ThumbR)->GetImageAt(0));
    EXPECT_EQ(piece->GetWildImage(), factory->GetWildImage(ShapeType::ThumbR));
    EXPECT_EQ(piece->GetRotation(), 2);
    EXPECT_FALSE(piece->IsSpecial());
    EXPECT_EQ(piece->GetHandle().GetValue(), Brantle::ObjectHandle::InvalidValue) << "MakePiece adds nothing";
    delete piece;

    GamePiece* special = factory->CreateSpecialPiece(SpecialGoodsType::SuperSweets, 1);
    EXPECT_EQ(special->GetSpecialKind(), SpecialGoodsType::SuperSweets);
    EXPECT_EQ(special->GetPieceColor(), GamePiece::NoColor);
    EXPECT_EQ(special->GetShape(), ShapeType::Shape2x2);
    EXPECT_EQ(special->GetRotation(), 1);
    // The SuperSweets shape is 2x2, and the fixture's images are 20 pixels per cell, so the width
    // is 2 * 20 = 40.
    EXPECT_EQ(special->GetBounds().width, 40.0f);
    EXPECT_EQ(special->GetCurrentImage(),
              factory->GetSpecialImageList(SpecialGoodsType::SuperSweets)->GetImageAt(0));
    EXPECT_EQ(screen.GetObject(special->GetHandle()), special);
    for (int kind : {SpecialGoodsType::Sweets, SpecialGoodsType::Returns, SpecialGoodsType::WrappingPaper})
        EXPECT_EQ(GamePieceFactory::SpecialShape(kind), ShapeType::Shape1x2);
    EXPECT_EQ(GamePieceFactory::SpecialShape(SpecialGoodsType::CartWrapper), ShapeType::Shape2x2);

    GamePiece* next = factory->MakeConveyerPiece();
    EXPECT_EQ(screen.GetObject(next->GetHandle()), next);
    EXPECT_TRUE(next->GetPieceColor() == ShapeColor::Red || next->GetPieceColor() == ShapeColor::Green);
}

TEST_F(GamePieceFactoryTest, AMissingListGivesAPieceWithoutImageAndOneLogLine)
{
    // Two pieces are made from the emptied Purple W list so the log can show that the warning is
    // written once, not once per piece.
    factory->SetImageList(ShapeColor::Purple, ShapeType::W, nullptr);
    Brantle::Log::Capture log;
    GamePiece* first = factory->MakePieceAndAdd(ShapeColor::Purple, ShapeType::W, 0);
    factory->MakePieceAndAdd(ShapeColor::Purple, ShapeType::W, 1);
    EXPECT_EQ(first->GetCurrentImage(), nullptr);
    first->Draw(); // draws nothing, touches nothing
    const std::string line = "GamePieceFactory: no image list \"PurpleWImages\"; the goods draw nothing\n";
    EXPECT_EQ(log.Text(), line);
}
