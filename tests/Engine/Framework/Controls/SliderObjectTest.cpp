/*
 * Tests the slider. The fixture adds one named Volume at (100, 50) with a three-slice channel and
 * a four-state 20 x 10 thumb, gives it the recorder's list as its sound list, updates the screen
 * and clears both the journal and the played sounds. SoundListRecorder replaces SoundListEvent's
 * player while it lives, so each sound event the slider asks for is recorded by name. The tests
 * follow value and thumb position, notch snapping, drags with their messages and sounds, alpha hit
 * testing, a track with no travel, and how the thumb draws by state.
 */
#include "Framework/Controls/SliderObject.h"

#include "Base/EngineError.h"
#include "Engine/Framework/Controls/ControlTestSupport.h"
#include "Framework/Controls/SoundListEvent.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ControlTest;

namespace
{
// The journal entry each dragging move sends, whether or not the value changes.
const std::string SliderChange = "screen:SliderValueChange:Volume";

// The sound-list events the slider asks for while a recorder lives.
class SoundListRecorder
{
public:
    // SetPlayer hands back the player it replaces, and the destructor puts that one back; copying
    // is deleted so only one object restores it.
    SoundListRecorder() : m_previous(SoundListEvent::SetPlayer(&Record)) { Played().clear(); }
    ~SoundListRecorder() { SoundListEvent::SetPlayer(m_previous); }
    SoundListRecorder(const SoundListRecorder&) = delete;
    SoundListRecorder& operator=(const SoundListRecorder&) = delete;

    static std::vector<std::string>& Played()
    {
        // Record is a plain function with no recorder to write to, so the events go to this one
        // function-local list, shared by every recorder.
        static std::vector<std::string> played;
        return played;
    }
    // Stands for a loaded sound list; the recorder never looks inside it.
    SoundList* List() { return reinterpret_cast<SoundList*>(&m_listStandIn); }

private:
    static void Record(SoundList*, InternedName event) { Played().push_back(event.c_str()); }
    SoundListEvent::Player m_previous;
    int m_listStandIn = 0;
};

// A slider at (100, 50), 100 wide: a 20 x 10 thumb travels 80 pixels, so
// value v puts the thumb's left edge at 100 + 80 v. The thumb's left half
// (x 0 to 9) is opaque, its right half has alpha 25.
class SliderObjectTest : public ControlScreenTest
{
protected:
    SliderObject* AddSlider(float width = 100, float value = 0)
    {
        SliderObject* slider = Add(new SliderObject(InternedName("Volume"), 1.0f, Vector2<float>(100, 50),
                                                    channel.get(), thumb.get(), width, value));
        slider->SetSoundList(soundLists.List());
        screen.Update(0.02f);
        journal.lines.clear();
        SoundListRecorder::Played().clear();
        return slider;
    }

    // Gives the alpha of the thumb's pixel in column x: 0xFF for columns 0 to 9, 25 for the rest;
    // the row is ignored.
    static std::uint32_t HalfOpaque(int x, int) { return x < 10 ? 0xFF : 25; }

