// The tutorial manager: the 34 tutorial events with their configuration and
// whether the player has seen them, and the player's tutorial option, kept per
// profile in the XML record "TutorialEventStatus":
//   <TutorialEventStatus enabled="1">
//     <event name="ImpatientCustomerLeaves" seen="0"/>      one per event, in type order
//   </TutorialEventStatus>
// Firing: any object fires an event by type at a screen point. It is queued
// (and marked seen) only while tutorials are active and enabled, the event is
// unseen and the current career level lies in its range (or, in endless play,
// the event allows endless mode); otherwise nothing changes and it may show
// later. The level shows the oldest queued event once per update as an
// overlay screen over the play screen; a click the overlay lets through is
// replayed on the play screen once it is on top again.
//
// After Init, every change of the current profile reloads the status: all
// seen flags cleared, the option on, then the profile's record when it has
// one. "enabled" is optional (on), "seen" is optional (not seen). A damaged
// record (malformed, a value that is not "0" or "1", an unknown event name) is
// logged, every seen flag is cleared and the record is written again at once.
//
// UI thread; created on first use, lives until exit.
#pragma once

#include "Base/Rect.h"
#include "Base/Vector2.h"

#include <deque>
#include <string>

namespace xmlpp
{
class Node;
}

namespace Quillbeck
{
class XmlReader;

// The tutorial event types, numbered as in the settings and the record.
namespace TutorialEventType
{
enum Type
{
    ImpatientCustomerLeaves,
    TrashWarning,
    ItemTrashed,
    TwoMistakes,
    ObjectAppears,
    ObjectPlacedInCart,
    CartReady,
    CartRungUp,
    CartFull,
    GoalReached,
    CustomerImpatient,
    GiftReadyForPurchase,
    GiftNotPurchased20CustomersLeft,
    ObjectRequest,
    CartUpgradeReadyForPurchase,
    SweetsReadyForPurchase,
    WrappingPaperReadyForPurchase,
    BeltStopperReadyForPurchase,
    AdReadyForPurchase,
    AdPurchased,
    WildObjectAppears,
    CartWrapperReadyForPurchase,
    CeoAppears,
    RondoAppears,
    EndlessQuotaReached,
    BuyGoodiesAppears,
    CustomerStationNotUpgraded1,
    CustomerStationNotUpgraded2,
    CustomerStationNotUpgraded3,
    CustomerStationNotUpgraded4,
    ItemHitSensor,
    StorageAppears,
    MistakeEraserReadyForPurchase,
    ClockStopReadyForPurchase,
    Count
};
}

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

    // A fired event waiting to show. corner: the pointer's orientation (0
    // top-left, 1 top-right, 2 bottom-left, 3 bottom-right, 4 chosen from the
    // point); target: where a click may pass through the overlay (empty: none).
    struct QueuedTutorialEvent
    {
        int type = 0;
        Brantle::Vector2<float> point;
        Brantle::Rect<float> target;
        int corner = 4;
    };
    static constexpr int AutomaticCorner = 4;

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

    // Reads every "TutorialEvents/event" of a "GameSettings" element in
    // document order: "name" (required, a known event), "textId" (default
    // empty), "firstLevel", "lastLevel" (default 0), "endlessMode" (default
    // off) replace the event's configuration; its seen flag stays. Events not
    // listed keep theirs, so a level file may override single ones. Throws
    // FileReadException ("Unrecognized tutorial event type "X"", file, line).
    void LoadEvents(XmlReader& reader, const xmlpp::Node* gameSettings);

    // FireEventAt with the automatic corner. A type outside 0..33 does nothing.
    void FireEvent(int type, const Brantle::Vector2<float>& point,
                   const Brantle::Rect<float>& target = Brantle::Rect<float>());
    void FireEventAt(int type, const Brantle::Vector2<float>& point, int corner,
                     const Brantle::Rect<float>& target = Brantle::Rect<float>());
    // Pushes the overlay of the oldest queued event (text from the text
    // table) and drops it from the queue; nothing when the queue is empty.
    void ShowNextEvent();
    void ClearQueue() { m_queue.clear(); }
    const std::deque<QueuedTutorialEvent>& GetQueue() const { return m_queue; }

    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    bool IsEnabled() const { return m_enabled; }
    // The player's option: a change is stored and the current profile's
    // record written at once; the same value does nothing.
    void SetEnabled(bool enabled);

    // A click that closed the overlay: kept as integers until the screen
    // below is on top again, then handed to its mouse-down handler once.
    void DeferClick(const Brantle::Vector2<float>& point);
    void ReplayDeferredClick();
    bool IsClickPending() const { return m_clickPending; }
    // type in 0 .. EventTypeCount - 1.
    const TutorialEvent& GetEvent(int type) const { return m_events[type]; }

private:
    TutorialEventManager() = default;

    // Whether the current level, or endless play, is in the event's range.
    bool IsInRange(const TutorialEvent& event) const;
    void SaveForCurrentUser();

    TutorialEvent m_events[EventTypeCount];
    // New events at the front, the oldest taken from the back.
    std::deque<QueuedTutorialEvent> m_queue;
    int m_deferredX = 0;
    int m_deferredY = 0;
    bool m_clickPending = false;
    bool m_active = false;
    bool m_enabled = true;
    bool m_registered = false;
};

// The profile record functions (see XmlRecord.h).
void SaveStatus(const std::wstring& folder, const std::wstring& key, TutorialEventManager& manager);
void LoadStatus(const std::wstring& folder, const std::wstring& key, TutorialEventManager& manager);
} // namespace Quillbeck
