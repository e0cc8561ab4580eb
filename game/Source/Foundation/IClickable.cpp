/*
 * Keeps one press record per screen database and routes mouse down, move and up events to the
 * registered clickables. The records sit in a map keyed by database id that is never freed, and an
 * entry is dropped through the database destroy listener. ReadRecord returns a copy and
 * WriteRecord replaces the entry, each under the lock only for that step, so no lock is held while
 * a clickable's handler runs. A press is recorded before OnPress, updated before enter or leave,
 * and cleared before OnClick or OnReleaseOutside.
 */
#include "Foundation/IClickable.h"

#include "Framework/ObjectDatabase.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>

namespace Quillbeck
{
namespace
{
// The default record means no press; cursorOver holds what the last mouse-down or mouse-move
// found.
struct PressRecord
{
    IClickable* pressed = nullptr;
    bool cursorOver = false;
};

// One press record per database id; dropped with the database. The lock is
// never held while a clickable's handler runs.
struct PressRecords
{
    std::mutex mutex;
    std::map<std::uint64_t, PressRecord> records;
};

// Declared ahead because GetPressRecords hands it to the database as its destroy listener.
void DropDatabase(std::uint64_t databaseId);

// Never freed, like the registries: clickables may die during static destruction.
PressRecords& GetPressRecords()
{
    // A function-local static is initialised once, so the destroy listener is added only once, on
    // first use.
    static PressRecords* records = []
    {
        auto* created = new PressRecords;
        Brantle::ObjectDatabase::AddDestroyListener(&DropDatabase);
        return created;
    }();
    return *records;
}

// Runs when a database is destroyed; erasing an id that has no record does nothing.
void DropDatabase(std::uint64_t databaseId)
{
    PressRecords& all = GetPressRecords();
    const std::lock_guard<std::mutex> lock(all.mutex);
    all.records.erase(databaseId);
}

// 0 when no database is current, the same id HeldObject uses for "no database".
std::uint64_t CurrentDatabaseId()
{
    const Brantle::ObjectDatabase* current = Brantle::ObjectDatabase::GetCurrent();
    return current ? current->GetId() : 0;
}

// Returns a copy, or a default record for an unknown id, without creating an entry, so the caller
// can keep it while handlers run with the lock released.
PressRecord ReadRecord(std::uint64_t databaseId)
{
    PressRecords& all = GetPressRecords();
    const std::lock_guard<std::mutex> lock(all.mutex);
    const auto found = all.records.find(databaseId);
    return found != all.records.end() ? found->second : PressRecord();
}

void WriteRecord(std::uint64_t databaseId, const PressRecord& record)
{
    PressRecords& all = GetPressRecords();
    const std::lock_guard<std::mutex> lock(all.mutex);
    // operator[] creates the entry when the id has none yet.
    all.records[databaseId] = record;
}
} // namespace

IClickable::IClickable(bool registerNow) : HeldObject<IClickable>(registerNow) {}

IClickable::~IClickable()
{
    // Every record, not only the owner's: a clickable may have been pressed
    // through SetPressed in another screen, or unregistered while pressed.
    {
        PressRecords& all = GetPressRecords();
        const std::lock_guard<std::mutex> lock(all.mutex);
        // The entry is reset to a default record rather than erased, so the id keeps an empty
        // press.
        for (auto& [id, record] : all.records)
            if (record.pressed == this)
                record = PressRecord();
    }
    Unregister();
}

void IClickable::SetPressed(IClickable* clickable)
{
    const std::uint64_t id = CurrentDatabaseId();
    // Read, change, write keeps the stored cursorOver; the read and the write each take the lock
    // on their own.
    PressRecord record = ReadRecord(id);
    record.pressed = clickable;
    WriteRecord(id, record);
}

IClickable* IClickable::GetPressed()
{
    return ReadRecord(CurrentDatabaseId()).pressed;
}

IClickable* IClickable::FindTopmostAt(const Brantle::Vector2<float>& point)
{
    IClickable* best = nullptr;
    float bestDepth = -1.0f;
    // CurrentRegistry returns a copy, so no registry lock is held while IsActive and HitTest run.
    for (IClickable* clickable : CurrentRegistry())
    {
        if (!clickable->IsActive() || !clickable->HitTest(point))
            continue;
        const float depth = clickable->GetDepth();
        // Strict comparison: for depths 0, 2, 2 the first clickable at 2 wins, and a depth of -1
        // or lower never wins.
        if (depth > bestDepth)
        {
            best = clickable;
            bestDepth = depth;
        }
    }
    return best;
}

IClickable* IClickable::FindBestDropTarget(const Brantle::Rect<float>& rect)
{
    IClickable* best = nullptr;
    float bestSize = 0.0f;
    for (IClickable* clickable : CurrentRegistry())
    {
        if (!clickable->Overlaps(rect))
            continue;
        const Brantle::Rect<float> overlap = clickable->GetOverlap(rect);
        // Example: overlaps of 10 by 30 and 25 by 20 give sizes 30 and 25, so the first is chosen.
        const float size = std::max(overlap.width, overlap.height);
        // The !best test lets the first overlapping clickable win even when its overlap has size
        // 0.
        if (!best || size > bestSize)
        {
            best = clickable;
            bestSize = size;
        }
    }
    return best;
}

bool IClickable::DispatchMouseDown(const Brantle::Vector2<float>& point)
{
    const std::uint64_t id = CurrentDatabaseId();
    // Cleared first: a press that hits nothing leaves no press, so the following move and release
    // do nothing.
    WriteRecord(id, PressRecord());
    IClickable* found = FindTopmostAt(point);
    if (!found)
        return false;
    // Written before OnPress, so the handler finds its own clickable through GetPressed and may
    // replace it.
    WriteRecord(id, PressRecord{found, true});
    return found->OnPress(point);
}

bool IClickable::DispatchMouseMove(const Brantle::Vector2<float>& point)
{
    const std::uint64_t id = CurrentDatabaseId();
    PressRecord record = ReadRecord(id);
    if (!record.pressed)
        return false;
    // Example: pressed over it, moved outside gives over false, wasOver true, so leave; moved back
    // gives enter.
    const bool over = record.pressed->HitTest(point);
    const bool wasOver = record.cursorOver;
    record.cursorOver = over;
    // Stored before the handler runs, so a press the handler starts or clears is not overwritten.
    WriteRecord(id, record);

    if (over && !wasOver)
        return record.pressed->OnMouseEnter(point);
    if (!over && wasOver)
        return record.pressed->OnMouseLeave(point);
    return false;
}

bool IClickable::DispatchMouseUp(const Brantle::Vector2<float>& point)
{
    const std::uint64_t id = CurrentDatabaseId();
    IClickable* pressed = ReadRecord(id).pressed;
    if (!pressed)
        return false;
    // The press ends before the handler runs, so a handler that destroys the
    // clickable or starts a new press is not undone afterwards.
    WriteRecord(id, PressRecord());
    // IsActive is not checked here, so a clickable turned inactive while pressed still gets click
    // or release-outside.
    if (pressed->HitTest(point))
        return pressed->OnClick(point);
    return pressed->OnReleaseOutside(point);
}
} // namespace Quillbeck
