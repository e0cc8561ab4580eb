// A named meeting point: the task sequences of several objects each reach a
// CuePointTask of the same cue point and wait there until every registered
// participant has arrived.
//
// Every live cue point is in a process-wide map under its name. A cue point
// owns itself: it is made with new (or by GetCuePoint / CreateAnonymousCuePoint)
// and deletes itself when its last participant unregisters; one that never
// gets a participant stays until the program ends.
//
// UI thread only; the map is not guarded.
#pragma once

#include "Base/InternedName.h"

#include <vector>

namespace Brantle
{
class CuePointTask;

class CuePoint
{
public:
    // Enters the cue point in the map under the name, replacing any earlier
    // entry of that name (the earlier cue point lives on, unnamed in the map).
    explicit CuePoint(InternedName name);
    CuePoint(const CuePoint&) = delete;
    CuePoint& operator=(const CuePoint&) = delete;

    // The live cue point of the name, created when there is none.
    static CuePoint* GetCuePoint(InternedName name);
    // The live cue point of the name, or null.
    static CuePoint* FindCuePoint(InternedName name);
    // A new cue point under a freshly made unique name in the 36-character
    // form of a UUID.
    static CuePoint* CreateAnonymousCuePoint();

    InternedName GetName() const { return m_name; }

    // Adds a participant (CuePointTask does this when it is built).
    void Register(CuePointTask* task);
    // Records that the participant has reached the cue point (once).
    void Arrive(CuePointTask* task);
    // True when as many participants have arrived as are registered.
    bool AllArrived() const;
    // Removes the participant; when none is left registered or arrived, the
    // cue point deletes itself and must not be used again.
    void Unregister(CuePointTask* task);

protected:
    // Cue points delete themselves; nothing else may.
    virtual ~CuePoint();
    // Called just before the cue point deletes itself.
    virtual void OnRelease() {}

private:
    InternedName m_name;
    std::vector<CuePointTask*> m_registered;
    std::vector<CuePointTask*> m_arrived;
};
} // namespace Brantle
