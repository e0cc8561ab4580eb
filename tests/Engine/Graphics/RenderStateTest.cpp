/*
 * Google Test cases for the process-wide render-state stack: the default draw parameters, which
 * canvas is current, push and pop order, and behaviour at a full or empty stack. SetUp copies the
 * current state. TearDown pops every remaining level, restores that copy and clears the screen
 * canvas, so each test starts at depth zero.
 */
#include "Engine/Graphics/CanvasFakes.h"

#include "Base/Log.h"
#include "Graphics/RenderState.h"

#include <gtest/gtest.h>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
// The render state is process-wide: every test leaves it as it found it.
class RenderStateTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A test that left pushes behind would fail here, which stops the next test before it
        // runs.
        ASSERT_EQ(GetRenderStateDepth(), 0);
        m_saved = GetRenderState();
    }
    void TearDown() override
    {
        // Popping comes first because each pop rewrites the current state; the saved copy is
        // assigned only after the stack is empty.
        while (GetRenderStateDepth() > 0)
            PopRenderState();
        GetRenderState() = m_saved;
        // The tests point the screen at local RecordingCanvas objects, which are destroyed when
        // the test ends.
        SetScreenCanvas(nullptr);
    }

    RenderState m_saved;
};

TEST_F(RenderStateTest, DefaultsCoverEverything)
{
    const DrawParams& defaults = GetDefaultDrawParams();
    // The same address on each call shows that there is one shared default instance.
    EXPECT_EQ(&defaults, &GetDefaultDrawParams());
    EXPECT_EQ(defaults.font, nullptr);
    EXPECT_EQ(defaults.color, ColorF(1, 1, 1, 1));
    EXPECT_EQ(defaults.color2, ColorF(0, 0, 0, 1));
    EXPECT_EQ(defaults.imageColor, ColorF(1, 1, 1, 1));
    EXPECT_EQ(defaults.clipRect, Rect<int>(-1073741824, -1073741824, 2147483647, 2147483647));
    EXPECT_EQ(defaults.sourceRect, Rect<int>(0, 0, 0, 0));
    EXPECT_EQ(defaults.flags, DrawParams::Blend);
    EXPECT_EQ(defaults.halign, 0);
    EXPECT_EQ(defaults.valign, 0);

    DrawParams copy;
    // ClearHAlign resets halign to 0 but leaves the UseSourceRect flag set by SetSourceRect. The
    // unchanged defaults.flags shows that Copy wrote into copy and left defaults untouched.
    DrawParams::Copy(copy, defaults).SetHAlign(2).SetSourceRect(Rect<int>(1, 2, 3, 4)).ClearHAlign();
    EXPECT_EQ(copy.halign, 0);
    EXPECT_EQ(copy.flags, DrawParams::Blend | DrawParams::UseSourceRect);
    EXPECT_EQ(defaults.flags, DrawParams::Blend);
}

TEST_F(RenderStateTest, NullCanvasMeansTheScreen)
{
    RecordingCanvas screen(Quads);
    RecordingCanvas other(Quads);
    EXPECT_EQ(GetCurrentCanvas(), nullptr); // no window yet
    SetScreenCanvas(&screen);
    EXPECT_EQ(GetCurrentCanvas(), &screen);
    // A RenderState built with a non-null canvas reports that canvas.
    EXPECT_EQ(RenderState(&other, DrawParams()).GetCanvas(), &other);
    // The current draw parameters are those of the state on top.
    EXPECT_EQ(GetCurrentDrawParams(), &GetRenderState().params);
}

TEST_F(RenderStateTest, PushAndPopRestoreTheStateInOrder)
{
    RecordingCanvas first(Quads);
    RecordingCanvas second(Quads);
    DrawParams red;
    red.SetColor(ColorF::Red);
    DrawParams blue;
    blue.SetColor(ColorF::Blue);

    // This copy is taken so the state after the last pop can be compared with it.
    const RenderState before = GetRenderState();
    PushRenderState(RenderState(&first, red));
    EXPECT_EQ(GetCurrentCanvas(), &first);
    EXPECT_EQ(GetCurrentDrawParams()->color, ColorF::Red);
    PushRenderState(RenderState(&second, blue));
    EXPECT_EQ(GetRenderStateDepth(), 2);
    EXPECT_EQ(GetCurrentCanvas(), &second);
    // Changing the current parameters between push and pop is undone by the pop.
    GetCurrentDrawParams()->SetColor(ColorF::Green);
    PopRenderState();
    EXPECT_EQ(GetCurrentCanvas(), &first);
    EXPECT_EQ(GetCurrentDrawParams()->color, ColorF::Red);
    PopRenderState();
    EXPECT_EQ(GetRenderState().canvas, before.canvas);
    EXPECT_EQ(GetCurrentDrawParams()->color, before.params.color);

    // A pop on an empty stack changes nothing.
    GetCurrentDrawParams()->SetColor(ColorF::Green);
    PopRenderState();
    EXPECT_EQ(GetRenderStateDepth(), 0);
    EXPECT_EQ(GetCurrentDrawParams()->color, ColorF::Green);
}

TEST_F(RenderStateTest, PushBeyondTheStackIsIgnoredWithItsPop)
{
    std::vector<RecordingCanvas> canvases;
    // Reserving first keeps emplace_back from reallocating, so the canvas pointers pushed below
    // stay valid.
    canvases.reserve(RenderStateStackSize + 1);
    for (int i = 0; i <= RenderStateStackSize; ++i)
        canvases.emplace_back(Quads);

    for (int i = 0; i < RenderStateStackSize; ++i)
        PushRenderState(RenderState(&canvases[i], DrawParams()));
    EXPECT_EQ(GetRenderStateDepth(), RenderStateStackSize);
    {
        // The capture collects log output only while this scope is open.
        Log::Capture capture;
        PushRenderState(RenderState(&canvases[RenderStateStackSize], DrawParams()));
        EXPECT_TRUE(capture.Contains("render-state stack is full"));
    }
    EXPECT_EQ(GetRenderStateDepth(), RenderStateStackSize);
    // The rejected push did not replace the top state.
    EXPECT_EQ(GetRenderState().canvas, &canvases[RenderStateStackSize - 1]);

    // The pop matching the ignored push leaves the 64th state current; the
    // others unwind in order.
    PopRenderState();
    EXPECT_EQ(GetRenderState().canvas, &canvases[RenderStateStackSize - 1]);
    // After each pop, the state pushed just before becomes current. ASSERT stops at the first
    // mismatch instead of reporting dozens of failures.
    for (int i = RenderStateStackSize - 1; i > 0; --i)
    {
        PopRenderState();
        ASSERT_EQ(GetRenderState().canvas, &canvases[i - 1]);
    }
    PopRenderState();
    EXPECT_EQ(GetRenderStateDepth(), 0);
    // The final pop brings back the state that was current before any push.
    EXPECT_EQ(GetRenderState().canvas, m_saved.canvas);
}
} // namespace
