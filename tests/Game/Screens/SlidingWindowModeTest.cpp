// The sliding dialog base on a small test dialog over the real window: its
// buttons are clicked through the window, time moves in steps of 1/50 s.
#include "Screens/SlidingWindowMode.h"

#include "Game/PlayHarness.h"

#include "Base/EngineError.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourcePtr.h"
#include "Screens/ModeSwitchObject.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using Brantle::Vector2;
using GameTest::PlayHarness;

namespace
{
// Counts NextMode destructions. SetUp resets it, so each test sees only its own deletions and can
// check that a pushed or discarded NextMode is deleted exactly once.
int g_nextDeleted = 0;

class NextMode : public Brantle::ApplicationMode
{
public:
    NextMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}
    ~NextMode() override { ++g_nextDeleted; }
};

// "Next" slides out and pushes a NextMode, "Close" slides out and pops.
// Attaches nothing when bare.
class TestDialog : public SlidingWindowMode
{
public:
    explicit TestDialog(bool bare = false) : SlidingWindowMode(Brantle::ModeDrawKind::Modal), m_bare(bare) {}

    void Enter() override
    {
        if (!m_bare)
        {
            auto* images = Brantle::ResourcePtr<Brantle::Graphics::ImageList>("DialogButtonImages").Get();
            const Brantle::ColorF white(1, 1, 1, 1);
            // Both buttons rest at y 300, the place the tests check. Next sits at x 200 and Close
            // at x 450.
            for (const auto& [name, x] : {std::pair{"Next", 200.0f}, std::pair{"Close", 450.0f}})
            {
                auto* button = new Brantle::ButtonObject(Brantle::InternedName(name), 2.0f, {x, 300.0f},
                                                         images, 150.0f, nullptr, nullptr, white);
                AddObject(button);
                // Attaching is what makes a button take part in the slide. The bare test shows
                // that a dialog with nothing attached gets no manipulator and plays no sound.
                AttachObject(button);
            }
        }
        // The base Enter runs after the buttons are attached. Right after Open, Next already sits
        // 600 px above its place and the down sound has played.
        SlidingWindowMode::Enter();
    }

    void HandleMessage(const Brantle::Message& message) override
    {
        // Either click first slides the dialog out. Next hands over a new NextMode with a push,
        // and Close passes null with a pop.
        if (IsButtonClick(message, "Next"))
            SlideOutAndSwitch(new NextMode, Brantle::ModeChangePush);
        else if (IsButtonClick(message, "Close"))
            SlideOutAndSwitch(nullptr, Brantle::ModeChangePop);
    }

private:
    bool m_bare;
};

class SlidingWindowModeTest : public testing::Test
{
protected:
    void SetUp() override { g_nextDeleted = 0; }

    Vector2<float> NextLocation() const
    {
        auto* button = harness.FindAs<Brantle::ButtonObject>("Next", dialog);
        // (-1, -1) stands for a lookup miss, so a missing button fails the position checks instead
        // of dereferencing null.
        return button ? button->GetLocation() : Vector2<float>(-1, -1);
    }
    int CountSounds(const std::string& name) const
    {
        return static_cast<int>(harness.SoundsNamed(name).size());
    }

    PlayHarness harness;
    // Once pushed, the dialog belongs to the harness. The fixture keeps the pointer only to find
    // buttons and to compare it with Top.
    TestDialog* dialog = nullptr;

    void Open()
    {
        dialog = new TestDialog;
        harness.Push(dialog);
    }
};
} // namespace

TEST_F(SlidingWindowModeTest, DropsInOvershootsAndRestsAfterTheSlideInTime)
{
    Open();
    EXPECT_FLOAT_EQ(dialog->GetSlideInTime(), 0.6f);
    EXPECT_EQ(CountSounds("SFX_MiniMenuDown"), 1);
    // The slide starts 600 px above rest: 300 - 600 = -300.
    EXPECT_EQ(NextLocation().y, 300.0f - 600.0f);
    // The first leg ends 20 px below the resting place.
    harness.StepSeconds(0.35f);
    // About 17 steps in, the button has passed its place and sits near y 320. The remaining 0.25 s
    // brings it back to exactly 300.
    EXPECT_NEAR(NextLocation().y, 320.0f, 0.5f);
    harness.StepSeconds(0.25f);
    EXPECT_EQ(NextLocation().x, 200.0f);
    EXPECT_FLOAT_EQ(NextLocation().y, 300.0f);
}

