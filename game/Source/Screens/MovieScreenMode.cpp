/*
 * Base for movie screens. Enter creates a FlashPlayer and Exit destroys it. Update advances the
 * mode and then the player, calling OnMovieEnded once when it stops playing. StartLeaving returns
 * true only on its first call.
 */
#include "Screens/MovieScreenMode.h"

#include "Foundation/FlashPlayer.h"

namespace Quillbeck
{
MovieScreenMode::MovieScreenMode(Brantle::ModeDrawKind drawKind) : ApplicationMode(drawKind) {}

MovieScreenMode::~MovieScreenMode() = default;

void MovieScreenMode::Enter()
{
    m_player = std::make_unique<FlashPlayer>();
}

void MovieScreenMode::Exit()
{
    m_player.reset();
}

void MovieScreenMode::Update(float dt)
{
    ApplicationMode::Update(dt);
    if (!m_player)
        return;
    m_player->Update();
    if (!m_ended && !m_player->IsPlaying())
    {
        m_ended = true;
        OnMovieEnded();
    }
}

bool MovieScreenMode::StartLeaving()
{
    if (m_leaving)
        return false;
    m_leaving = true;
    return true;
}
} // namespace Quillbeck
