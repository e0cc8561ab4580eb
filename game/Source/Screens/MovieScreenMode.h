// A screen that plays one movie. It owns the movie player from Enter to Exit,
// runs it after the screen's objects each update, and calls OnMovieEnded
// once when the movie has stopped. Leave queues the screen's own change once,
// so a movie's end and a key in the same frame never leave twice.
#pragma once

#include "Framework/ApplicationMode.h"

#include <memory>

namespace Quillbeck
{
class FlashPlayer;

class MovieScreenMode : public Brantle::ApplicationMode
{
public:
    ~MovieScreenMode() override;

    // Creates the player.
    void Enter() override;
    // Destroys the player.
    void Exit() override;
    void Update(float dt) override;

    FlashPlayer* GetPlayer() const { return m_player.get(); }

protected:
    explicit MovieScreenMode(Brantle::ModeDrawKind drawKind);

    virtual void OnMovieEnded() = 0;
    // True the first time only: the caller then queues the screen's change.
    bool StartLeaving();

private:
    std::unique_ptr<FlashPlayer> m_player;
    bool m_ended = false;
    bool m_leaving = false;
};
} // namespace Quillbeck
