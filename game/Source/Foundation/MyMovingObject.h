// MyMovingObject: the base of every game object that is drawn with an image
// and can move. It adds to the engine's drawable object a bounds rectangle
// (whose top-left corner is the location), visibility, colour with alpha,
// scale and orientation, an alignment of the image around the location, an
// optional clip rectangle, a simple motion model and attached children that
// follow their parent's moves, visibility, fading and removal.
//
// Rules callers rely on:
// - Update integrates the motion once per step: the velocity grows by the
//   acceleration times dt, is clamped per axis to its limits, and a non-zero
//   velocity moves the object through SetLocation (so children follow). A zero
//   velocity makes no location call at all.
// - SetLocation, SetVisible and SetAlpha pass the change on to every child
//   that follows it (in address order) before storing their own value; moves
//   and alpha are passed as differences, so a child keeps its own offset.
// - Alpha is stored unclamped, so an offset survives a fade out and back in;
//   it is clamped to 0..1 where it becomes a drawing colour and in
//   IsAlphaZero.
// - Links are raw and never own: the object database owns every object. The
//   links are always kept on both sides: AttachChild detaches the child from
//   a former parent and refuses an ancestor; destroying an object unlinks it
//   from its parent and its children (without removing anyone).
// - On the database's "Remove" message the object runs DetachAll: it leaves
//   its parent, lets go of its children and removes those that follow removal
//   (when it propagates removal) from the current database.
// - User-interface thread only.
#pragma once

#include "Base/InternedName.h"
#include "Base/Rect.h"
#include "Base/Vector2.h"
#include "Framework/BoundsComponent.h"
#include "Framework/ColorComponent.h"
#include "Framework/DrawableObject.h"
#include "Framework/OrientationComponent.h"
#include "Framework/ScaleComponent.h"
#include "Framework/VisibleComponent.h"

#include <set>

namespace Brantle::Graphics
{
class Image;
}

