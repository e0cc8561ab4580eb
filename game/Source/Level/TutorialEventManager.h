// The tutorial manager: the 34 tutorial events with their configuration and
// whether the player has seen them, and the player's tutorial option, kept per
// profile in the XML record "TutorialEventStatus":
//   <TutorialEventStatus enabled="1">
//     <event name="ImpatientCustomerLeaves" seen="0"/>      one per event, in type order
//   </TutorialEventStatus>
// So far it holds what the game's start-up and shutdown use: the events'
// defaults and the status record; firing and showing events come with level
// play.
//
// After Init, every change of the current profile reloads the status: all
// seen flags cleared, the option on, then the profile's record when it has
// one. "enabled" is optional (on), "seen" is optional (not seen). A damaged
// record (malformed, a value that is not "0" or "1", an unknown event name) is
// logged, every seen flag is cleared and the record is written again at once.
//
// UI thread; created on first use, lives until exit.
#pragma once

#include <string>

namespace Quillbeck
{
class TutorialEventManager
{
public:
    static constexpr int EventTypeCount = 34;
    static constexpr const char* RecordRootName = "TutorialEventStatus";

    // One event type's configuration and state. A type the game settings never
    // configure keeps these defaults, which never show.
    struct TutorialEvent
    {
        int firstLevel = 0;
        int lastLevel = 0;
        bool endlessMode = false;
        std::string textId;
        bool seen = true;
    };

    static TutorialEventManager* Instance();

    // The name of event type (0 to 33); null outside.
    static const char* GetEventName(int type);
    // The type of an event name (exact, case-sensitive), or EventTypeCount.
    static int TutorialEventTypeFromName(const std::string& name);

    // Called once by the game's start-up: tutorials active, every event at its
    // defaults, the status loader registered for profile changes and run once.
    void Init();
    // The profile listener (see above).
    static void LoadStatusForCurrentUser();

    // Reads the record file of folder combined with name, plus ".uad", into
    // the seen flags and the option (see above); a damaged one is replaced.
    void ReadStatus(const std::wstring& folder, const std::wstring& name);
    // Writes the record to folder combined with name, plus ".uad". Throws the
    // writer's FileWriteException when libxml2 refuses to build it; a file that
    // cannot be written is logged.
    void WriteStatus(const std::wstring& folder, const std::wstring& name) const;

    void ResetSeenFlags();
    // Firing and showing events come with the tutorial pointer; until then
    // nothing is ever queued, so these have nothing to do.
    void ClearQueue() {}
    void ShowNextEvent() {}
    void ReplayDeferredClick() {}
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    bool IsEnabled() const { return m_enabled; }
    // The player's option; the caller saves the record.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // type in 0 .. EventTypeCount - 1.
    const TutorialEvent& GetEvent(int type) const { return m_events[type]; }

private:
    TutorialEventManager() = default;

    TutorialEvent m_events[EventTypeCount];
    bool m_active = false;
    bool m_enabled = true;
    bool m_registered = false;
};

// The profile record functions (see XmlRecord.h).
void SaveStatus(const std::wstring& folder, const std::wstring& key, TutorialEventManager& manager);
void LoadStatus(const std::wstring& folder, const std::wstring& key, TutorialEventManager& manager);
} // namespace Quillbeck
