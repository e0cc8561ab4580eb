// The map on which a new endless run's department is chosen: each of the five
// departments shows locked or unlocked, unlocked ones light up under the
// mouse and are selected by a left click, and "Play" (which twitches while a
// department is selected) starts the run. "Back" returns to the main menu on
// an empty stack. Opaque.
//
// Department i is the definition table's department i; whether it is
// unlocked is read from the progression's department of that type (a type the
// progression lacks shows locked). Play and Back each act once until the
// screen is activated again.
#pragma once

#include "Base/Vector2.h"
#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class EndlessLevelSelectMode : public Brantle::ApplicationMode
{
public:
    // Selection and hover value for "no department".
    static constexpr int NoDepartment = 5;

    EndlessLevelSelectMode();

    void HandleMessage(const Brantle::Message& message) override;
    Brantle::MessageResult KeyDown(int virtualKey) override;
    Brantle::MessageResult MouseMove(int x, int y) override;
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;
    void Enter() override;
    void Activate() override;

    // The first unlocked department whose selected picture holds the point, or NoDepartment.
    int HitTestDepartment(const Brantle::Vector2<float>& point) const;
    void UpdateHighlights();

    int GetSelected() const { return m_selected; }
    int GetHovered() const { return m_hovered; }

private:
    bool IsUnlocked(int department) const;

    int m_selected = NoDepartment;
    int m_hovered = NoDepartment;
    Brantle::Vector2<float> m_playHome{0.0f, 0.0f};
    // A screen change is queued; cleared on activation.
    bool m_leaving = false;
};
} // namespace Quillbeck
