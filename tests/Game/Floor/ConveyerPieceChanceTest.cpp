/*
 * Checks how the belt picks good pieces. The level file sets the good-piece chance to 0.25 and the
 * multiplier to 3. Each piece the factory makes for a belt either resets the chance to 0.25 or
 * multiplies it by 3, capped at 1. From 0.25 the chance can run 0.75, then 1, because 2.25 is
 * capped. A fixed seed makes the 200 draws the same on every run.
 */
#include "Floor/GamePiece.h"
#include "Floor/GamePieceFactory.h"

#include "Base/Random.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"
#include "Game/Level/LevelFixtures.h"

#include <gtest/gtest.h>

using namespace LevelTest;
using namespace Quillbeck;

namespace
{
class ConveyerPieceChanceTest : public LevelFileFixture
{
protected:
    Brantle::ObjectDatabase screen;
    Brantle::CurrentModeScope scope{&screen};
};
} // namespace

TEST_F(ConveyerPieceChanceTest, GoodPiecesResetTheChanceOthersRaiseItUpToOne)
{
    CareerLevel file;
    file.changes = {{"conveyerGoodPieceChance", "0.25"}, {"conveyerGoodPieceChanceMultiplier", "3"}};
    SetCareer(file);
    auto* level = new QuillbeckLevel;
    screen.AddObject(level);
    level->LoadNormalLevel("TestLevel");
    ASSERT_TRUE(level->IsLoaded());
    Brantle::SeedRandom(99);

    int reachedOne = 0;
    for (int i = 0; i < 200; ++i)
    {
        const float before = level->GetGoodPieceChance();
        GamePiece* piece = GamePieceFactory::Instance()->MakeConveyerPiece();
        ASSERT_EQ(screen.GetObject(piece->GetHandle()), piece);
        EXPECT_EQ(piece->GetPieceColor(), ShapeColor::Blue); // the level's only colour
        const float after = level->GetGoodPieceChance();
        EXPECT_LE(after, 1.0f);
        // Once the chance has reached 1, the next piece must be good, so the chance falls back to
        // 0.25.
        if (before == 1.0f)
        {
            ++reachedOne;
            EXPECT_FLOAT_EQ(after, 0.25f) << "a chance of 1 always gives a good piece";
        }
        else
            EXPECT_TRUE(after == 0.25f || after == std::min(before * 3.0f, 1.0f))
                << before << " -> " << after;
    }
    EXPECT_GT(reachedOne, 0);
}
