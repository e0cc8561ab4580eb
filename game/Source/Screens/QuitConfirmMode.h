// Asks before the program closes (from the pause menu, and from the main
// menu's "Exit" with endless false); an endless run is saved first. The
// player character is sad, and cries while the pointer is on "Yes".
#pragma once

#include "Screens/ConfirmDialogMode.h"

namespace Quillbeck
{
class AnimatedSpriteObject;

class QuitConfirmMode : public ConfirmDialogMode
{
public:
    explicit QuitConfirmMode(bool endless);

    // The player character (null before Enter).
    AnimatedSpriteObject* GetCharacter() const { return m_character; }

    Brantle::MessageResult MouseMove(int x, int y) override;

private:
    void AddDecorations() override;
    void OnYes() override;

    AnimatedSpriteObject* m_character = nullptr;
};
} // namespace Quillbeck
