/*
 * Exercises radio buttons on a test screen. AddRadio builds each button with the fixture's
 * four-image state list and its two fonts, updates the screen once and empties the journal, so
 * Messages() then holds only what the test itself causes. Click sends a move, a press and a
 * release at one point inside a button. The tests check that checking a button unchecks the rest
 * of its group, that each click sends a message, how a checked button draws, how a width wraps the
 * label, and that the state images are required.
 */
#include "Framework/Controls/RadioButtonObject.h"

#include "Base/EngineError.h"
#include "Engine/Framework/Controls/ControlTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace ControlTest;
using Brantle::Graphics::Testing::FakeFont;
using Brantle::Graphics::Testing::RecordingCanvas;

namespace
{
class RadioButtonObjectTest : public ControlScreenTest
{
protected:
    // The button's top-left corner is at (x, 50) and its depth is 5; a width of 0 and a null text
    // are what most tests use.
    RadioButtonObject* AddRadio(const char* group, const char* name, float x, float width = 0.0f,
                                const wchar_t* text = nullptr)
    {
        RadioButtonObject* radio =
            Add(new RadioButtonObject(InternedName(group), InternedName(name), 5.0f, {x, 50}, states.get(),
                                      width, text, &font, ColorF::Black, &onFont, ColorF::Red));
        screen.Update(0.02f);
        journal.lines.clear();
        return radio;
    }

    void Click(float x)
    {
        // Adding 5 to x and using y 55 puts the point 5 pixels inside a button whose corner is at
        // (x, 50): Click(100) presses at (105, 55), within the button at x 100 and short of the
        // one at 200.
        const int px = static_cast<int>(x) + 5;
        screen.MouseMove(px, 55);
        screen.MouseDown(MouseButton::Left, px, 55);
        screen.MouseUp(MouseButton::Left, px, 55);
    }

    // Four 20 x 20 state images; the drawing tests expect item 0 for an unchecked button and item
    // 2 for a checked one.
    std::unique_ptr<Graphics::ImageList> states = MakeImageList(4, 20, 20);
    FakeFont font{12};
    // The on font and red are what a checked button's label uses; the two font objects let the
    // tests tell the styles apart by address.
    FakeFont onFont{16};
};

TEST_F(RadioButtonObjectTest, ClickChecksItAndUnchecksItsGroup)
{
    RadioButtonObject* a = AddRadio("G", "A", 0);
    RadioButtonObject* b = AddRadio("G", "B", 100);
    RadioButtonObject* c = AddRadio("G", "C", 200);
    RadioButtonObject* d = AddRadio("H", "D", 300);
    // A, B and C share group G while D is alone in H, so D's check must survive everything done to
    // G.
    a->SetChecked(true);
    c->SetChecked(true); // silently takes the check from A
    d->SetChecked(true);
    EXPECT_FALSE(a->IsChecked());
    // SetChecked sends no message, even when it unchecks another button.
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    Click(100);
    const auto checks = [&] {
        return std::vector<bool>{a->IsChecked(), b->IsChecked(), c->IsChecked(), d->IsChecked()};
    };
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false, true}));
    // Clicked again: still checked, and the message goes out again.
    Click(100);
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Messages(), std::vector<std::string>(2, "screen:RadioButtonClick:B"));

    // Unchecking touches only the one button.
    b->SetChecked(false);
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(RadioButtonObjectTest, MembersWithTheSameNameDoNotExcludeEachOther)
{
    // Both buttons have an empty name in group G, and checking the second leaves the first checked
    // as well.
    RadioButtonObject* first = AddRadio("G", "", 0);
    RadioButtonObject* second = AddRadio("G", "", 100);
    first->SetChecked(true);
    second->SetChecked(true);
    EXPECT_TRUE(first->IsChecked());
    EXPECT_TRUE(second->IsChecked());
}

