// Belts on the real play screen (Fashion01 of the data set, the department's
// belt pictures): made in the test, since the floor's layout is built later.
// Tutorials are off so that no overlay covers the floor.
#include "Game/Level/EmptyFloor.h"
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include "Base/TextConversion.h"
#include "Floor/Conveyer.h"
#include "Floor/ConveyerBlade.h"
#include "Floor/ConveyerImages.h"
#include "Floor/ConveyerSpeedUpButton.h"
#include "Floor/GamePiece.h"
#include "Floor/GamePieceFactory.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Graphics/ImageList.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"
#include "Resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Quillbeck;
using Brantle::Rect;
using Brantle::Vector2;
using GameTest::PlayHarness;

namespace
{
// The defaults give a horizontal belt from x 100 to 700 at y 300. At 50 px/s it moves 1 px per
// update. The gap between spawned goods is a fixed 10 px, and the speed-up zone is 0 to 0, so
// empty.
struct BeltSpec
{
    float x = 100.0f;
    float y = 300.0f;
    int length = 600;
    bool vertical = false;
    bool reversed = false;
    float speed = 50.0f;
    int gapMin = 10;
    int gapMax = 10;
    int speedUpWhen = 0;
    int speedUpUntil = 0;
    float speedUpSpeed = 50.0f;
    bool upgradable = false;
};

// Orientation o: 0 horizontal, 1 horizontal reversed, 2 vertical, 3 vertical reversed.
BeltSpec Oriented(int o, float speed)
{
    BeltSpec spec;
    spec.vertical = o >= 2;
    spec.reversed = o % 2 == 1;
    if (spec.vertical)
    {
        spec.x = 300.0f;
        spec.y = 100.0f;
        spec.length = 400;
    }
    spec.speed = spec.speedUpSpeed = speed;
    return spec;
}

// Along the belt's axis, signed with the way it runs.
float Along(const BeltSpec& spec, const Vector2<float>& v)
{
    // A good moving the way the belt runs gives a positive value in every orientation.
    const float value = spec.vertical ? v.y : v.x;
    return spec.reversed ? -value : value;
}

// Each test starts from the first career level with tutorials off and the layout's own belts
// cleared, so only belts made by the test are on the floor.
class ConveyerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LevelTest::PlayCareerLevel(harness, 0, 0);
        TutorialEventManager::Instance()->SetEnabled(false);
        harness.Step();
        LevelTest::ClearLayoutFloor(harness);
        ASSERT_NE(Level(), nullptr);
        ASSERT_TRUE(Level()->IsLoaded()) << harness.Log();
    }

    // The level is looked up on each call rather than kept as a pointer.
    QuillbeckLevel* Level() const { return harness.FindAs<QuillbeckLevel>("QuillbeckLevel"); }

    Conveyer* AddBelt(const BeltSpec& s)
    {
        auto* belt =
            new Conveyer(Vector2<float>(s.x, s.y), s.length, s.vertical, s.reversed, s.speed, s.gapMin,
                         s.gapMax, s.speedUpWhen, s.speedUpUntil, s.speedUpSpeed, s.upgradable, {1});
        harness.Top()->AddObject(belt);
        return belt;
    }

    // A 1x1 good (20 x 20) with its top-left corner at (x, y), in no container yet.
    GamePiece* NewPiece(float x, float y)
    {
        GamePiece* piece = GamePieceFactory::Instance()->MakePieceAndAdd(0, 0, 0);
        piece->SetLocation(Vector2<float>(x, y));
        return piece;
    }

    // A good dropped by the player with its rear edge `rear` px before the end.
    GamePiece* DropNearEnd(Conveyer* belt, float rear)
    {
        // For rear = 40, the shift is −20, so the good is moved 20 px back against the belt's
        // direction. The sign flips on a reversed belt so that "back" stays against the direction
        // of travel.
        const Vector2<float> at =
            belt->PositionFromEnd(Vector2<float>(20.0f, 20.0f), Vector2<float>(0.0f, 30.0f));
        GamePiece* piece = NewPiece(at.x, at.y);
        // PositionFromEnd puts the rear edge 20 px before the end; move it along the axis.
        const float shift = 20.0f - rear;
        Vector2<float> location = piece->GetLocation();
        const float sign = belt->IsReversed() ? -1.0f : 1.0f;
        (belt->IsVertical() ? location.y : location.x) += sign * shift;
        piece->SetLocation(location);
        piece->DropInto(belt, true);
        return piece;
    }

    // Rear distance to the end at which the alarm sounds but nothing is trashed yet.
    float AlarmDistance() const
    {
        // This is 4 px inside the level's alarm distance. It must still be farther from the end
        // than TrashPixels, or the good would be trashed instead of raising the alarm.
        const float distance = static_cast<float>(Level()->GetConveyerAlarmPixels()) - 4.0f;
        EXPECT_GT(distance, Conveyer::TrashPixels);
        return distance;
    }

    PlayHarness harness;
};

