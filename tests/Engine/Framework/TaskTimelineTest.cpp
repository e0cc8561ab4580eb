// Frame timelines of task lists, serial, parallel and repeating tasks: which
// step finishes in which frame, and how much of that frame it hands on.
#include "TaskTestSupport.h"

#include "Framework/LocationTask.h"
#include "Framework/ParallelTask.h"
#include "Framework/RepeatingTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TimedTask.h"
#include "Framework/VisibleTask.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TaskTest;

namespace
{
// One scenario: a label for failure messages, the frame length, how many frames to run, and the
// log the probes must leave.
struct TimelineCase
{
    const char* name;
    float dt;
    int frames;
    // Adds the tasks to the object's main list.
    std::function<void(Object&, Timeline&)> build;
    const char* expected;
};

// Each expected log follows from the probe arithmetic and from a rule these logs show: a task
// after a finished one starts only when time is left, so a finish that hands on 0.000 makes the
// next one wait a frame.
const TimelineCase Cases[] = {
    {"two half-second steps keep exact time", 0.3f, 5,
     [](Object& o, Timeline& t)
     {
         // At 0.3 a frame, a reaches 0.6 in frame 2 and hands on 0.1; b then gets 0.1+0.3+0.3,
         // crossing 0.5 in frame 4 with 0.2 left, so the pair ends at exactly 1.0 of the 1.2 run.
         o.AddTask(new Probe(t, "a", 0.5f));
         o.AddTask(new Probe(t, "b", 0.5f));
     },
     "a@2+0.100 b@4+0.200"},
    {"a one-second pause ends in the fourth frame", 0.3f, 5,
     [](Object& o, Timeline& t) { o.AddTask(new SerialTask(new TimedTask(1.0f), new Probe(t, "end"))); },
     "end@4+0.200"},
    {"a step that uses the frame delays the next", 0.3f, 3,
     [](Object& o, Timeline& t)
     {
         // A plain Task is expected to take all of frame 1, so next starts in frame 2 with the
         // full 0.3.
         o.AddTask(new Task());
         o.AddTask(new Probe(t, "next"));
     },
     "next@2+0.300"},
    {"an immediate move hands on the whole frame", 0.3f, 2,
     [](Object& o, Timeline& t)
     {
         // The location step is expected to use no time, so next runs in frame 1 with the whole
         // 0.3.
         o.AddTask(new LocationTask(5, 6));
         o.AddTask(new Probe(t, "next"));
     },
     "next@1+0.300"},
    {"delayed show", 0.2f, 4,
     [](Object& o, Timeline& t)
     { o.AddTask(DelayTask(0.5f, new SerialTask(new VisibleTask(true), new Probe(t, "shown")))); },
     "shown@3+0.100"},
    {"hide then a timed step in the same frame", 0.3f, 2,
     [](Object& o, Timeline& t)
     { o.AddTask(new SerialTask(new VisibleTask(false), new Probe(t, "step", 0.1f))); },
     "step@1+0.200"},
    {"empty serial task finishes at once", 0.3f, 2,
     [](Object& o, Timeline& t)
     {
         o.AddTask(new SerialTask());
         o.AddTask(new Probe(t, "after"));
     },
     "after@1+0.300"},
    {"repeat with a one-second delay", 0.375f, 10,
     [](Object& o, Timeline& t) { o.AddTask(RepeatTaskWithDelay(1.0f, new Probe(t, "x"))); },
     "x@3+0.125 x@6+0.250 x@9+0.375"},
    {"a repeat round starts in the frame the last one ended", 0.75f, 2,
     [](Object& o, Timeline& t)
     { o.AddTask(new RepeatingTask(new Probe(t, "s1", 0.25f), new Probe(t, "s2", 0.25f))); },
     "s1@1+0.500 s2@1+0.250 s1@1+0.000 s2@2+0.500 s1@2+0.250 s2@2+0.000"},
    {"a zero-time repeat runs once a frame", 0.3f, 3,
     [](Object& o, Timeline& t)
     {
         // Each round of the zero-length probe hands on the whole frame, yet the repeat logs once
         // a frame and never lets the probe after it start.
         o.AddTask(RepeatTask(new Probe(t, "z")));
         o.AddTask(new Probe(t, "never"));
     },
     "z@1+0.300 z@2+0.300 z@3+0.300"},
    {"an empty repeat keeps running", 0.3f, 2,
     [](Object& o, Timeline& t)
     {
         o.AddTask(new RepeatingTask());
         o.AddTask(new Probe(t, "never"));
     },
     ""},
    {"parallel waits for all", 0.125f, 5,
     [](Object& o, Timeline& t)
     {
         // c1 ends in frame 2 and c2 in frame 4, both handing on 0.000, so after must wait until
         // frame 5.
         o.AddTask(new ParallelTask(false, new Probe(t, "c1", 0.25f), new Probe(t, "c2", 0.5f)));
         o.AddTask(new Probe(t, "after"));
     },
     "c1@2+0.000 c2@4+0.000 after@5+0.125"},
    {"parallel finishes on the first", 0.125f, 5,
     [](Object& o, Timeline& t)
     {
         // The parallel ends with c1 in frame 2; with 0.000 left, after runs in frame 3.
         o.AddTask(new ParallelTask(true, new Probe(t, "c1", 0.25f), new Probe(t, "c2", 0.5f)));
         o.AddTask(new Probe(t, "after"));
     },
     "c1@2+0.000 after@3+0.125"},
    {"parallel hands on what its children left", 0.5f, 1,
     [](Object& o, Timeline& t)
     {
         // Given 0.5, the children leave 0.4 and 0.3, and the parallel hands on the smaller, 0.3.
         o.AddTask(new ParallelTask(false, new Probe(t, "c1", 0.1f), new Probe(t, "c2", 0.2f)));
         o.AddTask(new Probe(t, "after"));
     },
     "c1@1+0.400 c2@1+0.300 after@1+0.300"},
    {"empty parallel of all finishes at once", 0.3f, 1,
     [](Object& o, Timeline& t)
     {
         o.AddTask(new ParallelTask(false));
         o.AddTask(new Probe(t, "after"));
     },
     "after@1+0.300"},
    {"empty parallel of the first never finishes", 0.3f, 3,
     [](Object& o, Timeline& t)
     {
         // With no children, none can finish first, so the probe after it never runs.
         o.AddTask(new ParallelTask(true));
         o.AddTask(new Probe(t, "never"));
     },
     ""},
};
} // namespace

TEST(TaskTimelineTest, Cases)
{
    for (const TimelineCase& c : Cases)
    {
        Timeline timeline;
        {
            // The object lives in its own scope so its tasks, clones included, are destroyed
            // before liveProbes is checked.
            TestObject object;
            c.build(object, timeline);
            // The frame counter lives in the timeline so each probe logs the frame it finished in.
            for (timeline.frame = 1; timeline.frame <= c.frames; ++timeline.frame)
                object.Step(c.dt);
        }
        EXPECT_EQ(timeline.log, c.expected) << c.name;
        EXPECT_EQ(timeline.liveProbes, 0) << c.name;
    }
}
