// The store owner's portrait in the lower left of the play screen. It shows
// the level's news as looks: a grin per sale, a thumbs look per approval thumb,
// an expert background after the goal, a worried one while the player is one
// mistake from losing, an angry outburst per mistake (he jumps out of his
// frame) and, in endless shifts, speech-bubble warnings. Each reaction is one
// call from the level and cuts short whatever the previous one left running.
//
// Found by its name "MrBoffoMeter"; UI thread; lives in the play screen.
#pragma once

#include "Foundation/MyMovingObject.h"

#include <memory>
#include <vector>

#include <string>

namespace Quillbeck
{
class AnimatedSpriteObject;
class MyTextSpriteObject;

class MrBoffoMeter : public MyMovingObject
{
public:
    static constexpr float Depth = 21.0f;
    // As long as a mistake notice takes to reach the mistake meter.
    static constexpr float OutburstSeconds = 2.7f;
    static constexpr float BubbleSeconds = 3.0f;
    static constexpr float BubbleTextDelay = 0.25f;
    static constexpr float BubbleTextSeconds = 2.75f;

    static Brantle::InternedName MeterName();
    static Brantle::InternedName JumpingOutName();

    // Adds its children to the current object database.
    MrBoffoMeter();

    void OnDollar();
    void OnApprovalThumb();
    void OnGoalReached();
    void SetExpertLook() { m_look = 1; }
    void SetPlayerInDanger(bool inDanger);
    void OnMistake();
    void WarnShiftEnding();
    void WarnShiftEndingFinal();
    void ShowQuotaReached();
    void ShowTimeOver();

    bool IsExpertLook() const { return m_look == 1; }
    bool IsPlayerInDanger() const { return m_playerInDanger; }
    AnimatedSpriteObject* GetBackground() const { return m_background; }
    AnimatedSpriteObject* GetFace() const { return m_face; }
    AnimatedSpriteObject* GetBubble() const { return m_bubble; }
    AnimatedSpriteObject* GetDummyXMeter() const { return m_dummyXMeter; }
    MyTextSpriteObject* GetBubbleText() const { return m_bubbleText; }

private:
    const char* Suffix() const { return m_look == 1 ? "-expert" : "-normal"; }
    void ResetReaction();
    void Adopt(Brantle::Object* child);
    void Warn(const char* reaction, const char* textKey, bool final);

    AnimatedSpriteObject* m_background = nullptr;
    AnimatedSpriteObject* m_face = nullptr;
    AnimatedSpriteObject* m_bubble = nullptr;
    AnimatedSpriteObject* m_dummyXMeter = nullptr;
    MyTextSpriteObject* m_bubbleText = nullptr;
    int m_look = 0;
    bool m_playerInDanger = false;
    // Children made while no screen was current: nothing else would delete them.
    std::vector<std::unique_ptr<Brantle::Object>> m_unowned;
};
} // namespace Quillbeck
