// The play screen: opaque, it makes the level object "QuillbeckLevel", has it
// load the career level or endless shift the level manager names, and hands
// it the input no object of the screen took. Esc, the "PauseButton" and the
// loss of the window's focus while it is the active top open the in-game menu
// (one menu however many of them come in one frame). Covered, it pauses the
// level's effects and halves its music; uncovered, it restores both. The
// profile's tutorial status is written when the screen is left and on a close
// request, and on a close request in endless play the run too ("EndlessSave",
// unless a failed shift has ended it).
//
// The level is never held: every operation looks it up by name and skips its
// part when there is none.
#pragma once

#include "Framework/ApplicationMode.h"

#include <boost/signals2/connection.hpp>

namespace Quillbeck
{
class QuillbeckLevel;

class GameMode : public Brantle::ApplicationMode
{
public:
    explicit GameMode(bool endless);
    ~GameMode() override;

    void HandleMessage(const Brantle::Message& message) override;
    Brantle::MessageResult KeyDown(int virtualKey) override;
    Brantle::MessageResult KeyUp(int virtualKey) override;
    Brantle::MessageResult MouseMove(int x, int y) override;
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;
    Brantle::MessageResult MouseUp(Brantle::MouseButton button, int x, int y) override;
    // "GameBackground" at (0, 0), then the objects.
    void Draw() override;
    void Enter() override;
    void Exit() override;
    void Activate() override;
    void Deactivate() override;

    // The window's activation signal: a loss of focus while active opens the menu.
    void OnWindowActivate(bool active);

    bool IsEndless() const { return m_endless; }
    bool IsActive() const { return m_active; }

private:
    QuillbeckLevel* FindLevel();
    // Pushes InGameMenuMode unless one is already queued.
    void OpenMenu();
    void WriteTutorialStatus();

    bool m_endless;
    bool m_active = false;
    // A menu push is queued and not yet applied (cleared when the screen is the top again).
    bool m_menuQueued = false;
    boost::signals2::connection m_activation;
};
} // namespace Quillbeck
