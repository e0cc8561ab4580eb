/*
 * Opens the game with the intro movie while the first resource group loads. Enter loads
 * "resources-initial" after the base setup. Activate starts the movie without giving it input. The
 * movie's end, a key or a click all lead to SwitchToLoading, which replaces this screen with the
 * loading screen once StartLeaving allows it.
 */
#include "Screens/IntroMovieMode.h"

#include "Foundation/FlashPlayer.h"
#include "Foundation/ScreenChanges.h"
#include "Screens/LoadingMode.h"
#include "Screens/MovieRequest.h"

#include "Framework/Window.h"
#include "Resources/ResourceManager.h"

namespace Quillbeck
{
IntroMovieMode::IntroMovieMode() : MovieScreenMode(Brantle::ModeDrawKind::Modal) {}

void IntroMovieMode::Enter()
{
    MovieScreenMode::Enter();
    // The initial resources are requested as soon as the screen is entered, so loading overlaps
    // the movie.
    Brantle::ResourceManager::Instance()->Load(L"resources-initial", nullptr);
}

void IntroMovieMode::Activate()
{
    FlashMovieSettings settings = MakeMovieRequest(MovieName);
    // A key or a click reaches this screen and skips the movie.
    settings.SetAcceptInput(false);
    GetPlayer()->Play(settings);
}

void IntroMovieMode::OnMovieEnded()
{
    SwitchToLoading();
}

void IntroMovieMode::SwitchToLoading()
{
    if (StartLeaving())
        QueueScreenChange(new LoadingMode, Brantle::ModeChangeReplace);
}

Brantle::MessageResult IntroMovieMode::KeyDown(int virtualKey)
{
    SwitchToLoading();
    // The key still goes to the base after the skip is queued.
    return MovieScreenMode::KeyDown(virtualKey);
}

Brantle::MessageResult IntroMovieMode::MouseDown(Brantle::MouseButton, int, int)
{
    SwitchToLoading();
    // A click skips, and it is still reported as not handled.
    return Brantle::MessageResult::NotHandled;
}
} // namespace Quillbeck