TEST_F(ConveyerTest, FourOrientationsSpawnMoveAndTrashAtTheEnd)
{
    // The mistake kind the belt is expected to report, listed by orientation.
    const int kinds[4] = {1, 2, 3, 3};
    for (int o = 0; o < 4; ++o)
    {
        SCOPED_TRACE("orientation " + std::to_string(o));
        const BeltSpec spec = Oriented(o, 100.0f); // 2 px per update
        Conveyer* belt = AddBelt(spec);
        const int mistakesBefore = Level()->GetMistakes();
        harness.Step();
        ASSERT_EQ(belt->GetPiecesInOrder().size(), 1u);
        GamePiece* piece = belt->GetPiecesInOrder()[0];
        // Just outside the start edge, centred across the belt.
        const Rect<float> p = piece->GetBounds();
        const Rect<float> b = belt->GetBounds();
        // The new good sits just outside the start edge, so its lead edge is 0 px into the belt.
        EXPECT_EQ(belt->LeadDistanceFromStart(p), 0.0f);
        if (spec.vertical)
            EXPECT_NEAR(p.Centre().x, b.Centre().x, 10.0f);
        else
            EXPECT_NEAR(p.Centre().y, b.Centre().y, 10.0f);
        EXPECT_EQ(piece->GetHolder(), belt);

        const Vector2<float> before = piece->GetLocation();
        // At 2 px per update, 10 updates move the good 20 px along the axis and 0 px across it.
        harness.Step(10);
        const Vector2<float> after = piece->GetLocation();
        EXPECT_EQ(Along(spec, after - before), 20.0f);
        EXPECT_EQ(spec.vertical ? after.x - before.x : after.y - before.y, 0.0f);

        // The front good goes in the update its rear edge comes within 48 px of the end.
        float rear = 0.0f;
        // The rear distance is recorded before each update, so when the mistake appears, rear
        // holds the distance from the update that trashed the good. It was at least TrashPixels,
        // and the 2 px move brought it under.
        for (int i = 0; i < 400 && Level()->GetMistakes() == mistakesBefore; ++i)
        {
            rear = belt->RearDistanceToEnd(belt->GetFrontPiece()->GetBounds());
            harness.Step();
        }
        ASSERT_EQ(Level()->GetMistakes(), mistakesBefore + 1);
        EXPECT_GE(rear, Conveyer::TrashPixels);
        EXPECT_LT(rear - 2.0f, Conveyer::TrashPixels);
        EXPECT_EQ(belt->GetMistakeKind(), kinds[o]);
        EXPECT_FALSE(harness.SoundsNamed("SFX_DropItemInTrash").empty());
        // Stay below the level's limit for the next belt.
        Level()->EraseMistake(Vector2<float>(0.0f, 0.0f));
        // The step after Remove lets the removal happen before the next belt is added.
        belt->Remove();
        harness.Step();
    }
}

