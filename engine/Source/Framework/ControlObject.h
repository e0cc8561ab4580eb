// The base of the user-interface controls: drawable, bounded, tinted,
// enabled, with an optional font, visible, and taking input. Name and depth
// come from the constructor; the type name is empty.
#pragma once

#include "Framework/BoundsComponent.h"
#include "Framework/ColorComponent.h"
#include "Framework/DrawableComponent.h"
#include "Framework/EnableComponent.h"
#include "Framework/FontComponent.h"
#include "Framework/InputHandlerComponent.h"
#include "Framework/Object.h"
#include "Framework/VisibleComponent.h"

namespace Brantle
{
class ControlObject : public Object,
                      public DrawableComponent,
                      public BoundsComponent,
                      public ColorComponent,
                      public EnableComponent,
                      public FontComponent,
                      public VisibleComponent,
                      public InputHandlerComponent
{
public:
    ControlObject(InternedName name, float depth) : m_name(name), m_depth(depth) {}

    InternedName GetName() const override { return m_name; }
    float GetDepth() const override { return m_depth; }
    void Draw() override {}

    // Refines the clickable area inside the bounds (x and y truncated); true by default.
    virtual bool HitTestShape(int x, int y) const { return true; }
    // The bounds test, then HitTestShape: hovering and clicks use it.
    bool Contains(float x, float y) const override
    {
        return BoundsComponent::Contains(x, y) && HitTestShape(static_cast<int>(x), static_cast<int>(y));
    }
    bool HitTest(int x, int y) const { return Contains(static_cast<float>(x), static_cast<float>(y)); }

private:
    InternedName m_name;
    float m_depth;
};
} // namespace Brantle
