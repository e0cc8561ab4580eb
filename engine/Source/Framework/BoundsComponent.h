// Stock IBounds: a stored rectangle, (0, 0, 0, 0) at first. The location is the
// rectangle's top-left corner; moving it keeps the size. Contains is the
// half-open rectangle test.
#pragma once

#include "Framework/IBounds.h"

namespace Brantle
{
class BoundsComponent : public IBounds
{
public:
    const Vector2<float>& GetLocation() const override { return m_location; }
    void SetLocation(const Vector2<float>& location) override
    {
        SetBounds(Rect<float>(location.x, location.y, m_bounds.width, m_bounds.height));
    }
    const Rect<float>& GetBounds() const override { return m_bounds; }
    void SetBounds(const Rect<float>& bounds) override
    {
        m_bounds = bounds;
        m_location = bounds.GetTopLeft();
    }
    bool Contains(float x, float y) const override { return m_bounds.Contains(x, y); }
    virtual ~BoundsComponent() = default;

    // Go through SetBounds so that overrides see every change.
    void SetWidth(float width) { SetBounds(Rect<float>(m_bounds.x, m_bounds.y, width, m_bounds.height)); }
    void SetHeight(float height) { SetBounds(Rect<float>(m_bounds.x, m_bounds.y, m_bounds.width, height)); }

private:
    Rect<float> m_bounds;
    // GetLocation hands out a reference, so the corner is kept as a vector too.
    Vector2<float> m_location;
};
} // namespace Brantle