TEST_F(ConveyerTest, NextGoodComesAfterTheGapAndOnePixel)
{
    for (int o : {0, 3})
    {
        SCOPED_TRACE("orientation " + std::to_string(o));
        BeltSpec spec = Oriented(o, 50.0f); // 1 px per update
        Conveyer* belt = AddBelt(spec);
        harness.Step();
        ASSERT_EQ(belt->GetPiecesInOrder().size(), 1u);
        for (int i = 0; i < 200 && belt->GetPiecesInOrder().size() < 2; ++i)
            harness.Step();
        ASSERT_EQ(belt->GetPiecesInOrder().size(), 2u);
        const Rect<float> first = belt->GetPiecesInOrder()[0]->GetBounds();
        const Rect<float> second = belt->GetPiecesInOrder()[1]->GetBounds();
        // Gap 10 plus one pixel: the second good's lead edge is 11 px behind the first good's rear
        // edge.
        EXPECT_EQ(belt->RearDistanceFromStart(first) - belt->LeadDistanceFromStart(second), 11.0f);
        belt->Remove();
        harness.Step();
    }
}

TEST_F(ConveyerTest, MovesInWholePixelsBothWays)
{
    for (bool reversed : {false, true})
    {
        SCOPED_TRACE(reversed ? "reversed" : "forward");
        BeltSpec spec;
        spec.reversed = reversed;
        // 30.5 px/s is 0.61 px per update. The belt moves only in whole pixels, so each update
        // moves 0 or 1 px, and 100 updates (2 s) add up to about 61 px. The 200 px gap keeps a
        // second good from spawning.
        spec.speed = spec.speedUpSpeed = 30.5f;
        spec.gapMin = spec.gapMax = 200;
        Conveyer* belt = AddBelt(spec);
        float moved = 0.0f;
        for (int i = 0; i < 100; ++i)
        {
            harness.Step();
            const float step = belt->GetDistanceMoved() - moved;
            moved = belt->GetDistanceMoved();
            ASSERT_EQ(moved, std::round(moved));
            ASSERT_TRUE(step == 0.0f || step == (reversed ? -1.0f : 1.0f)) << step;
            for (GamePiece* piece : belt->GetPiecesInOrder())
                ASSERT_EQ(piece->GetLocation().x, std::round(piece->GetLocation().x));
        }
        EXPECT_NEAR(std::fabs(moved), 61.0f, 1.0f);
        belt->Remove();
        harness.Step();
    }
}

TEST_F(ConveyerTest, RunsFastUntilTheFrontGoodReachesTheSpeedUpEnd)
{
    struct Case
    {
        int when;
        int until;
    };
    // An empty belt speeds up; so does one whose front good is short of "when".
    for (const Case c : {Case{0, 100}, Case{40, 150}})
    {
        SCOPED_TRACE(c.until);
        BeltSpec spec; // 1 px per update, 3 px sped up
        spec.speedUpSpeed = 150.0f;
        spec.speedUpWhen = c.when;
        spec.speedUpUntil = c.until;
        spec.gapMin = spec.gapMax = 400;
        Conveyer* belt = AddBelt(spec);
        harness.Step();
        ASSERT_NE(belt->GetFrontPiece(), nullptr);
        GamePiece* front = belt->GetFrontPiece();
        int fastSteps = 0;
        for (int i = 0; i < 120; ++i)
        {
            const float lead = belt->LeadDistanceFromStart(front->GetBounds());
            const float x = front->GetLocation().x;
            harness.Step();
            const float moved = front->GetLocation().x - x;
            // The speed of each update follows where the good stood before it.
            ASSERT_EQ(moved, lead < static_cast<float>(c.until) ? 3.0f : 1.0f) << "lead " << lead;
            fastSteps += moved == 3.0f;
        }
        // For an "until" of 100 px, that means at least 33 updates at 3 px.
        EXPECT_GE(fastSteps, c.until / 3);
        EXPECT_EQ(belt->GetState(), Conveyer::Running);
        belt->Remove();
        harness.Step();
    }
}

