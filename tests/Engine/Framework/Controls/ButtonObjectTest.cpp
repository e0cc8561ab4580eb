/*
 * Tests ButtonObject on a screen fixture. They cover the press, release and capture state machine
 * under the screen's mouse events, and the click message and when capture ends. They also cover
 * which image-list items each state draws, how the size comes from images or the label, label
 * placement, alpha-based hit testing, rollover and click sounds, key codes and disabling. Most
 * tests add one "Ok" button through AddButton, drive input through the screen and read clicks from
 * Messages(). States are checked as 0 normal, 1 hover, 2 pressed and 3 disabled.
 */
#include "Framework/Controls/ButtonObject.h"

#include "Engine/Framework/Controls/ControlTestSupport.h"

#include <gtest/gtest.h>

using namespace ControlTest;
using Brantle::Graphics::Testing::CanvasCall;
using Brantle::Graphics::Testing::FakeFont;
using Brantle::Graphics::Testing::RecordingCanvas;

namespace
{
// The journal line a click on the "Ok" button produces; an expected click count repeats it.
const std::string Click = "screen:ButtonClick:Ok";

class ButtonObjectTest : public ControlScreenTest
{
protected:
    // A 40 x 20 button at (100, 50) with four opaque state pictures.
    ButtonObject* AddButton(Graphics::ImageList* images, Vector2<float> location = {100, 50})
    {
        // A width of 0 with no label or font leaves the 40 x 20 pictures to set the size.
        ButtonObject* button = Add(new ButtonObject(InternedName("Ok"), 5.0f, location, images, 0.0f, nullptr,
                                                    nullptr, ColorF::Black));
        screen.Update(0.02f); // sorts the new drawable into the input walk
        // Clearing after setup means each test's Messages() holds only what its input caused.
        journal.lines.clear();
        return button;
    }

