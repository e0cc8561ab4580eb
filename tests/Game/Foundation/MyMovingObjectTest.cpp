/*
 * Exercises MyMovingObject across its defaults, its per-update motion, how location, alpha,
 * visibility and removal pass from parent to children, its attach and detach rules, its hit tests
 * and alignment, and its drawing into a recording canvas. Parent links are tested in both
 * directions: every attach, re-parent or destruction is checked from the child's side and the
 * parent's side. Removal tests need a CurrentModeScope over the ObjectDatabase, and they call
 * database.Update before the deletions are counted. The drawing fixture pushes a render state
 * around each test, so the draw calls land in its canvas.
 */
#include "Game/GameObjectFakes.h"

#include "Engine/Graphics/CanvasFakes.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"
#include "Foundation/GameDefinitions.h"
#include "Graphics/RenderState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace GameTest;
using Brantle::ColorF;
using Brantle::CurrentModeScope;
using Brantle::ObjectDatabase;

TEST(MyMovingObjectTest, NewObjectDefaults)
{
    const MyMovingObject object(Brantle::InternedName("Thing"), 3.5f);
    EXPECT_EQ(object.GetName(), Brantle::InternedName("Thing"));
    EXPECT_EQ(object.GetDepth(), 3.5f);
    EXPECT_TRUE(MyMovingObject().GetName().IsEmpty());
    EXPECT_EQ(MyMovingObject(2.0f).GetDepth(), 2.0f);

    EXPECT_TRUE(object.m_followLocation && object.m_followVisibility && object.m_followAlpha &&
                object.m_followRemoval);
    EXPECT_TRUE(object.m_propagateLocation && object.m_propagateVisibility && object.m_propagateAlpha &&
                object.m_propagateRemoval);
    EXPECT_EQ(object.GetHorizontalAlignment(), 0);
    EXPECT_EQ(object.GetVerticalAlignment(), 0);
    // With no clip rect set, the object reports an 800 x 600 rect at the origin; the clip tests
    // below return to this same value.
    EXPECT_EQ(object.GetClipRect(), Rect<int>(0, 0, 800, 600));
    EXPECT_EQ(object.GetColor(), ColorF(1, 1, 1, 1));
    EXPECT_EQ(object.GetBounds(), Rect<float>(0, 0, 0, 0));
    EXPECT_TRUE(object.IsVisible());
    EXPECT_FALSE(object.IsScaled());
    EXPECT_FALSE(object.IsRotated());
    EXPECT_EQ(object.m_velocity, Vector2<float>(0, 0));
    EXPECT_EQ(object.m_acceleration, Vector2<float>(0, 0));
    // The velocity limits default to plus and minus 99999 on each axis, so the clamp in Update has
    // no effect until a test narrows them.
    EXPECT_EQ(object.m_minVelocity, Vector2<float>(-99999.0f, -99999.0f));
    EXPECT_EQ(object.m_maxVelocity, Vector2<float>(99999.0f, 99999.0f));
    EXPECT_EQ(object.GetParent(), nullptr);
    EXPECT_TRUE(object.GetChildren().empty());
}

// With zero velocity and zero acceleration, Update moves nothing, and the spy counters show that
// no location call reaches the parent or its child.
TEST(MyMovingObjectTest, ZeroVelocityMakesNoLocationCall)
{
    SpyObject parent;
    SpyObject child;
    parent.AttachChild(&child);
    parent.Update(1.0f);
    EXPECT_EQ(parent.locationCalls, 0);
    EXPECT_EQ(child.locationCalls, 0);
}