TEST_F(ConveyerTest, StoppedBeltStillTrashesAndHaltedBeltDoesNothing)
{
    Conveyer* belt = AddBelt(BeltSpec());
    // Stopped before the first update, so no good ever spawns.
    belt->Stop();
    harness.Step(3);
    EXPECT_TRUE(belt->IsStopped());
    EXPECT_TRUE(belt->GetPiecesInOrder().empty());
    EXPECT_FALSE(harness.SoundsNamed("SFX_ConveyerStop").empty());

    // A rear edge 40 px from the end is within TrashPixels, so even the stopped belt trashes the
    // good, and that is the level's first mistake.
    DropNearEnd(belt, 40.0f);
    EXPECT_FALSE(harness.SoundsNamed("SFX_DropItemOnBelt").empty());
    harness.Step();
    EXPECT_TRUE(belt->GetPiecesInOrder().empty());
    EXPECT_EQ(Level()->GetMistakes(), 1);

    belt->Resume();
    // Resuming goes straight to SpedUp, not Running.
    EXPECT_EQ(belt->GetState(), Conveyer::SpedUp);
    EXPECT_FALSE(harness.SoundsNamed("SFX_ConveyerStart").empty());
    harness.Step(5);
    belt->Halt();
    // Stop after Halt does not take the belt out of Halted.
    belt->Stop();
    EXPECT_EQ(belt->GetState(), Conveyer::Halted);
    const float moved = belt->GetDistanceMoved();
    const std::size_t count = belt->GetPiecesInOrder().size();
    // A halted belt neither moves nor trashes. The good dropped within trash range stays on the
    // belt, and the mistake count stays at 1.
    DropNearEnd(belt, 40.0f);
    harness.Step(50);
    EXPECT_EQ(belt->GetDistanceMoved(), moved);
    EXPECT_EQ(belt->GetPiecesInOrder().size(), count + 1);
    EXPECT_EQ(Level()->GetMistakes(), 1);
}

TEST_F(ConveyerTest, DroppedGoodGetsRoom)
{
    // Horizontal belt from x 100 to 700; goods 20 px wide. Mirrored for the reversed belt.
    struct Case
    {
        const char* name;
        float behind, ahead, dropped; // left edges on the forward belt
        float behindAfter, aheadAfter, droppedAfter;
    };
    // Goods are 20 px wide and are pushed apart to a 3 px gap. In the first case, dropped spans
    // 312–332, so behind goes back to 289 (309 + 3 = 312) and ahead goes forward to 335. In the
    // second case, behind at 100 is already at the start edge and cannot go back. Dropped moves
    // forward to 123 (120 + 3), which pushes ahead to 146 (143 + 3).
    const Case cases[] = {
        {"pushes both ways", 300, 330, 312, 289, 335, 312},
        {"rearmost stays, the rest goes forward", 100, 128, 110, 100, 146, 123},
    };
    for (const Case& c : cases)
        for (bool reversed : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (reversed ? ", reversed" : ""));
            BeltSpec spec;
            spec.reversed = reversed;
            Conveyer* belt = AddBelt(spec);
            belt->Stop();
            // Mirrors a left edge about the belt's middle: x' = 800 − x − 20. For example, 300
            // becomes 480.
            const auto x = [reversed](float left) { return reversed ? 800.0f - left - 20.0f : left; };
            GamePiece* behind = NewPiece(x(c.behind), 320.0f);
            GamePiece* ahead = NewPiece(x(c.ahead), 320.0f);
            behind->DropInto(belt, false);
            ahead->DropInto(belt, false);
            GamePiece* dropped = NewPiece(x(c.dropped), 320.0f);
            dropped->DropInto(belt, true);
            EXPECT_EQ(behind->GetLocation().x, x(c.behindAfter));
            EXPECT_EQ(ahead->GetLocation().x, x(c.aheadAfter));
            EXPECT_EQ(dropped->GetLocation().x, x(c.droppedAfter));
            EXPECT_EQ(dropped->GetLocation().y, 320.0f);
            belt->Remove();
            harness.Step();
        }
}

