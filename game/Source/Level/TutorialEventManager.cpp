/*
 * Queues one-shot tutorial hints by event type and shows them one at a time as an interrupting
 * mode with a text pointer, keeping per-user seen flags and an enabled switch in an account
 * record. LoadEvents fills each type's text and level range from the game settings. FireEventAt
 * queues an event only while the manager is active and enabled and the event is unseen and in
 * range, and ShowNextEvent takes the oldest queued event and requests a GameInterruptMode for it.
 * Account changes reload the status through LoadStatusForCurrentUser, and the free functions
 * SaveStatus and LoadStatus forward to WriteStatus and ReadStatus.
 */
#include "Level/TutorialEventManager.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/XmlReader.h"
#include "Foundation/XmlRecord.h"
#include "Foundation/XmlWriter.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Framework/Application.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Window.h"
#include "Level/GameInterruptMode.h"
#include "Level/LevelManager.h"
#include "Level/TutorialEventPointer.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <libxml++/nodes/node.h>

namespace Quillbeck
{
namespace
{
// In type order; the names of the game settings and the status record.
constexpr const char* EventNames[TutorialEventManager::EventTypeCount] = {
    "ImpatientCustomerLeaves",
    "TrashWarning",
    "ItemTrashed",
    "TwoMistakes",
    "ObjectAppears",
    "ObjectPlacedInCart",
    "CartReady",
    "CartRungUp",
    "CartFull",
    "GoalReached",
    "CustomerImpatient",
    "GiftReadyForPurchase",
    "GiftNotPurchased20CustomersLeft",
    "ObjectRequest",
    "CartUpgradeReadyForPurchase",
    "SweetsReadyForPurchase",
    "WrappingPaperReadyForPurchase",
    "BeltStopperReadyForPurchase",
    "AdReadyForPurchase",
    "AdPurchased",
    "WildObjectAppears",
    "CartWrapperReadyForPurchase",
    "CeoAppears",
    "RondoAppears",
    "EndlessQuotaReached",
    "BuyGoodiesAppears",
    "CustomerStationNotUpgraded1",
    "CustomerStationNotUpgraded2",
    "CustomerStationNotUpgraded3",
    "CustomerStationNotUpgraded4",
    "ItemHitSensor",
    "StorageAppears",
    "MistakeEraserReadyForPurchase",
    "ClockStopReadyForPurchase",
};
} // namespace

TutorialEventManager* TutorialEventManager::Instance()
{
    static TutorialEventManager instance;
    return &instance;
}

const char* TutorialEventManager::GetEventName(int type)
{
    // Out-of-range types give null rather than reading past the table.
    return type >= 0 && type < EventTypeCount ? EventNames[type] : nullptr;
}

int TutorialEventManager::TutorialEventTypeFromName(const std::string& name)
{
    for (int type = 0; type < EventTypeCount; ++type)
        if (name == EventNames[type])
            return type;
    // EventTypeCount is the not-found answer; names must match exactly, case included.
    return EventTypeCount;
}

void TutorialEventManager::Init()
{
    m_active = true;
    m_queue.clear();
    m_clickPending = false;
    for (TutorialEvent& event : m_events)
        event = TutorialEvent();
    // Registering twice would load every profile change twice.
    if (!m_registered)
    {
        m_registered = true;
        Brantle::AddAccountChangeListener(&TutorialEventManager::LoadStatusForCurrentUser);
    }
    LoadStatusForCurrentUser();
}

void TutorialEventManager::LoadStatusForCurrentUser()
{
    // Static so it can serve as the account-change callback, which is why it reaches the state
    // through Instance.
    TutorialEventManager* manager = Instance();
    // Flags are reset and tutorials switched on before loading, so an account without a record, or
    // no account at all, starts fresh.
    manager->ResetSeenFlags();
    manager->m_enabled = true;
    if (Brantle::UserAccount* account = Brantle::GetCurrentUserAccount())
        account->LoadRecordFile(TutorialEventStatusRecordName, *manager);
}

void TutorialEventManager::ResetSeenFlags()
{
    for (TutorialEvent& event : m_events)
        event.seen = false;
}

void TutorialEventManager::LoadEvents(XmlReader& reader, const xmlpp::Node* gameSettings)
{
    for (const xmlpp::Node* node : reader.FindNodes(gameSettings, "TutorialEvents/event"))
    {
        const std::string name = reader.GetAttributeString(node, "name", true, nullptr);
        const int type = TutorialEventTypeFromName(name);
        if (type == EventTypeCount)
            reader.Fail(node, "Unrecognized tutorial event type \"" + name + "\"");
        TutorialEvent& event = m_events[type];
        const std::string textId = reader.GetAttributeString(node, "textId", true, nullptr);
        const int firstLevel = reader.GetAttribute<int>(node, "firstLevel", true, nullptr);
        const int lastLevel = reader.GetAttribute<int>(node, "lastLevel", true, nullptr);
        const bool endlessMode = reader.GetAttribute<bool>(node, "endlessMode", true, nullptr);
        // All four attributes are read before any is stored, so the event is changed only once
        // every read has returned.
        event.textId = textId;
        event.firstLevel = firstLevel;
        event.lastLevel = lastLevel;
        event.endlessMode = endlessMode;
    }
}

bool TutorialEventManager::IsInRange(const TutorialEvent& event) const
{
    const LevelManager* manager = LevelManager::Instance();
    // In endless mode only the endlessMode flag counts; otherwise the level range is inclusive, so
    // 3..5 covers levels 3, 4 and 5.
    if (manager->IsEndlessMode())
        return event.endlessMode;
    const int level = manager->GetCurrentLevelNumber();
    return event.firstLevel <= level && level <= event.lastLevel;
}

void TutorialEventManager::FireEvent(int type, const Brantle::Vector2<float>& point,
                                     const Brantle::Rect<float>& target)
{
    FireEventAt(type, point, AutomaticCorner, target);
}

void TutorialEventManager::FireEventAt(int type, const Brantle::Vector2<float>& point, int corner,
                                       const Brantle::Rect<float>& target)
{
    // Calls made while inactive or disabled, or with an invalid type, are dropped silently.
    if (!m_active || !m_enabled || type < 0 || type >= EventTypeCount)
        return;
    TutorialEvent& event = m_events[type];
    if (event.seen || !IsInRange(event))
        return;
    QueuedTutorialEvent queued;
    queued.type = type;
    queued.point = point;
    queued.target = target;
    queued.corner = corner;
    // Pushing at the front while ShowNextEvent takes from the back makes a first-in first-out
    // queue: if A fires and then B, A is shown first.
    m_queue.push_front(queued);
    // Marked seen when queued, not when shown, so a second fire before display adds no duplicate;
    // the flag is not saved here.
    event.seen = true;
}

void TutorialEventManager::ShowNextEvent()
{
    if (m_queue.empty())
        return;
    // Copied before pop_back, since a reference to the back element would dangle.
    const QueuedTutorialEvent queued = m_queue.back();
    m_queue.pop_back();
    // A click deferred before this hint is dropped.
    m_clickPending = false;
    const std::wstring text = GameTextManager::Instance()->GetText(m_events[queued.type].textId);
    auto* pointer = new TutorialEventPointer(queued.point, queued.corner, text);
    // The pointer is handed to the interrupt mode together with the target rectangle, and the mode
    // is requested as a push over the current one.
    QueueScreenChange(new GameInterruptMode(pointer, queued.target), Brantle::ModeChangePush);
}

void TutorialEventManager::SetEnabled(bool enabled)
{
    // An unchanged value skips the save.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    SaveForCurrentUser();
}

void TutorialEventManager::SaveForCurrentUser()
{
    Brantle::UserAccount* account = Brantle::GetCurrentUserAccount();
    if (!account)
        return;
    try
    {
        account->SaveRecordFile(TutorialEventStatusRecordName, *this);
    }
    catch (const std::exception& error)
    {
        BRANTLE_LOG("TutorialEventManager: status not saved: %s\n", error.what());
    }
}

void TutorialEventManager::DeferClick(const Brantle::Vector2<float>& point)
{
    // Coordinates are truncated to whole pixels for the later MouseDown.
    m_deferredX = static_cast<int>(point.x);
    m_deferredY = static_cast<int>(point.y);
    m_clickPending = true;
}

void TutorialEventManager::ReplayDeferredClick()
{
    if (!m_clickPending)
        return;
    // Cleared before replaying, so a click deferred again during MouseDown stays pending.
    m_clickPending = false;
    Brantle::Window* window = nullptr;
    try
    {
        // A missing window, reported as runtime_error, leaves window null and the click is
        // dropped.
        window = Brantle::Application::GetWindow();
    }
    catch (const std::runtime_error&)
    {
    }
    if (Brantle::ApplicationMode* top = window ? window->GetTopMode() : nullptr)
        top->MouseDown(Brantle::MouseButton::Left, m_deferredX, m_deferredY);
}

void TutorialEventManager::ReadStatus(const std::wstring& folder, const std::wstring& name)
{
    try
    {
        XmlReader reader(GetXmlRecordSpec(folder, name));
        const xmlpp::Node* root = reader.GetRootNode();
        bool found = false;
        const bool enabled = reader.GetAttribute<bool>(root, "enabled", true, &found);
        // A missing enabled attribute means enabled: when found is false the result is true,
        // whatever enabled holds.
        m_enabled = !found || enabled;
        for (const xmlpp::Node* node : reader.FindNodes(root, "event"))
        {
            const std::string eventName = reader.GetAttributeString(node, "name", true, nullptr);
            const int type = TutorialEventTypeFromName(eventName);
            if (type == EventTypeCount)
                throw FileReadException(0, reader.GetFileName(), node->get_line(),
                                        "Unrecognized tutorial event type \"" + eventName + "\"");
            // Events absent from the record keep the seen value they had before loading.
            m_events[type].seen = reader.GetAttribute<bool>(node, "seen", true, nullptr);
        }
    }
    catch (const FileReadException& error)
    {
        BRANTLE_LOG("TutorialEventManager: %s; the tutorials start over\n", error.what());
        // After a damaged record the seen flags restart and the file is rewritten from the current
        // state; m_enabled keeps any value read before the error.
        ResetSeenFlags();
        WriteStatus(folder, name);
    }
    catch (const FileOpenException& error)
    {
        // It was there a moment ago; treat it as damaged rather than stop the profile switch.
        BRANTLE_LOG("TutorialEventManager: %s; the tutorials start over\n", error.what());
        ResetSeenFlags();
        WriteStatus(folder, name);
    }
}

void TutorialEventManager::WriteStatus(const std::wstring& folder, const std::wstring& name) const
{
    XmlWriter writer(
        Brantle::ToUtf8(GetXmlRecordBasePath(folder, name) + Brantle::UserAccount::RecordExtension));
    writer.StartDocument();
    writer.StartElement(RecordRootName);
    writer.WriteAttribute<bool>("enabled", m_enabled);
    // Every type is written by name, so reordering the types does not cause an older record to be
    // misread.
    for (int type = 0; type < EventTypeCount; ++type)
    {
        writer.StartElement("event");
        writer.WriteAttribute("name", EventNames[type]);
        writer.WriteAttribute<bool>("seen", m_events[type].seen);
        writer.EndElement();
    }
    writer.EndElement();
    writer.EndDocument();
    // The return value of Save is ignored here.
    writer.Save("tutorial progress is not saved");
}

void SaveStatus(const std::wstring& folder, const std::wstring& key, TutorialEventManager& manager)
{
    manager.WriteStatus(folder, key);
}

void LoadStatus(const std::wstring& folder, const std::wstring& key, TutorialEventManager& manager)
{
    manager.ReadStatus(folder, key);
}
} // namespace Quillbeck
