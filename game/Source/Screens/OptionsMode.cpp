/*
 * Runs the options dialog. Enter reads the window mode, the tutorial switch, both volumes, both
 * mutes and the cursor setting into the controls. It keeps the volumes, mutes and cursor as they
 * were on entry. Sliders, mute boxes and the cursor box take effect as soon as they change. OK
 * then applies only the full-screen and help boxes, saving the tutorial state to the current
 * profile, while Cancel puts the kept entry values back. Either button sets m_leaving and slides
 * out, and after that no message is acted on.
 */
#include "Screens/OptionsMode.h"

#include "Audio/BASSSoundManager.h"
#include "Foundation/CustomCursorSetting.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Application.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/CheckBoxObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Controls/SliderObject.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/Message.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Graphics/Image.h"
#include "Level/TutorialEventManager.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

namespace Quillbeck
{
namespace
{
const char* const OptionsLayout = "Options";

using Brantle::CheckBoxObject;
using Brantle::SliderObject;

// Shows the mute-on picture for a muted channel and the mute-off picture otherwise.
void ShowMuteImage(Brantle::ObjectDatabase& screen, const char* spriteName, bool muted)
{
    RequireLayoutObject<Brantle::ImageSpriteObject>(screen, OptionsLayout, spriteName)
        ->SetImage(
            Brantle::ResourcePtr<Brantle::Graphics::Image>(muted ? "OptionsMuteOn" : "OptionsMuteOff").Get());
}

void SetLabel(Brantle::ObjectDatabase& screen, const char* name, const char* key)
{
    RequireLayoutObject<Brantle::TextSpriteObject>(screen, OptionsLayout, name)
        ->SetText(GameTextManager::Instance()->GetText(key));
}
} // namespace

// Same slide as the new-profile dialog but from higher up: down from 493 above to the layout's
// places, then back up to rest 20 above them.
OptionsMode::OptionsMode()
    : SlidingWindowMode(SlideGeometry()
                            .SetStart(Brantle::Vector2<float>(0.0f, -493.0f))
                            .SetOvershoot(Brantle::Vector2<float>(0.0f, 0.0f))
                            .SetRest(Brantle::Vector2<float>(0.0f, -20.0f)),
                        Brantle::ModeDrawKind::Modal)
{
}

void OptionsMode::Enter()
{
    LoadScreenGroup(L"Options");
    Brantle::Layout* layout = CreateScreenLayout(OptionsLayout);
    // Attached first, so that the base Enter at the end parks these objects at the start.
    AttachLayout(layout);

    Brantle::Window* window = Brantle::Application::GetWindow();
    // With no window the box starts unchecked.
    RequireLayoutObject<CheckBoxObject>(*this, OptionsLayout, "FullScreen")
        ->SetChecked(window && window->GetDisplayMode() == Brantle::DisplayModeFullscreen);
    RequireLayoutObject<CheckBoxObject>(*this, OptionsLayout, "HelpText")
        ->SetChecked(TutorialEventManager::Instance()->IsEnabled());

    // Kept so that Cancel can restore the volume after the slider has changed it.
    m_entryEffectsVolume = Brantle::BASSSoundManager::GetEffectsVolume();
    RequireLayoutObject<SliderObject>(*this, OptionsLayout, "Sound")->SetValue(m_entryEffectsVolume);
    m_entryMusicVolume = Brantle::BASSSoundManager::GetMusicVolume();
    RequireLayoutObject<SliderObject>(*this, OptionsLayout, "Music")->SetValue(m_entryMusicVolume);

    SetLabel(*this, "MusicLabel", "gametext.MusicVolume");
    SetLabel(*this, "SoundLabel", "gametext.SoundVolume");
    SetLabel(*this, "FullScreenLabel", "gametext.Fullscreen");
    SetLabel(*this, "HelpTextLabel", "gametext.InGameHelp");
    SetLabel(*this, "CustomCursorLabel", "gametext.CustomCursor");
    SetLabel(*this, "MuteMusicLabel", "gametext.Mute");
    SetLabel(*this, "MuteSoundLabel", "gametext.Mute");

    m_entryEffectsMuted = Brantle::BASSSoundManager::IsEffectsMuted();
    m_entryMusicMuted = Brantle::BASSSoundManager::IsMusicMuted();
    m_entryCustomCursor = CustomCursorSetting::Instance()->GetUseCustomCursor();
    // Runs the setters with the current values so that the box, the mute picture and the slider's
    // enabled state all match the sound manager from the first frame.
    SetEffectsMute(m_entryEffectsMuted);
    SetMusicMute(m_entryMusicMuted);
    SetCustomCursor(m_entryCustomCursor);

    SlidingWindowMode::Enter();
}

// A muted channel's slider is disabled, so its volume cannot be dragged while muted; the sound
// manager is told last.
void OptionsMode::SetEffectsMute(bool muted)
{
    RequireLayoutObject<CheckBoxObject>(*this, OptionsLayout, "MuteSound")->SetChecked(muted);
    ShowMuteImage(*this, "SoundMuteImage", muted);
    RequireLayoutObject<SliderObject>(*this, OptionsLayout, "Sound")->SetEnabled(!muted);
    Brantle::BASSSoundManager::SetEffectsMuted(muted);
}

void OptionsMode::SetMusicMute(bool muted)
{
    RequireLayoutObject<CheckBoxObject>(*this, OptionsLayout, "MuteMusic")->SetChecked(muted);
    ShowMuteImage(*this, "MusicMuteImage", muted);
    RequireLayoutObject<SliderObject>(*this, OptionsLayout, "Music")->SetEnabled(!muted);
    Brantle::BASSSoundManager::SetMusicMuted(muted);
}

void OptionsMode::SetCustomCursor(bool use)
{
    RequireLayoutObject<CheckBoxObject>(*this, OptionsLayout, "CustomCursor")->SetChecked(use);
    CustomCursorSetting::Instance()->Apply(use);
}

void OptionsMode::HandleMessage(const Brantle::Message& message)
{
    SlidingWindowMode::HandleMessage(message);
    Brantle::Object* sender = GetObject(message.sender);
    // A message with no known sender, or any message after OK or Cancel, is ignored.
    if (!sender || m_leaving)
        return;
    const Brantle::InternedName name = sender->GetName();
    if (message.name == Brantle::ButtonObject::ClickMessageName())
    {
        if (name == "OK")
        {
            const bool fullScreen =
                RequireLayoutObject<CheckBoxObject>(*this, OptionsLayout, "FullScreen")->IsChecked();
            Brantle::Window* window = Brantle::Application::GetWindow();
            // The display mode changes only when the box differs from it; for example, checked
            // while windowed switches to full screen.
            if (window && fullScreen != (window->GetDisplayMode() == Brantle::DisplayModeFullscreen))
                window->SetDisplayMode(fullScreen ? Brantle::DisplayModeFullscreen
                                                  : Brantle::DisplayModeWindowed);
            TutorialEventManager* tutorials = TutorialEventManager::Instance();
            const bool help =
                RequireLayoutObject<CheckBoxObject>(*this, OptionsLayout, "HelpText")->IsChecked();
            // Saves only on a real change, and only when there is a current profile to save into.
            if (help != tutorials->IsEnabled())
            {
                tutorials->SetEnabled(help);
                if (Brantle::UserAccount* account = Brantle::GetCurrentUserAccount())
                    account->SaveRecordFile(TutorialEventStatusRecordName, *tutorials);
            }
        }
        else if (name == "Cancel")
        {
            // Undoes the live changes: each slider is moved back along with the sound manager, so
            // the controls match the restored state.
            Brantle::BASSSoundManager::SetMusicVolume(m_entryMusicVolume);
            RequireLayoutObject<SliderObject>(*this, OptionsLayout, "Music")->SetValue(m_entryMusicVolume);
            Brantle::BASSSoundManager::SetEffectsVolume(m_entryEffectsVolume);
            RequireLayoutObject<SliderObject>(*this, OptionsLayout, "Sound")->SetValue(m_entryEffectsVolume);
            SetMusicMute(m_entryMusicMuted);
            SetEffectsMute(m_entryEffectsMuted);
            SetCustomCursor(m_entryCustomCursor);
        }
        else
            return;
        // Reached only from OK or Cancel; any other button returns above and leaves the dialog
        // open.
        m_leaving = true;
        SlideOutAndSwitch(nullptr, Brantle::ModeChangePop);
    }
    else if (message.name == CheckBoxObject::ClickMessageName())
    {
        // A sender by one of these names that is not a check box is ignored.
        auto* box = dynamic_cast<CheckBoxObject*>(sender);
        if (!box)
            return;
        // FullScreen and HelpText clicks fall through here and take effect only on OK.
        if (name == "MuteMusic")
            SetMusicMute(box->IsChecked());
        else if (name == "MuteSound")
            SetEffectsMute(box->IsChecked());
        else if (name == "CustomCursor")
            SetCustomCursor(box->IsChecked());
    }
    else if (message.name == SliderObject::ValueChangeMessageName())
    {
        auto* slider = dynamic_cast<SliderObject*>(sender);
        if (!slider)
            return;
        // Volumes apply as the slider moves; Cancel is what undoes them.
        if (name == "Sound")
            Brantle::BASSSoundManager::SetEffectsVolume(slider->GetValue());
        else if (name == "Music")
            Brantle::BASSSoundManager::SetMusicVolume(slider->GetValue());
    }
}
} // namespace Quillbeck
