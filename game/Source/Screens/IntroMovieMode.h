// The intro commercial "Commercial", played once after the splash cards; then
// the screen replaces itself with the loading screen. The movie hands the
// keys and clicks to this screen, so any key or press skips it. The loading
// screen is queued once, whether the movie ends or is skipped first.
#pragma once

#include "Framework/ApplicationMode.h"

#include <memory>

namespace Quillbeck
{
class FlashPlayer;

class IntroMovieMode : public Brantle::ApplicationMode
{
public:
    static constexpr const wchar_t* MovieName = L"Commercial";

    IntroMovieMode();
    ~IntroMovieMode() override;

    Brantle::MessageResult KeyDown(int virtualKey) override;
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;
    void Update(float dt) override;
    void Enter() override;
    void Exit() override;
    // Starts the movie; a missing movie file throws FlashPlayer's FileOpenException.
    void Activate() override;

    FlashPlayer* GetPlayer() const { return m_player.get(); }

private:
    void SwitchToLoading();

    std::unique_ptr<FlashPlayer> m_player;
    bool m_switched = false;
};
} // namespace Quillbeck
