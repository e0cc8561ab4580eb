// The first screen of every run: the splash cards "Splash0", "Splash1" ... of
// the group "Splash", each for 2 s, the next one fading the previous one out
// over it in 0.15 s; a key or a press brings the next card at once. After the
// last card the screen replaces itself with the intro movie, once, however
// many presses come.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Brantle
{
class ImageSpriteObject;
}

namespace Quillbeck
{
class SplashMode : public Brantle::ApplicationMode
{
public:
    // Seconds each card is shown, and the fade of the card it replaces.
    static constexpr float CardSeconds = 2.0f;
    static constexpr float FadeSeconds = 0.15f;

    SplashMode();

    Brantle::MessageResult KeyDown(int virtualKey) override;
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;
    void Update(float dt) override;
    void Enter() override;
    void Exit() override;
    void Activate() override;

    int GetCount() const { return m_count; }
    int GetIndex() const { return m_index; }

private:
    void ShowNextImage();

    int m_count = 0;
    int m_index = -1;
    // 0 to 1 over a card's time, moved by a task on the card.
    float m_timer = 0.0f;
    Brantle::ImageSpriteObject* m_current = nullptr;
    bool m_switched = false;
};
} // namespace Quillbeck
