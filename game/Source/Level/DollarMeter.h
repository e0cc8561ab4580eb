// The dollar tube in the upper left of the play screen. It counts the flying
// dollars as they arrive (one per OnDollarArrived, so it lags behind the
// level's money while dollars are in the air), shows the goal and the count,
// and celebrates: past the goal of a level with an expert goal it switches to
// the expert tube and caption and fills again towards the expert goal; at the
// expert goal it adds the super-quota burst. In an endless shift the count
// stops at the quota and an overtime counter shows the excess, shrunk to fit
// the face of its badge once the amount is too wide for it. Reaching the
// goal fires the goal tutorial event with every arriving dollar (it shows once).
//
// Children (head sprite, arrival effect, labels, overtime counter) are
// attached and added to the current database, which owns them.
//
// Found by its name "DollarMeter"; UI thread; lives in the play screen.
#pragma once

#include "Base/Vector2.h"
#include "Foundation/MyMovingObject.h"
#include "Framework/TaskStatus.h"

#include <vector>

namespace Brantle::Graphics
{
class ImageList;
}

namespace Quillbeck
{
class AnimatedSpriteObject;
class DollarText;
class MyTextSpriteObject;

class DollarMeter : public MyMovingObject
{
public:
    static constexpr float Depth = 16.0f;
    // The widest the overtime counter is drawn: the face of the head's badge
    // (tools/make-hud-images.py) is 66 pixels wide, and the counter, centred
    // near the scene's left edge, has no more room than that.
    static constexpr float OvertimeWidth = 60.0f;
    // "DollarMeterImages" items.
    enum Item
    {
        NormalTube,
        ExpertTube,
        Fill,
        Overlay,
        EndlessTube
    };

    static Brantle::InternedName MeterName();

    // expertGoal -1 (or any value not above goal): no expert goal. Endless
    // play is read from the level manager.
    DollarMeter(int goal, int expertGoal);
    // Deletes the children only when no screen took them.
    ~DollarMeter() override;

    void SetGoals(int goal, int expertGoal);
    // One dollar arrived. Finished, so it can serve as a task body.
    Brantle::TaskStatus OnDollarArrived();
    int GetDollars() const { return m_count; }
    int GetGoal() const { return m_goal; }
    int GetExpertGoal() const { return m_expertGoal; }
    // Where flying dollars aim.
    Brantle::Vector2<float> GetDollarTarget() const;

    bool HasExpertGoal() const { return m_goal < m_expertGoal; }
    bool IsGoalReached() const { return m_count >= m_goal; }
    bool IsExpertGoalReached() const { return HasExpertGoal() && m_count >= m_expertGoal; }
    bool IsOverGoal() const { return HasExpertGoal() && m_count > m_goal; }
    bool IsEndless() const { return m_endless; }
    // The filled share of the tube now shown, 0..1.
    float GetFillFraction() const;

    void UpdateText();
    void Draw() override;

    // The parts, for the level and tests.
    AnimatedSpriteObject* GetTopSprite() const { return m_topSprite; }
    AnimatedSpriteObject* GetIncreaseEffect() const { return m_increaseEffect; }
    MyTextSpriteObject* GetGoalLabel() const { return m_goalLabel; }
    MyTextSpriteObject* GetGoalAmountText() const { return m_goalAmountText; }
    MyTextSpriteObject* GetCountText() const { return m_countText; }
    DollarText* GetOvertimeText() const { return m_overtimeText; }

private:
    void AddChild(MyMovingObject* child);
    void Animate(AnimatedSpriteObject* sprite, const char* animation);
    // The caption and amounts in the look of a goal reached.
    void ShowReachedLook();

    AnimatedSpriteObject* m_topSprite = nullptr;
    AnimatedSpriteObject* m_increaseEffect = nullptr;
    MyTextSpriteObject* m_goalLabel = nullptr;
    MyTextSpriteObject* m_goalAmountText = nullptr;
    MyTextSpriteObject* m_countText = nullptr;
    Brantle::Graphics::ImageList* m_images = nullptr;
    DollarText* m_overtimeText = nullptr;
    int m_goal = 0;
    int m_expertGoal = -1;
    int m_count = 0;
    bool m_endless = false;
    // Children made while no screen was current, which the meter keeps.
    std::vector<MyMovingObject*> m_ownChildren;
};
} // namespace Quillbeck