    std::unique_ptr<Graphics::ImageList> channel = MakeImageList(3, 10, 6);
    // Thumb items 0 to 3 are drawn for idle, under the mouse, dragged and disabled, as
    // DrawsTheChannelAndTheThumbByState checks.
    std::unique_ptr<Graphics::ImageList> thumb = MakeImageList(4, 20, 10, &HalfOpaque);
    SoundListRecorder soundLists;
};

TEST_F(SliderObjectTest, SizeAndThumbPlacement)
{
    SliderObject* slider = AddSlider(100, 0.25f);
    EXPECT_EQ(slider->GetBounds(), Rect<float>(100, 50, 100, 10)); // the taller of channel and thumb
    // A value of 0.25 puts the thumb at 100 + 80 x 0.25 = 120; the inverse maps 180 to (180 - 100)
    // / 80 = 1, and 0.5 maps to 140.
    EXPECT_EQ(slider->GetThumbX(), 120);
    EXPECT_EQ(slider->GetValue(), 0.25f);
    EXPECT_EQ(slider->ValueForPosition(180), 1.0f);
    EXPECT_EQ(slider->PositionForValue(0.5f), 140);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SliderObjectTest, SnapsToTheNearestNotchAndTheLowerOfTwo)
{
    struct Case
    {
        int notches;
        float value;
        float snapped;
    } cases[] = {
        {5, 0.6f, 0.5f},
        {5, 0.625f, 0.5f}, // equally near 0.5 and 0.75
        {5, 0.626f, 0.75f},
        {5, 0.125f, 0.0f},
        {5, 0.9f, 1.0f},
        {5, 1.7f, 1.0f},
        {5, -0.4f, 0.0f},
        {2, 0.5f, 0.0f},
        {2, 0.51f, 1.0f},
        {3, 0.3f, 0.5f},
        // No notches to snap to: the value stays.
        {1, 0.37f, 0.37f},
        {0, 0.37f, 0.37f},
        {-2, 0.37f, 0.37f},
    };
    // n notches sit at k / (n - 1): five give 0, 0.25, 0.5, 0.75 and 1, two give 0 and 1, three
    // give 0, 0.5 and 1. A value halfway between two takes the lower, values past 0 or 1 end at
    // the nearer end, and below two notches nothing snaps.
    for (const Case& c : cases)
    {
        SliderObject* slider = AddSlider();
        slider->SetNotchCount(c.notches);
        slider->SetSnapToNotches(true);
        slider->SetValue(c.value);
        EXPECT_NEAR(slider->GetValue(), c.snapped, 1e-5f) << c.notches << " notches, value " << c.value;
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(SoundListRecorder::Played().empty()); // SetValue is silent
        // Removing each round's slider and updating leaves the next round's slider, which has the
        // same name, alone on the screen.
        slider->Remove();
        screen.Update(0.02f);
    }
}

TEST_F(SliderObjectTest, NotchSpacingGivesTheNotchCount)
{
    struct Case
    {
        float step;
        int notches;
        float value;   // set after snapping is on
        float snapped; // where it lands
    } cases[] = {
        {0.25f, 5, 0.3f, 0.25f}, {0.3f, 4, 0.4f, 1.0f / 3}, {0.3f, 4, 0.6f, 2.0f / 3},
        {0.5f, 3, 0.74f, 0.5f},  {1.0f, 2, 0.6f, 1.0f},     {2.0f, 1, 0.6f, 0.6f},
        {0.0f, 0, 0.6f, 0.6f},   {-0.5f, 0, 0.6f, 0.6f},    {0.1f, 11, 0.64f, 0.6f},
    };
    for (const Case& c : cases)
    {
        SliderObject* slider = AddSlider();
        // 0.25 makes 5 notches and 0.1 makes 11. Spacing 0.3 gives 4, spread evenly as thirds
        // rather than at 0.3 steps, so 0.4 snaps to 1/3. Spacing 2 leaves one notch, which snaps
        // nothing, and zero or negative spacing gives none.
        slider->SetNotchSpacing(c.step);
        EXPECT_EQ(slider->GetNotchCount(), c.notches) << c.step;
        slider->SetSnapToNotches(true);
        slider->SetValue(c.value);
        EXPECT_NEAR(slider->GetValue(), c.snapped, 1e-5f) << c.step;
        slider->Remove();
        screen.Update(0.02f);
    }
}

TEST_F(SliderObjectTest, TurningSnappingOnSnapsAtOnceSilently)
{
    SliderObject* slider = AddSlider(100, 0.6f);
    slider->SetNotchCount(5);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.6f);
    slider->SetSnapToNotches(true);
    // With five notches, 0.6 snaps to 0.5 as soon as snapping is turned on.
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(SoundListRecorder::Played().empty());
}

