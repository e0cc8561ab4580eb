// The blade at the end of a belt. It rests until the trash alarm sounds,
// shakes 10 pixels back and forth along the belt while it sounds, and glides
// back to rest when it stops. Attached to its belt.
#pragma once

#include "Base/Vector2.h"
#include "Foundation/MyMovingObject.h"

namespace Quillbeck
{
class ConveyerBlade : public MyMovingObject
{
public:
    static constexpr float Depth = 6.5f;
    // One way of a shake, and the glide back to rest.
    static constexpr float ShakeSeconds = 0.15f;
    static constexpr float ShakePixels = 10.0f;

    // Image o (ConveyerImages::Orientation) of "ConveyerBlade"; bounds are its
    // size (0 x 0 without one).
    ConveyerBlade(bool vertical, bool reversed);

    // Called by the belt every update. The first call records the resting
    // place (the belt has placed the blade by then). A change starts the
    // shake (named task list "MoveTask") or the glide back ("StopMoveTask");
    // the same value again changes nothing, so a running shake goes on.
    void SetAlarm(bool on);

    // Rest moved ShakePixels toward the belt's start.
    Brantle::Vector2<float> GetShakePosition() const;

    void Draw() override;

    bool IsRaised() const { return m_raised; }
    bool IsRestKnown() const { return m_restKnown; }
    const Brantle::Vector2<float>& GetRest() const { return m_rest; }
    Brantle::Graphics::Image* GetImage() const { return m_image; }

private:
    bool m_raised = false;
    Brantle::Vector2<float> m_rest;
    bool m_restKnown = false;
    Brantle::Graphics::Image* m_image = nullptr;
    bool m_vertical = false;
    bool m_reversed = false;
};
} // namespace Quillbeck