namespace Quillbeck
{
class MyMovingObject : public Brantle::DrawableObject,
                       public Brantle::BoundsComponent,
                       public Brantle::VisibleComponent,
                       public Brantle::ColorComponent,
                       public Brantle::ScaleComponent,
                       public Brantle::OrientationComponent
{
public:
    // Alignment codes of SetAlignment: where the location lies on the image.
    static constexpr int AlignNear = 0;   // left / top edge
    static constexpr int AlignCentre = 1; // centre
    static constexpr int AlignFar = 2;    // right / bottom edge

    // Plain limits, not infinities.
    static constexpr float VelocityLimit = 99999.0f;

    // Bounds (0, 0, 0, 0), visible, opaque white, scale (1, 1), angle 0, then Reset.
    MyMovingObject(Brantle::InternedName name, float depth);
    explicit MyMovingObject(float depth);
    MyMovingObject();
    // Unlinks the object from its parent and its children (no removal).
    ~MyMovingObject() override;

    Brantle::InternedName GetName() const override { return m_name; }
    void Update(float dt) override;
    // "Remove" runs DetachAll, then the Object hook.
    void HandleMessage(const Brantle::Message& message) override;

    virtual void SetClipRect(bool enabled, const Brantle::Rect<int>& rect);
    // The own clip rectangle when enabled, else the screen (0, 0, 800, 600).
    virtual Brantle::Rect<int> GetClipRect() const;
    // Half-open containment in the bounds.
    virtual bool ContainsPoint(const Brantle::Vector2<float>& point) const;
    // A positive-area overlap with the bounds (sharing an edge is not enough).
    virtual bool IntersectsRect(const Brantle::Rect<float>& rect) const;
    // IntersectsRect with the other's bounds; false for null.
    virtual bool IntersectsObject(const MyMovingObject* other) const;
    // SetVisible(false) / SetVisible(true), so they propagate.
    virtual void Hide();
    virtual void Show();
    // Leaves the parent and lets go of every child, removing those that follow
    // removal from the current database when this object propagates removal.
    virtual void DetachAll();

    // Component overrides (propagation, depth).
    float GetDepth() const override { return m_depth; }
    void SetLocation(const Brantle::Vector2<float>& location) override;
    void SetVisible(bool visible) override;
    void SetAlpha(float alpha) override;

    // Defaults of the table below; colour opaque white through SetColor. The
    // name, depth, components' other values and the links stay.
    void Reset();

    void SetDepth(float depth) { m_depth = depth; }
    float GetWidth() const { return GetBounds().width; }
    float GetHeight() const { return GetBounds().height; }

    void SetAlignment(int horizontal, int vertical)
    {
        m_hAlign = horizontal;
        m_vAlign = vertical;
    }
    void SetHorizontalAlignment(int horizontal) { m_hAlign = horizontal; }
    void SetVerticalAlignment(int vertical) { m_vAlign = vertical; }
    int GetHorizontalAlignment() const { return m_hAlign; }
    int GetVerticalAlignment() const { return m_vAlign; }
    void SetFollowsParentVisibility(bool follows) { m_followVisibility = follows; }

    // Makes child follow this object. A child attached elsewhere leaves its
    // former parent first. Returns false (nothing changes) for null, for this
    // object itself and for any of its ancestors, which would close a loop.
    bool AttachChild(MyMovingObject* child);
    // Lets go of child; does nothing when it is not a child of this object.
    void DetachChild(MyMovingObject* child);
    // Leaves the parent, if any.
    void DetachFromParent();
    bool HasChild(const MyMovingObject* child) const;
    // AttachChild on the new parent, or DetachFromParent for null; the same
    // refusals as AttachChild (returns false).
    bool SetParent(MyMovingObject* parent);
    MyMovingObject* GetParent() const { return m_parent; }
    const std::set<MyMovingObject*>& GetChildren() const { return m_children; }

    // Bounds size times scale, truncated toward zero.
    int GetScaledWidth() const;
    int GetScaledHeight() const;
    bool IsScaled() const;
    bool IsRotated() const;
    // Top-left corner of the image at the current location (unscaled size).
    Brantle::Vector2<float> GetTopLeft() const;
    // Centre of the image if drawn at point (unscaled size).
    Brantle::Vector2<float> GetCentre(const Brantle::Vector2<float>& point) const;
    // Integer destination rectangle of the scaled image drawn at point.
    // (An alignment code outside 0..2 leaves that coordinate of these three at 0.)
    Brantle::Rect<int> GetAlignedIntRect(const Brantle::Vector2<float>& point) const;

    // The alpha limited to 0..1, as it is drawn.
    float GetClampedAlpha() const;
    // True when the drawn alpha is 0 (the stored alpha is 0 or below).
    bool IsAlphaZero() const;

    // Draw the image at the current location or at point, honouring
    // alignment, clip, colour, alpha, scale and orientation; scaled and
    // rotated at once draws nothing. Visibility is the caller's test. Returns
    // the drawing helper's result (1: nothing drawn).
    int DrawImage(Brantle::Graphics::Image* image);
    int DrawImageAt(Brantle::Graphics::Image* image, const Brantle::Vector2<float>& point);

    // The motion model and the link flags are plain values the owner sets.
    Brantle::Vector2<float> m_velocity;     // pixels per second
    Brantle::Vector2<float> m_minVelocity;  // lower limit per axis
    Brantle::Vector2<float> m_maxVelocity;  // upper limit per axis
    Brantle::Vector2<float> m_acceleration; // pixels per second squared
    bool m_propagateLocation = true;        // moves go on to the children
    bool m_propagateVisibility = true;      // visibility goes on to the children
    bool m_propagateAlpha = true;           // alpha changes go on to the children
    bool m_propagateRemoval = true;         // DetachAll removes following children
    bool m_followLocation = true;           // takes the parent's moves
    bool m_followVisibility = true;         // takes the parent's visibility
    bool m_followAlpha = true;              // takes the parent's alpha changes
    bool m_followRemoval = true;            // removed when the parent detaches all

protected:
    Brantle::InternedName m_name;
    float m_depth = 0.0f;
    int m_hAlign = AlignNear;
    int m_vAlign = AlignNear;
    bool m_hasClipRect = false;
    Brantle::Rect<int> m_clipRect;

private:
    // Both sides of the link, without any checks.
    void Link(MyMovingObject* child);
    void Unlink(MyMovingObject* child);
    bool IsAncestorOrSelf(const MyMovingObject* object) const;

    std::set<MyMovingObject*> m_children;
    MyMovingObject* m_parent = nullptr;
};
} // namespace Quillbeck
