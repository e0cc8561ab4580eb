/*
 * Tests LayoutManipulator, which moves, fades, shows, hides, enables and disables the members of
 * the layouts and single objects it is given. The fixture makes its own object database the
 * current screen and fills two layouts with spy pieces and a button. Location and alpha reach the
 * members as the difference from the manipulator's previous value, while visibility and enabling
 * are set as plain values. An object added on its own gets each change once, and objects deleted
 * from the screen are skipped.
 */
#include "Foundation/LayoutManipulator.h"

#include "Game/GameObjectFakes.h"

#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"

#include <gtest/gtest.h>

using namespace GameTest;
using Brantle::ButtonObject;
using Brantle::ColorF;
using Brantle::InternedName;
using Brantle::Layout;

namespace
{
// Two layouts of the current screen: the first made a piece at (10, 20) and
// a button at (30, 40), the second a half-transparent piece at (100, 0).
class LayoutManipulatorTest : public ::testing::Test
{
protected:
    LayoutManipulatorTest()
    {
        first.AddObject(piece = Piece(10, 20));
        first.AddObject(button = new ButtonObject(InternedName("Button"), 1.0f, Vector2<float>(30, 40), nullptr,
                                                  0, nullptr, nullptr, ColorF::Black));
        second.AddObject(faded = Piece(100, 0));
        faded->SetAlpha(0.5f);
    }

    // Each piece is 8 by 8 with its corner at the given point.
    static SpyObject* Piece(float x, float y)
    {
        auto* piece = new SpyObject;
        piece->SetBounds(Rect<float>(x, y, 8, 8));
        return piece;
    }

    Brantle::ObjectDatabase screen;
    // Declared after screen, so screen exists before it becomes current, and the scope ends before
    // screen is destroyed.
    Brantle::CurrentModeScope scope{&screen};
    Layout first;
    Layout second;
    SpyObject* piece;
    ButtonObject* button;
    SpyObject* faded;
};

TEST_F(LayoutManipulatorTest, MembersMoveByTheManipulatorsChange)
{
    LayoutManipulator dialog(&first);
    dialog.AddLayout(&second);
    // The manipulator starts at (0, 0), so moving it to (0, -600) shifts every member by (0,
    // -600): the piece goes from (10, 20) to (10, -580).
    dialog.SetLocation(Vector2<float>(0, -600));
    EXPECT_EQ(piece->GetLocation(), Vector2<float>(10, -580));
    EXPECT_EQ(button->GetLocation(), Vector2<float>(30, -560));
    EXPECT_EQ(faded->GetLocation(), Vector2<float>(100, -600));
    EXPECT_EQ(dialog.GetLocation(), Vector2<float>(0, -600));
    // From (0, -600) to (5, 0) is a shift of (5, 600), bringing the piece back to (15, 20); the
    // button keeps its zero size.
    dialog.SetLocation(Vector2<float>(5, 0));
    EXPECT_EQ(piece->GetLocation(), Vector2<float>(15, 20));
    EXPECT_EQ(button->GetBounds(), Rect<float>(35, 40, 0, 0));
    EXPECT_EQ(faded->GetLocation(), Vector2<float>(105, 0));
}

TEST_F(LayoutManipulatorTest, AlphaChangesByTheDifferenceAndMayLeaveTheRange)
{
    LayoutManipulator dialog(&first);
    dialog.AddLayout(&second);
    // Going from alpha 1 to 0 subtracts 1 from each member, so the faded piece at 0.5 ends at -0.5
    // without clamping.
    dialog.SetAlpha(0.0f);
    EXPECT_FLOAT_EQ(piece->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(button->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(faded->GetAlpha(), -0.5f);
    dialog.SetAlpha(1.0f);
    EXPECT_FLOAT_EQ(piece->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(faded->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(dialog.GetAlpha(), 1.0f);
}

TEST_F(LayoutManipulatorTest, VisibilityAndEnablingArePassedAsValues)
{
    LayoutManipulator dialog(&first);
    faded->SetVisible(false);
    dialog.AddObject(faded);
    dialog.SetVisible(false);
    EXPECT_FALSE(piece->IsVisible());
    EXPECT_FALSE(button->IsVisible());
    // faded was hidden before it was added, yet SetVisible(true) shows it: the value is set, not
    // restored.
    dialog.SetVisible(true);
    EXPECT_TRUE(piece->IsVisible());
    EXPECT_TRUE(faded->IsVisible());
    dialog.SetEnabled(false); // the pieces have no enable switch
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(dialog.IsEnabled());
    dialog.SetEnabled(true);
    EXPECT_TRUE(button->IsEnabled());
}

TEST_F(LayoutManipulatorTest, ASingleObjectGetsEveryChangeOnce)
{
    struct Case
    {
        const char* what;
        std::vector<Layout*> layouts;
    } cases[] = {
        {"no layout", {}},
        {"one layout", {&first}},
        {"two layouts", {&first, &second}},
    };
    for (const Case& c : cases)
    {
        SpyObject* single = Piece(0, 0);
        screen.AddObject(single);
        LayoutManipulator dialog;
        for (Layout* layout : c.layouts)
            dialog.AddLayout(layout);
        dialog.AddObject(single);
        // Reset after adding, so only the two moves are counted.
        single->locationCalls = 0;
        dialog.SetLocation(Vector2<float>(3, 4));
        dialog.SetLocation(Vector2<float>(6, 8));
        EXPECT_EQ(single->locationCalls, 2) << c.what;
        EXPECT_EQ(single->GetLocation(), Vector2<float>(6, 8)) << c.what;
        // Removed from the screen so the next case starts with a fresh object.
        screen.RemoveObject(single->GetHandle());
    }
}

TEST_F(LayoutManipulatorTest, RemovedMembersAreSkipped)
{
    LayoutManipulator dialog(&first);
    SpyObject* single = Piece(50, 50);
    screen.AddObject(single);
    dialog.AddObject(single);
    screen.RemoveObject(piece->GetHandle());
    screen.RemoveObject(single->GetHandle());
    screen.Update(0.02f); // deletes both
    // Only the button, still on the screen, is checked: shifted by (0, 100) from (30, 40) to (30,
    // 140).
    dialog.SetLocation(Vector2<float>(0, 100));
    dialog.SetAlpha(0.5f);
    EXPECT_EQ(button->GetLocation(), Vector2<float>(30, 140));
}

TEST_F(LayoutManipulatorTest, AnObjectOutsideAnyScreenIsReachedThroughItsPointer)
{
    SpyObject loose;
    LayoutManipulator dialog;
    // loose lives on the stack and was never added to the screen.
    dialog.AddObject(&loose);
    dialog.SetLocation(Vector2<float>(7, 7));
    EXPECT_EQ(loose.GetLocation(), Vector2<float>(7, 7));
}
} // namespace