TEST_F(SliderObjectTest, DraggingMovesTheThumbByTheMouseAndReportsEveryMove)
{
    SliderObject* slider = AddSlider(100, 0.5f); // thumb at 140
    screen.MouseMove(145, 55);
    screen.MouseDown(MouseButton::Left, 145, 55); // 5 pixels into the thumb
    EXPECT_EQ(slider->GetThumbX(), 140);          // the thumb does not jump
    EXPECT_EQ(SoundListRecorder::Played(), (std::vector<std::string>{"Hot", "Down"}));

    struct Step
    {
        int x, y;
        float value;
    } steps[] = {
        {165, 55, 0.75f},  {165, 55, 0.75f}, // the same place still reports
        {300, 10, 1.0f},                     // beyond the right end, off the slider
        {50, 55, 0.0f},                      // beyond the left end
        {125, 200, 0.25f},                   // far below: x alone counts
    };
    // The thumb keeps the 5-pixel grip: a move to 165 puts its left edge at 160, value (160 - 100)
    // / 80 = 0.75; 300 gives 295, clamped to 1; 50 gives 45, clamped to 0; 125 gives 120, value
    // 0.25.
    for (const Step& step : steps)
    {
        journal.lines.clear();
        screen.MouseMove(step.x, step.y);
        EXPECT_FLOAT_EQ(slider->GetValue(), step.value) << step.x;
        EXPECT_EQ(Messages(), (std::vector<std::string>{SliderChange})) << step.x;
        EXPECT_EQ(slider->GetThumbState(), 2); // dragged, wherever the mouse is
    }
    screen.MouseMove(300, 10);
    EXPECT_EQ(slider->GetThumbX(), 180); // left + range

    journal.lines.clear();
    screen.MouseUp(MouseButton::Left, 300, 10);
    // The release ends the capture, so later moves change nothing and ask for no sounds.
    EXPECT_EQ(screen.GetCapture(), nullptr);
    EXPECT_TRUE(Messages().empty()); // the release reports nothing
    journal.lines.clear();
    screen.MouseMove(310, 10);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(SoundListRecorder::Played(), (std::vector<std::string>{"Hot", "Down"})); // nothing more
}

TEST_F(SliderObjectTest, DraggingAcrossANotchBoundaryPlaysSnapOnce)
{
    SliderObject* slider = AddSlider(100, 0.0f); // thumb at 100
    slider->SetNotchCount(5);                    // notches every 20 pixels
    slider->SetSnapToNotches(true);
    screen.MouseDown(MouseButton::Left, 100, 55);
    SoundListRecorder::Played().clear();
    journal.lines.clear();
    for (int x : {103, 106, 109}) // within the catchment of notch 0 (up to 10 pixels)
        screen.MouseMove(x, 55);
    EXPECT_TRUE(SoundListRecorder::Played().empty());
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_EQ(slider->GetThumbX(), 100);
    for (int x : {111, 115, 129}) // into notch 1's
        screen.MouseMove(x, 55);
    // 111 first lands nearer notch 1 at 120, and 115 and 129 stay there, so Snap plays once; 129
    // is 29 pixels in, value 0.3625, still nearest 0.25.
    EXPECT_EQ(SoundListRecorder::Played(), (std::vector<std::string>{"Snap"}));
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
}

TEST_F(SliderObjectTest, SnappingWithoutNotchesPlaysSnapOnEveryMoveThatChangesTheValue)
{
    for (int notches : {0, 1})
    {
        SliderObject* slider = AddSlider(100, 0.0f);
        slider->SetNotchCount(notches);
        slider->SetSnapToNotches(true);
        screen.MouseDown(MouseButton::Left, 100, 55);
        SoundListRecorder::Played().clear();
        for (int x : {104, 104, 130}) // the second move leaves the value as it is
            screen.MouseMove(x, 55);
        // 104 moves the value to 0.05 and 130 to 30 / 80 = 0.375; the repeated 104 changes nothing
        // and plays no Snap.
        EXPECT_EQ(SoundListRecorder::Played(), (std::vector<std::string>{"Snap", "Snap"})) << notches;
        EXPECT_FLOAT_EQ(slider->GetValue(), 0.375f); // not snapped anywhere
        screen.MouseUp(MouseButton::Left, 130, 55);
        slider->Remove();
        screen.Update(0.02f);
    }
}

