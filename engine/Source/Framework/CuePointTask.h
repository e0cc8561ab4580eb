// A participant of a cue point: registers when it is built, and when its
// sequence reaches it, waits until every registered participant has arrived.
// The participant whose arrival completes the count finishes in that update,
// each of the others at its own next update; all finish with TaskFinished, so
// the steps after the cue point start in the following frame.
//
// A participant deleted before the meeting (its object removed, its list
// cancelled) leaves the cue point, and the others no longer wait for it.
// Cannot be cloned.
#pragma once

#include "Base/InternedName.h"
#include "Framework/Task.h"

namespace Brantle
{
class CuePoint;

class CuePointTask : public Task
{
public:
    // Registers with the cue point; a null cue point finishes at once.
    explicit CuePointTask(CuePoint* cuePoint);
    // Registers with CuePoint::GetCuePoint(name).
    explicit CuePointTask(InternedName name);
    // Leaves the cue point if the meeting has not happened yet.
    ~CuePointTask() override;

    TaskStatus Update(Object* object, float dt) override;

    // The cue point, or null once the task has finished.
    CuePoint* GetCuePoint() const { return m_cuePoint; }

private:
    CuePoint* m_cuePoint;
};
} // namespace Brantle