TEST_F(ConveyerTest, AlarmIsCountedOverTwoBelts)
{
    BeltSpec lower;
    BeltSpec upper;
    // A second belt at y 150 keeps the two belts apart.
    upper.y = 150.0f;
    Conveyer* belts[2] = {AddBelt(lower), AddBelt(upper)};
    for (Conveyer* belt : belts)
        belt->Stop();
    harness.Step();
    for (Conveyer* belt : belts)
        DropNearEnd(belt, AlarmDistance());
    harness.Step();
    EXPECT_EQ(Level()->GetAlarmRequests(), 2);
    const auto alarm = harness.SoundsNamed("SFX_ConveyerAlarm");
    // Two belts ask for the alarm, but only one alarm sound plays.
    ASSERT_EQ(alarm.size(), 1u);
    EXPECT_EQ(alarm[0].loopCount, 0);
    EXPECT_TRUE(belts[0]->IsAlarmOn());
    // The alarm raises the belt's blade and disables its speed-up button, which also shows its
    // disabled picture.
    EXPECT_TRUE(belts[0]->GetBlade()->IsRaised());
    EXPECT_FALSE(belts[0]->GetSpeedUpButton()->IsEnabled());
    EXPECT_EQ(belts[0]->GetSpeedUpButton()->GetImageIndex(), ConveyerSpeedUpButton::DisabledImage);

    belts[0]->Resume();
    harness.Step(30);
    EXPECT_EQ(Level()->GetAlarmRequests(), 1);
    // One belt still asks for the alarm, so the sound is not paused yet.
    EXPECT_EQ(harness.SoundsNamed("SFX_ConveyerAlarm")[0].pauseCount, 0);
    belts[1]->Resume();
    harness.Step(30);
    EXPECT_EQ(Level()->GetAlarmRequests(), 0);
    // Once no belt asks, the alarm is paused once. Both goods were trashed on resuming, which
    // accounts for 2 mistakes.
    EXPECT_EQ(harness.SoundsNamed("SFX_ConveyerAlarm")[0].pauseCount, 1);
    EXPECT_EQ(Level()->GetMistakes(), 2);
    EXPECT_TRUE(belts[1]->GetSpeedUpButton()->IsEnabled());
}

