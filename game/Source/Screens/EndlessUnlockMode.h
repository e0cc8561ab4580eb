// The announcement that endless mode has been unlocked: a padlock bursts open
// over a slowly turning starburst and a message pops up. It closes by itself
// after 5 s, or on a left click once 1.5 s have passed; it asks for its pop
// once, so a click in the timeout's frame cannot pop the screen beneath too.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class EndlessUnlockMode : public Brantle::ApplicationMode
{
public:
    static constexpr float CloseSeconds = 5.0f;
    static constexpr float ClickableSeconds = 1.5f;

    EndlessUnlockMode();

    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;
    void Update(float dt) override;
    void Enter() override;
    void Activate() override;

    float GetElapsed() const { return m_elapsed; }

private:
    void Close();

    float m_elapsed = 0.0f;
    bool m_closing = false;
};
} // namespace Quillbeck
