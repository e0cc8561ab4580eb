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
    : ApplicationMode(Brantle::ModeDrawKind::Modal), m_movieSpec(std::move(movieSpec))
{
}

InterstitialMode::~InterstitialMode() = default;

FlashMovieSettings InterstitialMode::SettingsFor(const std::string& movieSpec)
{
    FlashMovieSettings settings;
    const std::size_t slash = movieSpec.find('/');
    if (slash == std::string::npos)
    {
        settings.SetName(Brantle::FromUtf8(movieSpec));
        return settings;
    }
    settings.SetName(Brantle::FromUtf8(movieSpec.substr(0, slash)));
    if (slash + 1 < movieSpec.size())
        settings.SetVariableText(Brantle::FromUtf8(movieSpec.substr(slash + 1)));
    return settings;
}

void InterstitialMode::Enter()
{
    m_player = std::make_unique<FlashPlayer>();
}

void InterstitialMode::Exit()
{
    m_player.reset();
}

void InterstitialMode::Activate()
{
    MenuMusic::Instance()->Stop();
    FlashMovieSettings settings = SettingsFor(m_movieSpec);
    settings.SetAudioEnabled(!Brantle::BASSSoundManager::IsEffectsMuted());
    settings.SetVolume(Brantle::BASSSoundManager::GetEffectsVolume());
    if (m_player)
        m_player->Play(settings);
}

void InterstitialMode::Update(float dt)
{
    ApplicationMode::Update(dt);
    if (m_player)
        m_player->Update();
    if (!m_finished && (!m_player || !m_player->IsPlaying()))
    {
        m_finished = true;
        GoNext();
    }
}

Brantle::MessageResult InterstitialMode::MouseDown(Brantle::MouseButton, int, int)
{
    return Brantle::MessageResult::NotHandled;
}

void InterstitialMode::GoNext()
{
    if (Brantle::ApplicationMode* next = LevelManager::Instance()->NextMode())
        QueueScreenChange(next, Brantle::ModeChangeReplace);
    else
        QueueScreenChange(new MainMenuMode, Brantle::ModeChangePopTo);
}
} // namespace Quillbeck
