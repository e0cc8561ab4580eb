#include "Screens/GameIntroHelpMode.h"

#include "Foundation/FlashPlayer.h"
#include "Foundation/MenuMusic.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Screens/MovieRequest.h"

#include "Framework/Controls/ButtonObject.h"
#include "Framework/Message.h"
#include "Framework/ObjectPtr.h"
#include "Framework/Window.h"

namespace Quillbeck
{
GameIntroHelpMode::GameIntroHelpMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}

GameIntroHelpMode::~GameIntroHelpMode() = default;

void GameIntroHelpMode::Enter()
{
    m_player = std::make_unique<FlashPlayer>();
}

void GameIntroHelpMode::Activate()
{
    m_player->Play(MakeMovieRequest(MovieName));
    MenuMusic::Instance()->Play();
}

void GameIntroHelpMode::Exit()
{
    m_player.reset();
}

void GameIntroHelpMode::Update(float dt)
{
    ApplicationMode::Update(dt);
    if (!m_player)
        return;
    m_player->Update();
    if (!m_player->IsPlaying())
        Close();
}

void GameIntroHelpMode::HandleMessage(const Brantle::Message& message)
{
    if (IsButtonClick(message, "OkButton"))
        Close();
}

void GameIntroHelpMode::Close()
{
    if (m_closing)
        return;
    m_closing = true;
    QueueScreenChange(nullptr, Brantle::ModeChangePop);
}
} // namespace Quillbeck
