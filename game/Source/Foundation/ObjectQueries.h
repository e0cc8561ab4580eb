// Queries over the current screen's objects of one type: every one of them,
// the top one under a point, the top one overlapping a rectangle, and the
// best one for a rectangle (the goods under the cursor, the belt or tray a
// good is dropped on, the storage unit it overlaps).
//
// Each takes the type name under which the database lists the objects
// (ObjectDatabase::FindObjectsByType, their GetTypeName) and converts each to
// T by dynamic type. "Top" means last in the database's type list, which is
// the order the objects were added in. A listed object that is not a T is
// skipped by the three searches. Without a current screen every query finds
// nothing. UI thread only; nothing throws.
//
// T is a MyMovingObject class (its bounds, ContainsPoint and IntersectsRect
// are used).
#pragma once

#include "Base/InternedName.h"
#include "Base/Rect.h"
#include "Base/Vector2.h"
#include "Framework/IBounds.h"
#include "Framework/IVisible.h"
#include "Framework/ObjectDatabase.h"

#include <algorithm>
#include <list>
#include <vector>

namespace Quillbeck
{
// The object's own ContainsPoint when the bounds belong to a MyMovingObject
// (so its overrides apply), else the half-open test of the bounds rectangle.
// False for null.
bool IsPointInBounds(const Brantle::Vector2<float>& point, const Brantle::IBounds* bounds);

// Every live object of the type as a T, in the database's list order; an
// object that is not a T gives a null entry.
template <typename T> std::vector<T*> FindObjectsOfType(Brantle::InternedName typeName)
{
    std::vector<T*> objects;
    Brantle::ObjectDatabase* database = Brantle::ObjectDatabase::GetCurrent();
    if (!database)
        return objects;
    // A copy: the database's list changes as objects come and go.
    const std::list<Brantle::ObjectHandle>& listed = database->FindObjectsByType(typeName);
    const std::vector<Brantle::ObjectHandle> handles(listed.begin(), listed.end());
    for (Brantle::ObjectHandle handle : handles)
        objects.push_back(dynamic_cast<T*>(database->GetObject(handle)));
    return objects;
}

namespace ObjectQueryDetail
{
template <typename T> bool IsShown(const T* object)
{
    const auto* visible = dynamic_cast<const Brantle::IVisible*>(object);
    return !visible || visible->IsVisible();
}

// The last of the candidates, or the one before it when the last is the
// excluded object; null when nothing else is left.
template <typename T> T* TopOf(const std::vector<T*>& candidates, const T* excluded)
{
    if (candidates.empty())
        return nullptr;
    if (candidates.back() != excluded)
        return candidates.back();
    return candidates.size() > 1 ? candidates[candidates.size() - 2] : nullptr;
}
} // namespace ObjectQueryDetail

// The top visible object of the type whose bounds hold the point. When that
// is the excluded object, the visible one listed just before it that holds
// the point; null when there is none.
template <typename T>
T* FindTopObjectAt(Brantle::InternedName typeName, const Brantle::Vector2<float>& point,
                   const T* excluded = nullptr)
{
    std::vector<T*> hits;
    for (T* object : FindObjectsOfType<T>(typeName))
        if (object && IsPointInBounds(point, object) && ObjectQueryDetail::IsShown(object))
            hits.push_back(object);
    return ObjectQueryDetail::TopOf(hits, excluded);
}

// As FindTopObjectAt with IntersectsRect(rect) as the test, hidden objects included.
template <typename T>
T* FindTopObjectOverlapping(Brantle::InternedName typeName, const Brantle::Rect<float>& rect,
                            const T* excluded = nullptr)
{
    std::vector<T*> hits;
    for (T* object : FindObjectsOfType<T>(typeName))
        if (object && object->IntersectsRect(rect))
            hits.push_back(object);
    return ObjectQueryDetail::TopOf(hits, excluded);
}

// Among the objects of the type that intersect the rectangle, other than the
// excluded one: the first in list order that holds the rectangle's centre;
// else the one whose overlap with the rectangle is largest (the larger of the
// overlap's width and height; of equal ones the first). Null when none is left.
template <typename T>
T* FindBestObjectOverlapping(Brantle::InternedName typeName, const Brantle::Rect<float>& rect,
                             const T* excluded = nullptr)
{
    const Brantle::Vector2<float> centre = rect.Centre();
    T* best = nullptr;
    float bestSize = 0.0f;
    for (T* object : FindObjectsOfType<T>(typeName))
    {
        if (!object || object == excluded || !object->IntersectsRect(rect))
            continue;
        if (IsPointInBounds(centre, object))
            return object;
        const Brantle::Rect<float> overlap = object->GetBounds().Intersection(rect);
        const float size = std::max(overlap.width, overlap.height);
        if (!best || size > bestSize)
        {
            best = object;
            bestSize = size;
        }
    }
    return best;
}
} // namespace Quillbeck
