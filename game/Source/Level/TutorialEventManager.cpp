#include "Level/TutorialEventManager.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/XmlReader.h"
#include "Foundation/XmlRecord.h"
#include "Foundation/XmlWriter.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Framework/UserAccount.h"
#include "Framework/UserAccounts.h"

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
    return type >= 0 && type < EventTypeCount ? EventNames[type] : nullptr;
}

int TutorialEventManager::TutorialEventTypeFromName(const std::string& name)
{
    for (int type = 0; type < EventTypeCount; ++type)
        if (name == EventNames[type])
            return type;
    return EventTypeCount;
}

void TutorialEventManager::Init()
{
    m_active = true;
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
    TutorialEventManager* manager = Instance();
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

void TutorialEventManager::ReadStatus(const std::wstring& folder, const std::wstring& name)
{
    try
    {
        XmlReader reader(GetXmlRecordSpec(folder, name));
        const xmlpp::Node* root = reader.GetRootNode();
        bool found = false;
        const bool enabled = reader.GetAttribute<bool>(root, "enabled", true, &found);
        m_enabled = !found || enabled;
        for (const xmlpp::Node* node : reader.FindNodes(root, "event"))
        {
            const std::string eventName = reader.GetAttributeString(node, "name", true, nullptr);
            const int type = TutorialEventTypeFromName(eventName);
            if (type == EventTypeCount)
                throw FileReadException(0, reader.GetFileName(), node->get_line(),
                                        "Unrecognized tutorial event type \"" + eventName + "\"");
            m_events[type].seen = reader.GetAttribute<bool>(node, "seen", true, nullptr);
        }
    }
    catch (const FileReadException& error)
    {
        BRANTLE_LOG("TutorialEventManager: %s; the tutorials start over\n", error.what());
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
    for (int type = 0; type < EventTypeCount; ++type)
    {
        writer.StartElement("event");
        writer.WriteAttribute("name", EventNames[type]);
        writer.WriteAttribute<bool>("seen", m_events[type].seen);
        writer.EndElement();
    }
    writer.EndElement();
    writer.EndDocument();
    writer.Save();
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
