/*
 * Checks how the window applies queued screen changes on its next Update: push, replace, pop to a
 * screen, pop, and requests that cannot be applied. Each recording screen writes its hooks (Enter,
 * Activate, Deactivate, Exit, Update) and its deletion to the journal, and the tests compare those
 * lines in order. They also fix which screen is current while a hook runs and how destroying the
 * window tears the stack down.
 */
#include "WindowFakes.h"

#include "Base/Log.h"
#include "Framework/CurrentModeScope.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace FrameworkTest;

namespace
{
using StepLines = std::vector<std::string>;

// Fixture holding one rig; Step and Stack drive its window.
class WindowScreenStackTest : public ::testing::Test
{
protected:
    // Applies the queued changes with one update and returns what the screens saw.
    StepLines Step()
    {
        // Cleared first so that the returned lines come from this one update only.
        rig.journal.lines.clear();
        rig.window->Update(0.02f);
        return rig.journal.lines;
    }
    // Puts the screens on the stack (bottom first) and forgets their hooks.
    void Stack(std::initializer_list<ApplicationMode*> modes)
    {
        // Pushed in list order, so the last screen ends up on top.
        for (ApplicationMode* mode : modes)
            rig.window->RequestModeChange(mode, ModeChangePush);
        Step();
        // Step leaves its lines in the journal, so they are cleared here to keep the setup's hooks
        // out of later checks.
        rig.journal.lines.clear();
    }

    WindowRig rig;
};
} // namespace

TEST_F(WindowScreenStackTest, PushCoversTheTopWhichIsDeactivatedBeforeTheNewOneEnters)
{
    rig.window->RequestModeChange(rig.Mode("A"), ModeChangePush);
    EXPECT_EQ(Step(), (StepLines{"A.Enter", "A.Activate", "A.Update"}));

    rig.window->RequestModeChange(rig.Mode("B"), ModeChangePush);
    // The old top is deactivated before the new screen enters; A stays on the stack without Exit.
    EXPECT_EQ(Step(), (StepLines{"A.Deactivate", "B.Enter", "B.Activate", "B.Update"}));
    EXPECT_EQ(Step(), (StepLines{"B.Update"})) << "only the top is updated";
    EXPECT_EQ(rig.window->GetModes().size(), 2u);
}

TEST_F(WindowScreenStackTest, ReplaceDeletesTheOldTopBeforeTheNewOneEnters)
{
    // On an empty stack it only pushes.
    rig.window->RequestModeChange(rig.Mode("A"), ModeChangeReplace);
    EXPECT_EQ(Step(), (StepLines{"A.Enter", "A.Activate", "A.Update"}));

    Stack({rig.Mode("B")});
    rig.window->RequestModeChange(rig.Mode("C"), ModeChangeReplace);
    // Replace takes the old top all the way out (Deactivate, Exit, deletion) before C enters, so
    // the stack keeps A and C.
    EXPECT_EQ(Step(),
              (StepLines{"B.Deactivate", "B.Exit", "B.deleted", "C.Enter", "C.Activate", "C.Update"}));
    EXPECT_EQ(rig.window->GetModes().size(), 2u);
}

TEST_F(WindowScreenStackTest, PopToAScreenOnTheStackPopsDownToIt)
{
    RecordingMode* a = rig.Mode("A");
    Stack({a, rig.Mode("B"), rig.Mode("C")});
    rig.window->RequestModeChange(a, ModeChangePopTo);
    // Only C was active, so only C gets Deactivate; B is exited and deleted without it, and A,
    // which stayed on the stack, gets Activate but no Enter.
    EXPECT_EQ(Step(), (StepLines{"C.Deactivate", "C.Exit", "C.deleted", "B.Exit", "B.deleted", "A.Activate",
                                 "A.Update"}));
    EXPECT_EQ(rig.window->GetModes(), std::vector<ApplicationMode*>{a});
}

TEST_F(WindowScreenStackTest, PopToAScreenNotOnTheStackEmptiesItAndPushesTheScreen)
{
    Stack({rig.Mode("A"), rig.Mode("B")});
    RecordingMode* x = rig.Mode("X");
    rig.window->RequestModeChange(x, ModeChangePopTo);
    // X never was on the stack, so both screens leave top down and X is pushed as on an empty
    // stack.
    EXPECT_EQ(Step(), (StepLines{"B.Deactivate", "B.Exit", "B.deleted", "A.Exit", "A.deleted", "X.Enter",
                                 "X.Activate", "X.Update"}));
    EXPECT_EQ(rig.window->GetModes(), std::vector<ApplicationMode*>{x});
}

TEST_F(WindowScreenStackTest, PopActivatesTheScreenBelowAndDeletesAScreenPassedAlong)
{
    Stack({rig.Mode("A"), rig.Mode("B"), rig.Mode("C")});
    rig.window->RequestModeChange(nullptr, ModeChangePop);
    EXPECT_EQ(Step(), (StepLines{"C.Deactivate", "C.Exit", "C.deleted", "B.Activate", "B.Update"}));

    // The screen argument of a pop is not pushed, but the window owns it.
    rig.window->RequestModeChange(rig.Mode("P"), ModeChangePop);
    // P is deleted after B and never entered; A below becomes the active top.
    EXPECT_EQ(Step(),
              (StepLines{"B.Deactivate", "B.Exit", "B.deleted", "P.deleted", "A.Activate", "A.Update"}));

    // Passing the top itself deletes it once (the sanitizer catches a second deletion).
    rig.window->RequestModeChange(rig.window->GetTopMode(), ModeChangePop);
    // The screen passed along is the top itself, and it is deleted only once.
    EXPECT_EQ(Step(), (StepLines{"A.Deactivate", "A.Exit", "A.deleted"}));
    EXPECT_TRUE(rig.window->GetModes().empty());

    rig.window->RequestModeChange(nullptr, ModeChangePop);
    // With the stack empty no screen updates, so the journal stays empty.
    EXPECT_EQ(Step(), StepLines{}) << "a pop on an empty stack does nothing";
}

