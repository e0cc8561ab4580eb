// Reads any input as the level progression and walks the career it gives:
// every level in running order, the badges, the endless departments and the
// screens NextMode picks. Only the reader's errors and the runtime error of a
// bad endlessUnlocks list may leave the reader; the walk never throws.
#include "GameLevelLoading.h"

#include "Framework/ApplicationMode.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

using namespace Quillbeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Brantle::Testing::MemoryFileSystem& files = FuzzGameFiles();
    files.AddFile(L"LevelProgression.xml", std::string(reinterpret_cast<const char*>(data), size));
    LevelManager* manager = LevelManager::Instance();
    manager->SetEndlessDepartmentIndex(-1);
    try
    {
        manager->LoadProgression();
    }
    catch (const std::runtime_error&)
    {
    }
    const int total = manager->GetTotalLevelCount();
    int department = 0;
    int level = 0;
    int counted = 0;
    if (manager->IsValidLevel(0, 0))
        for (;; ++counted)
        {
            if (manager->GetLevelNumber(department, level) != counted)
                __builtin_trap();
            (void)manager->GetMeritBadgeForLevel(department, level);
            const int before = department * 1000 + level;
            manager->GetNextLevel(department, level);
            if (department * 1000 + level == before)
                break;
        }
    if (manager->IsValidLevel(0, 0) && counted + 1 != total)
        __builtin_trap();
    for (int badge = 0; badge < MeritBadgeType::Count; ++badge)
        (void)manager->IsMeritBadgeEarned(badge);
    for (int type = 0; type < DepartmentType::Count; ++type)
    {
        manager->SelectEndlessDepartment(type);
        const int index = manager->GetEndlessDepartmentIndex();
        if (index >= manager->GetDepartmentCount())
            __builtin_trap(); // chose a department that is not there
        if (index >= 0)
        {
            (void)manager->GetEndlessLevelName();
            (void)manager->GetEndlessDepartmentTableName();
        }
    }
    manager->StartCareer();
    for (int step = 0; step < 4; ++step)
    {
        std::unique_ptr<Brantle::ApplicationMode> next(manager->NextMode());
        if (!next)
            break;
        manager->SetPendingAdvance();
    }
    manager->SetEndlessDepartmentIndex(-1);
    return 0;
}
