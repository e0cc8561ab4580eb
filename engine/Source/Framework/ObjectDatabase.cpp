/*
 * Keeps a screen's objects in a vector of slots. Each slot is reached by a handle that pairs a
 * slot index with a generation, so a handle to a vacated or reused slot no longer resolves.
 * AddObject fills a free slot and caches the object's component pointers. RemoveObject unlinks the
 * object from focus, capture, hover, the draw list and the lookup maps and marks it pending.
 * Update steps live objects, deletes pending ones and re-sorts the draw list by depth. Input goes
 * to the focused or captured object first, then front to back through drawables, then to handlers
 * that do not draw. Drawing and dispatch iterate over copies or by index, since handlers may
 * change the database.
 */
#include "Framework/ObjectDatabase.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Base/TypeName.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/IBounds.h"
#include "Framework/IDrawable.h"
#include "Framework/IEnable.h"
#include "Framework/IVisible.h"
#include "Framework/Message.h"
#include "Framework/Object.h"
#include "Platform/MouseCapture.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace Brantle
{
namespace
{
// Function-local static: set by SetCurrentModeSource and asked by GetCurrent when no
// CurrentModeScope override is active.
std::function<ObjectDatabase*()>& CurrentModeSource()
{
    static std::function<ObjectDatabase*()> source;
    return source;
}

// Never freed: a database destroyed during static destruction still finds them.
struct DestroyListeners
{
    std::mutex mutex;
    std::vector<ObjectDatabase::DestroyListener> listeners;
};

DestroyListeners& GetDestroyListeners()
{
    static DestroyListeners* listeners = new DestroyListeners;
    return *listeners;
}

// The class and, when it has one, the name, for error texts.
std::string DescribeObject(const Object& object)
{
    std::string text = DemangledTypeName(typeid(object));
    const InternedName name = object.GetName();
    if (!name.IsEmpty())
        text += std::string(" \"") + name.c_str() + "\"";
    return text;
}

std::uint64_t NextDatabaseId()
{
    // Atomic and starting at 1, so databases built on any thread get distinct ids; destroy
    // listeners receive this id.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
} // namespace

ObjectDatabase::ObjectDatabase() : m_id(NextDatabaseId())
{
    // AddObject doubles the capacity whenever the vector is full.
    m_slots.reserve(InitialCapacity);
}

ObjectDatabase::~ObjectDatabase()
{
    // Inside this destructor typeid(*this) no longer names the screen's class,
    // so the class seen during the screen's life is used.
    const std::type_info& type = m_classType ? *m_classType : typeid(*this);
    BRANTLE_LOG("Destroying ObjectDatabase (%s): Final Size = %d\n", DemangledTypeName(type).c_str(),
                static_cast<int>(m_slots.size()));

    // Releases the platform mouse capture that SetCapture took for a captured object.
    if (!m_capture.IsInvalid())
    {
        m_capture = ObjectHandle();
        Platform::SetMouseCapture(false);
    }
    m_focus = ObjectHandle();
    m_hover = ObjectHandle();

    // Nothing is findable once deletion starts, so destructors that look
    // objects up find none of their neighbours half-destroyed.
    for (ObjectSlot& slot : m_slots)
        if (slot.state == SlotState::Live)
            slot.state = SlotState::RemovalPending;
    // By index against the current size. Each slot is vacated before its object is deleted, so the
    // handle no longer resolves while the destructor runs. Slots are not returned to the free list
    // here.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
    {
        if (m_slots[i].state != SlotState::RemovalPending)
            continue;
        Object* object = m_slots[i].object;
        Vacate(m_slots[i], SlotState::Destroyed);
        delete object;
    }

    // Copied under the lock and called outside it, so a listener that registers another listener
    // does not block on the same mutex.
    std::vector<DestroyListener> listeners;
    {
        DestroyListeners& all = GetDestroyListeners();
        const std::lock_guard<std::mutex> lock(all.mutex);
        listeners = all.listeners;
    }
    for (const DestroyListener listener : listeners)
        listener(m_id);
}

void ObjectDatabase::AddDestroyListener(DestroyListener listener)
{
    // Empty listeners are dropped, so the destructor calls each stored one without testing it.
    if (!listener)
        return;
    DestroyListeners& all = GetDestroyListeners();
    const std::lock_guard<std::mutex> lock(all.mutex);
    all.listeners.push_back(listener);
}

void ObjectDatabase::HandleMessage(const Message&) {}

MessageResult ObjectDatabase::KeyDown(int virtualKey)
{
    // Keyboard events try the focused object first, but they are not exclusive: a key it leaves
    // unhandled falls through to the other handlers.
    return DispatchInput(m_focus, false, [&](IInputHandler& handler) { return handler.KeyDown(virtualKey); });
}

MessageResult ObjectDatabase::KeyUp(int virtualKey)
{
    return DispatchInput(m_focus, false, [&](IInputHandler& handler) { return handler.KeyUp(virtualKey); });
}

MessageResult ObjectDatabase::TextInput(const std::wstring& text)
{
    return DispatchInput(m_focus, false, [&](IInputHandler& handler) { return handler.TextInput(text); });
}

MessageResult ObjectDatabase::MouseMove(int x, int y)
{
    // Hover is updated before dispatch, so any ControlEnter or ControlLeave broadcast reaches
    // objects ahead of the move itself.
    UpdateHover(x, y);
    return DispatchInput(m_capture, true, [&](IInputHandler& handler) { return handler.MouseMove(x, y); });
}

MessageResult ObjectDatabase::MouseDown(MouseButton button, int x, int y)
{
    return DispatchInput(m_capture, true,
                         [&](IInputHandler& handler) { return handler.MouseDown(button, x, y); });
}

MessageResult ObjectDatabase::MouseUp(MouseButton button, int x, int y)
{
    return DispatchInput(m_capture, true,
                         [&](IInputHandler& handler) { return handler.MouseUp(button, x, y); });
}

// Sends ControlLeave for a hovered object, if there is one; the event itself always stays
// unhandled.
MessageResult ObjectDatabase::MouseLeave()
{
    if (!m_hover.IsInvalid())
        ClearHover();
    return MessageResult::NotHandled;
}

ObjectHandle ObjectDatabase::AddObject(Object* object)
{
    if (!object)
        return ObjectHandle();
    // Records the concrete class while it is still the screen's own, for the destructor's log
    // line.
    NoteClassName();

    // An object that already carries a handle to its own slot here is checked. If it is still
    // live, its handle comes back unchanged. If its removal is pending, the add throws.
    const ObjectHandle previous = object->GetHandle();
    if (!previous.IsInvalid() && static_cast<std::size_t>(previous.GetIndex()) < m_slots.size())
    {
        ObjectSlot& slot = m_slots[previous.GetIndex()];
        if (slot.object == object && slot.handle == previous)
        {
            if (slot.state == SlotState::Live)
                return previous;
            // Its "Remove" may have cut links and removed other objects, which
            // the database cannot restore, so it never comes back: it stays
            // pending and is deleted as planned.
            if (slot.state == SlotState::RemovalPending)
                throw engine_error(__FILE__, __LINE__,
                                   "ObjectDatabase: " + DescribeObject(*object) +
                                       " was added again while its removal is pending; a removed "
                                       "object cannot come back.");
        }
    }

    // No free slot: a new one is appended. At MaxSlots the object is deleted before the throw, so
    // the caller must not touch it afterwards.
    if (m_freeSlots.empty())
    {
        if (m_slots.size() >= MaxSlots)
        {
            delete object;
            throw engine_error(__FILE__, __LINE__,
                               "ObjectDatabase is full: no slot is left for another object.");
        }
        // Capacity doubles when full, so growth is geometric whatever the library's own policy is.
        // Growth moves the slots.
        if (m_slots.size() == m_slots.capacity())
            m_slots.reserve(m_slots.capacity() * 2);
        m_slots.emplace_back();
        m_freeSlots.push_back(static_cast<unsigned>(m_slots.size() - 1));
    }

    // Free slots are reused first in, first out: Update appends freed indices and this takes the
    // oldest.
    const unsigned index = m_freeSlots.front();
    m_freeSlots.pop_front();
    ObjectSlot& slot = m_slots[index];
    slot.state = SlotState::Live;
    slot.object = object;
    // Each cast yields null for a component the object lacks. Dispatch, hover and drawing test
    // these cached pointers instead of casting again.
    slot.drawable = dynamic_cast<IDrawable*>(object);
    slot.bounds = dynamic_cast<IBounds*>(object);
    slot.input = dynamic_cast<IInputHandler*>(object);
    slot.enable = dynamic_cast<IEnable*>(object);
    slot.visible = dynamic_cast<IVisible*>(object);

    // A slot's first object gets generation 0; after 65535 the count starts again at 1.
    int generation = slot.handle.IsInvalid() ? 0 : slot.handle.GetGeneration() + 1;
    if (generation >= 65536)
        generation = 1;
    const ObjectHandle handle = ObjectHandle::Make(generation, static_cast<int>(index));
    slot.handle = handle;
    object->SetHandle(handle);

    // A new drawable is drawn last (in front) until the next update sorts it.
    if (slot.drawable)
        m_drawList.push_back(handle);
    const InternedName name = object->GetName();
    // A duplicate name overwrites the earlier entry in the map.
    if (!name.IsEmpty())
        m_names[name] = handle;
    const InternedName type = object->GetTypeName();
    if (!type.IsEmpty())
        m_types[type].push_back(handle);

    // Sent once the object is fully registered, so its Add handlers can already find it by handle,
    // name or type.
    object->SendMessage(Message(AddMessageName()));
    return handle;
}

void ObjectDatabase::RemoveObject(ObjectHandle handle)
{
    Object* object = GetObject(handle);
    if (!object)
        return;

    // SetCapture(nullptr) also releases the platform mouse capture.
    if (m_focus == handle)
        SetFocus(nullptr);
    if (m_capture == handle)
        SetCapture(nullptr);
    // Removal takes the hover away silently: the object is gone, nobody needs its "ControlLeave".
    if (m_hover == handle)
        m_hover = ObjectHandle();

    ObjectSlot& slot = m_slots[handle.GetIndex()];
    // std::erase removes every copy of the handle from the draw list.
    if (slot.drawable)
        std::erase(m_drawList, handle);
    const InternedName name = object->GetName();
    if (!name.IsEmpty())
        m_names.erase(name);
    const InternedName type = object->GetTypeName();
    if (!type.IsEmpty())
    {
        const auto found = m_types.find(type);
        if (found != m_types.end())
            found->second.remove(handle);
    }

    // Pending before "Remove" goes out: a handler that removes the object
    // again finds it gone instead of recursing.
    slot.state = SlotState::RemovalPending;
    object->SendMessage(Message(RemoveMessageName()));
}

void ObjectDatabase::RemoveObjectByName(InternedName name)
{
    const auto found = m_names.find(name);
    if (found != m_names.end())
        RemoveObject(found->second);
}

void ObjectDatabase::RemoveObjectsByType(InternedName type)
{
    const auto found = m_types.find(type);
    if (found == m_types.end())
        return;
    // A copy: every removal edits the list.
    const std::list<ObjectHandle> handles = found->second;
    for (const ObjectHandle handle : handles)
        RemoveObject(handle);
}

// A handle resolves only when its index is in range, the slot's stored handle matches (same
// generation) and the slot is Live. Pending and destroyed slots give null.
const ObjectDatabase::ObjectSlot* ObjectDatabase::LiveSlot(ObjectHandle handle) const
{
    if (handle.IsInvalid())
        return nullptr;
    const std::size_t index = static_cast<std::size_t>(handle.GetIndex());
    if (index >= m_slots.size())
        return nullptr;
    const ObjectSlot& slot = m_slots[index];
    if (slot.handle != handle || slot.state != SlotState::Live)
        return nullptr;
    return &slot;
}

Object* ObjectDatabase::GetObject(ObjectHandle handle) const
{
    const ObjectSlot* slot = LiveSlot(handle);
    return slot ? slot->object : nullptr;
}

bool ObjectDatabase::IsValid(ObjectHandle handle) const
{
    return LiveSlot(handle) != nullptr;
}

Object* ObjectDatabase::FindObject(InternedName name) const
{
    const auto found = m_names.find(name);
    return found != m_names.end() ? GetObject(found->second) : nullptr;
}

const std::list<ObjectHandle>& ObjectDatabase::FindObjectsByType(InternedName type)
{
    // operator[] creates an empty list for an unknown type, so a reference is always returned;
    // this is why the method is not const.
    return m_types[type];
}

void ObjectDatabase::SendMessage(const Message& message)
{
    NoteClassName();
    // While another database is current, this one is made current until the scope ends. Objects
    // calling GetCurrent, such as Object::Remove, then act on this database.
    std::optional<CurrentModeScope> scope;
    if (GetCurrent() != this)
        scope.emplace(this);

    HandleMessage(message);
    // By index and against the current size: handlers may add objects, and
    // those at higher indices get the message too.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].state == SlotState::Live)
            m_slots[i].object->SendMessage(message);
}

void ObjectDatabase::Update(float dt)
{
    NoteClassName();
    // By index against the current size: an object added during a step is stepped in the same pass
    // when it lands at a higher index.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].state == SlotState::Live)
            m_slots[i].object->Step(dt);

    // Deletion is deferred to here, after stepping, so an object removed during the pass stays
    // usable until the pass ends.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
    {
        if (m_slots[i].state != SlotState::RemovalPending)
            continue;
        Object* object = m_slots[i].object;
        Vacate(m_slots[i], SlotState::Destroyed);
        m_freeSlots.push_back(static_cast<unsigned>(i));
        // Last: a destructor may add or remove objects, which can move the slots.
        delete object;
    }

    // Re-sorts by depth and drops handles that no longer resolve. The sort is stable, so depths
    // [2, 1, 2 new] become [1, 2, 2 new]: a new drawable stays in front of its equals.
    std::vector<std::pair<float, ObjectHandle>> byDepth;
    byDepth.reserve(m_drawList.size());
    for (const ObjectHandle handle : m_drawList)
        if (const ObjectSlot* slot = LiveSlot(handle))
            byDepth.emplace_back(slot->drawable->GetDepth(), handle);
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_drawList.clear();
    for (const auto& entry : byDepth)
        m_drawList.push_back(entry.second);
}

void ObjectDatabase::Draw()
{
    NoteClassName();
    // A copy: a drawable may add or remove objects while it draws.
    const std::vector<ObjectHandle> drawList = m_drawList;
    // Handles removed during the pass fail LiveSlot and are skipped. Objects added during it are
    // drawn only in a later pass.
    for (const ObjectHandle handle : drawList)
        if (const ObjectSlot* slot = LiveSlot(handle))
            slot->drawable->Draw();
}

Object* ObjectDatabase::GetFocus() const
{
    return GetObject(m_focus);
}

Object* ObjectDatabase::GetCapture() const
{
    return GetObject(m_capture);
}

Object* ObjectDatabase::GetHover() const
{
    return GetObject(m_hover);
}

void ObjectDatabase::SetFocus(Object* object)
{
    // Null clears the focus; only the handle is kept.
    m_focus = object ? object->GetHandle() : ObjectHandle();
}

void ObjectDatabase::SetCapture(Object* object)
{
    m_capture = object ? object->GetHandle() : ObjectHandle();
    // The platform capture follows whether a handle is set; the object's state is not checked.
    Platform::SetMouseCapture(!m_capture.IsInvalid());
}

// Cursor iteration: FirstLiveHandle resets the cursor, each call moves it past the slot it
// returns, and the invalid handle marks the end. Slots Live, Destroyed, Live yield index 0, then
// index 2, then the invalid handle.
ObjectHandle ObjectDatabase::FirstLiveHandle(unsigned& cursor) const
{
    cursor = 0;
    return NextLiveHandle(cursor);
}

ObjectHandle ObjectDatabase::NextLiveHandle(unsigned& cursor) const
{
    while (cursor < m_slots.size())
    {
        const ObjectSlot& slot = m_slots[cursor++];
        if (slot.state == SlotState::Live)
            return slot.handle;
    }
    return ObjectHandle();
}

ObjectDatabase* ObjectDatabase::GetCurrent()
{
    // A CurrentModeScope override wins over the installed source. With neither, no database is
    // current.
    if (ObjectDatabase* current = CurrentModeScope::GetOverride())
        return current;
    const auto& source = CurrentModeSource();
    return source ? source() : nullptr;
}

void ObjectDatabase::SetCurrentModeSource(std::function<ObjectDatabase*()> source)
{
    CurrentModeSource() = std::move(source);
}

InternedName ObjectDatabase::AddMessageName()
{
    // Each function-local static interns its name once, on first use.
    static const InternedName name("Add");
    return name;
}

InternedName ObjectDatabase::RemoveMessageName()
{
    static const InternedName name("Remove");
    return name;
}

InternedName ObjectDatabase::ControlEnterMessageName()
{
    static const InternedName name("ControlEnter");
    return name;
}

InternedName ObjectDatabase::ControlLeaveMessageName()
{
    static const InternedName name("ControlLeave");
    return name;
}

bool ObjectDatabase::AcceptsInput(ObjectHandle handle) const
{
    const ObjectSlot* slot = LiveSlot(handle);
    // Input goes only to a live object with an input handler that is neither disabled nor hidden.
    // A missing IEnable or IVisible counts as enabled or visible.
    return slot && slot->input && (!slot->enable || slot->enable->IsEnabled()) &&
           (!slot->visible || slot->visible->IsVisible());
}

template <typename Call>
MessageResult ObjectDatabase::DispatchInput(ObjectHandle target, bool exclusive, Call call)
{
    if (AcceptsInput(target))
    {
        // AcceptsInput has just shown the slot is live with a handler, so the index is in range
        // and the pointer is non-null.
        IInputHandler* handler = m_slots[target.GetIndex()].input;
        if (call(*handler) == MessageResult::Handled)
            return MessageResult::Handled;
    }
    // The captured object swallows the mouse events it does not handle, as
    // long as it still takes input: one that hid, disabled or removed itself
    // while handling the event lets it through to the others.
    if (exclusive && AcceptsInput(target))
        return MessageResult::Handled;

    // Front to back over a copy: handlers may add and remove objects.
    const std::vector<ObjectHandle> frontToBack(m_drawList.rbegin(), m_drawList.rend());
    for (const ObjectHandle handle : frontToBack)
    {
        // The target is skipped because it already had its turn above.
        if (handle == target || !AcceptsInput(handle))
            continue;
        IInputHandler* handler = m_slots[handle.GetIndex()].input;
        if (call(*handler) == MessageResult::Handled)
            return MessageResult::Handled;
    }

    // Last, the handlers without IDrawable, in slot order; drawables were tried above. A
    // keyboard-only controller gets unhandled keys here.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
    {
        const ObjectHandle handle = m_slots[i].handle;
        if (m_slots[i].drawable || handle == target || !AcceptsInput(handle))
            continue;
        IInputHandler* handler = m_slots[i].input;
        if (call(*handler) == MessageResult::Handled)
            return MessageResult::Handled;
    }
    return MessageResult::NotHandled;
}

void ObjectDatabase::UpdateHover(int x, int y)
{
    // Front to back: the first accepting object whose bounds contain the point becomes hovered. A
    // hovered object met on the way that no longer contains the point loses hover. A hovered
    // object that is skipped, or lies behind the new one, is left to SetHover.
    const std::vector<ObjectHandle> frontToBack(m_drawList.rbegin(), m_drawList.rend());
    for (const ObjectHandle handle : frontToBack)
    {
        if (!AcceptsInput(handle))
            continue;
        IBounds* bounds = m_slots[handle.GetIndex()].bounds;
        if (!bounds)
            continue;
        if (bounds->Contains(static_cast<float>(x), static_cast<float>(y)))
        {
            if (m_hover != handle)
                SetHover(handle);
            return;
        }
        if (m_hover == handle)
            ClearHover();
    }
}

void ObjectDatabase::SetHover(ObjectHandle handle)
{
    // Leaving first puts the old object's ControlLeave before the new ControlEnter.
    if (!m_hover.IsInvalid())
        ClearHover();
    m_hover = handle;
    // Broadcast to the whole screen, with the hovered object as sender.
    SendMessage(Message(ControlEnterMessageName(), handle));
}

void ObjectDatabase::ClearHover()
{
    // Cleared before the message goes out, so a handler that moves or leaves
    // the mouse again cannot send a second "ControlLeave".
    const ObjectHandle left = m_hover;
    m_hover = ObjectHandle();
    SendMessage(Message(ControlLeaveMessageName(), left));
}

// Resets every field, cached component pointers included, but keeps the handle so the next
// AddObject derives the generation from it.
void ObjectDatabase::Vacate(ObjectSlot& slot, SlotState state)
{
    const ObjectHandle handle = slot.handle;
    slot = ObjectSlot();
    slot.state = state;
    slot.handle = handle;
}

void ObjectDatabase::NoteClassName()
{
    // The dynamic type, recorded from the public entry points while the derived class is alive;
    // the destructor cannot obtain it itself.
    m_classType = &typeid(*this);
}
} // namespace Brantle