TEST_F(WindowScreenStackTest, RequestsOfOneFrameAreAppliedInOrderBeforeTheOneUpdate)
{
    Stack({rig.Mode("A")});
    rig.window->RequestModeChange(rig.Mode("B"), ModeChangePush);
    rig.window->RequestModeChange(rig.Mode("C"), ModeChangePush);
    // B was never the active top, so it is neither activated nor deactivated.
    EXPECT_EQ(Step(), (StepLines{"A.Deactivate", "B.Enter", "C.Enter", "C.Activate", "C.Update"}));

    rig.window->RequestModeChange(rig.Mode("D"), ModeChangeReplace);
    rig.window->RequestModeChange(nullptr, ModeChangePop);
    // D replaces C and then the pop takes D off again; D was never the active top, so it exits
    // with no Activate or Deactivate, and B becomes the top once more.
    EXPECT_EQ(Step(), (StepLines{"C.Deactivate", "C.Exit", "C.deleted", "D.Enter", "D.Exit", "D.deleted",
                                 "B.Activate", "B.Update"}));
}

TEST_F(WindowScreenStackTest, ChangesQueuedByAHookAreAppliedInTheSamePass)
{
    RecordingMode* a = rig.Mode("A");
    // The hook queues a push while the pass is running; B enters in the same update and A, no
    // longer the top, gets no Activate.
    a->onEnter = [this]() { rig.window->RequestModeChange(rig.Mode("B"), ModeChangePush); };
    rig.window->RequestModeChange(a, ModeChangePush);
    EXPECT_EQ(Step(), (StepLines{"A.Enter", "B.Enter", "B.Activate", "B.Update"}));
}

TEST_F(WindowScreenStackTest, HooksRunWithTheirScreenCurrent)
{
    // Every hook line would read "(not current)" otherwise; the old top is
    // still current in its Deactivate, the new one in its Enter.
    Stack({rig.Mode("A")});
    rig.window->RequestModeChange(rig.Mode("B"), ModeChangePush);
    rig.window->RequestModeChange(rig.Mode("C"), ModeChangeReplace);
    EXPECT_EQ(Step(), (StepLines{"A.Deactivate", "B.Enter", "B.Exit", "B.deleted", "C.Enter", "C.Activate",
                                 "C.Update"}));
    EXPECT_EQ(ObjectDatabase::GetCurrent(), rig.window->GetTopMode());
    EXPECT_EQ(rig.window->GetCurrentMode(), rig.window->GetTopMode());

    ApplicationMode* below = rig.window->GetModes().front();
    {
        // The scope makes the given screen current only until it ends, after which the top is
        // current again.
        CurrentModeScope scope(below);
        EXPECT_EQ(rig.window->GetCurrentMode(), below);
    }
    EXPECT_EQ(rig.window->GetCurrentMode(), rig.window->GetTopMode());
}

TEST_F(WindowScreenStackTest, DestructionExitsTheStackTopDownAndDeletesQueuedScreensWithoutHooks)
{
    RecordingMode* a = rig.Mode("A");
    Stack({a, rig.Mode("B")});
    rig.window->RequestModeChange(rig.Mode("Q"), ModeChangePush);
    // A screen queued again while on the stack is deleted once.
    rig.window->RequestModeChange(a, ModeChangePopTo);
    rig.journal.lines.clear();
    rig.window.reset();
    EXPECT_EQ(rig.Lines("A."), (StepLines{"A.Deactivate", "A.Exit", "A.deleted"}));
    EXPECT_EQ(rig.Lines("B."), (StepLines{"B.Deactivate", "B.Exit", "B.deleted"}));
    EXPECT_EQ(rig.Lines("Q."), (StepLines{"Q.deleted"}));
    ASSERT_GE(rig.journal.lines.size(), 2u);
    // The canvas and the display are deleted before any screen hook runs.
    EXPECT_EQ(StepLines(rig.journal.lines.begin(), rig.journal.lines.begin() + 2),
              (StepLines{"canvas.deleted", "display.deleted"}))
        << "the display goes before the screens";
    StepLines order = rig.Lines();
    // B, the top, is deleted before A is even deactivated, so the stack is torn down top first.
    EXPECT_LT(std::find(order.begin(), order.end(), "B.deleted"),
              std::find(order.begin(), order.end(), "A.Deactivate"));
    // After destruction no object database is current.
    EXPECT_EQ(ObjectDatabase::GetCurrent(), nullptr);
}

TEST_F(WindowScreenStackTest, RequestsThatCannotBeAppliedAreDroppedAndTheirScreenDeleted)
{
    Log::Capture capture;
    rig.journal.lines.clear();
    // A push without a screen and the unknown change 7 are both refused when requested: Z is
    // deleted at once, nothing reaches the next update, and each refusal is logged with its change
    // number.
    rig.window->RequestModeChange(nullptr, ModeChangePush);
    rig.window->RequestModeChange(rig.Mode("Z"), 7);
    EXPECT_EQ(rig.Lines(), (StepLines{"Z.deleted"}));
    EXPECT_EQ(Step(), StepLines{});
    EXPECT_TRUE(capture.Contains("Window: screen change 1 without a screen ignored\n"));
    EXPECT_TRUE(capture.Contains("Window: screen change 7 with a screen ignored\n"));
}
