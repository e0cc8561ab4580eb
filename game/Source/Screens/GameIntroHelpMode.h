// The lesson movie "employee_basics_01", shown over the play screen before
// the career's first level; the screen pops itself when the movie ends. The
// movie keeps the input while it plays.
#pragma once

#include "Screens/MovieScreenMode.h"

namespace Quillbeck
{
class GameIntroHelpMode : public MovieScreenMode
{
public:
    static constexpr const wchar_t* MovieName = L"employee_basics_01";

    GameIntroHelpMode();

    // A "ButtonClick" from an "OkButton" closes the screen.
    void HandleMessage(const Brantle::Message& message) override;
    // Starts the movie (a missing file throws FlashPlayer's FileOpenException) and the menu music.
    void Activate() override;

private:
    void OnMovieEnded() override;
    void Close();
};
} // namespace Quillbeck
