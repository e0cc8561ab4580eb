#include "TaskTestSupport.h"

#include "Framework/CuePoint.h"
#include "Framework/CuePointTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TimedTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using namespace TaskTest;

namespace
{
// A pause, the cue point, then a probe that logs when the object gets past it.
void Meet(Object& object, Timeline& t, float pause, const char* cue, const char* probe)
{
    object.AddTask(new TimedTask(pause));
    object.AddTask(new CuePointTask(InternedName(cue)));
    object.AddTask(new Probe(t, probe));
}
} // namespace

TEST(CuePointTest, ParticipantsWaitForTheLast)
{
    Timeline t;
    {
        TestObject early, late;
        Meet(early, t, 1.0f, "Meet", "early");
        Meet(late, t, 2.0f, "Meet", "late");
        ASSERT_NE(CuePoint::FindCuePoint("Meet"), nullptr);
        for (t.frame = 1; t.frame <= 12; ++t.frame)
        {
            early.Step(0.25f);
            late.Step(0.25f);
        }
    }
    // The later one arrives in frame 9 and leaves at once; the early one
    // leaves at its next update. Both go on in the frame after leaving.
    EXPECT_EQ(t.log, "late@10+0.250 early@11+0.250");
    // The last one out deleted the cue point.
    EXPECT_EQ(CuePoint::FindCuePoint("Meet"), nullptr);
}

TEST(CuePointTest, ARemovedParticipantNoLongerHoldsTheOthers)
{
    Timeline t;
    TestObject waiting;
    Meet(waiting, t, 0.0f, "Leave", "passed");
    {
        TestObject doomed;
        Meet(doomed, t, 5.0f, "Leave", "never");
        t.frame = 1;
        waiting.Step(0.1f);
        doomed.Step(0.1f);
    }
    for (t.frame = 2; t.frame <= 3; ++t.frame)
        waiting.Step(0.1f);
    EXPECT_EQ(t.log, "passed@3+0.100");

    // Cancelling a list leaves the cue point just the same.
    TestObject a, b;
    Meet(a, t, 0.0f, "Cancel", "a");
    Meet(b, t, 0.0f, "Cancel", "b");
    b.ClearTasks();
    b.Step(0.1f); // the purge deletes b's participant
    t.log.clear();
    for (t.frame = 1; t.frame <= 3; ++t.frame)
        a.Step(0.1f);
    EXPECT_EQ(t.log, "a@2+0.100"); // nobody else to wait for
    EXPECT_EQ(CuePoint::FindCuePoint("Cancel"), nullptr);
}

TEST(CuePointTest, AFreshCuePointAfterTheLastLeft)
{
    auto* first = new CuePointTask(InternedName("Again"));
    CuePoint* cue = first->GetCuePoint();
    EXPECT_EQ(CuePoint::GetCuePoint("Again"), cue);
    delete first;
    EXPECT_EQ(CuePoint::FindCuePoint("Again"), nullptr);
    CuePointTask second(InternedName("Again"));
    EXPECT_NE(second.GetCuePoint(), nullptr);
    EXPECT_EQ(CuePoint::FindCuePoint("Again"), second.GetCuePoint());
}

TEST(CuePointTest, AReplacedCuePointLeavesTheNewEntryAlone)
{
    auto* old = new CuePointTask(new CuePoint("Shared"));
    CuePointTask current(new CuePoint("Shared")); // takes the name over
    CuePoint* newer = current.GetCuePoint();
    EXPECT_EQ(CuePoint::FindCuePoint("Shared"), newer);
    delete old; // deletes the old cue point
    EXPECT_EQ(CuePoint::FindCuePoint("Shared"), newer);
}

TEST(CuePointTest, AnonymousNamesAreUnique)
{
    std::set<std::string> names;
    std::vector<std::unique_ptr<CuePointTask>> tasks;
    for (int i = 0; i < 100; ++i)
    {
        tasks.push_back(std::make_unique<CuePointTask>(CuePoint::CreateAnonymousCuePoint()));
        const std::string name = tasks.back()->GetCuePoint()->GetName().c_str();
        EXPECT_EQ(name.size(), 36u);
        EXPECT_EQ(name[14], '4');
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 100u);
}
