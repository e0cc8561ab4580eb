/*
 * Tests the game's movement and control tasks: a cubic Bezier move, a Catmull-Rom path through
 * points, a random delay, a task that calls a member function, and cue points that keep task lists
 * on different objects in step. Most tests drive a task directly with Update(object, dt) and read
 * the object's location or a counter, so each expected value follows from elapsed time over
 * duration. The Counter object records how often and for how long its member functions ran. That
 * shows in which frame a task list moves on to its next task.
 */
#include "Foundation/BezierLocationTask.h"
#include "Foundation/CatmullRomPathTask.h"
#include "Foundation/FunctionTask.h"
#include "Foundation/MyMovingObject.h"
#include "Foundation/RandomDelayTask.h"
#include "Foundation/TaskSequences.h"

#include "Base/EngineError.h"
#include "Base/Random.h"
#include "Framework/CuePoint.h"
#include "Framework/SerialTask.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quillbeck;
using Brantle::Object;
using Brantle::TaskStatus;
using Point = Brantle::Vector2<float>;

namespace
{
// Runs the call and returns the message of a std::runtime_error it throws, or "(no error)" when it
// returns normally; other exception types propagate to the test.
std::string ErrorOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const std::runtime_error& error)
    {
        return error.what();
    }
    return "(no error)";
}

// Copies the actual value once, so an expression with side effects is evaluated a single time,
// then compares each coordinate within 0.001.
#define EXPECT_POINT_NEAR(actual, ex, ey)                                                                    \
    do                                                                                                       \
    {                                                                                                        \
        const Point point_ = (actual);                                                                       \
        EXPECT_NEAR(point_.x, (ex), 1e-3f);                                                                  \
        EXPECT_NEAR(point_.y, (ey), 1e-3f);                                                                  \
    } while (false)

class Counter : public MyMovingObject
{
public:
    // Adds dt to seconds and finishes on its third call: calls one and two return running, call
    // three returns finished.
    TaskStatus Tick(float dt)
    {
        seconds += dt;
        return ++ticks < 3 ? Brantle::TaskRunning : Brantle::TaskFinished;
    }
    // Counts a single run and finishes at once, so the count shows the frame in which a task list
    // reached it.
    TaskStatus Once()
    {
        ++ticks;
        return Brantle::TaskFinished;
    }
    int ticks = 0;
    float seconds = 0.0f;
};
} // namespace

TEST(BezierLocationTaskTest, ControlPointsAtThirdsMoveAlongTheLine)
{
    MyMovingObject object;
    object.SetLocation(Point(30.0f, 60.0f));
    // The control points sit at a third and two thirds of the way from (30, 60) to (120, 0), so
    // the curve is the straight line at constant speed: at 0.25 s, x = 30 + 0.25 × 90 = 52.5 and y
    // = 60 − 0.25 × 60 = 45.
    BezierLocationTask task(Point(120.0f, 0.0f), Point(60.0f, 40.0f), Point(90.0f, 20.0f), 1.0f);
    EXPECT_TRUE(task.Update(&object, 0.25f).IsRunning());
    EXPECT_POINT_NEAR(object.GetLocation(), 52.5f, 45.0f);
    task.Update(&object, 0.5f);
    EXPECT_POINT_NEAR(object.GetLocation(), 97.5f, 15.0f);
    // The third update needs only 0.25 s of its 0.5 s to reach the 1 s duration, and timeUsed
    // reports that share so the rest of the frame can go to a following task.
    const TaskStatus last = task.Update(&object, 0.5f);
    EXPECT_TRUE(last.IsFinished());
    EXPECT_FLOAT_EQ(last.timeUsed, 0.25f);
    EXPECT_EQ(object.GetLocation(), Point(120.0f, 0.0f)); // exactly the end
}

