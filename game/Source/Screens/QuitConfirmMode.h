// Asks before the program closes (from the pause menu, and from the main
// menu's "Exit" with endless false); an endless run is saved first. The
// player character is sad, and cries while the pointer is on "Yes".
#pragma once

#include "Screens/SlidingWindowMode.h"

namespace Quillbeck
{
class AnimatedSpriteObject;

class QuitConfirmMode : public SlidingWindowMode
{
public:
    explicit QuitConfirmMode(bool endless);

    bool IsEndless() const { return m_endless; }
    // The player character (null before Enter).
    AnimatedSpriteObject* GetCharacter() const { return m_character; }

    void HandleMessage(const Brantle::Message& message) override;
    Brantle::MessageResult MouseMove(int x, int y) override;
    void Enter() override;

private:
    bool m_endless;
    AnimatedSpriteObject* m_character = nullptr;
    bool m_closing = false;
};
} // namespace Quillbeck