TEST_F(RadioButtonObjectTest, CheckedDrawsPressedWithTheOnStyle)
{
    // The canvas records image quads and text; pushing it as the render state sends Draw's calls
    // to it until the matching pop.
    RecordingCanvas textCanvas(Graphics::Testing::Quads | Graphics::Testing::Text);
    Graphics::PushRenderState(Graphics::RenderState(&textCanvas, Graphics::GetDefaultDrawParams()));
    RadioButtonObject* a = AddRadio("G", "A", 0, 0.0f, L"Easy");
    RadioButtonObject* b = AddRadio("G", "B", 100, 0.0f, L"Hard");
    const auto draw = [&](RadioButtonObject* radio)
    {
        textCanvas.calls.clear();
        radio->Draw();
        return textCanvas.calls;
    };

    a->SetChecked(true);
    auto calls = draw(a);
    ASSERT_EQ(calls.size(), 2u);
    // A checked button draws state image 2 and then its label in the on font and red.
    EXPECT_EQ(calls[0].image, states->GetImageAt(2));
    EXPECT_EQ(calls[1].params.font, &onFont);
    EXPECT_EQ(calls[1].params.color, ColorF::Red);

    Click(100);
    // Clicking B moves the check, so A falls back to image 0 and the plain font in black.
    calls = draw(a);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].image, states->GetImageAt(0));
    EXPECT_EQ(calls[1].params.font, &font);
    EXPECT_EQ(calls[1].params.color, ColorF::Black);
    EXPECT_EQ(draw(b)[1].params.font, &onFont);
    EXPECT_EQ(b->GetFont(), &onFont); // the components keep the style
    Graphics::PopRenderState();
}

TEST_F(RadioButtonObjectTest, WithoutAnOnFontTheLabelReturnsOnceUnchecked)
{
    RecordingCanvas textCanvas(Graphics::Testing::Quads | Graphics::Testing::Text);
    Graphics::PushRenderState(Graphics::RenderState(&textCanvas, Graphics::GetDefaultDrawParams()));
    RadioButtonObject* a = Add(new RadioButtonObject(InternedName("G"), InternedName("A"), 5.0f, {0, 50},
                                                     states.get(), 0.0f, L"Easy", &font, ColorF::Black,
                                                     nullptr, ColorF::Red));
    AddRadio("G", "B", 100);
    const auto textCalls = [&]
    {
        textCanvas.calls.clear();
        a->Draw();
        std::vector<Graphics::Testing::CanvasCall> text;
        for (const auto& call : textCanvas.calls)
            if (call.operation == "Text")
                text.push_back(call);
        return text;
    };
    a->SetChecked(true);
    EXPECT_TRUE(textCalls().empty()); // no on font: no label while checked
    Click(100);
    // Once B takes the check, A's label comes back in the plain font and black.
    const auto calls = textCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params.font, &font);
    EXPECT_EQ(calls[0].params.color, ColorF::Black);
    Graphics::PopRenderState();
}

TEST_F(RadioButtonObjectTest, WidthWrapsTheCentredLabel)
{
    // Glyph by glyph on the quad canvas: each glyph is one image draw.
    const auto glyphRows = [&](float width)
    {
        // The label has 19 characters of 10 pixels, 190 in all, so unwrapped around the button's
        // centre at x 110 it spans 15 to 205.
        RadioButtonObject* radio = AddRadio("G", "Long", 100, width, L"aaaa bbbb cccc dddd");
        canvas.calls.clear();
        radio->Draw();
        std::set<float> rows;
        float left = 1e9f, right = -1e9f;
        for (const auto& call : canvas.calls)
            if (call.image != states->GetImageAt(0))
            {
                rows.insert(call.y);
                left = std::min(left, call.x);
                // Each glyph is taken as 10 pixels wide; the starting sentinels let the first
                // glyph set both ends.
                right = std::max(right, call.x + 10);
            }
        screen.RemoveObject(radio->GetHandle());
        return std::make_tuple(rows.size(), left, right);
    };
    // One line of 190 pixels centred on x = 110.
    EXPECT_EQ(glyphRows(0.0f), std::make_tuple(std::size_t(1), 15.0f, 205.0f));
    // Lines no wider than 120 pixels, each centred on x = 110.
    const auto [rows, left, right] = glyphRows(120.0f);
    // At width 120 the label breaks into two rows, each within 60 pixels of 110.
    EXPECT_EQ(rows, 2u);
    EXPECT_GE(left, 50.0f);
    EXPECT_LE(right, 170.0f);
}

// With no state image list the constructor throws engine_error.
TEST_F(RadioButtonObjectTest, ImagesAreRequired)
{
    EXPECT_THROW(RadioButtonObject(InternedName("G"), InternedName("A"), 5.0f, {0, 0}, nullptr, 0.0f, nullptr,
                                   nullptr, ColorF::Black, nullptr, ColorF::Black),
                 engine_error);
}
} // namespace