TEST(BezierLocationTaskTest, CurvesPacesClonesAndErrors)
{
    // Both control points at (0, 100): half way, the curve is at
    // 0.125 P0 + 0.375 P1 + 0.375 P2 + 0.125 P3.
    MyMovingObject object;
    // With the object at the origin, at u = 0.5 the curve gives x = 0.125 × 100 = 12.5 and y =
    // 0.375 × 100 + 0.375 × 100 = 75.
    BezierLocationTask arc(Point(100.0f, 0.0f), Point(0.0f, 100.0f), Point(0.0f, 100.0f), 2.0f);
    arc.Update(&object, 1.0f);
    EXPECT_POINT_NEAR(object.GetLocation(), 12.5f, 75.0f);

    // A smooth pace is slower at the start; its clone is linear.
    MyMovingObject smoothObject;
    // The last argument selects the smooth pace, and the clone is taken before any update; traced,
    // 3 × 0.0625 − 2 × 0.015625 = 0.15625 of the 100-unit line gives 15.625.
    BezierLocationTask smooth(Point(100.0f, 0.0f), Point(100.0f / 3, 0.0f), Point(200.0f / 3, 0.0f), 1.0f,
                              0.0f);
    std::unique_ptr<Brantle::Task> clone(smooth.Clone());
    smooth.Update(&smoothObject, 0.25f);
    EXPECT_NEAR(smoothObject.GetLocation().x, 15.625f, 1e-3f); // 3u^2 - 2u^3 at u = 0.25
    MyMovingObject cloneObject;
    clone->Update(&cloneObject, 0.25f);
    // At the same 0.25 s the clone has covered a quarter of the line, 25.
    EXPECT_NEAR(cloneObject.GetLocation().x, 25.0f, 1e-3f);

    // Duration 0: at the end in the first update, with the whole frame left.
    BezierLocationTask jump(Point(5.0f, 6.0f), Point(), Point(), 0.0f);
    const TaskStatus status = jump.Update(&object, 0.1f);
    EXPECT_TRUE(status.IsFinished());
    EXPECT_EQ(status.timeUsed, 0.0f);
    EXPECT_EQ(object.GetLocation(), Point(5.0f, 6.0f));

    Object bare;
    // The object's type is checked at update time; a plain Object makes the task throw this
    // message.
    EXPECT_EQ(ErrorOf([&] { jump.Update(&bare, 0.1f); }),
              "BezierLocationTask applied to an object that does not implement ILocation");
}

TEST(CatmullRomPathTaskTest, EachPointIsPassedAtItsShareOfTheDuration)
{
    MyMovingObject object;
    const std::vector<Point> path{Point(10.0f, 0.0f), Point(500.0f, 30.0f), Point(510.0f, 100.0f)};
    CatmullRomPathTask task(path, 3.0f);
    const Point expected[] = {path[0], path[1], path[2]};
    for (int second = 1; second <= 3; ++second)
    {
        // Each second is two half-second updates; with three points in 3 s the object stands on
        // point n after n seconds, and only the third second finishes the task.
        task.Update(&object, 0.5f);
        const TaskStatus status = task.Update(&object, 0.5f);
        EXPECT_POINT_NEAR(object.GetLocation(), expected[second - 1].x, expected[second - 1].y);
        EXPECT_EQ(status.IsFinished(), second == 3) << second;
    }

    // Explicit tangent points change the curve between the points, not the points.
    MyMovingObject other;
    // The points (-100, -100) and (900, 900) replace the derived end tangents; at 2 s the object
    // still stands exactly on the second path point.
    CatmullRomPathTask tangents(path, Point(-100.0f, -100.0f), Point(900.0f, 900.0f), 3.0f);
    tangents.Update(&other, 2.0f);
    EXPECT_POINT_NEAR(other.GetLocation(), 500.0f, 30.0f);
    std::unique_ptr<Brantle::Task> clone(tangents.Clone());
    // The clone counts as equal when its interpolator equals the original's.
    EXPECT_EQ(static_cast<CatmullRomPathTask*>(clone.get())->GetInterpolator(), tangents.GetInterpolator());
}

