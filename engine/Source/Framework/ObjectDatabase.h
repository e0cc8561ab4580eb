// The handle-based table that owns a screen's objects. It steps them once per
// update, draws the drawable ones in depth order, routes keyboard and mouse
// input to them and broadcasts named messages to the screen and its objects.
// Every screen (ApplicationMode) is an ObjectDatabase.
//
// Rules callers rely on:
// - Removal is deferred: RemoveObject sends "Remove" and takes the object out
//   of every look-up, walk and dispatch at once, but deletes it only after
//   every object has been stepped in the next Update, so an object may remove
//   itself (or others) while it runs. Removal is final: its "Remove" may
//   take other objects with it, so a pending object cannot be added again.
// - Handles carry a generation, so a handle kept across a removal never
//   resolves again, even after its slot was reused. Operations on invalid,
//   stale or foreign handles do nothing.
// - Handlers may add and remove objects and send further messages while a walk
//   runs; additions at higher slot indices are reached by the running walk.
// - Only the user-interface thread touches a database.
#pragma once

#include "Base/InternedName.h"
#include "Framework/IInputHandler.h"
#include "Framework/ObjectHandle.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace Brantle
{
class IBounds;
class IDrawable;
class IEnable;
class IVisible;
class Message;
class Object;

class ObjectDatabase
{
public:
    // Room for this many slots is reserved at first and doubled when full.
    static constexpr std::size_t InitialCapacity = 256;
    // Slot indices must fit a handle's 16 bits, and index 0xFFFF with the
    // last generation would spell the invalid handle.
    static constexpr std::size_t MaxSlots = 0xFFFF;

    // Called with a database's id at the very end of its destruction, after
    // its objects are deleted, on the thread that destroys it.
    using DestroyListener = void (*)(std::uint64_t id);

    ObjectDatabase();
    // Logs "Destroying ObjectDatabase (<class>): Final Size = <slots>",
    // deletes every object still held, in slot order, without "Remove", then
    // calls the destroy listeners.
    virtual ~ObjectDatabase();
    ObjectDatabase(const ObjectDatabase&) = delete;
    ObjectDatabase& operator=(const ObjectDatabase&) = delete;

    // Screens override this to receive messages such as "ButtonClick".
    virtual void HandleMessage(const Message& message);

    // Keys go to the focus object first, then to every other object that
    // accepts input: drawables front to back, then the others in slot order,
    // until one answers Handled.
    virtual MessageResult KeyDown(int virtualKey);
    virtual MessageResult KeyUp(int virtualKey);
    // Typed text takes the same way as keys.
    virtual MessageResult TextInput(const std::wstring& text);
    // Mouse events go to the captured object first, which swallows them when
    // it accepts input before and after the call; otherwise along the same
    // walk as keys. A move first
    // updates the hover object ("ControlLeave" before "ControlEnter").
    virtual MessageResult MouseMove(int x, int y);
    virtual MessageResult MouseDown(MouseButton button, int x, int y);
    virtual MessageResult MouseUp(MouseButton button, int x, int y);
    // The mouse left the window: the hover object gets "ControlLeave". Always NotHandled.
    virtual MessageResult MouseLeave();

    // Takes ownership, sends the object "Add" and returns its handle. Adding a
    // live object again returns its handle unchanged. Null gives the invalid
    // handle. Throws engine_error
    // - naming the object's class (and name) when its removal is pending: a
    //   removed object never comes back; it is still deleted at the end of
    //   the next Update, not by the throw;
    // - when all 65,535 slots are taken (and deletes the object).
    ObjectHandle AddObject(Object* object);
    // Sends "Remove" and drops the object from every look-up now; it is deleted
    // at the end of the next Update.
    void RemoveObject(ObjectHandle handle);
    void RemoveObjectByName(InternedName name);
    void RemoveObjectsByType(InternedName type);

    // The live object of the handle, or null.
    Object* GetObject(ObjectHandle handle) const;
    bool IsValid(ObjectHandle handle) const;
    // The live object last added under the name, or null.
    Object* FindObject(InternedName name) const;
    // The handles of the live objects of that type, in the order they were
    // added. The list belongs to the database and changes as objects come and
    // go; copy it before removing objects while walking it.
    const std::list<ObjectHandle>& FindObjectsByType(InternedName type);

    // The screen's HandleMessage first, then every live object in slot order
    // (its tasks, then its HandleMessage). The database is made current for
    // the call, so that look-ups by name inside handlers find its objects.
    void SendMessage(const Message& message);

    // Steps every live object in slot order, deletes the objects removed so
    // far, then sorts the draw list by depth (stable: equal depths keep the
    // order they were added in).
    void Update(float dt);
    // Draws the drawables in draw-list order, lowest depth first.
    void Draw();

    Object* GetFocus() const;
    Object* GetCapture() const;
    Object* GetHover() const;
    // Null clears.
    void SetFocus(Object* object);
    // Null clears. A capture also captures the platform mouse; clearing releases it.
    void SetCapture(Object* object);

    // Walk the live slots in index order; the invalid handle when none is left.
    ObjectHandle FirstLiveHandle(unsigned& cursor) const;
    ObjectHandle NextLiveHandle(unsigned& cursor) const;

    // The number of slots in the table (live or not).
    std::size_t GetSlotCount() const { return m_slots.size(); }
    std::size_t GetSlotCapacity() const { return m_slots.capacity(); }

    // Never 0 and never given to another database of this run, unlike the
    // address, which a later database may reuse. Per-screen tables key by it.
    std::uint64_t GetId() const { return m_id; }
    // Adds a listener for the end of every database (any thread; a listener
    // added twice is called twice). Listeners stay for the whole run.
    static void AddDestroyListener(DestroyListener listener);

    // The database of the window's current mode: the one made current by a
    // CurrentModeScope, else the one the installed source names (the window's
    // top screen), else null. Look-ups by name (ObjectPtr) and Object::Remove
    // go through it.
    static ObjectDatabase* GetCurrent();
    // The window installs the source of its top screen; an empty function uninstalls it.
    static void SetCurrentModeSource(std::function<ObjectDatabase*()> source);

    // "Add" and "Remove", interned once on first use.
    static InternedName AddMessageName();
    static InternedName RemoveMessageName();
    // "ControlEnter" and "ControlLeave": hover changes, the object as sender.
    static InternedName ControlEnterMessageName();
    static InternedName ControlLeaveMessageName();

private:
    enum class SlotState : std::int32_t
    {
        Free = 0,
        Live = 1,
        RemovalPending = 2,
        Destroyed = 3,
    };

    struct ObjectSlot
    {
        SlotState state = SlotState::Free;
        Object* object = nullptr;
        IDrawable* drawable = nullptr;
        IBounds* bounds = nullptr;
        IInputHandler* input = nullptr;
        IEnable* enable = nullptr;
        IVisible* visible = nullptr;
        ObjectHandle handle;
    };

    // Clears the slot's pointers; the handle stays for the next generation.
    static void Vacate(ObjectSlot& slot, SlotState state);
    const ObjectSlot* LiveSlot(ObjectHandle handle) const;
    bool AcceptsInput(ObjectHandle handle) const;
    template <typename Call> MessageResult DispatchInput(ObjectHandle target, bool exclusive, Call call);
    void UpdateHover(int x, int y);
    void SetHover(ObjectHandle handle);
    void ClearHover();
    void NoteClassName();

    std::vector<ObjectSlot> m_slots;
    std::vector<ObjectHandle> m_drawList;
    std::map<InternedName, ObjectHandle> m_names;
    std::map<InternedName, std::list<ObjectHandle>> m_types;
    std::deque<unsigned> m_freeSlots;
    ObjectHandle m_focus;
    ObjectHandle m_capture;
    ObjectHandle m_hover;
    // The most derived class as last seen outside construction, for the destruction log.
    const std::type_info* m_classType = nullptr;
    std::uint64_t m_id;
};
} // namespace Brantle
