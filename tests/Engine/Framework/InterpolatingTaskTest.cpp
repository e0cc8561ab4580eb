/*
 * Tests the interpolation curves and the tasks that move, scale, fade, turn, show and hide
 * objects. Tasks read their start value from the object at their first update, not when they are
 * built. An immediate task uses no frame time. A clone starts over from the object's current value
 * and shares its source's interpolator. A task that needs an interface the object lacks throws
 * std::runtime_error on the first Step, not when it is added.
 */
#include "TaskTestSupport.h"

#include "Framework/AlphaTask.h"
#include "Framework/AnimatingTask.h"
#include "Framework/LinearInterpolator.h"
#include "Framework/LocationTask.h"
#include "Framework/OrientationTask.h"
#include "Framework/ScaleTask.h"
#include "Framework/SmoothInterpolator.h"
#include "Framework/TaskList.h"
#include "Framework/VisibleTask.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace TaskTest;

TEST(InterpolatingTaskTest, Curves)
{
    // With the first argument at 0.5, a third argument of 0 gives 0.5, -2 gives 0.25 and 2 gives
    // 0.75. First arguments of 2 and -1 give exactly 1 and 0.
    EXPECT_FLOAT_EQ(SmoothStep(0.5f, 1.0f, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(SmoothStep(0.5f, 1.0f, -2.0f), 0.25f);
    EXPECT_FLOAT_EQ(SmoothStep(0.5f, 1.0f, 2.0f), 0.75f);
    EXPECT_EQ(SmoothStep(2.0f, 1.0f, 0.0f), 1.0f);
    EXPECT_EQ(SmoothStep(-1.0f, 1.0f, 3.0f), 0.0f);

    LinearInterpolator linear;
    // The value is 10 plus (20 - 10) times 0.25 / 1, which is 12.5.
    EXPECT_FLOAT_EQ(linear.Interpolate(10.0f, 20.0f, 0.25f, 1.0f), 12.5f);
    EXPECT_EQ(linear.Interpolate(0.1f, 0.7f, 5.0f, 1.0f), 0.7f); // past the end: exactly the target
    // A zero duration yields the target exactly.
    EXPECT_EQ(linear.Interpolate(0.1f, 0.7f, 0.0f, 0.0f), 0.7f);
    SmoothInterpolator smooth(0.0f);
    EXPECT_EQ(smooth.Interpolate(0.1f, 0.7f, 5.0f, 1.0f), 0.7f);
    EXPECT_FLOAT_EQ(smooth.Interpolate(0.0f, 8.0f, 0.5f, 1.0f), 4.0f);
}

TEST(InterpolatingTaskTest, MovesStartFromWhereTheObjectIsWhenTheyRun)
{
    TestObject object;
    object.SetLocation({100.0f, 50.0f});
    object.AddTask(new LocationTask(200, 150, 1.0f));
    object.Step(0.25f);
    // From (100, 50) toward (200, 150) over 1 s, a quarter second moves each axis 25.
    EXPECT_EQ(object.GetLocation(), Vector2f(125.0f, 75.0f));
    // An overlong step ends exactly on the target.
    object.Step(2.0f);
    EXPECT_EQ(object.GetLocation(), Vector2f(200.0f, 150.0f));

    // Immediate: there at the first update, with the whole frame left.
    LocationTask jump(Vector2f(7.0f, 8.0f));
    EXPECT_EQ(jump.Update(&object, 0.3f).timeUsed, 0.0f);
    EXPECT_EQ(object.GetLocation(), Vector2f(7.0f, 8.0f));

    ScaleTask grow(3.0f, 5.0f, 2.0f, 0.0f);
    grow.Update(&object, 1.0f);
    EXPECT_EQ(object.GetScale(), Vector2f(2.0f, 3.0f));

    float value = 4.0f;
    AnimatingTask animate(&value, 0.0f, 1.0f, std::make_shared<LinearInterpolator>());
    animate.Update(&object, 0.5f);
    // The float is animated from the 4 it holds toward 0, so half the duration leaves 2.
    EXPECT_EQ(value, 2.0f);
}

TEST(InterpolatingTaskTest, ACloneFadesFromTheAlphaItFinds)
{
    TestObject object;
    object.SetAlpha(1.0f);
    AlphaTask fade(0.0f, 1.0f);
    fade.Update(&object, 1.0f);
    EXPECT_EQ(object.GetAlpha(), 0.0f);

    object.SetAlpha(0.5f);
    std::unique_ptr<Task> again(fade.Clone());
    again->Update(&object, 0.5f);
    // The clone fades from the 0.5 it finds, not from 1, so halfway it is at 0.25.
    EXPECT_FLOAT_EQ(object.GetAlpha(), 0.25f);
    // The clone and the original return the same interpolator pointer.
    EXPECT_EQ(static_cast<AlphaTask*>(again.get())->GetInterpolator(), fade.GetInterpolator());
}

TEST(InterpolatingTaskTest, TurnsTheShorterWayRound)
{
    struct Turn
    {
        float fromDegrees, toDegrees, halfwayDegrees;
    };
    const Turn turns[] = {
        {350.0f, 10.0f, 360.0f}, // forward through 0
        {10.0f, 350.0f, 0.0f},   // backward through 0
        {-90.0f, 90.0f, 180.0f}, // -90 is 270 first; both ways are half a turn: no shift
        {90.0f, 180.0f, 135.0f},
    };
    for (const Turn& turn : turns)
    {
        TestObject object;
        object.SetOrientation(Angle::FromDegrees(turn.fromDegrees));
        OrientationTask task(Angle::FromDegrees(turn.toDegrees), 1.0f);
        task.Update(&object, 0.5f);
        // Results are not wrapped into a fixed range: 350 to 10 passes 360, not 0.
        EXPECT_NEAR(object.GetOrientation().GetDegrees(), turn.halfwayDegrees, 1e-3) << turn.fromDegrees;
    }
    TestObject object;
    object.SetOrientation(Angle(-Angle::Pi / 2));
    OrientationTask hold(Angle(3 * Angle::Pi / 2), 1.0f);
    hold.Update(&object, 0.5f);
    // -π/2 and 3π/2 are the same direction, so there is no turn, and the reading is the target's
    // own 3π/2.
    EXPECT_FLOAT_EQ(object.GetOrientation().GetRadians(), 3 * Angle::Pi / 2);
}

TEST(InterpolatingTaskTest, MissingComponentsFailAtTheFirstUpdate)
{
    const std::pair<std::function<Task*()>, const char*> cases[] = {
        {[] { return new LocationTask(1, 2, 1.0f); },
         "LocationTask applied to an object that does not implement ILocation"},
        {[] { return new ScaleTask(1.0f, 2.0f); },
         "ScaleTask applied to an object that does not implement IScale"},
        {[] { return new AlphaTask(0.5f, 1.0f, 2.0f); },
         "AlphaTask applied to an object that does not implement IAlpha"},
        {[] { return new OrientationTask(Angle(1.0f)); },
         "OrientationTask applied to an object that does not implement IOrientation"},
        {[] { return new VisibleTask(true); },
         "VisibleTask applied to an object that does not implement IVisible"},
    };
    for (const auto& [make, message] : cases)
    {
        BareObject object;
        object.AddTask(make()); // building and adding is fine
        try
        {
            object.Step(0.1f);
            // Reached only if Step did not throw.
            ADD_FAILURE() << message;
        }
        catch (const std::runtime_error& error)
        {
            // The whole message must match, including the interface named.
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(InterpolatingTaskTest, VisibleTaskShowsAndHides)
{
    TestObject object;
    object.AddTask(new VisibleTask(false));
    object.Step(0.1f);
    EXPECT_FALSE(object.IsVisible());
    std::unique_ptr<Task> show(VisibleTask(true).Clone());
    // Showing is immediate: it takes effect in its first update and uses no time.
    EXPECT_EQ(show->Update(&object, 0.1f).timeUsed, 0.0f);
    EXPECT_TRUE(object.IsVisible());
}