TEST(CatmullRomPathTaskTest, OnePointIsOneSegmentFromWhereTheObjectStands)
{
    // With derived ends the segment is A + (B - A)(f/2 + 3f^2/2 - f^3).
    MyMovingObject object;
    object.SetLocation(Point(0.0f, 0.0f));
    // A single point makes one segment from the current location (0, 0) to (100, 40); at f = 0.25
    // the factor is 0.125 + 0.09375 − 0.015625 = 0.203125, giving (20.3125, 8.125), and at f = 0.5
    // it is exactly 0.5.
    CatmullRomPathTask task({Point(100.0f, 40.0f)}, 1.0f);
    task.Update(&object, 0.25f);
    EXPECT_POINT_NEAR(object.GetLocation(), 20.3125f, 8.125f);
    task.Update(&object, 0.25f);
    EXPECT_POINT_NEAR(object.GetLocation(), 50.0f, 20.0f);
    // The 1 s update is more than the 0.5 s left, so the task finishes and sets the exact last
    // point.
    EXPECT_TRUE(task.Update(&object, 1.0f).IsFinished());
    EXPECT_EQ(object.GetLocation(), Point(100.0f, 40.0f));

    // With a zero duration the first update jumps straight to the last of the two points.
    CatmullRomPathTask jump({Point(1.0f, 2.0f), Point(3.0f, 4.0f)}, 0.0f);
    EXPECT_TRUE(jump.Update(&object, 0.1f).IsFinished());
    EXPECT_EQ(object.GetLocation(), Point(3.0f, 4.0f));
}

TEST(CatmullRomPathTaskTest, ErrorsComeAtTheFirstUpdate)
{
    Object bare;
    // AddTask does not check the object's type; the first Step runs the task and only then throws.
    bare.AddTask(new CatmullRomPathTask({Point(1.0f, 1.0f)}, 1.0f)); // attaching is fine
    EXPECT_EQ(ErrorOf([&] { bare.Step(0.1f); }),
              "CatmullRomPathTask applied to an object that does not implement ILocation");

    MyMovingObject object;
    object.SetLocation(Point(7.0f, 8.0f));
    // An empty path throws engine_error on every update and leaves the object where it was.
    CatmullRomPathTask empty(std::vector<Point>(), 1.0f);
    EXPECT_THROW(empty.Update(&object, 0.1f), Brantle::engine_error);
    EXPECT_EQ(ErrorOf([&] { empty.Update(&object, 0.1f); }), "CatmullRomPathTask has no path point");
    EXPECT_EQ(object.GetLocation(), Point(7.0f, 8.0f));
}

TEST(RandomDelayTaskTest, HandsTheRestOfTheUpdateOn)
{
    Counter object;
    std::vector<float> handedOn;
    // A minimum and maximum of 1 s make the delay exactly 1 s, followed by a task that records the
    // dt it is handed.
    object.AddTask(PrependRandomDelay(1.0f, 1.0f,
                                      new FunctionTask<Counter>(
                                          [&](Counter*, float dt)
                                          {
                                              handedOn.push_back(dt);
                                              return Brantle::TaskFinished;
                                          })));
    object.Step(0.6f);
    EXPECT_TRUE(handedOn.empty());
    object.Step(0.6f); // reaches 1 s: 0.2 s are left for the next task
    ASSERT_EQ(handedOn.size(), 1u);
    EXPECT_NEAR(handedOn[0], 0.2f, 1e-5f);

    // Seeding makes the drawn delays repeatable; the clone draws a delay of its own in the range
    // [2, 4) rather than taking the original's.
    Brantle::SeedRandom(7);
    RandomDelayTask drawn(2.0f, 4.0f);
    std::unique_ptr<Brantle::Task> clone(drawn.Clone());
    const float cloneDelay = static_cast<RandomDelayTask*>(clone.get())->GetDelay();
    EXPECT_NE(cloneDelay, drawn.GetDelay());
    for (const float delay : {drawn.GetDelay(), cloneDelay})
    {
        EXPECT_GE(delay, 2.0f);
        EXPECT_LT(delay, 4.0f);
    }
}