    // Four 40 x 20 items, one per state, shared by every AddButton call in a test.
    std::unique_ptr<Graphics::ImageList> states = MakeImageList(4, 40, 20);
};

enum class Event
{
    Move,
    Down,
    Up,
    RightDown,
    RightUp,
};

// One input event and the state the button must be in right after it.
struct Step
{
    Event event;
    int x, y;
    int state; // the button's state after the event
};

TEST_F(ButtonObjectTest, PressAndReleaseCaptureCycle)
{
    // (110, 60) lies inside the 40 x 20 button at (100, 50); (10, 10) lies outside it.
    constexpr int InX = 110, InY = 60, OutX = 10, OutY = 10;
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        int clicks;
    } cases[] = {
        {"press and release inside",
         {{Event::Move, InX, InY, 1}, {Event::Down, InX, InY, 2}, {Event::Up, InX, InY, 1}},
         1},
        {"press inside, release outside",
         {{Event::Move, InX, InY, 1},
          {Event::Down, InX, InY, 2},
          {Event::Move, OutX, OutY, 0},
          {Event::Up, OutX, OutY, 0}},
         0},
        {"leave and come back before the release",
         {{Event::Down, InX, InY, 2},
          {Event::Move, OutX, OutY, 0},
          {Event::Move, InX, InY, 2},
          {Event::Up, InX, InY, 1}},
         1},
        {"press outside, release inside",
         {{Event::Down, OutX, OutY, 0}, {Event::Move, InX, InY, 1}, {Event::Up, InX, InY, 1}},
         0},
        {"the right button", {{Event::RightDown, InX, InY, 2}, {Event::RightUp, InX, InY, 1}}, 1},
        {"two full clicks",
         {{Event::Down, InX, InY, 2},
          {Event::Up, InX, InY, 1},
          {Event::Down, InX, InY, 2},
          {Event::Up, InX, InY, 1}},
         2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ButtonObject* button = AddButton(states.get());
        for (std::size_t i = 0; i < c.steps.size(); ++i)
        {
            const Step& step = c.steps[i];
            switch (step.event)
            {
            case Event::Move:
                screen.MouseMove(step.x, step.y);
                break;
            case Event::Down:
                screen.MouseDown(MouseButton::Left, step.x, step.y);
                break;
            case Event::Up:
                screen.MouseUp(MouseButton::Left, step.x, step.y);
                break;
            case Event::RightDown:
                screen.MouseDown(MouseButton::Right, step.x, step.y);
                break;
            case Event::RightUp:
                screen.MouseUp(MouseButton::Right, step.x, step.y);
                break;
            }
            EXPECT_EQ(button->GetState(), step.state) << "after step " << i;
        }
        // Expects c.clicks copies of the Click line, so zero clicks means an empty journal.
        EXPECT_EQ(Messages(), std::vector<std::string>(c.clicks, Click));
        // Every case must end with no object holding the capture.
        EXPECT_EQ(screen.GetCapture(), nullptr);
        // Removing the button and ending the hover keeps each case from leaking into the next,
        // which adds a fresh button at the same spot.
        screen.RemoveObject(button->GetHandle());
        screen.MouseLeave();
    }
}

TEST_F(ButtonObjectTest, ClickMessageNamesTheButtonAndArrivesBeforeTheReleaseReturns)
{
    ButtonObject* button = AddButton(states.get());
    ObjectHandle sender;
    auto* listener = Add(new FrameworkTest::FakeObject(journal, "listener"));
    // The listener sees the click message the button sends and checks the capture while it is
    // handled.
    listener->onMessage = [&](const Message& message)
    {
        if (message.name == ButtonObject::ClickMessageName())
        {
            sender = message.sender;
            EXPECT_TRUE(button->HasCapture()); // released only after the handlers ran
        }
    };
    // Called directly on the button, not through the screen: the press captures, and the release
    // sends the click before letting go.
    button->MouseDown(MouseButton::Left, 110, 60);
    EXPECT_EQ(button->MouseUp(MouseButton::Left, 110, 60), MessageResult::Handled);
    EXPECT_EQ(sender, button->GetHandle());
    EXPECT_FALSE(button->HasCapture());
}

TEST_F(ButtonObjectTest, StateSelectsTheDrawnItems)
{
    using Items = std::vector<int>;
    struct Case
    {
        int count;
        Items normal, hover, pressed, disabled;
    } cases[] = {
        {1, {0}, {}, {}, {}},
        {2, {0}, {1}, {}, {}},
        {4, {0}, {1}, {2}, {3}},
        // More than four: a three-slice per state; a state past the list draws nothing.
        {6, {0, 1, 2}, {3, 4, 5}, {}, {}},
        {12, {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        auto list = MakeImageList(c.count, 10, 20);
        // Width 60 gives the six- and twelve-item three-slices room for both caps and a middle
        // tile.
        ButtonObject* button = Add(new ButtonObject(InternedName("Ok"), 5.0f, {100, 50}, list.get(), 60.0f,
                                                    nullptr, nullptr, ColorF::Black));
        const auto drawn = [&]
        {
            canvas.calls.clear();
            button->Draw();
            return DrawnItems(canvas, *list);
        };
        EXPECT_EQ(drawn(), c.normal);
        // (105, 55) lies inside every variant: 10-wide whole pictures span 100 to 110.
        button->MouseMove(105, 55);
        EXPECT_EQ(drawn(), c.hover);
        button->MouseDown(MouseButton::Left, 105, 55);
        EXPECT_EQ(drawn(), c.pressed);
        // Releasing outside ends the press; once disabled, the state is 3 whatever the item count.
        button->MouseUp(MouseButton::Left, 5, 5);
        button->SetEnabled(false);
        EXPECT_EQ(button->GetState(), 3);
        EXPECT_EQ(drawn(), c.disabled);
        button->SetVisible(false);
        // A hidden button draws nothing, whatever its list.
        EXPECT_EQ(drawn(), Items{});
        screen.RemoveObject(button->GetHandle());
    }
}

TEST_F(ButtonObjectTest, SizeComesFromImagesThenFromTheLabel)
{
    // Twelve 10 x 24 items make a three-slice per state, so the 90 width applies and the height is
    // 24.
    auto threeSlice = MakeImageList(12, 10, 24);
    FakeFont font(12); // 10 pixels a character
    struct Case
    {
        const char* what;
        Graphics::ImageList* images;
        Graphics::Font* font;
        const wchar_t* text;
        Rect<float> bounds;
    } cases[] = {
        {"whole pictures ignore the width", states.get(), &font, L"OK", {100, 50, 40, 20}},
        {"three-slices take the width", threeSlice.get(), nullptr, nullptr, {100, 50, 90, 24}},
        {"a label alone is centred on the point", nullptr, &font, L"OK", {90, 44, 20, 12}},
        {"nothing at all", nullptr, nullptr, L"OK", {100, 50, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ButtonObject button(InternedName("Ok"), 5.0f, {100, 50}, c.images, 90.0f, c.text, c.font,
                            ColorF::Red);
        EXPECT_EQ(button.GetBounds(), c.bounds);
    }
}

TEST_F(ButtonObjectTest, LabelIsCentredInTheButtonInItsFontAndColour)
{
    // The canvas records text as well as quads, so the label call shows up among the picture
    // calls.
    RecordingCanvas textCanvas(Graphics::Testing::Quads | Graphics::Testing::Text);
    Graphics::PushRenderState(Graphics::RenderState(&textCanvas, Graphics::GetDefaultDrawParams()));
    FakeFont font(12);
    ButtonObject button(InternedName("Ok"), 5.0f, {100.2f, 50}, states.get(), 0.0f, L"Go", &font,
                        ColorF::Red);
    button.Draw();
    ButtonObject unlabelled(InternedName("Ok"), 5.0f, {100, 50}, states.get(), 0.0f, L"", &font, ColorF::Red);
    unlabelled.Draw();
    Graphics::PopRenderState();

    // The unlabelled button's empty string adds a picture but no text call.
    ASSERT_EQ(textCanvas.calls.size(), 3u); // two pictures, one label
    // The label is drawn right after its own button's picture, ahead of the second button's
    // picture.
    const CanvasCall& text = textCanvas.calls[1];
    EXPECT_EQ(text.operation, "Text");
    EXPECT_EQ(text.text, L"Go");
    // Centred on (floor(100.2 + 20 + 0.5), floor(50 + 10 + 0.5)): the canvas gets
    // the corner of the 20 x 12 text box.
    EXPECT_EQ(text.x, 120.0f - 10.0f);
    EXPECT_EQ(text.y, 60.0f - 6.0f);
    EXPECT_EQ(text.params.font, &font);
    EXPECT_EQ(text.params.color, ColorF::Red);
    // Both alignment flags are 1 and the corner was shifted by half the box, so the canvas is
    // given the corner of a centred box.
    EXPECT_EQ(text.params.halign, 1);
    EXPECT_EQ(text.params.valign, 1);
}

std::uint32_t AlphaByColumn(int x, int)
{
    return static_cast<std::uint32_t>(x + 10); // column 15 has alpha 25, column 16 alpha 26
}

std::uint32_t CapsOpenOnTheLeft(int x, int)
{
    // Items are transparent in columns 0 to 4 and opaque from column 5 on.
    return x < 5 ? 0 : 255;
}

TEST_F(ButtonObjectTest, ShapeTestReadsTheNormalPictureAlpha)
{
    auto graded = MakeImageList(4, 40, 20, AlphaByColumn);
    auto slices = MakeImageList(12, 10, 20, CapsOpenOnTheLeft);
    // With sensitivity 25, a column must have alpha strictly above 25, and x 115 reads column 15,
    // alpha 25. A 100.7 corner truncates to 100, so x 116 still reads column 16. With the
    // three-slice at width 100, the left cap covers 100 to 110 and the right cap 190 to 200. So x
    // 102, 112 and 192 read column 2 (open) and x 107 and 195 read solid columns.
    struct Case
    {
        const char* what;
        Graphics::ImageList* images;
        Vector2<float> location;
        int sensitivity;
        int x;
        bool inside;
    } cases[] = {
        {"alpha 25 is not above 25", graded.get(), {100, 50}, 25, 115, false},
        {"alpha 26 is", graded.get(), {100, 50}, 25, 116, true},
        {"the corner is truncated", graded.get(), {100.7f, 50}, 25, 116, true},
        {"sensitivity 0: the whole rectangle", graded.get(), {100, 50}, 0, 100, true},
        {"sensitivity 0 still needs the rectangle", graded.get(), {100, 50}, 0, 140, false},
        {"three-slice left cap, open part", slices.get(), {100, 50}, 25, 102, false},
        {"three-slice left cap, solid part", slices.get(), {100, 50}, 25, 107, true},
        {"three-slice middle tile", slices.get(), {100, 50}, 25, 112, false},
        {"three-slice right cap", slices.get(), {100, 50}, 25, 192, false},
        {"three-slice right cap, solid", slices.get(), {100, 50}, 25, 195, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ButtonObject button(InternedName("Ok"), 5.0f, c.location, c.images, 100.0f, nullptr, nullptr,
                            ColorF::Black);
        button.SetAlphaSensitivity(c.sensitivity);
        EXPECT_EQ(button.HitTest(c.x, 55), c.inside);
    }

    // Without images the label's whole rectangle is the button.
    FakeFont font(12);
    // The label-only bounds are (90, 44, 20, 12): the corner is inside and x 110 is the excluded
    // right edge.
    ButtonObject label(InternedName("Ok"), 5.0f, {100, 50}, nullptr, 0.0f, L"OK", &font, ColorF::Black);
    EXPECT_TRUE(label.HitTest(90, 44));
    EXPECT_FALSE(label.HitTest(110, 44));
}

TEST_F(ButtonObjectTest, RolloverPlaysOnEntryAndClickOnPressUnlessMuted)
{
    ButtonObject* button = AddButton(states.get());
    // Over one play, the button sounds a rollover on entry, a click on press and a rollover on
    // re-entry. The in-button move and both exits stay silent.
    const std::vector<std::string> cycle = {"SFX_ButtonRollover", "SFX_ButtonClick", "SFX_ButtonRollover"};
    const auto play = [&]
    {
        // The recorded sounds are shared storage, so each run clears them first.
        SoundRecorder::Played().clear();
        screen.MouseMove(105, 55);
        screen.MouseMove(110, 60); // within: no second rollover
        screen.MouseDown(MouseButton::Left, 110, 60);
        screen.MouseUp(MouseButton::Left, 110, 60);
        screen.MouseMove(10, 10);
        screen.MouseMove(110, 60);
        screen.MouseMove(10, 10);
        return SoundRecorder::Played();
    };
    EXPECT_EQ(play(), cycle);
    button->SetMuted(true);
    EXPECT_EQ(play(), std::vector<std::string>{});
    // One click per play, two in all, the second while muted.
    EXPECT_EQ(Messages(), std::vector<std::string>(2, Click)); // a muted button still fires
}

TEST_F(ButtonObjectTest, KeyCodeFiresWhoeverHasTheFocus)
{
    ButtonObject* button = AddButton(states.get());
    button->SetKeyCode(13);
    auto* focused = Add(new FrameworkTest::FakeControl(journal, "field", 1.0f, Rect<float>(0, 0, 10, 10)));
    // Another control holds the focus, yet the screen still routes key 13 to the button.
    screen.SetFocus(focused);

    EXPECT_EQ(screen.KeyDown(13), MessageResult::Handled);
    EXPECT_EQ(screen.KeyDown(27), MessageResult::NotHandled);
    button->SetEnabled(false);
    // A disabled button leaves its key unhandled.
    EXPECT_EQ(screen.KeyDown(13), MessageResult::NotHandled);
    button->SetEnabled(true);
    button->SetKeyCode(-1);
    // After SetKeyCode(-1), even a KeyDown of -1 is not handled, and only the first key 13 press
    // appears in the journal.
    EXPECT_EQ(button->KeyDown(-1), MessageResult::NotHandled);
    EXPECT_EQ(Messages(), std::vector<std::string>{Click});
}

TEST_F(ButtonObjectTest, DisabledButtonTakesNoMouseInput)
{
    ButtonObject* button = AddButton(states.get());
    // Disabled, the button records no click and no sound, and stays in state 3 through the whole
    // cycle.
    button->SetEnabled(false);
    screen.MouseMove(110, 60);
    screen.MouseDown(MouseButton::Left, 110, 60);
    screen.MouseUp(MouseButton::Left, 110, 60);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(SoundRecorder::Played(), std::vector<std::string>{});
    EXPECT_EQ(button->GetState(), 3);
}
} // namespace
