/*
 * Keeps the single endless-run state for the process: shift count, total dollars, upgrade cash and
 * the floor's goodie slots. EndShift accumulates the counters with saturating sums. Save writes
 * them as an XML record. Load validates a whole record into locals and commits it only once
 * everything has parsed; on any exception it resets the run to department 0 instead. The free
 * functions connect this state to the current user account's "EndlessSave" record, and LoadStatus
 * sets aside a record that Load rejects.
 */
#include "Level/EndlessGame.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/XmlReader.h"
#include "Foundation/XmlRecord.h"
#include "Foundation/XmlWriter.h"
#include "Level/LevelManager.h"
#include "Platform/DamagedFile.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace Quillbeck
{
namespace
{
// The sum is taken in 64 bits, so adding two ints cannot overflow before clamping; for example
// INT_MAX + 1 gives INT_MAX.
int SaturatedSum(std::int64_t a, std::int64_t b)
{
    const std::int64_t sum = a + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

EndlessGame* EndlessGame::Instance()
{
    // A function-local static, created on the first call and shared by every caller.
    static EndlessGame instance;
    return &instance;
}

// The level manager's endless department is left as it is; Load's failure path sets that to 0
// separately.
void EndlessGame::Reset()
{
    m_shiftNumber = 0;
    m_totalDollars = 0;
    m_upgradeCash = 0;
    m_slots.clear();
    m_over = false;
}

// Only the newest purchased entry of each slot counts. An earlier belt stopper that a later
// purchase has replaced does not.
bool EndlessGame::HasBeltStopper() const
{
    return std::any_of(m_slots.begin(), m_slots.end(),
                       [](const EndlessPowerupSlot& slot)
                       { return slot.GetPurchasedPowerup().type == PowerupType::BeltStopper; });
}

void EndlessGame::EndShift(int dollars, int quota)
{
    m_shiftNumber = SaturatedSum(m_shiftNumber, 1);
    m_totalDollars = SaturatedSum(m_totalDollars, dollars);
    // dollars - quota is formed in 64 bits and may be negative. For example, cash 100 with 60
    // dollars against a quota of 100 leaves 60.
    m_upgradeCash = SaturatedSum(m_upgradeCash, static_cast<std::int64_t>(dollars) - quota);
}

bool EndlessGame::Save(const std::wstring& path, const std::wstring& extension) const
{
    // The path and extension are joined and converted to UTF-8 for the writer.
    XmlWriter writer(Brantle::ToUtf8(path + extension));
    writer.StartDocument();
    writer.StartElement("EndlessGame");
    // The department is taken from the level manager, not from this object, which does not store
    // one.
    writer.WriteAttribute<int>("deptIndex", LevelManager::Instance()->GetEndlessDepartmentIndex());
    writer.WriteAttribute<int>("shiftNumber", m_shiftNumber);
    writer.WriteAttribute<int>("totalDollars", m_totalDollars);
    writer.WriteAttribute<int>("upgradeCash", m_upgradeCash);
    for (const EndlessPowerupSlot& slot : m_slots)
    {
        writer.StartElement("EndlessPowerupSlot");
        writer.WriteAttribute<float>("x", slot.GetPosition().x);
        writer.WriteAttribute<float>("y", slot.GetPosition().y);
        for (const EndlessPowerup& powerup : slot.GetPowerups())
        {
            writer.StartElement("EndlessPowerup");
            // Slots come from level files, so every type has a name; "none" would read back as damaged.
            writer.WriteAttribute("type", powerup.type >= 0 && powerup.type < PowerupType::Count
                                              ? PowerupTypeNames[powerup.type]
                                              : "None");
            writer.WriteAttribute<int>("state", powerup.state);
            writer.WriteAttribute<int>("cost", powerup.cost);
            writer.WriteAttribute<bool>("purchased", powerup.purchased);
            writer.EndElement();
        }
        writer.EndElement();
    }
    writer.EndElement();
    writer.EndDocument();
    // The text passed here describes the consequence when the write fails and false is returned.
    return writer.Save("the endless run is not saved");
}

bool EndlessGame::Load(const Brantle::FileSpec& spec)
{
    LevelManager* manager = LevelManager::Instance();
    try
    {
        // Every reader call below throws on a missing, malformed or out-of-range value, which ends
        // the load in the catch block.
        XmlReader reader(spec);
        const xmlpp::Node* root = reader.GetRootNode();
        // The department must be one the progression has, not just one of the five types.
        const int department =
            reader.GetRequiredAttributeInRange<int>(root, "deptIndex", 0, manager->GetDepartmentCount() - 1);
        const int shiftNumber = reader.GetRequiredAttributeMin<int>(root, "shiftNumber", 0);
        const int totalDollars = reader.GetRequiredAttributeMin<int>(root, "totalDollars", 0);
        // A run can owe goodie cash after a shift under its quota.
        const int upgradeCash = reader.GetRequiredAttribute<int>(root, "upgradeCash");
        // Slots are gathered locally, so the members change only after the whole record has been
        // read.
        std::vector<EndlessPowerupSlot> slots;
        // At most MaxSlots slots are accepted, and at most MaxPowerupsPerSlot goodies per slot
        // below.
        for (const xmlpp::Node* slotNode : reader.FindNodesAtMost(root, "EndlessPowerupSlot", MaxSlots))
        {
            // Slots stand on the floor: a goodie elsewhere could not be placed or clicked.
            EndlessPowerupSlot slot(Brantle::Vector2<float>(
                reader.GetRequiredAttributeInRange<float>(slotNode, "x", 0.0f, 800.0f),
                reader.GetRequiredAttributeInRange<float>(slotNode, "y", 0.0f, 600.0f)));
            for (const xmlpp::Node* node :
                 reader.FindNodesAtMost(slotNode, "EndlessPowerup", MaxPowerupsPerSlot))
            {
                EndlessPowerup powerup;
                const std::string name = reader.GetRequiredAttributeString(node, "type");
                // A name that is not in the table gives a negative index, and Fail then aborts the
                // load.
                powerup.type = FindStringIndex(name, PowerupTypeNames, PowerupType::Count);
                if (powerup.type < 0)
                    reader.Fail(node, "invalid powerup type");
                // -1 is the goodie's own default state.
                powerup.state = reader.GetRequiredAttributeMin<int>(node, "state", -1);
                powerup.cost = reader.GetRequiredAttributeMin<int>(node, "cost", 0);
                powerup.purchased = reader.GetRequiredAttribute<bool>(node, "purchased");
                slot.AddPowerup(powerup);
            }
            slots.push_back(std::move(slot));
        }
        // The commit point: all members are assigned together, and m_over is cleared because the
        // loaded run is still live.
        m_shiftNumber = shiftNumber;
        m_totalDollars = totalDollars;
        m_upgradeCash = upgradeCash;
        m_slots = std::move(slots);
        m_over = false;
        // The department is applied last, only once everything has been read.
        manager->SetEndlessDepartmentIndex(department);
        return true;
    }
    catch (const std::exception& error)
    {
        // Every failure, including one from opening the file, leaves a fresh run in department 0
        // and returns false.
        BRANTLE_LOG("EndlessGame: %s; the run starts afresh\n", error.what());
        Reset();
        manager->SetEndlessDepartmentIndex(0);
        return false;
    }
}

void ResetEndlessGame()
{
    EndlessGame::Instance()->Reset();
}

bool EndlessSaveExists()
{
    Brantle::UserAccount* account = Brantle::GetCurrentUserAccount();
    // Without a current profile there is no save to find.
    return account && account->HasRecord(EndlessSaveRecordName);
}

void LoadEndlessSave()
{
    Brantle::UserAccount* account = Brantle::GetCurrentUserAccount();
    EndlessGame* run = EndlessGame::Instance();
    // With no profile, or no record loaded, Load is given an empty spec and takes its reset path,
    // so the run starts fresh either way.
    if (!account || !account->LoadRecordFile(EndlessSaveRecordName, *run))
        run->Load(Brantle::FileSpec());
}

void SaveEndlessSave()
{
    EndlessGame* run = EndlessGame::Instance();
    // A run ended by a failed shift is never written, so the old record is not overwritten with a
    // finished run.
    if (run->IsOver())
    {
        BRANTLE_LOG("EndlessGame: the run is over; nothing to save\n");
        return;
    }
    if (Brantle::UserAccount* account = Brantle::GetCurrentUserAccount())
        account->SaveRecordFile(EndlessSaveRecordName, *run);
}

// The record path is built from the folder and key; the extension is added inside Save.
void SaveStatus(const std::wstring& folder, const std::wstring& key, EndlessGame& run)
{
    run.Save(GetXmlRecordBasePath(folder, key), Brantle::UserAccount::RecordExtension);
}

void LoadStatus(const std::wstring& folder, const std::wstring& key, EndlessGame& run)
{
    // On failure, Load has already reset the run; what remains is to deal with the file left on
    // disk.
    if (run.Load(GetXmlRecordSpec(folder, key)))
        return;
    // Its bytes are kept for a look; the fresh run is saved only when the game saves it.
    const std::string path =
        Brantle::ToUtf8(GetXmlRecordBasePath(folder, key) + Brantle::UserAccount::RecordExtension);
    std::error_code error;
    // On success this gives the new name; otherwise it returns nothing and fills in error.
    if (const std::optional<std::string> setAside = Brantle::Platform::SetAsideDamagedFile(path, error))
        BRANTLE_LOG("EndlessGame: the record was set aside as \"%s\"\n", setAside->c_str());
    else
    {
        // Its bytes have no other copy: neither the shift's start nor a save may remove them.
        Brantle::UserAccount::HoldRecord(folder, key);
        BRANTLE_LOG("EndlessGame: the record \"%s\" could not be set aside (%s) and is left as it is: the "
                    "run is not saved this session\n",
                    path.c_str(), error.message().c_str());
    }
}
} // namespace Quillbeck