TEST(FunctionTaskTest, RunsTheMemberUntilItFinishes)
{
    Counter counter;
    // Tick finishes in the third step, yet Once runs only in the fourth, so here the list starts
    // its next task in the following frame.
    counter.AddTask(new FunctionTask<Counter>(&Counter::Tick));
    counter.AddTask(new FunctionTask<Counter>(&Counter::Once));
    for (int i = 0; i < 3; ++i)
        counter.Step(0.1f);
    EXPECT_EQ(counter.ticks, 3);
    EXPECT_FLOAT_EQ(counter.seconds, 0.3f);
    counter.Step(0.1f);
    EXPECT_EQ(counter.ticks, 4);
    EXPECT_FALSE(counter.HasTasks());

    // A task built on its own and its clone call the same member on whatever Counter they are
    // updated with.
    FunctionTask<Counter> tick(&Counter::Tick);
    std::unique_ptr<Brantle::Task> clone(tick.Clone());
    clone->Update(&counter, 0.5f);
    EXPECT_EQ(counter.ticks, 5);
    // A FunctionTask holding an empty Function finishes on its first update.
    EXPECT_TRUE(FunctionTask<Counter>(FunctionTask<Counter>::Function()).Update(&counter, 0.1f).IsFinished());

    MyMovingObject stranger;
    // A MyMovingObject is not a Counter, so the update throws; only the parts of the message
    // around the type name are checked.
    const std::string error = ErrorOf([&] { tick.Update(&stranger, 0.1f); });
    EXPECT_NE(error.find("FunctionTask<"), std::string::npos) << error;
    EXPECT_NE(error.find("Counter> applied to an object that is not a "), std::string::npos) << error;
}

TEST(TaskSequencesTest, CuePointsMakeSequencesMeetOrStartTogether)
{
    Counter early;
    Counter late;
    const Brantle::InternedName meeting("TaskSequencesTest.Meeting");
    // Both do their own work, then meet; the work after the meeting starts together.
    early.AddTask(AppendCuePoint(new FunctionTask<Counter>(&Counter::Once), meeting));
    early.AddTask(new FunctionTask<Counter>(&Counter::Once));
    late.AddTask(AppendCuePoint(new Brantle::TimedTask(0.25f), meeting));
    late.AddTask(new FunctionTask<Counter>(&Counter::Once));
    for (int i = 0; i < 3; ++i)
    {
        early.Step(0.1f);
        late.Step(0.1f);
    }
    EXPECT_EQ(early.ticks, 1); // waiting for the late one
    EXPECT_EQ(late.ticks, 0);
    early.Step(0.1f);
    late.Step(0.1f); // arrives: the meeting is complete
    early.Step(0.1f);
    late.Step(0.1f);
    // After the meeting each object runs its Once in its next frame, bringing early to 2 and late
    // to 1.
    EXPECT_EQ(early.ticks, 2);
    EXPECT_EQ(late.ticks, 1);

    // Prepended: nothing runs before both have reached the start.
    Brantle::CuePoint* start = Brantle::CuePoint::CreateAnonymousCuePoint();
    Counter first;
    Counter second;
    first.AddTask(PrependCuePoint(start, new FunctionTask<Counter>(&Counter::Once)));
    // This sequence is attached to no object; it is owned by the unique_ptr and updated by hand on
    // second.
    std::unique_ptr<Brantle::SerialTask> waiting(
        PrependCuePoint(new FunctionTask<Counter>(&Counter::Once), start));
    // Both steps leave first at zero because its task waits behind the cue point.
    first.Step(0.1f);
    first.Step(0.1f);
    EXPECT_EQ(first.ticks, 0);
    waiting->Update(&second, 0.1f); // completes the count; each goes on in its next frame
    first.Step(0.1f);
    waiting->Update(&second, 0.1f);
    first.Step(0.1f);
    EXPECT_EQ(first.ticks, 1);
    EXPECT_EQ(second.ticks, 1);
}
