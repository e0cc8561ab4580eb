// The dialog that opens a career level: the store owner explains the level in
// a speech bubble beside a small animated scene, with the level's name, the
// department and level number and the two sales goals. The level pushes it
// while it loads; it drops in like every dialog and closes at once (without
// sliding out) when the player presses "OkButton" (Return), which shows 2.8 s
// after the dialog has settled. Built from the group and layout "LevelIntro".
#pragma once

#include "Screens/SlidingWindowMode.h"

#include <string>

namespace Brantle::Graphics
{
class Font;
}

namespace Quillbeck
{
class LevelIntroMode : public SlidingWindowMode
{
public:
    // The tallest intro text (pixels, wrapped at the text sprite's width) a font may give.
    static constexpr float MaxIntroTextHeight = 150.0f;

    LevelIntroMode(const std::wstring& introText, const std::wstring& nameplateText, int goal,
                   int expertGoal);

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;
    // Stops the menu music, plays "SFX_LevelIntro", slides in.
    void Activate() override;

    const std::wstring& GetIntroText() const { return m_introText; }
    const std::wstring& GetNameplateText() const { return m_nameplateText; }
    int GetGoal() const { return m_goal; }
    int GetExpertGoal() const { return m_expertGoal; }

    // The first of "Komika12" and "Komika11" that is loaded and in which text,
    // wrapped at wrapWidth, is at most MaxIntroTextHeight high; else layoutFont.
    static Brantle::Graphics::Font* ChooseIntroFont(const std::wstring& text, float wrapWidth,
                                                    Brantle::Graphics::Font* layoutFont);

private:
    std::wstring m_introText;
    std::wstring m_nameplateText;
    int m_goal;
    int m_expertGoal;
    // The pop is queued: later presses do nothing.
    bool m_closing = false;
};
} // namespace Quillbeck
