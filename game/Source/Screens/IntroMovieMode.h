// The intro commercial "Commercial", played once after the splash cards; then
// the screen replaces itself with the loading screen. The movie hands the
// keys and clicks to this screen, so any key or press skips it. The loading
// screen is queued once, whether the movie ends or is skipped first.
#pragma once

#include "Screens/MovieScreenMode.h"

namespace Quillbeck
{
class IntroMovieMode : public MovieScreenMode
{
public:
    static constexpr const wchar_t* MovieName = L"Commercial";

    IntroMovieMode();

    Brantle::MessageResult KeyDown(int virtualKey) override;
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;
    void Enter() override;
    // Starts the movie; a missing movie file throws FlashPlayer's FileOpenException.
    void Activate() override;

private:
    void OnMovieEnded() override;
    void SwitchToLoading();
};
} // namespace Quillbeck