TEST_F(SliderObjectTest, OnlyTheThumbsOpaquePixelsTakeTheMouse)
{
    struct Case
    {
        int sensitivity;
        int x;
        bool taken;
    } cases[] = {
        {25, 140, true},                    // the thumb's opaque half (thumb at 140)
        {25, 155, false},                   // its half with alpha 25
        {24, 155, true},  {25, 110, false}, // the channel
        {0, 110, true},                     // the whole bounds
        {0, 99, false},
    };
    // With the thumb at 140, x 140 is its column 0 (alpha 0xFF) and x 155 its column 15 (alpha
    // 25); alpha 25 is refused at sensitivity 25 but taken at 24, so a pixel takes the mouse when
    // its alpha exceeds the sensitivity. Sensitivity 0 takes anywhere inside the bounds, which
    // start at x 100.
    for (const Case& c : cases)
    {
        SliderObject* slider = AddSlider(100, 0.5f);
        slider->SetAlphaSensitivity(c.sensitivity);
        const MessageResult result = screen.MouseDown(MouseButton::Left, c.x, 55);
        EXPECT_EQ(result == MessageResult::Handled, c.taken) << c.sensitivity << " at " << c.x;
        EXPECT_EQ(screen.GetCapture() == slider, c.taken);
        EXPECT_EQ(slider->GetThumbX(), 140); // a press never moves the thumb
        screen.MouseUp(MouseButton::Left, c.x, 55);
        slider->Remove();
        screen.Update(0.02f);
    }
}

TEST_F(SliderObjectTest, ATrackNoWiderThanTheThumbReadsZero)
{
    // A width of 20 equals the thumb's width and 12 is less, leaving no travel: the value reads 0
    // whatever it was built or dragged to, and ValueForPosition still gives a number.
    for (float width : {20.0f, 12.0f})
    {
        SliderObject* slider = AddSlider(width, 0.7f);
        slider->SetAlphaSensitivity(0);
        slider->SetNotchCount(3);
        slider->SetSnapToNotches(true);
        EXPECT_EQ(slider->GetValue(), 0.0f);
        EXPECT_EQ(slider->GetThumbX(), 100);
        screen.MouseDown(MouseButton::Left, 101, 55);
        screen.MouseMove(150, 55);
        EXPECT_EQ(slider->GetValue(), 0.0f) << width;
        EXPECT_FALSE(std::isnan(slider->ValueForPosition(150)));
        screen.MouseUp(MouseButton::Left, 150, 55);
        slider->Remove();
        screen.Update(0.02f);
    }
}

TEST_F(SliderObjectTest, DrawsTheChannelAndTheThumbByState)
{
    SliderObject* slider = AddSlider(100, 0.5f);
    auto drawnThumb = [&]
    {
        canvas.calls.clear();
        slider->Draw();
        std::vector<int> items = DrawnItems(canvas, *thumb);
        return items.size() == 1 ? items[0] : -1;
    };
    EXPECT_EQ(drawnThumb(), 0);
    EXPECT_EQ(DrawnItems(canvas, *channel), (std::vector<int>{0, 1, 2}));
    screen.MouseMove(141, 55);
    EXPECT_EQ(drawnThumb(), 1);
    screen.MouseDown(MouseButton::Left, 141, 55);
    // Once pressed on the thumb, the thumb draws as dragged even with the mouse far outside.
    screen.MouseMove(10, 300);
    EXPECT_EQ(drawnThumb(), 2);
    screen.MouseUp(MouseButton::Left, 10, 300);
    EXPECT_EQ(drawnThumb(), 0);
    slider->SetEnabled(false);
    EXPECT_EQ(drawnThumb(), 3);
}

TEST_F(SliderObjectTest, WithoutASoundListNothingIsPlayed)
{
    SliderObject* slider = AddSlider(100, 0.0f);
    slider->SetSoundList(nullptr);
    slider->SetNotchCount(2);
    slider->SetSnapToNotches(true);
    screen.MouseMove(101, 55);
    screen.MouseDown(MouseButton::Left, 101, 55);
    // The press at 101 grips the thumb 1 pixel in; a move to 200 would put it at 199, clamped to
    // 180, value 1, a change between the two notches that plays nothing without a list.
    screen.MouseMove(200, 55);
    EXPECT_EQ(slider->GetValue(), 1.0f);
    EXPECT_TRUE(SoundListRecorder::Played().empty());
}
TEST_F(SliderObjectTest, BothImageListsAreRequired)
{
    // A null channel or a null thumb list makes the constructor throw engine_error.
    EXPECT_THROW(
        SliderObject(InternedName("Volume"), 1.0f, Vector2<float>(0, 0), nullptr, thumb.get(), 100, 0),
        engine_error);
    EXPECT_THROW(
        SliderObject(InternedName("Volume"), 1.0f, Vector2<float>(0, 0), channel.get(), nullptr, 100, 0),
        engine_error);
}

} // namespace
