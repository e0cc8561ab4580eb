/*
 * Passes location, alpha, visibility and enable changes to a group of members. ForEachMember
 * resolves each layout's handles and each single object in the current database and casts it to
 * the component concerned. Each setter measures the change against the manipulator's stored value,
 * applies it to the members, then stores the new value in its own base component.
 */
#include "Foundation/LayoutManipulator.h"

#include "Framework/Controls/Layout.h"
#include "Framework/IAlpha.h"
#include "Framework/IEnable.h"
#include "Framework/ILocation.h"
#include "Framework/IVisible.h"
#include "Framework/ObjectDatabase.h"

using Brantle::Vector2;

namespace Quillbeck
{
LayoutManipulator::LayoutManipulator()
{
    // With no members yet this only sets the manipulator's own location.
    SetLocation(Vector2<float>(0.0f, 0.0f));
}

LayoutManipulator::LayoutManipulator(Brantle::Layout* layout) : LayoutManipulator()
{
    AddLayout(layout);
}

void LayoutManipulator::AddLayout(Brantle::Layout* layout)
{
    m_layouts.push_back(layout);
}

void LayoutManipulator::AddObject(Brantle::Object* object)
{
    // A null object gets an invalid handle; the dynamic_cast of null gives null, so it is never
    // changed.
    m_objects.push_back(SingleObject{object, object ? object->GetHandle() : Brantle::ObjectHandle()});
}

template <typename Component, typename Change> void LayoutManipulator::ForEachMember(Change change) const
{
    // Without a current database, layout members are skipped and only single objects added without
    // a handle are reached.
    Brantle::ObjectDatabase* database = Brantle::ObjectDatabase::GetCurrent();
    if (database)
    {
        for (Brantle::Layout* layout : m_layouts)
        {
            if (!layout)
                continue;
            for (Brantle::ObjectHandle handle : layout->GetObjects())
                if (auto* component = dynamic_cast<Component*>(database->GetObject(handle)))
                    change(*component);
        }
    }
    for (const SingleObject& single : m_objects)
    {
        Brantle::Object* object = single.object;
        // A removed object's handle no longer resolves: skip it rather than touch freed memory.
        if (!single.handle.IsInvalid() && (!database || database->GetObject(single.handle) != object))
            continue;
        if (auto* component = dynamic_cast<Component*>(object))
            change(*component);
    }
}

void LayoutManipulator::SetLocation(const Vector2<float>& location)
{
    // Example: the manipulator at (0, 0) moved to (100, 40) moves a member at (10, 5) to (110,
    // 45).
    const Vector2<float> delta = location - GetLocation();
    ForEachMember<Brantle::ILocation>([&](Brantle::ILocation& member)
                                      { member.SetLocation(member.GetLocation() + delta); });
    // Stored after the members, so the next call's difference is measured from this value.
    LocationComponent::SetLocation(location);
}

void LayoutManipulator::SetAlpha(float alpha)
{
    // Example: alpha 1 set to 0.4 takes a member at 0.8 to 0.2 and one at 0.3 to -0.3.
    const float delta = alpha - GetAlpha();
    ForEachMember<Brantle::IAlpha>([&](Brantle::IAlpha& member)
                                   { member.SetAlpha(member.GetAlpha() + delta); });
    AlphaComponent::SetAlpha(alpha);
}

void LayoutManipulator::SetVisible(bool visible)
{
    ForEachMember<Brantle::IVisible>([&](Brantle::IVisible& member) { member.SetVisible(visible); });
    VisibleComponent::SetVisible(visible);
}

void LayoutManipulator::SetEnabled(bool enabled)
{
    ForEachMember<Brantle::IEnable>([&](Brantle::IEnable& member) { member.SetEnabled(enabled); });
    EnableComponent::SetEnabled(enabled);
}
} // namespace Quillbeck
