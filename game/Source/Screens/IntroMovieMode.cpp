#include "Screens/IntroMovieMode.h"

#include "Foundation/FlashPlayer.h"
#include "Foundation/ScreenChanges.h"
#include "Screens/LoadingMode.h"
#include "Screens/MovieRequest.h"

#include "Framework/ResourceManager.h"
#include "Framework/Window.h"

namespace Quillbeck
{
IntroMovieMode::IntroMovieMode() : ApplicationMode(Brantle::ModeDrawKind::Modal) {}

IntroMovieMode::~IntroMovieMode() = default;

void IntroMovieMode::Enter()
{
    m_player = std::make_unique<FlashPlayer>();
    Brantle::ResourceManager::Instance()->Load(L"resources-initial", nullptr);
}

void IntroMovieMode::Activate()
{
    FlashMovieSettings settings = MakeMovieRequest(MovieName);
    // A key or a click reaches this screen and skips the movie.
    settings.SetAcceptInput(false);
    m_player->Play(settings);
}

void IntroMovieMode::Exit()
{
    m_player.reset();
}

void IntroMovieMode::Update(float dt)
{
    ApplicationMode::Update(dt);
    if (!m_player)
        return;
    m_player->Update();
    if (!m_player->IsPlaying())
        SwitchToLoading();
}

void IntroMovieMode::SwitchToLoading()
{
    if (m_switched)
        return;
    m_switched = true;
    QueueScreenChange(new LoadingMode, Brantle::ModeChangeReplace);
}

Brantle::MessageResult IntroMovieMode::KeyDown(int virtualKey)
{
    SwitchToLoading();
    return ApplicationMode::KeyDown(virtualKey);
}

Brantle::MessageResult IntroMovieMode::MouseDown(Brantle::MouseButton, int, int)
{
    SwitchToLoading();
    return Brantle::MessageResult::NotHandled;
}
} // namespace Quillbeck
