// Reads any bytes as a profile's "EndlessSave" record over the game's own
// progression. Nothing may leave the reader. A record it does not take is set
// aside with exactly its bytes and the run is fresh; a record it takes holds
// only what the game can place and show, and saves as a record that reads
// back the same (places as their saved text: seven significant digits).
#include "ProfileRecords.h"

#include "Foundation/XmlLexical.h"
#include "Level/EndlessGame.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace Quillbeck;

namespace
{
bool IsFresh(const EndlessGame& run)
{
    return run.GetShiftNumber() == 0 && run.GetTotalDollars() == 0 && run.GetUpgradeCash() == 0 &&
           run.GetSlots().empty();
}

bool IsPlaceable(const EndlessGame& run)
{
    if (run.GetShiftNumber() < 0 || run.GetTotalDollars() < 0 ||
        run.GetSlots().size() > EndlessGame::MaxSlots)
        return false;
    for (const EndlessPowerupSlot& slot : run.GetSlots())
    {
        const Brantle::Vector2<float> at = slot.GetPosition();
        if (!(at.x >= 0.0f && at.x <= 800.0f && at.y >= 0.0f && at.y <= 600.0f))
            return false;
        if (slot.GetPowerups().size() > EndlessGame::MaxPowerupsPerSlot)
            return false;
        for (const EndlessPowerup& powerup : slot.GetPowerups())
            if (powerup.type < 0 || powerup.type >= PowerupType::Count || powerup.cost < 0 ||
                powerup.state < -1)
                return false;
    }
    return true;
}

// A place reads back as the text it was saved as, not always the float it was.
bool SamePlace(const Brantle::Vector2<float>& a, const Brantle::Vector2<float>& b)
{
    return XmlLexical::Format(a.x) == XmlLexical::Format(b.x) &&
           XmlLexical::Format(a.y) == XmlLexical::Format(b.y);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path record = WriteFuzzRecord(EndlessSaveRecordName, bytes);
    const std::filesystem::path setAside = record.string() + ".bad";
    const std::wstring folder = FuzzProfileFolder().wstring();
    EndlessGame* run = EndlessGame::Instance();
    LevelManager* manager = LevelManager::Instance();
    run->SetShiftNumber(7);
    LoadStatus(folder, EndlessSaveRecordName, *run);
    if (std::filesystem::exists(setAside))
    {
        if (ReadWholeFile(setAside) != bytes || std::filesystem::exists(record) || !IsFresh(*run) ||
            manager->GetEndlessDepartmentIndex() != 0)
            __builtin_trap();
        return 0;
    }
    if (!IsPlaceable(*run) || ReadWholeFile(record) != bytes)
        __builtin_trap();
    // What was read saves and reads back the same.
    const EndlessGame kept = *run;
    const int department = manager->GetEndlessDepartmentIndex();
    SaveStatus(folder, EndlessSaveRecordName, *run);
    run->Reset();
    LoadStatus(folder, EndlessSaveRecordName, *run);
    if (std::filesystem::exists(setAside) || manager->GetEndlessDepartmentIndex() != department ||
        run->GetShiftNumber() != kept.GetShiftNumber() || run->GetTotalDollars() != kept.GetTotalDollars() ||
        run->GetUpgradeCash() != kept.GetUpgradeCash() || run->GetSlots().size() != kept.GetSlots().size())
        __builtin_trap();
    for (std::size_t i = 0; i < kept.GetSlots().size(); ++i)
        if (run->GetSlots()[i].GetPowerups() != kept.GetSlots()[i].GetPowerups() ||
            !SamePlace(run->GetSlots()[i].GetPosition(), kept.GetSlots()[i].GetPosition()))
            __builtin_trap();
    return 0;
}
