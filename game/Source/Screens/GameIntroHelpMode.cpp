/*
 * Plays the lesson movie whenever the screen becomes active and starts the menu music with it. The
 * movie ending and an "OkButton" click both end in Close. Close queues the pop only when
 * StartLeaving reports true.
 */
#include "Screens/GameIntroHelpMode.h"

#include "Foundation/FlashPlayer.h"
#include "Foundation/MenuMusic.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Screens/MovieRequest.h"

#include "Framework/Message.h"
#include "Framework/Window.h"

namespace Quillbeck
{
GameIntroHelpMode::GameIntroHelpMode() : MovieScreenMode(Brantle::ModeDrawKind::Opaque) {}

void GameIntroHelpMode::Activate()
{
    GetPlayer()->Play(MakeMovieRequest(MovieName));
    MenuMusic::Instance()->Play();
}

void GameIntroHelpMode::OnMovieEnded()
{
    Close();
}

void GameIntroHelpMode::HandleMessage(const Brantle::Message& message)
{
    if (IsButtonClick(message, "OkButton"))
        Close();
}

void GameIntroHelpMode::Close()
{
    // Both the movie's end and the button go through this gate.
    if (StartLeaving())
        QueueScreenChange(nullptr, Brantle::ModeChangePop);
}
} // namespace Quillbeck
