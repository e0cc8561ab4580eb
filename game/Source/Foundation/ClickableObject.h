// ClickableObject<T>: makes a moving object T clickable. T derives from a
// MyMovingObject class and from ClickableObject<T>:
//
//     class RingUpButton : public AnimatedSpriteObject, public ClickableObject<RingUpButton>
//
// The clickable is active while T is visible, has T's draw depth, is hit
// where T's ContainsPoint holds and overlaps by T's bounds; T overrides the
// event handlers it needs. Both IDrawable and IClickable declare GetDepth, so
// T's own code names the one it means (MyMovingObject::GetDepth()).
#pragma once

#include "Framework/IDrawable.h"
#include "Framework/IVisible.h"
#include "Foundation/IClickable.h"

namespace Quillbeck
{
template <typename T> class ClickableObject : public IClickable
{
public:
    // Registers in the current screen at once unless registerNow is false
    // (then T calls Register when it is ready to take clicks).
    explicit ClickableObject(bool registerNow = true) : IClickable(registerNow) {}

    bool IsActive() const override { return static_cast<const Brantle::IVisible&>(Self()).IsVisible(); }
    float GetDepth() const override { return static_cast<const Brantle::IDrawable&>(Self()).GetDepth(); }
    bool HitTest(const Brantle::Vector2<float>& point) const override { return Self().ContainsPoint(point); }
    bool Overlaps(const Brantle::Rect<float>& rect) const override { return Self().IntersectsRect(rect); }
    Brantle::Rect<float> GetOverlap(const Brantle::Rect<float>& rect) const override
    {
        return rect.Intersection(Self().GetBounds());
    }

private:
    const T& Self() const { return static_cast<const T&>(*this); }
};
} // namespace Quillbeck
