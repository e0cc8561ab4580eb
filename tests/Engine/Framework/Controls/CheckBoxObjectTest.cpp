/*
 * Exercises CheckBoxObject on a ControlScreenTest screen whose canvas records quads. The tests
 * check which image-list items are drawn for each state and check value, and that a click flips
 * the box before it reports. They also check that SetChecked stays silent, where the label sits,
 * and that a null image list throws while an empty one gives an empty box.
 */
#include "Framework/Controls/CheckBoxObject.h"

#include "Base/EngineError.h"
#include "Engine/Framework/Controls/ControlTestSupport.h"

#include <gtest/gtest.h>

using namespace ControlTest;
using Brantle::Graphics::Testing::FakeFont;
using Brantle::Graphics::Testing::RecordingCanvas;

namespace
{
class CheckBoxObjectTest : public ControlScreenTest
{
protected:
    // Places the box at (100, 50) and runs one update. It then clears the journal so that each
    // test sees only the messages its own input causes.
    CheckBoxObject* AddCheckBox(Graphics::ImageList* images, float width = 0.0f)
    {
        CheckBoxObject* box = Add(new CheckBoxObject(InternedName("Sound"), 5.0f, {100, 50}, images, width,
                                                     L"Sound", nullptr, ColorF::Black));
        screen.Update(0.02f);
        journal.lines.clear();
        return box;
    }

    // The default point (105, 55) lies inside the box for every image list these tests use. The
    // move comes first so that the box is hovered before the press.
    void Click(int x = 105, int y = 55)
    {
        screen.MouseMove(x, y);
        screen.MouseDown(MouseButton::Left, x, y);
        screen.MouseUp(MouseButton::Left, x, y);
    }
};

TEST_F(CheckBoxObjectTest, StateAndCheckSelectTheDrawnItems)
{
    using Items = std::vector<int>;
    // With 8 items, each state draws one item, at index checked * 4 + state. With 24 items, each
    // state draws three items, starting at 3 * (checked * 4 + state). For example, checked and
    // pressed gives 3 * 6 = 18, so items 18 to 20 are drawn.
    struct Case
    {
        int count;
        bool checked;
        Items normal, hover, pressed, disabled;
    } cases[] = {
        {8, false, {0}, {1}, {2}, {3}},
        {8, true, {4}, {5}, {6}, {7}},
        {24, false, {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}},
        {24, true, {12, 13, 14}, {15, 16, 17}, {18, 19, 20}, {21, 22, 23}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.count << (c.checked ? " checked" : " unchecked"));
        auto list = MakeImageList(c.count, 10, 20);
        CheckBoxObject* box = AddCheckBox(list.get(), 40.0f);
        box->SetChecked(c.checked);
        // Clears the recorded calls before each draw so that only this draw's items are compared.
        const auto drawn = [&]
        {
            canvas.calls.clear();
            box->Draw();
            return DrawnItems(canvas, *list);
        };
        EXPECT_EQ(drawn(), c.normal);
        box->MouseMove(105, 55);
        EXPECT_EQ(drawn(), c.hover);
        box->MouseDown(MouseButton::Left, 105, 55);
        EXPECT_EQ(drawn(), c.pressed);
        box->MouseUp(MouseButton::Left, 5, 5); // released outside: no toggle
        box->SetEnabled(false);
        EXPECT_EQ(drawn(), c.disabled);
        EXPECT_EQ(box->IsChecked(), c.checked);
        // Removing the box lets the next case start from a fresh control.
        screen.RemoveObject(box->GetHandle());
    }
}

TEST_F(CheckBoxObjectTest, EveryClickFlipsThenReports)
{
    auto list = MakeImageList(8, 20, 20);
    CheckBoxObject* box = AddCheckBox(list.get());
    std::vector<bool> seen;
    auto* listener = Add(new FrameworkTest::FakeObject(journal, "listener"));
    listener->onMessage = [&](const Message& message)
    {
        if (message.name == CheckBoxObject::ClickMessageName() && message.sender == box->GetHandle())
            seen.push_back(box->IsChecked());
    };
    Click();
    Click();
    Click();
    // The listener reads IsChecked when the click message arrives. The box has therefore already
    // flipped: false becomes true, then false, then true.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    // Only the first Click's move enters the box and plays the rollover. The later moves stay
    // inside, so each click adds only a click sound.
    EXPECT_EQ(SoundRecorder::Played(), (std::vector<std::string>{"SFX_ButtonRollover", "SFX_ButtonClick",
                                                                 "SFX_ButtonClick", "SFX_ButtonClick"}));

    // Set silently: no message, no sound.
    journal.lines.clear();
    SoundRecorder::Played().clear();
    box->SetChecked(false);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(SoundRecorder::Played(), std::vector<std::string>{});
    EXPECT_FALSE(box->IsChecked());
}

TEST_F(CheckBoxObjectTest, LabelStandsFivePixelsRightOfTheBox)
{
    RecordingCanvas textCanvas(Graphics::Testing::Quads | Graphics::Testing::Text);
    Graphics::PushRenderState(Graphics::RenderState(&textCanvas, Graphics::GetDefaultDrawParams()));
    auto list = MakeImageList(8, 24, 20);
    FakeFont font(12);
    CheckBoxObject box(InternedName("Sound"), 5.0f, {100.5f, 50}, list.get(), 0.0f, L"Sound", &font,
                       ColorF::Blue);
    box.Draw();
    Graphics::PopRenderState();

    // The first recorded call is the box image's quad and the second is the label text.
    ASSERT_EQ(textCanvas.calls.size(), 2u);
    const auto& text = textCanvas.calls[1];
    EXPECT_EQ(text.operation, "Text");
    // The label's x is the box's left edge plus the 24-pixel image width plus 5, so 100.5 + 24 + 5
    // = 129.5.
    EXPECT_EQ(text.x, 100.5f + 24 + 5);
    EXPECT_EQ(text.y, 60.0f - 6.0f); // middle of the box, minus half the line height
    EXPECT_EQ(text.params.color, ColorF::Blue);
}

TEST_F(CheckBoxObjectTest, ImagesAreRequired)
{
    try
    {
        CheckBoxObject box(InternedName("Sound"), 5.0f, {0, 0}, nullptr, 0.0f, nullptr, nullptr,
                           ColorF::Black);
        FAIL() << "no error";
    }
    catch (const engine_error& error)
    {
        // The error message names the control's class and its quoted name.
        EXPECT_NE(std::string(error.what()).find("CheckBoxObject \"Sound\""), std::string::npos)
            << error.what();
    }

    // An empty list gives a 0 x 0 box that no point is inside.
    Graphics::ImageList empty;
    CheckBoxObject box(InternedName("Sound"), 5.0f, {0, 0}, &empty, 0.0f, nullptr, nullptr, ColorF::Black);
    EXPECT_EQ(box.GetBounds(), Rect<float>(0, 0, 0, 0));
    box.SetBounds(Rect<float>(0, 0, 10, 10));
    // By default the hit test looks at the images, and an empty list has none. This holds even
    // inside the 10 x 10 bounds.
    EXPECT_FALSE(box.HitTest(5, 5));
    box.SetAlphaSensitivity(0);
    // With alpha sensitivity 0, the bounds alone decide the hit.
    EXPECT_TRUE(box.HitTest(5, 5));
}
} // namespace
