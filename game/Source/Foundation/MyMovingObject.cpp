/*
 * A drawable object with velocity, acceleration, alignment, an optional clip rectangle and a
 * parent-child link. m_parent and m_children are kept in step by Link and Unlink. A parent passes
 * location and alpha to its followers as differences and visibility as a value; on the database's
 * "Remove" message it detaches everything and removes the children that follow removal. Update
 * clamps the velocity and moves through SetLocation, so a moving parent carries its children.
 * DrawImageAt chooses a stretched, rotated or aligned draw from the scale and orientation.
 */
#include "Foundation/MyMovingObject.h"

#include "Base/Log.h"
#include "Framework/Message.h"
#include "Framework/ObjectDatabase.h"
#include "Foundation/GameDefinitions.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/RenderState.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quillbeck
{
using Brantle::Rect;
using Brantle::Vector2;

MyMovingObject::MyMovingObject(Brantle::InternedName name, float depth) : m_name(name), m_depth(depth)
{
    // Every constructor ends here, so each starts from the same alignment, limits, flags and white
    // colour.
    Reset();
}

MyMovingObject::MyMovingObject(float depth) : MyMovingObject(Brantle::InternedName(), depth) {}

MyMovingObject::MyMovingObject() : MyMovingObject(Brantle::InternedName(), 0.0f) {}

MyMovingObject::~MyMovingObject()
{
    // The database deletes its objects in slot order without "Remove", so a
    // parent may go before its children or after them: whichever goes first
    // takes itself out of the other's link.
    if (m_parent)
        m_parent->m_children.erase(this);
    // The children stay alive; they only lose their link to this parent.
    for (MyMovingObject* child : m_children)
        child->m_parent = nullptr;
}

void MyMovingObject::Reset()
{
    m_hAlign = AlignNear;
    m_vAlign = AlignNear;
    m_hasClipRect = false;
    m_clipRect = Rect<int>();
    m_velocity = Vector2<float>(0.0f, 0.0f);
    m_minVelocity = Vector2<float>(-VelocityLimit, -VelocityLimit);
    m_maxVelocity = Vector2<float>(VelocityLimit, VelocityLimit);
    m_acceleration = Vector2<float>(0.0f, 0.0f);
    m_propagateLocation = true;
    m_propagateVisibility = true;
    m_propagateAlpha = true;
    m_propagateRemoval = true;
    m_followLocation = true;
    m_followVisibility = true;
    m_followAlpha = true;
    m_followRemoval = true;
    // White with alpha 1 leaves the image's colours as they are when drawn.
    static_cast<Brantle::IColor*>(this)->SetColor(Brantle::ColorF(1.0f, 1.0f, 1.0f, 1.0f));
}

void MyMovingObject::Update(float dt)
{
    Object::Update(dt);

    // Semi-implicit Euler: the new velocity moves the object.
    m_velocity += m_acceleration * dt;
    // Each axis is clamped between its own minimum and maximum, which start at minus and plus
    // VelocityLimit.
    m_velocity.x = std::min(std::max(m_velocity.x, m_minVelocity.x), m_maxVelocity.x);
    m_velocity.y = std::min(std::max(m_velocity.y, m_minVelocity.y), m_maxVelocity.y);
    // At zero velocity SetLocation is not called, so children are not visited.
    if (m_velocity != Vector2<float>(0.0f, 0.0f))
        SetLocation(GetLocation() + m_velocity * dt);
}

void MyMovingObject::HandleMessage(const Brantle::Message& message)
{
    // Children are detached before the base handling of "Remove".
    if (message.name == Brantle::ObjectDatabase::RemoveMessageName())
        DetachAll();
    Object::HandleMessage(message);
}

void MyMovingObject::SetClipRect(bool enabled, const Rect<int>& rect)
{
    m_hasClipRect = enabled;
    m_clipRect = rect;
}

Rect<int> MyMovingObject::GetClipRect() const
{
    // Without its own rectangle the object clips to ScreenRect.
    return m_hasClipRect ? m_clipRect : ScreenRect();
}

bool MyMovingObject::ContainsPoint(const Vector2<float>& point) const
{
    return GetBounds().ContainsPoint(point);
}

bool MyMovingObject::IntersectsRect(const Rect<float>& rect) const
{
    return GetBounds().Intersects(rect);
}

bool MyMovingObject::IntersectsObject(const MyMovingObject* other) const
{
    // A null object intersects nothing.
    return other && IntersectsRect(other->GetBounds());
}

void MyMovingObject::Hide()
{
    static_cast<Brantle::IVisible*>(this)->SetVisible(false);
}

void MyMovingObject::Show()
{
    static_cast<Brantle::IVisible*>(this)->SetVisible(true);
}

void MyMovingObject::DetachAll()
{
    DetachFromParent();
    while (!m_children.empty())
    {
        MyMovingObject* child = *m_children.begin();
        Unlink(child);
        // The child's own "Remove" detaches its children in turn.
        if (m_propagateRemoval && child->m_followRemoval)
            child->Remove();
    }
}

void MyMovingObject::SetLocation(const Vector2<float>& location)
{
    // A copy: the argument may be a reference to this object's own location.
    const Vector2<float> target = location;
    if (m_propagateLocation && !m_children.empty())
    {
        // Example: the parent moved from (10, 10) to (15, 10) takes a child at (40, 20) to (45,
        // 20); the child passes the same difference on to its own children.
        const Vector2<float> delta = target - GetLocation();
        // A copy: a child may detach itself while it moves.
        const std::vector<MyMovingObject*> children(m_children.begin(), m_children.end());
        for (MyMovingObject* child : children)
            if (child->m_followLocation && child->m_parent == this)
                child->SetLocation(child->GetLocation() + delta);
    }
    BoundsComponent::SetLocation(target);
}

void MyMovingObject::SetVisible(bool visible)
{
    if (m_propagateVisibility && !m_children.empty())
    {
        const std::vector<MyMovingObject*> children(m_children.begin(), m_children.end());
        for (MyMovingObject* child : children)
            if (child->m_followVisibility && child->m_parent == this)
                static_cast<Brantle::IVisible*>(child)->SetVisible(visible);
    }
    VisibleComponent::SetVisible(visible);
}

void MyMovingObject::SetAlpha(float alpha)
{
    if (m_propagateAlpha && !m_children.empty())
    {
        // Example: parent alpha 1 set to 0.5 takes a child at 0.8 to 0.3; a child may go below 0,
        // which GetClampedAlpha treats as 0 when drawn.
        const float delta = alpha - GetAlpha();
        const std::vector<MyMovingObject*> children(m_children.begin(), m_children.end());
        for (MyMovingObject* child : children)
            if (child->m_followAlpha && child->m_parent == this)
                static_cast<Brantle::IAlpha*>(child)->SetAlpha(child->GetAlpha() + delta);
    }
    ColorComponent::SetAlpha(alpha);
}

bool MyMovingObject::AttachChild(MyMovingObject* child)
{
    if (!child)
        return false;
    // Walks up from this object, so attaching this object itself or any ancestor of it would make
    // a loop.
    if (IsAncestorOrSelf(child))
    {
        BRANTLE_LOG("MyMovingObject: refused to attach an object to itself or to one of its children\n");
        return false;
    }
    // Already attached: nothing changes and the call counts as success.
    if (child->m_parent == this)
        return true;
    // Taken from its old parent first, so it is in only one children set.
    child->DetachFromParent();
    Link(child);
    return true;
}

void MyMovingObject::DetachChild(MyMovingObject* child)
{
    if (child && child->m_parent == this)
        Unlink(child);
}

void MyMovingObject::DetachFromParent()
{
    if (m_parent)
        m_parent->DetachChild(this);
}

bool MyMovingObject::HasChild(const MyMovingObject* child) const
{
    return m_children.count(const_cast<MyMovingObject*>(child)) != 0;
}

bool MyMovingObject::SetParent(MyMovingObject* parent)
{
    // A null parent detaches and always succeeds.
    if (!parent)
    {
        DetachFromParent();
        return true;
    }
    return parent->AttachChild(this);
}

int MyMovingObject::GetScaledWidth() const
{
    // Truncates toward zero: width 30 at scale 1.5 gives 45, width 10 at scale 0.25 gives 2.
    return static_cast<int>(GetBounds().width * GetScale().x);
}

int MyMovingObject::GetScaledHeight() const
{
    return static_cast<int>(GetBounds().height * GetScale().y);
}

bool MyMovingObject::IsScaled() const
{
    return GetScale() != Vector2<float>(1.0f, 1.0f);
}

bool MyMovingObject::IsRotated() const
{
    // Any orientation other than a default-constructed Angle counts as rotated.
    return !(GetOrientation() == Brantle::Angle());
}

namespace
{
// Where the near edge lies for a location on the aligned point; 0 for an unknown code.
float AlignedNearEdge(float location, float size, int align)
{
    // Example: location 100 and size 40 give a near edge at 100 (near), 80 (centre) or 60 (far).
    switch (align)
    {
    case MyMovingObject::AlignNear:
        return location;
    case MyMovingObject::AlignCentre:
        return location - size / 2.0f;
    case MyMovingObject::AlignFar:
        return location - size;
    default:
        return 0.0f;
    }
}

float AlignedCentre(float point, float size, int align)
{
    // Example: point 100 and size 40 give a centre at 120 (near), 100 (centre) or 80 (far).
    switch (align)
    {
    case MyMovingObject::AlignNear:
        return point + size / 2.0f;
    case MyMovingObject::AlignCentre:
        return point;
    case MyMovingObject::AlignFar:
        return point - size / 2.0f;
    default:
        return 0.0f;
    }
}

int AlignedIntNearEdge(float point, int size, int align)
{
    // Example: point 100.7 and size 41 give 100 (near), 80 from 80.2 (centre) or 59 from 100 minus
    // 41 (far).
    switch (align)
    {
    case MyMovingObject::AlignNear:
        return static_cast<int>(point);
    case MyMovingObject::AlignCentre:
        return static_cast<int>(point - static_cast<float>(size) * 0.5f);
    case MyMovingObject::AlignFar:
        return static_cast<int>(point) - size;
    default:
        return 0;
    }
}
} // namespace

Vector2<float> MyMovingObject::GetTopLeft() const
{
    const Rect<float>& bounds = GetBounds();
    // The bounds' x and y hold the aligned location, so the alignment moves it back to the near
    // edge.
    return Vector2<float>(AlignedNearEdge(bounds.x, bounds.width, m_hAlign),
                          AlignedNearEdge(bounds.y, bounds.height, m_vAlign));
}

Vector2<float> MyMovingObject::GetCentre(const Vector2<float>& point) const
{
    const Rect<float>& bounds = GetBounds();
    return Vector2<float>(AlignedCentre(point.x, bounds.width, m_hAlign),
                          AlignedCentre(point.y, bounds.height, m_vAlign));
}

Rect<int> MyMovingObject::GetAlignedIntRect(const Vector2<float>& point) const
{
    const int width = GetScaledWidth();
    const int height = GetScaledHeight();
    // Uses the scaled size, so a stretched draw covers the scaled rectangle.
    return Rect<int>(AlignedIntNearEdge(point.x, width, m_hAlign),
                     AlignedIntNearEdge(point.y, height, m_vAlign), width, height);
}

float MyMovingObject::GetClampedAlpha() const
{
    const float alpha = GetAlpha();
    // Example: -0.2 and NaN give 0, 1.3 gives 1, and 0.6 stays 0.6.
    if (!(alpha > 0.0f)) // also NaN
        return 0.0f;
    return std::min(alpha, 1.0f);
}

bool MyMovingObject::IsAlphaZero() const
{
    return GetClampedAlpha() == 0.0f;
}

int MyMovingObject::DrawImage(Brantle::Graphics::Image* image)
{
    return DrawImageAt(image, GetLocation());
}

int MyMovingObject::DrawImageAt(Brantle::Graphics::Image* image, const Vector2<float>& point)
{
    namespace Graphics = Brantle::Graphics;
    // A null image draws nothing and returns 1.
    if (!image)
        return 1;
    const bool scaled = IsScaled();
    const bool rotated = IsRotated();
    if (scaled && rotated)
        return 1;

    // A copy of the current draw parameters, so the clip, colour and alignment set here stay out
    // of the shared ones.
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.clipRect = GetClipRect();
    Brantle::ColorF tint = GetColor();
    tint.a = GetClampedAlpha();
    params.SetImageColor(tint);
    Graphics::ICanvas* canvas = Graphics::GetCurrentCanvas();

    // Scaling is checked before rotation, and the plain aligned draw is used only when there is
    // neither.
    if (scaled)
        return Graphics::DrawStretchedImage(image, GetAlignedIntRect(point), params, canvas);
    if (rotated)
    {
        // The rotated image is centred on the point GetCentre works out from this object's
        // alignment.
        params.SetHAlign(Graphics::AlignCentre).SetVAlign(Graphics::AlignCentre);
        const Vector2<float> centre = GetCentre(point);
        return Graphics::DrawRotatedImage(image, centre.x, centre.y, GetOrientation(), params, canvas);
    }
    params.SetHAlign(m_hAlign).SetVAlign(m_vAlign);
    return Graphics::DrawImage(image, point.x, point.y, params, canvas);
}

void MyMovingObject::Link(MyMovingObject* child)
{
    // Does not detach the child from an earlier parent; AttachChild does that before calling.
    m_children.insert(child);
    child->m_parent = this;
}

void MyMovingObject::Unlink(MyMovingObject* child)
{
    m_children.erase(child);
    child->m_parent = nullptr;
}

bool MyMovingObject::IsAncestorOrSelf(const MyMovingObject* object) const
{
    for (const MyMovingObject* walk = this; walk; walk = walk->m_parent)
        if (walk == object)
            return true;
    return false;
}
} // namespace Quillbeck
