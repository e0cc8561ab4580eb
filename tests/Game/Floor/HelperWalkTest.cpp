// The shopping helper on the data set's level that introduces him, played by
// the level bot: he rides the belt, his tutorial box shows, and the bot
// puts him into a cart, squeezed into the two cells it has left. Under an X
// server the moment is kept as <build>/artifacts/PlayHelper.png
// (tests/System/HelperScreenshots.sh).
//
// The scene does not wait on chance: the test puts the helper on the belt
// and leaves one cart with two free cells, and the belt's other goods are
// taken away as they come, so neither the random stream nor the belt's
// timing decides where he can go.
#include "Game/LevelBot.h"
#include "Game/PlayHarness.h"

#include "Floor/Conveyer.h"
#include "Floor/CustomerCart.h"
#include "Floor/CustomerStation.h"
#include "Floor/CustomerTray.h"
#include "Floor/GamePieceFactory.h"
#include "Floor/RondoGamePiece.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/CurrentModeScope.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using Brantle::Vector2;

namespace
{
// The play screen, whatever lies over it.
Brantle::ApplicationMode* PlayScreen(const GameTest::PlayHarness& harness)
{
    for (Brantle::ApplicationMode* mode : harness.GetWindow()->GetModes())
        if (dynamic_cast<GameMode*>(mode))
            return mode;
    return nullptr;
}

std::vector<Conveyer*> Belts(const GameTest::PlayHarness& harness)
{
    std::vector<Conveyer*> belts;
    for (Brantle::Object* object : harness.FindType("Conveyer", PlayScreen(harness)))
        if (auto* belt = dynamic_cast<Conveyer*>(object))
            belts.push_back(belt);
    return belts;
}

// Every good riding a belt except the helper leaves play.
void ClearBeltGoods(const GameTest::PlayHarness& harness)
{
    for (Conveyer* belt : Belts(harness))
    {
        const std::vector<GamePiece*> goods = belt->GetPiecesInOrder();
        for (GamePiece* good : goods)
            if (!dynamic_cast<RondoGamePiece*>(good))
                good->RemoveFromPlay();
    }
}
} // namespace

TEST(HelperWalkTest, TheBotPutsTheHelperSqueezedIntoACart)
{
    GameTest::PlayHarness harness;
    GameTest::LevelBot bot(harness);
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    // Toys, the ninth level: the helper's first.
    manager->SetCurrentLevel(1, 8);
    harness.Push(new GameMode(false));
    ASSERT_TRUE(bot.PlayThroughScreens(3000)) << testing::PrintToString(harness.Stack());
    Brantle::ApplicationMode* play = PlayScreen(harness);
    ASSERT_NE(play, nullptr);
    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel", play);
    ASSERT_GT(level->GetLevelSettings().maxRondoAppearances, 0);
    ASSERT_FALSE(Belts(harness).empty());

    // One station serves; the others take no customer.
    std::vector<CustomerStation*> stations;
    {
        Brantle::CurrentModeScope scope(play);
        stations = CustomerStation::CurrentRegistry();
    }
    ASSERT_FALSE(stations.empty());
    CustomerStation* station = stations.front();
    for (CustomerStation* other : stations)
        if (other != station)
        {
            ASSERT_FALSE(other->IsOccupied());
            other->SetClosed();
        }
    bot.SetBeforeStep([&harness] { ClearBeltGoods(harness); });
    bot.SetWaitForFullCarts(true);
    ASSERT_TRUE(bot.PlayUntil([&] { return station->IsOccupied(); }, 50 * 20));
    ASSERT_TRUE(bot.PlayUntil(
        [&] { return station->GetCart() && station->GetCart()->GetLocation() == station->GetCartPlace(); },
        50 * 5));

    // Wild goods in every cell of the cart but the first two of its top row.
    CustomerTray* tray = station->GetTray();
    ASSERT_GE(tray->GetGrid().GetWidth(), 3);
    RondoGamePiece* helper = nullptr;
    {
        Brantle::CurrentModeScope scope(play);
        for (int row = 0; row < tray->GetGrid().GetHeight(); ++row)
            for (int column = row == 0 ? 2 : 0; column < tray->GetGrid().GetWidth(); ++column)
            {
                GamePiece* good =
                    GamePieceFactory::Instance()->MakePieceAndAdd(ShapeColor::Wild, ShapeType::Shape1x1, 0);
                good->SetLocation(tray->CellLocation(column, row));
                good->DropInto(tray, false);
            }
        ASSERT_EQ(tray->GetGrid().CountEmpty(), 2);
        // The helper on the belt, far enough in for his tutorial box.
        Conveyer* belt = Belts(harness).front();
        helper = new RondoGamePiece;
        play->AddObject(helper);
        const Brantle::Rect<float> b = belt->GetBounds();
        const float across =
            belt->IsVertical() ? b.width - helper->GetWidth() : b.height - helper->GetHeight();
        helper->SetLocation(belt->PositionFromStart(Vector2<float>(helper->GetWidth(), helper->GetHeight()),
                                                    Vector2<float>(80.0f, across / 2.0f)));
        helper->DropInto(belt, false);
    }
    // One turn of the belt with him on it before the bot reaches for him.
    harness.Step();

    const auto playing = [&harness]
    {
        const std::string top = harness.Stack().back();
        return top == "GameMode" || top == "GameInterruptMode";
    };
    ASSERT_TRUE(bot.PlayUntil([&] { return bot.GetCounts().helpersPlaced > 0 || !playing(); }, 50 * 60));
    ASSERT_EQ(bot.GetCounts().helpersPlaced, 1) << testing::PrintToString(harness.Stack());
    EXPECT_EQ(helper->GetHolder(), static_cast<GamePieceContainer*>(tray));
    EXPECT_EQ(helper->GetSize(), RondoGamePiece::TwoCells) << "squeezed";
    EXPECT_EQ(tray->GetGrid().CountEmpty(), 0);
    EXPECT_TRUE(TutorialEventManager::Instance()->GetEvent(TutorialEventType::RondoAppears).seen)
        << "his tutorial box was shown";
    // The cart's "full" sign pops up over him and goes again.
    for (int i = 0; i < 150 && !harness.FindType("FullBadge", play).empty(); ++i)
        harness.Step();
    EXPECT_EQ(helper->GetHolder(), static_cast<GamePieceContainer*>(tray));
    harness.Screenshot("PlayHelper");
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}
