// An object that stands for a group: the objects created by one or more
// layouts plus single objects added to it. Moving, fading, showing or
// enabling the manipulator does the same to every member, so a whole dialog
// slides in with one location task or fades with one alpha task.
//
// Location and alpha are passed on as differences: a member moves by the
// manipulator's change and keeps its own place; its alpha changes by the
// manipulator's change and may leave 0..1 (the member's alpha component
// decides what that means). Visibility and enabling are passed on as values.
// The manipulator's own values are reference values, stored after the members
// were changed.
//
// Members, in order: for each layout, the objects it recorded when it created
// them, looked up in the current screen (those no longer there, and those
// without the component concerned, are skipped); then the single objects,
// each changed once. A single object that was in a screen when it was added
// is reached through its handle, so once removed from that screen it is
// skipped (as a layout's are); one added before it joined a screen is reached
// through its pointer and must outlive the manipulator's changes. Nothing is
// owned: layouts are resources, objects belong to their database. The creator adds the manipulator to the
// screen so that tasks can run on it; removing it leaves the members where they are. UI thread only; nothing
// throws.
#pragma once

#include "Framework/AlphaComponent.h"
#include "Framework/EnableComponent.h"
#include "Framework/LocationComponent.h"
#include "Framework/Object.h"
#include "Framework/ObjectHandle.h"
#include "Framework/VisibleComponent.h"

#include <vector>

namespace Brantle
{
class Layout;
}

namespace Quillbeck
{
class LayoutManipulator : public Brantle::Object,
                          public Brantle::LocationComponent,
                          public Brantle::AlphaComponent,
                          public Brantle::VisibleComponent,
                          public Brantle::EnableComponent
{
public:
    // At (0, 0), alpha 1, visible, enabled, without members.
    LayoutManipulator();
    explicit LayoutManipulator(Brantle::Layout* layout);

    // Neither checks for duplicates; there is no removal.
    void AddLayout(Brantle::Layout* layout);
    void AddObject(Brantle::Object* object);

    void SetLocation(const Brantle::Vector2<float>& location) override;
    void SetAlpha(float alpha) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;

private:
    template <typename Component, typename Change> void ForEachMember(Change change) const;

    std::vector<Brantle::Layout*> m_layouts;
    struct SingleObject
    {
        Brantle::Object* object;
        // Its handle when it was added; invalid when it was in no screen then.
        Brantle::ObjectHandle handle;
    };
    std::vector<SingleObject> m_objects;
};
} // namespace Quillbeck
