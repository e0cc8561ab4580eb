// A movie of the career between levels (prologue, epilogues, a department's
// intro or outro). It plays the movie it was given ("name" or "name/value")
// and, once the movie has ended, replaces itself with the screen the level
// manager names next (the main menu alone when it names none), once. The
// movie cannot be skipped: the screen ignores presses. A missing movie file
// raises the player's FileOpenException naming it.
#pragma once

#include "Foundation/FlashMovieSettings.h"
#include "Screens/MovieScreenMode.h"

#include <string>

namespace Quillbeck
{
class InterstitialMode : public MovieScreenMode
{
public:
    // movieSpec: a movie name, optionally followed by "/" and a value for the movie.
    explicit InterstitialMode(std::string movieSpec);

    // Stops the menu music and starts the movie: its sound on unless the
    // effects are muted, at the effects volume.
    void Activate() override;
    // Nothing: the movie cannot be skipped.
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;

    // Hands over to the level manager's next screen (once).
    void GoNext();

    const std::string& GetMovieSpec() const { return m_movieSpec; }

    // The movie settings of a movie text: "name" plays name; "name/value"
    // hands value to the movie; "name/" hands nothing.
    static FlashMovieSettings SettingsFor(const std::string& movieSpec);

private:
    void OnMovieEnded() override;

    std::string m_movieSpec;
};
} // namespace Quillbeck
