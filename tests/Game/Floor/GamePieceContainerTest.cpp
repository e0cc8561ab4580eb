/*
 * Checks GamePieceContainer::FindDropTarget, which picks the container a held piece would drop
 * into from the current screen's objects. Each case places a held piece, asks for its target and
 * compares a printable label, using RecordingContainer objects from the fixture and goods made by
 * the factory. The belt's call log shows that finding a target adds or removes nothing.
 */
#include "Floor/GamePieceContainer.h"

#include "Game/Floor/FloorFixtures.h"

#include <gtest/gtest.h>

using namespace FloorTest;

namespace
{
using GamePieceContainerTest = GoodsTest;

// Turns a target into text that EXPECT_EQ can compare: null gives "none", a RecordingContainer its
// label, a GamePiece acting as container "good", and anything else "?".
std::string Label(GamePieceContainer* container)
{
    if (!container)
        return "none";
    if (auto* recording = dynamic_cast<RecordingContainer*>(container))
        return recording->label;
    return dynamic_cast<GamePiece*>(container) ? "good" : "?";
}
} // namespace

TEST_F(GamePieceContainerTest, DropTargetIsTheFirstThatHoldsTheCentreAndAccepts)
{
    struct Case
    {
        const char* name;
        Vector2<float> at; // where the held 2x2 piece's corner is (centre + 20)
        bool special;      // a wrapping special instead of an ordinary piece
        const char* target;
    };
    // refusing (0, 0, 100, 100) made first, tray (50, 0, 100, 100), belt
    // (0, 200, 400, 80) with a red 2x2 good at (100, 220).
    const Case cases[] = {
        {"over nothing", {500, 500}, false, "none"},
        {"only the refusing one", {0, 0}, false, "none"},
        {"refused, then accepted", {60, 10}, false, "tray"},
        {"belt beside the good", {10, 220}, true, "belt"},
        {"ordinary piece on a good lands on the belt", {100, 220}, false, "belt"},
        {"wrapping special on a good wraps it", {100, 220}, true, "good"},
    };
    // Worked case "refused, then accepted": the held 2x2 corner at (60, 10) puts its centre at
    // (80, 30), inside both the refusing box (0..100) and the tray (50..150); the refusing one is
    // skipped, so the tray is found.
    Add(new RecordingContainer("refusing", {0, 0, 100, 100}, false));
    Add(new RecordingContainer("tray", {50, 0, 100, 100}));
    auto* belt = Add(new RecordingContainer("belt", {0, 200, 400, 80}));
    // The red good covers (100..140, 220..260), so a held piece at (100, 220) has its centre (120,
    // 240) over both the good and the belt.
    AddPiece(ShapeColor::Red, ShapeType::Shape2x2, 0, {100, 220})->DropInto(belt, false);
    for (const Case& c : cases)
    {
        // CartWrapper has a 2x2 shape, so the +20 centre offset in the case table holds for
        // specials too.
        GamePiece* held = c.special ? AddSpecial(SpecialGoodsType::CartWrapper)
                                    : AddPiece(ShapeColor::Blue, ShapeType::Shape2x2);
        held->SetLocation(c.at);
        const std::size_t beltCalls = belt->calls.size();
        EXPECT_EQ(Label(GamePieceContainer::FindDropTarget(held)), c.target) << c.name;
        EXPECT_EQ(belt->calls.size(), beltCalls) << c.name; // finding changes nothing
        // Each held piece is removed and the screen stepped so that it cannot be found under a
        // later case.
        held->Remove();
        Step();
    }
}

TEST_F(GamePieceContainerTest, AnotherScreensContainersAreNotFound)
{
    Brantle::ObjectDatabase other;
    {
        // The scope makes the other screen current only inside the braces, so the fixture's screen
        // is current again afterwards.
        Brantle::CurrentModeScope otherScope(&other);
        other.AddObject(new RecordingContainer("elsewhere", {0, 0, 800, 600}));
    }
    GamePiece* held = AddPiece(ShapeColor::Blue, ShapeType::Shape1x1, 0, {10, 10});
    // The covering container lives on another screen, so nothing is found until one with the same
    // bounds is added here.
    EXPECT_EQ(GamePieceContainer::FindDropTarget(held), nullptr);
    auto* here = Add(new RecordingContainer("here", {0, 0, 800, 600}));
    EXPECT_EQ(GamePieceContainer::FindDropTarget(held), here);
}
