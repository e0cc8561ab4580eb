/*
 * Tests a scroll bar that, when built while a screen is current, adds its own up and down arrow
 * buttons to that screen, named after it with ScrollUp and ScrollDown. AddScrollBar builds the bar
 * named AccountListScrollBar at depth 3, updates the screen and empties the journal; Find looks a
 * button up by name. The tests cover where the arrows sit, how clicks reach them, that they stay
 * after the bar goes, how the channel draws, and which image lists may be null.
 */
#include "Framework/Controls/ScrollBarObject.h"

#include "Base/EngineError.h"
#include "Engine/Framework/Controls/ControlTestSupport.h"
#include "Framework/Controls/ButtonObject.h"

#include <gtest/gtest.h>

using namespace ControlTest;
using Brantle::Graphics::Testing::CanvasCall;

namespace
{
// A scroll bar at (300, 100), 200 high, with a 16-pixel-wide channel, a
// 16 x 18 up arrow and a 16 x 20 down arrow.
class ScrollBarObjectTest : public ControlScreenTest
{
protected:
    ScrollBarObject* AddScrollBar()
    {
        ScrollBarObject* bar =
            Add(new ScrollBarObject(InternedName("AccountListScrollBar"), 3.0f, Vector2<float>(300, 100),
                                    channel.get(), thumb.get(), upArrow.get(), downArrow.get(), 200));
        screen.Update(0.02f);
        journal.lines.clear();
        return bar;
    }

    ButtonObject* Find(const char* name)
    {
        // dynamic_cast gives null both when no object has the name and when the object found is
        // not a button.
        return dynamic_cast<ButtonObject*>(screen.FindObject(InternedName(name)));
    }

    // The channel has three 16 x 8 slices; the thumb and both arrows have four images each, and
    // the arrows' heights, 18 and 20, decide where the buttons sit.
    std::unique_ptr<Graphics::ImageList> channel = MakeImageList(3, 16, 8);
    std::unique_ptr<Graphics::ImageList> thumb = MakeImageList(4, 16, 30);
    std::unique_ptr<Graphics::ImageList> upArrow = MakeImageList(4, 16, 18);
    std::unique_ptr<Graphics::ImageList> downArrow = MakeImageList(4, 16, 20);
};

TEST_F(ScrollBarObjectTest, MakesItsArrowButtonsInTheScreen)
{
    ScrollBarObject* bar = AddScrollBar();
    // The bar is 16 wide, as its images are, and 200 high as asked.
    EXPECT_EQ(bar->GetBounds(), Rect<float>(300, 100, 16, 200));
    ButtonObject* up = Find("AccountListScrollBarScrollUp");
    ButtonObject* down = Find("AccountListScrollBarScrollDown");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->GetHandle(), bar->GetUpButton());
    EXPECT_EQ(down->GetHandle(), bar->GetDownButton());
    EXPECT_EQ(up->GetBounds(), Rect<float>(300, 100, 16, 18));
    EXPECT_EQ(down->GetBounds(), Rect<float>(300, 280, 16, 20)); // 200 - 20 below the top
    // The arrows sit at depth 4, one above the bar's 3.
    EXPECT_EQ(up->GetDepth(), 4.0f);
    EXPECT_EQ(down->GetDepth(), 4.0f);
    EXPECT_EQ(up->GetImages(), upArrow.get());
    EXPECT_TRUE(up->GetText().empty());
}

TEST_F(ScrollBarObjectTest, AClickOnAnArrowIsAButtonClickOfThatButton)
{
    AddScrollBar();
    const std::string upClick = "screen:ButtonClick:AccountListScrollBarScrollUp";
    const std::string downClick = "screen:ButtonClick:AccountListScrollBarScrollDown";
    struct Case
    {
        int x, y;
        std::vector<std::string> messages;
    } cases[] = {
        {305, 105, {upClick}}, {305, 290, {downClick}}, {305, 200, {}}, // the channel between them
    };
    // y 105 falls in the up arrow (100 to 118), y 290 in the down arrow (280 to 300), and y 200 in
    // the channel between them, where a click sends nothing.
    for (const Case& c : cases)
    {
        journal.lines.clear();
        screen.MouseMove(c.x, c.y);
        screen.MouseDown(MouseButton::Left, c.x, c.y);
        screen.MouseUp(MouseButton::Left, c.x, c.y);
        EXPECT_EQ(Messages(), c.messages) << c.y;
    }
}

TEST_F(ScrollBarObjectTest, TheButtonsOutliveTheScrollBar)
{
    ScrollBarObject* bar = AddScrollBar();
    bar->Remove();
    // After the update the bar can no longer be found, yet both arrows still can.
    screen.Update(0.02f);
    EXPECT_EQ(screen.FindObject(InternedName("AccountListScrollBar")), nullptr);
    EXPECT_NE(Find("AccountListScrollBarScrollUp"), nullptr);
    EXPECT_NE(Find("AccountListScrollBarScrollDown"), nullptr);
}

TEST_F(ScrollBarObjectTest, DrawsItsChannelAsAVerticalThreeSlice)
{
    ScrollBarObject* bar = AddScrollBar();
    bar->Draw();
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(DrawnItems(canvas, *channel), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(DrawnItems(canvas, *thumb).empty());
    // Every call sits at x 300, and the lowest slice ends at its y plus the slice height 8, which
    // must reach 300: the bar's top 100 plus its height 200.
    float bottom = 0;
    for (const CanvasCall& call : canvas.calls)
    {
        EXPECT_EQ(call.x, 300);
        bottom = std::max(bottom, call.y + 8);
    }
    EXPECT_EQ(bottom, 300); // down to the bounds' bottom
    canvas.calls.clear();
    // A hidden bar draws nothing.
    bar->SetVisible(false);
    bar->Draw();
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(ScrollBarObjectTest, WithoutACurrentScreenNoButtonsAreMade)
{
    // With no current mode the bar has no screen to add buttons to, so both handles stay invalid.
    CurrentModeScope none(nullptr);
    ScrollBarObject bar(InternedName("Lonely"), 1.0f, Vector2<float>(0, 0), channel.get(), thumb.get(),
                        upArrow.get(), downArrow.get(), 100);
    EXPECT_TRUE(bar.GetUpButton().IsInvalid());
    EXPECT_TRUE(bar.GetDownButton().IsInvalid());
}
TEST_F(ScrollBarObjectTest, ChannelAndDownArrowAreRequired)
{
    EXPECT_THROW(ScrollBarObject(InternedName("Bar"), 1.0f, Vector2<float>(0, 0), nullptr, thumb.get(),
                                 upArrow.get(), downArrow.get(), 100),
                 engine_error);
    EXPECT_THROW(ScrollBarObject(InternedName("Bar"), 1.0f, Vector2<float>(0, 0), channel.get(), thumb.get(),
                                 upArrow.get(), nullptr, 100),
                 engine_error);
    EXPECT_EQ(screen.FindObject(InternedName("BarScrollUp")), nullptr); // no button is left behind
    // The up arrow and the thumb may be missing.
    ScrollBarObject bar(InternedName("Bar"), 1.0f, Vector2<float>(0, 0), channel.get(), nullptr, nullptr,
                        downArrow.get(), 100);
    // With a null up arrow the up button is still made, but its bounds are empty.
    auto* up = dynamic_cast<ButtonObject*>(screen.FindObject(InternedName("BarScrollUp")));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->GetBounds(), Rect<float>(0, 0, 0, 0));
}

} // namespace
