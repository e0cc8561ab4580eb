// The lesson movie "employee_basics_01", shown over the play screen before
// the career's first level; the screen pops itself when the movie ends. The
// movie keeps the input while it plays.
#pragma once

#include "Framework/ApplicationMode.h"

#include <memory>

namespace Quillbeck
{
class FlashPlayer;

class GameIntroHelpMode : public Brantle::ApplicationMode
{
public:
    static constexpr const wchar_t* MovieName = L"employee_basics_01";

    GameIntroHelpMode();
    ~GameIntroHelpMode() override;

    // A "ButtonClick" from an "OkButton" closes the screen.
    void HandleMessage(const Brantle::Message& message) override;
    void Update(float dt) override;
    void Enter() override;
    void Exit() override;
    // Starts the movie (a missing file throws FlashPlayer's FileOpenException) and the menu music.
    void Activate() override;

    FlashPlayer* GetPlayer() const { return m_player.get(); }

private:
    void Close();

    std::unique_ptr<FlashPlayer> m_player;
    // The pop is queued once.
    bool m_closing = false;
};
} // namespace Quillbeck