TEST(MyMovingObjectTest, VelocityGrowsBeforeItMovesAndStopsAtItsLimits)
{
    SpyObject object;
    SpyObject child;
    object.AttachChild(&child);
    object.m_acceleration = Vector2<float>(10.0f, -4.0f);
    // Velocity grows before the move: v = (0,0) + (10,-4) * 0.5 = (5,-2), then the location moves
    // by v * 0.5 = (2.5,-1), and the child follows by the same amount.
    object.Update(0.5f);
    EXPECT_EQ(object.m_velocity, Vector2<float>(5.0f, -2.0f));
    EXPECT_EQ(object.GetLocation(), Vector2<float>(2.5f, -1.0f));
    EXPECT_EQ(child.GetLocation(), Vector2<float>(2.5f, -1.0f));

    object.m_acceleration = Vector2<float>(1.0e9f, -1.0e9f);
    // An acceleration of 1e9 over one second carries the velocity far past the limits, so each
    // axis stops at plus or minus 99999.
    object.Update(1.0f);
    EXPECT_EQ(object.m_velocity, Vector2<float>(99999.0f, -99999.0f));

    object.m_minVelocity = Vector2<float>(-5.0f, -5.0f);
    object.m_maxVelocity = Vector2<float>(5.0f, 5.0f);
    object.m_acceleration = Vector2<float>(0.0f, 0.0f);
    object.SetLocation(Vector2<float>(0.0f, 0.0f));
    // Update clamps first and moves second: the stored velocity (99999,-99999) is cut to the new
    // limits (5,-5), and the object then moves 2 seconds at that speed, from the origin to
    // (10,-10).
    object.Update(2.0f);
    EXPECT_EQ(object.m_velocity, Vector2<float>(5.0f, -5.0f));
    EXPECT_EQ(object.GetLocation(), Vector2<float>(10.0f, -10.0f));
}

TEST(MyMovingObjectTest, ChildrenFollowMovesByTheParentsDelta)
{
    MyMovingObject parent;
    MyMovingObject child;
    MyMovingObject grandchild;
    MyMovingObject stubborn;
    parent.SetLocation(Vector2<float>(100, 100));
    child.SetLocation(Vector2<float>(7, 9));
    grandchild.SetLocation(Vector2<float>(-3, 40));
    stubborn.SetLocation(Vector2<float>(1, 1));
    stubborn.m_followLocation = false;
    parent.AttachChild(&child);
    parent.AttachChild(&stubborn);
    child.AttachChild(&grandchild);

    // The parent moves by (10,5). The child goes from (7,9) to (17,14), and the grandchild is
    // reached through the child, going from (-3,40) to (7,45). The stubborn child has
    // m_followLocation off, so it stays at (1,1).
    parent.SetLocation(Vector2<float>(110, 105));
    EXPECT_EQ(child.GetLocation(), Vector2<float>(17, 14));
    EXPECT_EQ(grandchild.GetLocation(), Vector2<float>(7, 45));
    EXPECT_EQ(stubborn.GetLocation(), Vector2<float>(1, 1));

    // A parent that keeps its moves to itself.
    parent.m_propagateLocation = false;
    // With m_propagateLocation off, the parent moves itself alone, and the child keeps (17,14).
    parent.SetLocation(Vector2<float>(0, 0));
    EXPECT_EQ(child.GetLocation(), Vector2<float>(17, 14));

    // Moving to its own location (a reference into itself) moves nobody.
    parent.m_propagateLocation = true;
    parent.SetLocation(parent.GetLocation());
    EXPECT_EQ(child.GetLocation(), Vector2<float>(17, 14));
}

