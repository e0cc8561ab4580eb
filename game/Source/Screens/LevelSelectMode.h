// The career map: a store building of five floors, one per department of the
// progression (by its position), each with a walkway of up to ten level
// buttons placed by the level's running number. The clerk stands beside the
// selected level under a bouncing arrow; "Play" (twitching while a level is
// selected) starts it, "Back" returns to the main menu, and the movie buttons
// replay the movies already due. Opened after a won level it uses the level
// manager's animation values once: a new merit badge opens the badge board,
// a newly opened department fades its shutter and opens the endless unlock
// notice on top, else the clerk walks from the won level to the next.
//
// The map has room for five floors and 50 level spots: departments past the
// fifth and levels past the 50th get no button (logged once). After Play,
// Back or a movie button has queued its change, further clicks do nothing.
// Opaque.
#pragma once

#include "Base/Vector2.h"
#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class LevelSelectMode : public Brantle::ApplicationMode
{
public:
    static constexpr int FloorCount = 5;
    static constexpr int PositionCount = 50;

    LevelSelectMode();

    void Enter() override;
    void Activate() override;
    void HandleMessage(const Brantle::Message& message) override;

    // Called by a level button when it becomes the selection.
    void SelectLevel(int department, int level);
    // Where the clerk stands for a level, on the floor of the current selection.
    Brantle::Vector2<float> DabnyPosition(int department, int level) const;

    int GetSelectedDepartment() const { return m_selectedDepartment; }
    int GetSelectedLevel() const { return m_selectedLevel; }
    // How much of a floor's row of shoppers shows, in pixels.
    int GetCustomerRowWidth(int floor) const { return m_rowWidths[floor]; }

private:
    void StartWalk();
    void Leave(Brantle::ApplicationMode* next, int operation);

    int m_selectedDepartment = -1;
    int m_selectedLevel = -1;
    Brantle::Vector2<float> m_playHome{0.0f, 0.0f};
    bool m_leaving = false;
    int m_rowWidths[FloorCount] = {};
};
} // namespace Quillbeck
