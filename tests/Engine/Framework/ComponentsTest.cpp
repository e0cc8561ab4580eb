/*
 * Tests the basic framework components. They cover the half-open containment of a bounds component
 * and how its width, height and location setters route through the virtual SetBounds. They also
 * check the defaults of a stock control and of the standalone alpha, scale, orientation and
 * drawable components, and how a control's hit test narrows its rectangle with a shape test. Each
 * test builds its objects locally from the fakes in FakeObjects.h.
 */
#include "FakeObjects.h"

#include "Framework/AlphaComponent.h"
#include "Framework/BoundsComponent.h"
#include "Framework/OrientationComponent.h"
#include "Framework/ScaleComponent.h"

#include <gtest/gtest.h>

using namespace FrameworkTest;

TEST(ComponentsTest, BoundsAreHalfOpenAndMoveWithTheirCorner)
{
    BoundsComponent bounds;
    // Rect(10, 20, 100, 50) spans x in [10, 110) and y in [20, 70), so the left and top edges are
    // inside and the right and bottom edges are outside.
    bounds.SetBounds(Rect<float>(10, 20, 100, 50));
    EXPECT_TRUE(bounds.Contains(10, 20));
    EXPECT_TRUE(bounds.Contains(109.9f, 69.9f));
    EXPECT_FALSE(bounds.Contains(110, 20));
    EXPECT_FALSE(bounds.Contains(10, 70));
    EXPECT_EQ(bounds.GetLocation(), Vector2<float>(10, 20));

    // Moving the corner keeps the size, so the rectangle becomes (0, 0, 100, 50).
    bounds.SetLocation(Vector2<float>(0, 0));
    EXPECT_EQ(bounds.GetBounds(), Rect<float>(0, 0, 100, 50));
    EXPECT_EQ(bounds.GetLocation(), Vector2<float>(0, 0));
}

TEST(ComponentsTest, SizeAndLocationChangesGoThroughSetBounds)
{
    // Recording every rectangle passed to the override shows that SetWidth, SetHeight and
    // SetLocation each call the virtual SetBounds once, with the whole new rectangle.
    struct Watched : BoundsComponent
    {
        std::vector<Rect<float>> seen;
        void SetBounds(const Rect<float>& bounds) override
        {
            seen.push_back(bounds);
            BoundsComponent::SetBounds(bounds);
        }
    } watched;
    watched.SetBounds(Rect<float>(1, 2, 3, 4));
    // Each setter changes only its own field: width 30 leaves the corner (1, 2) and the height 4
    // as they were.
    watched.SetWidth(30);
    watched.SetHeight(40);
    watched.SetLocation(Vector2<float>(5, 6));
    const std::vector<Rect<float>> expected{Rect<float>(1, 2, 3, 4), Rect<float>(1, 2, 30, 4),
                                            Rect<float>(1, 2, 30, 40), Rect<float>(5, 6, 30, 40)};
    EXPECT_EQ(watched.seen, expected);
}

TEST(ComponentsTest, StockComponentsStartAtTheirDefaults)
{
    Journal journal;
    // Interned names keep their first spelling for the whole process: the
    // control tests' buttons are called "Ok".
    ControlObject control(InternedName("Ok"), 3.5f);
    EXPECT_EQ(control.GetName(), InternedName("Ok"));
    EXPECT_TRUE(control.GetTypeName().IsEmpty());
    EXPECT_EQ(control.GetDepth(), 3.5f);
    EXPECT_EQ(control.GetBounds(), Rect<float>(0, 0, 0, 0));
    EXPECT_EQ(control.GetColor(), ColorF::White);
    EXPECT_TRUE(control.IsEnabled());
    EXPECT_TRUE(control.IsVisible());
    EXPECT_FALSE(control.HasFont());
    EXPECT_EQ(control.MouseDown(MouseButton::Left, 0, 0), MessageResult::NotHandled);
    EXPECT_TRUE(control.GetHandle().IsInvalid());

    // The colour's alpha is the IAlpha value.
    control.SetAlpha(0.25f);
    EXPECT_EQ(control.GetColor().a, 0.25f);

    // Standalone components start opaque, at unit scale, at angle 0 and at depth 0.
    EXPECT_EQ(AlphaComponent().GetAlpha(), 1.0f);
    EXPECT_EQ(ScaleComponent().GetScale(), Vector2<float>(1, 1));
    EXPECT_EQ(OrientationComponent().GetOrientation(), Angle(0));
    EXPECT_EQ(DrawableComponent().GetDepth(), 0.0f);
}

TEST(ComponentsTest, ControlHitTestRefinesItsBounds)
{
    Journal journal;
    FakeControl control(journal, "round", 0, Rect<float>(0, 0, 10, 10));
    // The shape test rejects only the single point (2, 3) inside the 10 x 10 rectangle.
    control.shapeHole = [](int x, int y) { return x == 2 && y == 3; };
    EXPECT_TRUE(control.HitTest(5, 5));
    // The shape test sees truncated coordinates.
    EXPECT_FALSE(control.Contains(2.9f, 3.7f));
    EXPECT_FALSE(control.HitTest(2, 3));
    // x 10 lies on the excluded right edge of the 10-wide rectangle, so the point fails even
    // though the shape test would accept it.
    EXPECT_FALSE(control.HitTest(10, 5));
}