TEST_F(ConveyerTest, BladeShakesAlongTheBeltAndGlidesBack)
{
    // By orientation, the blade shakes 10 px back along its belt's axis: −x, +x, −y, +y.
    const Vector2<float> shakes[4] = {{-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    for (int o = 0; o < 4; ++o)
    {
        SCOPED_TRACE("orientation " + std::to_string(o));
        auto* blade = new ConveyerBlade(o >= 2, o % 2 == 1);
        harness.Top()->AddObject(blade);
        const Vector2<float> rest(400.0f, 300.0f);
        blade->SetLocation(rest);
        // Turning the alarm off on a blade that is standing still records its rest position.
        blade->SetAlarm(false);
        EXPECT_TRUE(blade->IsRestKnown());
        blade->SetAlarm(true);
        harness.Step(4);
        blade->SetAlarm(true); // goes on shaking, no restart
        harness.Step(4);       // 0.16 s: at the shake position and a little back
        const Vector2<float> shake = rest + shakes[o];
        EXPECT_NEAR(blade->GetLocation().x, shake.x, 1.5f);
        EXPECT_NEAR(blade->GetLocation().y, shake.y, 1.5f);
        blade->SetAlarm(false);
        // Eight updates after the alarm ends bring the blade back to its rest position.
        harness.Step(8);
        EXPECT_NEAR(blade->GetLocation().x, rest.x, 0.01f);
        EXPECT_NEAR(blade->GetLocation().y, rest.y, 0.01f);
        blade->Remove();
    }
}

TEST_F(ConveyerTest, SpeedUpButtonHeldThroughTheMouse)
{
    BeltSpec spec;
    // The speed-up speed of 100 gives 2 px per update while the button is held, so 5 updates move
    // the belt 10 px.
    spec.speedUpSpeed = 100.0f;
    Conveyer* belt = AddBelt(spec);
    harness.Step(3);
    ASSERT_EQ(belt->GetState(), Conveyer::Running);
    ConveyerSpeedUpButton* button = belt->GetSpeedUpButton();
    const Vector2<float> centre = button->GetBounds().Centre();

    harness.Press(centre.x, centre.y);
    EXPECT_TRUE(belt->IsSpeedUpPressed());
    EXPECT_EQ(button->GetImageIndex(), ConveyerSpeedUpButton::PressedImage);
    float moved = belt->GetDistanceMoved();
    harness.Step(5);
    EXPECT_EQ(belt->GetDistanceMoved() - moved, 10.0f);

    // Moving 200 px away lets go of the button while the mouse stays down, and the belt moves 5 px
    // in 5 updates. Moving back over the button takes hold of it again.
    harness.Move(centre.x, centre.y - 200.0f);
    EXPECT_FALSE(belt->IsSpeedUpPressed());
    moved = belt->GetDistanceMoved();
    harness.Step(5);
    EXPECT_EQ(belt->GetDistanceMoved() - moved, 5.0f);
    harness.Move(centre.x, centre.y);
    EXPECT_TRUE(belt->IsSpeedUpPressed());
    harness.Release(centre.x, centre.y);
    EXPECT_FALSE(belt->IsSpeedUpPressed());
    EXPECT_EQ(button->GetImageIndex(), ConveyerSpeedUpButton::NormalImage);

    // Held while the alarm starts: let go at once; a disabled button takes no press.
    belt->Stop();
    // The button is held when the alarm starts. The alarm must release it, and while the button is
    // disabled a new press does not count.
    harness.Press(centre.x, centre.y);
    DropNearEnd(belt, AlarmDistance());
    harness.Step();
    EXPECT_FALSE(belt->IsSpeedUpPressed());
    harness.Release(centre.x, centre.y);
    harness.Press(centre.x, centre.y);
    EXPECT_FALSE(belt->IsSpeedUpPressed());
    harness.Release(centre.x, centre.y);
}

TEST_F(ConveyerTest, PartsPickTheirOrientationsImages)
{
    for (int o = 0; o < 4; ++o)
    {
        SCOPED_TRACE("orientation " + std::to_string(o));
        BeltSpec spec = Oriented(o, 50.0f);
        spec.speedUpWhen = 120;
        spec.speedUpUntil = 200;
        Conveyer* belt = AddBelt(spec);
        ConveyerSpeedUpButton* button = belt->GetSpeedUpButton();
        // Each orientation has three button pictures in a row: normal, pressed, disabled.
        EXPECT_EQ(button->GetImageIndex(), 3 * o);
        button->Press();
        EXPECT_EQ(button->GetImageIndex(), 1 + 3 * o);
        button->SetEnabled(false);
        EXPECT_EQ(button->GetImageIndex(), 2 + 3 * o);
        ASSERT_NE(belt->GetLaser(), nullptr);
        const Rect<float> laser = belt->GetLaser()->GetBounds();
        // The laser is 8 px long along the belt and stands with its rear edge 116 px from the
        // start.
        EXPECT_EQ(spec.vertical ? laser.height : laser.width, 8.0f);
        EXPECT_EQ(belt->RearDistanceFromStart(laser), 116.0f);
        // Thickness across the belt: room for a good four cells long.
        EXPECT_GE(spec.vertical ? belt->GetWidth() : belt->GetHeight(), 80.0f);
        belt->Remove();
        harness.Step();
    }
    EXPECT_EQ(harness.CountLogLines("Conveyer: image list"), 0) << harness.Log();
}

// The level's ending halts every belt.
TEST_F(ConveyerTest, LevelEndingHaltsTheBelts)
{
    Conveyer* belt = AddBelt(BeltSpec());
    harness.Step();
    // Each pass below trashes one good, so the loop reaches the level's mistake limit exactly.
    const int allowed = Level()->GetGameSettings().numberOfMistakesAllowed;
    for (int i = 0; i < allowed; ++i)
    {
        // Stop before each drop keeps the belt from spawning and moving goods. The good placed 40
        // px from the end is then trashed in the next update.
        belt->Stop();
        DropNearEnd(belt, 40.0f);
        harness.Step();
    }
    harness.Step();
    EXPECT_EQ(Level()->GetMistakes(), allowed);
    EXPECT_TRUE(Level()->IsEndingStarted());
    // Reaching the limit starts the ending, and the ending halts the belt.
    EXPECT_EQ(belt->GetState(), Conveyer::Halted);
}

TEST(ConveyerDataTest, EveryDepartmentHasItsBelt)
{
    PlayHarness harness;
    struct List
    {
        const char* name;
        int count;
        int width;
        int height;
    };
    // For each list: the name, the number of pictures, and the first picture's width and height.
    const List lists[] = {{"ConveyerBeltUnit", 1, 32, 84},      {"ConveyerBeltBase", 1, 32, 14},
                          {"ConveyerTrash", 1, 50, 100},        {"ConveyerStartNormal", 1, 47, 100},
                          {"ConveyerStartStopper", 1, 71, 100}, {"ConveyerEnd", 1, 10, 100},
                          {"ConveyerBlade", 1, 22, 78},         {"ConveyerSpeedupImages", 3, 56, 28},
                          {"ConveyerLaserImages", 9, 8, 84}};
    for (const char* department : {"Fashion", "Toys", "Housewares", "Garden", "Luxury"})
    {
        SCOPED_TRACE(department);
        const std::wstring group = Brantle::FromUtf8(std::string(department) + "-resources");
        // Loading each department group puts its lists where ConveyerImages::Find finds them. The
        // unload after the checks keeps one department's lists out of the next one's.
        Brantle::ResourceManager::Instance()->Load(group.c_str(), nullptr);
        for (const List& list : lists)
        {
            Brantle::Graphics::ImageList* images = ConveyerImages::Find(list.name);
            ASSERT_NE(images, nullptr) << list.name;
            EXPECT_EQ(images->GetCount(), list.count) << list.name;
            EXPECT_EQ(images->GetWidth(0), list.width) << list.name;
            EXPECT_EQ(images->GetHeight(0), list.height) << list.name;
        }
        Brantle::ResourceManager::Instance()->Unload(group.c_str());
    }
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}
} // namespace

// Fashion's belts in the four orientations with goods riding and the bottom
// belt's alarm on (build-test/artifacts/Conveyer.png under Xvfb).
TEST_F(ConveyerTest, Screenshot)
{
    // All four belts share one set of settings: 40 px/s, sped up to 120 px/s between 120 and 160
    // px, with gaps of 12 to 30 px.
    const auto belt = [](float x, float y, int length, bool vertical, bool reversed)
    {
        BeltSpec spec;
        spec.x = x;
        spec.y = y;
        spec.length = length;
        spec.vertical = vertical;
        spec.reversed = reversed;
        spec.speed = 40.0f;
        spec.speedUpSpeed = 120.0f;
        spec.speedUpWhen = 120;
        spec.speedUpUntil = 160;
        spec.gapMin = 12;
        spec.gapMax = 30;
        return spec;
    };
    Conveyer* bottom = AddBelt(belt(140.0f, 470.0f, 620, false, false));
    AddBelt(belt(250.0f, 250.0f, 400, false, true));
    AddBelt(belt(150.0f, 110.0f, 330, true, false));
    AddBelt(belt(660.0f, 100.0f, 340, true, true));
    // Three and a half seconds let goods spread along each belt before the picture is taken.
    harness.StepSeconds(3.5f);
    bottom->Stop();
    // The good is placed on the stopped bottom belt at alarm distance, so its alarm and blade
    // shake show in the picture.
    DropNearEnd(bottom, AlarmDistance());
    harness.Step(6);
    EXPECT_TRUE(bottom->IsAlarmOn());
    EXPECT_EQ(harness.CountLogLines("Conveyer: image list"), 0) << harness.Log();
    harness.Screenshot("Conveyer");
}
