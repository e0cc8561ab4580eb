// The options dialog in the real game: live sound and cursor changes, their
// undoing by "Cancel", and full screen and help applied only by "OK".
#include "Game/Screens/MenuScreenTestHelpers.h"

#include "Audio/BASSSoundManager.h"
#include "Foundation/CustomCursorSetting.h"
#include "Framework/Controls/SliderObject.h"
#include "Framework/ImageSpriteObject.h"
#include "Graphics/Image.h"
#include "Level/TutorialEventManager.h"
#include "Resources/ResourcePtr.h"
#include "Screens/OptionsMode.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace Quillbeck;
using GameTest::PlayHarness;
namespace Sound = Brantle::BASSSoundManager;

namespace
{
// Closing the dialog is expected to leave EmptyMode on top of the harness stack.
class OptionsModeTest : public ::testing::Test
{
protected:
    // Waits for the slide-in, so the clicks that follow land on controls that are already in
    // place.
    void Open()
    {
        harness.Push(new OptionsMode());
        harness.StepSeconds(MenuTest::SlideSeconds);
        ASSERT_EQ(harness.Stack().back(), "OptionsMode");
    }

    // Drags the slider's thumb sideways by dx pixels.
    void Drag(const std::string& name, float dx)
    {
        auto* slider = harness.FindAs<Brantle::SliderObject>(name);
        ASSERT_NE(slider, nullptr);
        // Pressing 12 pixels right of the thumb's x and halfway down the slider lands on the
        // thumb. Press, move and release make a drag, and one frame lets the slider take it in.
        const float x = slider->GetThumbX() + 12.0f;
        const float y = slider->GetBounds().y + slider->GetBounds().height / 2.0f;
        harness.Press(x, y);
        harness.Move(x + dx, y);
        harness.Release(x + dx, y);
        harness.Step();
    }

    // Returns the whole profile record as raw bytes, or an empty string when the file does not
    // exist.
    std::string Record(const std::string& key) const
    {
        std::ifstream in(harness.ProfileFolder() / (key + ".uad"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // No null check: the named sprite must exist in the dialog.
    Brantle::Graphics::Image* Shown(const std::string& sprite)
    {
        return harness.FindAs<Brantle::ImageSpriteObject>(sprite)->GetImage();
    }

    PlayHarness harness;
};

TEST_F(OptionsModeTest, MutingMusicDisablesItsSlider)
{
    Open();
    const Brantle::ResourcePtr<Brantle::Graphics::Image> on("OptionsMuteOn"), off("OptionsMuteOff");
    // Checked first, so the pointer comparisons below cannot pass with two null pointers.
    ASSERT_TRUE(on && off);
    // An unmuted channel shows the "off" picture, and muting switches it to "on".
    EXPECT_EQ(Shown("MusicMuteImage"), off.Get());
    harness.Click("MuteMusic");
    harness.Step();
    EXPECT_TRUE(Sound::IsMusicMuted());
    EXPECT_FALSE(harness.FindAs<Brantle::SliderObject>("Music")->IsEnabled());
    EXPECT_TRUE(harness.FindAs<Brantle::SliderObject>("Sound")->IsEnabled());
    EXPECT_EQ(Shown("MusicMuteImage"), on.Get());
    EXPECT_EQ(Shown("SoundMuteImage"), off.Get());
}

TEST_F(OptionsModeTest, SoundSliderChangesTheEffectsAtOnce)
{
    // Starting from 0.5, a 90 pixel drag to the right must push the value past 0.7.
    Sound::SetEffectsVolume(0.5f);
    Open();
    Drag("Sound", 90.0f);
    const float value = harness.FindAs<Brantle::SliderObject>("Sound")->GetValue();
    EXPECT_GT(value, 0.7f);
    // The effects volume already equals the slider value with the dialog still open, so the change
    // is applied live.
    EXPECT_FLOAT_EQ(Sound::GetEffectsVolume(), value);
    EXPECT_EQ(harness.Stack().back(), "OptionsMode");
}

// "Cancel" writes the entry values back: the records end as they began.
TEST_F(OptionsModeTest, CancelRestoresTheSoundAndCursorRecords)
{
    Sound::SetEffectsVolume(0.4f);
    Sound::SetMusicVolume(0.6f);
    CustomCursorSetting::Instance()->Apply(true);
    // Taken after known values are set, so both records exist and are not empty before the dialog
    // changes them.
    const std::string sound = Record("BASSSoundManager"), cursor = Record("CursorData");
    ASSERT_FALSE(sound.empty());
    ASSERT_FALSE(cursor.empty());

    Open();
    harness.Click("MuteMusic");
    harness.Click("MuteSound");
    harness.Click("CustomCursor");
    harness.Step();
    // The cursor change takes effect while the dialog is open, so Cancel has something to undo.
    EXPECT_FALSE(CustomCursorSetting::Instance()->GetUseCustomCursor());
    EXPECT_NE(Record("BASSSoundManager"), sound);
    harness.Click("Cancel");
    harness.StepSeconds(MenuTest::SlideSeconds);

    EXPECT_EQ(harness.Stack().back(), "EmptyMode");
    EXPECT_EQ(Record("BASSSoundManager"), sound);
    EXPECT_EQ(Record("CursorData"), cursor);
    EXPECT_FALSE(Sound::IsMusicMuted());
    EXPECT_FLOAT_EQ(Sound::GetEffectsVolume(), 0.4f);
    EXPECT_TRUE(CustomCursorSetting::Instance()->GetUseCustomCursor());
}

// Full screen waits for "OK", and "OK" leaves an unchanged box alone.
TEST_F(OptionsModeTest, FullScreenChangesOnlyOnOk)
{
    const int mode = harness.GetWindow()->GetDisplayMode();
    const bool recordBefore = std::filesystem::exists(harness.ProfileFolder() / "Brantle_Window.uad");
    // In the Cancel pass full screen is toggled and then dropped. In the OK pass nothing is
    // toggled, so OK must neither change the display mode nor write a window record.
    for (const char* close : {"Cancel", "OK"})
    {
        SCOPED_TRACE(close);
        Open();
        if (std::string(close) == "Cancel")
            harness.Click("FullScreen");
        harness.Click(close);
        harness.StepSeconds(MenuTest::SlideSeconds);
        EXPECT_EQ(harness.Stack().back(), "EmptyMode");
        EXPECT_EQ(harness.GetWindow()->GetDisplayMode(), mode);
        EXPECT_EQ(std::filesystem::exists(harness.ProfileFolder() / "Brantle_Window.uad"), recordBefore);
    }
}

// The help box is applied and saved by "OK", dropped by "Cancel".
TEST_F(OptionsModeTest, HelpIsSavedOnOk)
{
    // Precondition: help starts enabled, so the one click below disables it.
    ASSERT_TRUE(TutorialEventManager::Instance()->IsEnabled());
    Open();
    harness.Click("HelpText");
    harness.Click("Cancel");
    harness.StepSeconds(MenuTest::SlideSeconds);
    EXPECT_TRUE(TutorialEventManager::Instance()->IsEnabled());

    Open();
    harness.Click("HelpText");
    harness.Click("OK");
    harness.StepSeconds(MenuTest::SlideSeconds);
    EXPECT_FALSE(TutorialEventManager::Instance()->IsEnabled());
    // Saved by OK: the profile record carries the disabled flag.
    EXPECT_NE(Record("TutorialEventStatus").find("enabled=\"0\""), std::string::npos);
}
} // namespace
