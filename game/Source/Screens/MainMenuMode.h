// The hub of the game: the store front dimmed behind the menu panel and the
// profile panel, which drop in from above; the career sign that twinkles, the
// sparkles over the shop window, the profile's name and a row of logos. Each
// menu button pushes the screen it names; the menu stays at the bottom of the
// stack beneath them. Every way back to the menu builds a new one (op 2).
//
// The enter jingle plays once per menu object, the menu music each time the
// menu becomes the top screen (it goes on when it already plays).
//
// A logo opens its page (string resource "Url<n>") only through the checked
// browser opener (absolute http or https); without a page it does nothing.
#pragma once

#include "Base/InternedName.h"
#include "Base/Vector2.h"
#include "Framework/ApplicationMode.h"
#include "Screens/PlayerNameRoom.h"

#include <string>
#include <vector>

namespace Quillbeck
{
class LayoutManipulator;

class MainMenuMode : public Brantle::ApplicationMode
{
public:
    static constexpr const char* BackgroundLayout = "MainMenuBgLayout";
    static constexpr const char* MainLayout = "MainMenuMainLayout";
    static constexpr const char* AccountLayout = "MainMenuAccountLayout";
    static constexpr const char* CareerSignName = "CareerModeAnimationSprite";
    static constexpr const char* EnterSound = "SFX_MainMenuEnter";
    // Pixels between two logos.
    static constexpr int LogoGap = 6;

    MainMenuMode();
    ~MainMenuMode() override;

    void HandleMessage(const Brantle::Message& message) override;
    // Throws the group's load errors and engine_error when a layout lacks
    // "CareerMode", "Player" or "PlayerName".
    void Enter() override;
    void Activate() override;
    void Deactivate() override;

    // The top-left corners of logos of the given sizes (width, height of item
    // 0 of each list) in a row centred on centre, LogoGap pixels apart.
    static std::vector<Brantle::Vector2<int>> LayOutLogos(const std::vector<Brantle::Vector2<int>>& sizes,
                                                          const Brantle::Vector2<float>& centre);
    // The profile name's room: from "PlayerName" to the profile button
    // ("AccountMode") of the layout, in the name's font. Loads the group;
    // throws its load errors and engine_error when the layout lacks either
    // or the name's font.
    static PlayerNameRoom GetPlayerNameRoom();
    // n for an object named "LogoButton n" (n plain decimal digits that fit
    // an int); -1 for any other name.
    static int ParseLogoButton(Brantle::InternedName name);

    LayoutManipulator* GetMainPanel() const { return m_mainPanel; }
    LayoutManipulator* GetAccountPanel() const { return m_accountPanel; }

private:
    void BuildCareerSign();
    void BuildSparkles();
    void BuildLogos();
    void OnButton(Brantle::InternedName name);
    void OpenLogoPage(int index);
    void Open(Brantle::ApplicationMode* screen);

    LayoutManipulator* m_mainPanel = nullptr;
    LayoutManipulator* m_accountPanel = nullptr;
    bool m_enterSoundPlayed = false;
    // A pushed screen is queued and not yet on top: further clicks wait.
    bool m_changeQueued = false;
};
} // namespace Quillbeck
