// The base of the user-interface controls: drawable, bounded, tinted,
// enabled, with an optional font, visible, and taking input. Name and depth
// come from the constructor; the type name is empty.
//
// Focus and capture live in the database of the current screen
// (ObjectDatabase::GetCurrent); without a current screen the queries answer
// false and the changes do nothing.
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

    // The current screen's focus object is this control.
    bool HasFocus() const;
    void SetFocus();
    // The current screen has no focus object afterwards.
    void ClearFocus();
    // The current screen's capture object is this control.
    bool HasCapture() const;
    // Takes the mouse capture (the platform mouse too): mouse events come here
    // first and exclusively until it is released.
    void SetCapture();
    // The current screen has no capture object afterwards, whoever held it.
    void ReleaseCapture();

protected:
    // Sends (event, this control's handle) synchronously to the current
    // screen: its HandleMessage first, then every live object. Nothing without
    // a current screen.
    void SendControlMessage(InternedName event) const;

private:
    InternedName m_name;
    float m_depth;
};
} // namespace Brantle