TEST(MyMovingObjectTest, AlphaPassesAsADifferenceAndSurvivesAFadeOutAndIn)
{
    MyMovingObject parent;
    MyMovingObject child;
    MyMovingObject own;
    child.SetAlpha(0.8f);
    own.SetAlpha(0.6f);
    own.m_followAlpha = false;
    parent.AttachChild(&child);
    parent.AttachChild(&own);

    // The parent's alpha goes from 1 to 0.5, a change of -0.5, so the child goes from 0.8 to 0.3.
    // The child with m_followAlpha off keeps 0.6.
    parent.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(child.GetAlpha(), 0.3f);
    EXPECT_FLOAT_EQ(own.GetAlpha(), 0.6f);

    // A further change of -0.5 takes the child to -0.2. The raw value is kept, while the clamped
    // read gives 0 and counts as zero.
    parent.SetAlpha(0.0f);
    EXPECT_FLOAT_EQ(child.GetAlpha(), -0.2f);
    EXPECT_EQ(child.GetClampedAlpha(), 0.0f);
    EXPECT_TRUE(child.IsAlphaZero());

    // A change of +1 takes the child from -0.2 back to 0.8. This works only because the value
    // below zero was kept.
    parent.SetAlpha(1.0f);
    EXPECT_FLOAT_EQ(child.GetAlpha(), 0.8f);
    EXPECT_FALSE(child.IsAlphaZero());

    // Values above 1 are kept as set. Only the clamped read is capped at 1.
    child.SetAlpha(1.4f);
    EXPECT_EQ(child.GetClampedAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(child.GetAlpha(), 1.4f);
}

TEST(MyMovingObjectTest, VisibilityFollowsUnlessTheChildOptsOut)
{
    MyMovingObject parent;
    MyMovingObject child;
    MyMovingObject independent;
    MyMovingObject grandchild;
    // The opt-out is set on the child itself. Hide still reaches the grandchild through the child,
    // which follows.
    independent.SetFollowsParentVisibility(false);
    parent.AttachChild(&child);
    parent.AttachChild(&independent);
    child.AttachChild(&grandchild);

    parent.Hide();
    EXPECT_FALSE(parent.IsVisible());
    EXPECT_FALSE(child.IsVisible());
    EXPECT_FALSE(grandchild.IsVisible());
    EXPECT_TRUE(independent.IsVisible());

    parent.Show();
    EXPECT_TRUE(child.IsVisible());
    EXPECT_TRUE(grandchild.IsVisible());
}

TEST(MyMovingObjectTest, AttachingMovesAChildFromItsFormerParent)
{
    MyMovingObject first;
    MyMovingObject second;
    MyMovingObject child;
    EXPECT_TRUE(first.AttachChild(&child));
    // Attaching a child that already has a parent succeeds, and it moves the child from the first
    // parent to the second.
    EXPECT_TRUE(second.AttachChild(&child));
    EXPECT_FALSE(first.HasChild(&child));
    EXPECT_TRUE(second.HasChild(&child));
    EXPECT_EQ(child.GetParent(), &second);

    // The former parent's moves no longer reach it.
    first.SetLocation(Vector2<float>(50, 50));
    EXPECT_EQ(child.GetLocation(), Vector2<float>(0, 0));

    // Detaching through the wrong parent changes nothing.
    first.DetachChild(&child);
    EXPECT_EQ(child.GetParent(), &second);

    // SetParent re-parents from the child's side and updates both parents' child lists. Passing
    // nullptr detaches the child.
    EXPECT_TRUE(child.SetParent(&first));
    EXPECT_TRUE(first.HasChild(&child));
    EXPECT_FALSE(second.HasChild(&child));
    EXPECT_TRUE(child.SetParent(nullptr));
    EXPECT_EQ(child.GetParent(), nullptr);
    EXPECT_FALSE(first.HasChild(&child));
}

TEST(MyMovingObjectTest, AttachingAnAncestorOrItselfIsRefused)
{
    MyMovingObject top;
    MyMovingObject middle;
    MyMovingObject bottom;
    top.AttachChild(&middle);
    middle.AttachChild(&bottom);

    // Any attach that would make a loop is refused: an ancestor under its own descendant, an
    // object under itself, or a null child. The same holds for SetParent. Both calls return false
    // and leave the tree as it was.
    EXPECT_FALSE(bottom.AttachChild(&top));
    EXPECT_FALSE(bottom.AttachChild(&middle));
    EXPECT_FALSE(top.AttachChild(&top));
    EXPECT_FALSE(top.AttachChild(nullptr));
    EXPECT_FALSE(top.SetParent(&bottom));
    EXPECT_EQ(top.GetParent(), nullptr);
    EXPECT_EQ(middle.GetParent(), &top);

    // No loop: a move reaches everyone once and ends.
    top.SetLocation(Vector2<float>(5, 5));
    EXPECT_EQ(middle.GetLocation(), Vector2<float>(5, 5));
    EXPECT_EQ(bottom.GetLocation(), Vector2<float>(5, 5));
}

TEST(MyMovingObjectTest, DestroyingEitherSideLeavesNoDanglingLink)
{
    auto parent = std::make_unique<MyMovingObject>();
    auto child = std::make_unique<MyMovingObject>();
    parent->AttachChild(child.get());
    // Destroying the parent clears the child's parent link.
    parent.reset();
    EXPECT_EQ(child->GetParent(), nullptr);

    parent = std::make_unique<MyMovingObject>();
    parent->AttachChild(child.get());
    child.reset();
    EXPECT_TRUE(parent->GetChildren().empty());
    // The destroyed child is already gone from the list, so this move reaches no freed object.
    parent->SetLocation(Vector2<float>(3, 3));

    // A database deletes in slot order without "Remove": parent first, then
    // child first (the sanitizer catches a touch of the deleted one).
    for (const bool parentFirst : {true, false})
    {
        // Each pass makes a fresh database. It owns both objects and deletes them when the pass
        // ends, with no Remove call, so each destructor must unlink from a partner that may
        // already be gone.
        ObjectDatabase database;
        MyMovingObject* a = new MyMovingObject();
        MyMovingObject* b = new MyMovingObject();
        database.AddObject(a);
        database.AddObject(b);
        if (parentFirst)
            a->AttachChild(b);
        else
            b->AttachChild(a);
    }
}

TEST(MyMovingObjectTest, RemovalDetachesAndRemovesFollowingChildren)
{
    std::vector<std::string> deleted;
    ObjectDatabase database;
    const CurrentModeScope scope(&database);
    SpyObject* holder = new SpyObject(&deleted, "holder");
    SpyObject* parent = new SpyObject(&deleted, "parent");
    SpyObject* child = new SpyObject(&deleted, "child");
    SpyObject* grandchild = new SpyObject(&deleted, "grandchild");
    SpyObject* stays = new SpyObject(&deleted, "stays");
    for (SpyObject* object : {holder, parent, child, grandchild, stays})
        database.AddObject(object);
    holder->AttachChild(parent);
    parent->AttachChild(child);
    parent->AttachChild(stays);
    child->AttachChild(grandchild);
    stays->m_followRemoval = false;

    // Remove detaches the parent from holder and empties its child list. It also removes each
    // child that follows removal, going down through child to grandchild. The child stays has
    // m_followRemoval off, so it is only detached and keeps a valid handle.
    parent->Remove();
    EXPECT_FALSE(holder->HasChild(parent));
    EXPECT_EQ(parent->GetParent(), nullptr);
    EXPECT_TRUE(parent->GetChildren().empty());
    EXPECT_EQ(stays->GetParent(), nullptr);
    EXPECT_TRUE(database.IsValid(stays->GetHandle()));
    EXPECT_FALSE(database.IsValid(child->GetHandle()));
    EXPECT_FALSE(database.IsValid(grandchild->GetHandle()));

    // The actual deletions happen on the database update. They are sorted here because the test
    // does not fix their order. Holder and stays are absent from the list.
    database.Update(0.0f);
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(deleted, (std::vector<std::string>{"child", "grandchild", "parent"}));
}

TEST(MyMovingObjectTest, ParentThatKeepsRemovalToItselfOnlyDetaches)
{
    ObjectDatabase database;
    const CurrentModeScope scope(&database);
    MyMovingObject* parent = new MyMovingObject();
    MyMovingObject* child = new MyMovingObject();
    database.AddObject(parent);
    database.AddObject(child);
    parent->AttachChild(child);
    parent->m_propagateRemoval = false;

    // With m_propagateRemoval off, Remove deletes only the parent. The child survives the update,
    // detached.
    parent->Remove();
    database.Update(0.0f);
    EXPECT_TRUE(database.IsValid(child->GetHandle()));
    EXPECT_EQ(child->GetParent(), nullptr);
}

TEST(MyMovingObjectTest, HitTestsAreHalfOpenAndNeedPositiveOverlap)
{
    MyMovingObject object;
    object.SetBounds(Rect<float>(10, 20, 30, 40));
    // Bounds (10,20,30,40) cover x in [10,40) and y in [20,60). The top-left corner is inside; the
    // points on the right edge and on the bottom edge are outside.
    EXPECT_TRUE(object.ContainsPoint(Vector2<float>(10, 20)));
    EXPECT_FALSE(object.ContainsPoint(Vector2<float>(40, 30)));
    EXPECT_FALSE(object.ContainsPoint(Vector2<float>(20, 60)));

    EXPECT_FALSE(object.IntersectsRect(Rect<float>(40, 20, 10, 10))); // shares the right edge
    EXPECT_FALSE(object.IntersectsRect(Rect<float>(0, 0, 10, 20)));   // touches a corner
    // A rect starting at (39,59) overlaps the last unit in each axis, which is enough.
    EXPECT_TRUE(object.IntersectsRect(Rect<float>(39, 59, 10, 10)));

    MyMovingObject other;
    other.SetBounds(Rect<float>(0, 0, 10, 100));
    // Other ends at x = 10, exactly the left edge, so there is no overlap. Widening it to 10.5
    // gives an overlap of 0.5.
    EXPECT_FALSE(object.IntersectsObject(&other));
    other.SetBounds(Rect<float>(0, 0, 10.5f, 100));
    EXPECT_TRUE(object.IntersectsObject(&other));
    EXPECT_FALSE(object.IntersectsObject(nullptr));

    object.SetClipRect(true, Rect<int>(1, 2, 3, 4));
    EXPECT_EQ(object.GetClipRect(), Rect<int>(1, 2, 3, 4));
    // Turning clipping off discards the rect that was passed and restores the default.
    object.SetClipRect(false, Rect<int>(1, 2, 3, 4));
    EXPECT_EQ(object.GetClipRect(), Rect<int>(0, 0, 800, 600));
}

TEST(MyMovingObjectTest, AlignmentPlacesTheImageAroundThePoint)
{
    struct Case
    {
        int align;
        Vector2<float> topLeft;
        Vector2<float> centre;
        Rect<int> intRect;
    };
    // Bounds (100, 50, 40, 20), scale (1.5, 0.5): scaled size 60 x 10.
    const Case cases[] = {
        {0, {100, 50}, {30.5f, 30.25f}, {10, 20, 60, 10}},
        {1, {80, 40}, {10.5f, 20.25f}, {-19, 15, 60, 10}},
        {2, {60, 30}, {-9.5f, 10.25f}, {-50, 10, 60, 10}},
        {3, {0, 0}, {0, 0}, {0, 0, 60, 10}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.align);
        MyMovingObject object;
        object.SetBounds(Rect<float>(100, 50, 40, 20));
        object.SetScale(Vector2<float>(1.5f, 0.5f));
        // Each case puts the same alignment on both axes. Alignment 1 shifts the top-left by half
        // the unscaled bounds, (20,10), and alignment 2 by the whole bounds, (40,20). GetCentre
        // adds half the bounds to the point at alignment 0, returns the point itself at 1, and
        // subtracts half the bounds at 2. The int rect carries the scaled size, 60 x 10.
        object.SetAlignment(c.align, c.align);
        EXPECT_EQ(object.GetTopLeft(), c.topLeft);
        EXPECT_EQ(object.GetCentre(Vector2<float>(10.5f, 20.25f)), c.centre);
        EXPECT_EQ(object.GetAlignedIntRect(Vector2<float>(10.7f, 20.3f)), c.intRect);
    }

    MyMovingObject object;
    object.SetBounds(Rect<float>(0, 0, 3, 3));
    object.SetScale(Vector2<float>(0.5f, -0.5f));
    // 3 * 0.5 = 1.5 and 3 * -0.5 = -1.5 come back as 1 and -1. The sign of a negative scale is
    // kept, and the fraction is dropped toward zero.
    EXPECT_EQ(object.GetScaledWidth(), 1);
    EXPECT_EQ(object.GetScaledHeight(), -1);
}

namespace
{
using Brantle::Graphics::Testing::RecordingCanvas;

class MovingObjectDrawingTest : public ::testing::Test
{
protected:
    // The pushed render state makes the recording canvas the draw target until the destructor pops
    // it. The object's bounds match the 10 x 6 image.
    MovingObjectDrawingTest()
    {
        Brantle::Graphics::PushRenderState(
            Brantle::Graphics::RenderState(&canvas, Brantle::Graphics::GetDefaultDrawParams()));
        object.SetBounds(Rect<float>(100, 50, 10, 6));
    }
    ~MovingObjectDrawingTest() override { Brantle::Graphics::PopRenderState(); }

    RecordingCanvas canvas{Brantle::Graphics::Testing::Quads};
    Brantle::Graphics::Image image{"tile", 10, 6};
    MyMovingObject object;
};
} // namespace

TEST_F(MovingObjectDrawingTest, PlainDrawAlignsClipsAndTints)
{
    // Horizontal alignment 1 gives x = 100 - 10/2 = 95. Vertical alignment 2 gives y = 50 - 6 =
    // 44. A return value of 0 goes with a recorded draw.
    object.SetAlignment(1, 2);
    object.SetColor(ColorF(1.0f, 0.5f, 0.25f, 1.7f));
    EXPECT_EQ(object.DrawImage(&image), 0);
    ASSERT_EQ(canvas.calls.size(), 1u);
    const auto& call = canvas.calls[0];
    EXPECT_EQ(call.operation, "Image");
    EXPECT_EQ(call.image, &image);
    EXPECT_EQ(call.x, 95.0f);
    EXPECT_EQ(call.y, 44.0f);
    EXPECT_EQ(call.params.clipRect, Rect<int>(0, 0, 800, 600));
    // The alpha of 1.7 in the colour reaches the canvas clamped to 1.
    EXPECT_EQ(call.params.imageColor, ColorF(1.0f, 0.5f, 0.25f, 1.0f));

    object.SetClipRect(true, Rect<int>(5, 6, 7, 8));
    // A negative alpha still issues a draw, with its alpha clamped to 0. The clip rect set above
    // is passed through in the draw params.
    object.SetAlpha(-0.5f);
    object.DrawImageAt(&image, Vector2<float>(0, 0));
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[1].params.clipRect, Rect<int>(5, 6, 7, 8));
    EXPECT_EQ(canvas.calls[1].params.imageColor.a, 0.0f);
}

