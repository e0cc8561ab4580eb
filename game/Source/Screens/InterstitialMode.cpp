/*
 * Plays a career movie between levels and hands over to the next screen once it ends. SettingsFor
 * splits the movie text into a name and an optional value. Activate silences the menu music and
 * matches the movie's sound to the effects settings. GoNext asks the level manager for the next
 * screen, with the main menu as the fallback.
 */
#include "Screens/InterstitialMode.h"

#include "Audio/BASSSoundManager.h"
#include "Base/TextConversion.h"
#include "Foundation/FlashPlayer.h"
#include "Foundation/MenuMusic.h"
#include "Foundation/ScreenChanges.h"
#include "Framework/Window.h"
#include "Level/LevelManager.h"
#include "Screens/MainMenuMode.h"

namespace Quillbeck
{
InterstitialMode::InterstitialMode(std::string movieSpec)
    : MovieScreenMode(Brantle::ModeDrawKind::Modal), m_movieSpec(std::move(movieSpec))
{
}

FlashMovieSettings InterstitialMode::SettingsFor(const std::string& movieSpec)
{
    FlashMovieSettings settings;
    // Only the first "/" splits the text. For example, "a/b/c" plays "a" with the value "b/c".
    const std::size_t slash = movieSpec.find('/');
    if (slash == std::string::npos)
    {
        settings.SetName(Brantle::FromUtf8(movieSpec));
        return settings;
    }
    settings.SetName(Brantle::FromUtf8(movieSpec.substr(0, slash)));
    // "name/" leaves the variable text unset instead of passing an empty value.
    if (slash + 1 < movieSpec.size())
        settings.SetVariableText(Brantle::FromUtf8(movieSpec.substr(slash + 1)));
    return settings;
}

void InterstitialMode::Activate()
{
    MenuMusic::Instance()->Stop();
    FlashMovieSettings settings = SettingsFor(m_movieSpec);
    settings.SetAudioEnabled(!Brantle::BASSSoundManager::IsEffectsMuted());
    settings.SetVolume(Brantle::BASSSoundManager::GetEffectsVolume());
    // Without a player nothing plays, and since OnMovieEnded is the only shown path to GoNext, the
    // screen would then stay.
    if (FlashPlayer* player = GetPlayer())
        player->Play(settings);
}

void InterstitialMode::OnMovieEnded()
{
    GoNext();
}

Brantle::MessageResult InterstitialMode::MouseDown(Brantle::MouseButton, int, int)
{
    return Brantle::MessageResult::NotHandled;
}

void InterstitialMode::GoNext()
{
    // StartLeaving gates the hand-over so a second call queues nothing.
    if (!StartLeaving())
        return;
    if (Brantle::ApplicationMode* next = LevelManager::Instance()->NextMode())
        QueueScreenChange(next, Brantle::ModeChangeReplace);
    else
        QueueScreenChange(new MainMenuMode, Brantle::ModeChangePopTo);
}
} // namespace Quillbeck