TEST_F(SlidingWindowModeTest, SwitchLandsInTheFrameTheSlideOutEnds)
{
    Open();
    harness.StepSeconds(0.6f);
    harness.Click("Next");
    EXPECT_EQ(CountSounds("SFX_MiniMenuUp"), 1);
    // 0.6 s of slide; the change is queued in the frame it ends and applied at the next update.
    int steps = 0;
    // The loop runs until Next is back at -300, which means the slide-out has finished. The cap of
    // 100 steps keeps a stuck slide from hanging the test.
    while (NextLocation().y != 300.0f - 600.0f && steps < 100)
    {
        EXPECT_EQ(harness.Stack().back(), "TestDialog");
        harness.Step();
        ++steps;
    }
    // At 1/50 s per step, 0.6 s is 30 steps. The 31 allows for the step in which the slide ends.
    EXPECT_GE(steps, 30);
    EXPECT_LE(steps, 31);
    EXPECT_EQ(harness.Stack().back(), "TestDialog");
    // This extra step applies the push that was queued in the last frame of the slide.
    harness.Step();
    ASSERT_EQ(harness.Stack().back(), "NextMode");

    // Popping what it pushed brings the dialog back, sliding in with its sound.
    harness.Push(nullptr, Brantle::ModeChangePop);
    ASSERT_EQ(harness.Top(), dialog);
    EXPECT_EQ(CountSounds("SFX_MiniMenuDown"), 1);
    EXPECT_EQ(NextLocation().y, 300.0f - 600.0f);
    // 0.62 s is 31 steps, one more than the 0.6 s slide-in.
    harness.StepSeconds(0.62f);
    EXPECT_FLOAT_EQ(NextLocation().y, 300.0f);
    // Popping NextMode deleted it.
    EXPECT_EQ(g_nextDeleted, 1);
}

TEST_F(SlidingWindowModeTest, ALaterRequestReplacesTheEarlierOne)
{
    Open();
    harness.StepSeconds(0.6f);
    harness.Click("Next");
    harness.StepSeconds(0.2f);
    // Close arrives 0.2 s into the slide-out, while the push of NextMode is still pending.
    harness.Click("Close");
    harness.Step();
    // The first pending screen went unrequested, with its switch object.
    EXPECT_EQ(g_nextDeleted, 1);
    // After the slide-out ends, the pop removes the dialog itself.
    harness.StepSeconds(1.0f);
    const std::vector<std::string> stack = harness.Stack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "NextMode"), 0);
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "TestDialog"), 0);
    EXPECT_EQ(g_nextDeleted, 1);
}

TEST_F(SlidingWindowModeTest, ADialogWithNothingAttachedNeitherMovesNorSounds)
{
    auto* bare = new TestDialog(true);
    harness.Push(bare);
    // 40 steps is 0.8 s, longer than any slide-in.
    harness.Step(40);
    EXPECT_EQ(bare->GetManipulator(), nullptr);
    EXPECT_EQ(CountSounds("SFX_MiniMenuDown"), 0);
    EXPECT_EQ(harness.Top(), bare);
}

TEST_F(SlidingWindowModeTest, MissingLayoutObjectNamesLayoutAndObject)
{
    Open();
    // The lambda returns what() of an engine_error, or a fixed text when nothing is thrown, so a
    // failed check prints the actual message.
    auto message = [&](auto call)
    {
        try
        {
            call();
        }
        catch (const Brantle::engine_error& error)
        {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    const std::string missing =
        message([&] { RequireLayoutObject<Brantle::ButtonObject>(*dialog, "Test", "Gone"); });
    EXPECT_NE(missing.find("Layout \"Test\" has no object \"Gone\""), std::string::npos) << missing;
    const std::string wrong =
        message([&] { RequireLayoutObject<Brantle::TextSpriteObject>(*dialog, "Test", "Next"); });
    EXPECT_NE(wrong.find("Layout \"Test\" object \"Next\" is not a"), std::string::npos) << wrong;
    EXPECT_EQ(RequireLayoutObject<Brantle::ButtonObject>(*dialog, "Test", "Next")->GetName(),
              Brantle::InternedName("Next"));
}