TEST_F(MovingObjectDrawingTest, ScaledOrRotatedButNeverBoth)
{
    object.SetScale(Vector2<float>(2.0f, 2.0f));
    object.SetAlignment(1, 1);
    object.DrawImage(&image);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].operation, "StretchedImage");
    // A scale of 2 stretches the 10 x 6 image to 20 x 12, and centring on (100,50) puts it at
    // (90,44).
    EXPECT_EQ(canvas.calls[0].rect, Rect<float>(90, 44, 20, 12));

    object.SetOrientation(Brantle::Angle(0.5f));
    // Scale and orientation together make DrawImage return 1 and record nothing.
    EXPECT_EQ(object.DrawImage(&image), 1);
    EXPECT_EQ(canvas.calls.size(), 1u);

    object.SetScale(Vector2<float>(1.0f, 1.0f));
    object.SetAlignment(0, 0);
    object.DrawImage(&image);
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[1].operation, "RotatedImage");
    // Unscaled and rotated at alignment 0, the draw is placed at the centre of the bounds: (100 +
    // 5, 50 + 3).
    EXPECT_EQ(canvas.calls[1].x, 105.0f);
    EXPECT_EQ(canvas.calls[1].y, 53.0f);
    EXPECT_EQ(canvas.calls[1].angle.GetRadians(), 0.5f);

    // A null image also returns 1 without drawing.
    EXPECT_EQ(object.DrawImage(nullptr), 1);
    EXPECT_EQ(canvas.calls.size(), 2u);
}
