// A movie of the career between levels (prologue, epilogues, a department's
// intro or outro). It plays the movie it was given ("name" or "name/value")
// and, once the movie has ended, replaces itself with the screen the level
// manager names next (the main menu alone when it names none), once. The
// movie cannot be skipped: the screen ignores presses. A missing movie file
// raises the player's FileOpenException naming it.
#pragma once

#include "Foundation/FlashMovieSettings.h"
#include "Framework/ApplicationMode.h"

#include <memory>
#include <string>

namespace Quillbeck
{
class FlashPlayer;

class InterstitialMode : public Brantle::ApplicationMode
{
public:
    // movieSpec: a movie name, optionally followed by "/" and a value for the movie.
    explicit InterstitialMode(std::string movieSpec);
    ~InterstitialMode() override;

    // Creates the player.
    void Enter() override;
    // Destroys the player.
    void Exit() override;
    // Stops the menu music and starts the movie: its sound on unless the
    // effects are muted, at the effects volume.
    void Activate() override;
    // After the objects: the movie's end hands over (once).
    void Update(float dt) override;
    // Nothing: the movie cannot be skipped.
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;

    void GoNext();

    const std::string& GetMovieSpec() const { return m_movieSpec; }
    FlashPlayer* GetPlayer() const { return m_player.get(); }

    // The movie settings of a movie text: "name" plays name; "name/value"
    // hands value to the movie; "name/" hands nothing.
    static FlashMovieSettings SettingsFor(const std::string& movieSpec);

private:
    std::string m_movieSpec;
    std::unique_ptr<FlashPlayer> m_player;
    bool m_finished = false;
};
} // namespace Quillbeck
