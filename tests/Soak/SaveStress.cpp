/*
 * SaveOne draws one of nine save kinds from a seeded mt19937 and runs that game save path once,
 * only while a profile is current. How many numbers a call draws depends on the branch taken, so a
 * seed repeats a run only while the game state those branches test is the same. m_profiles numbers
 * the profiles it makes. Together with MaxProfiles it keeps making and deleting profiles within a
 * band.
 */
#include "Soak/SaveStress.h"

#include "Audio/BASSSoundManager.h"
#include "Foundation/CustomCursorSetting.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/HighScoreEntry.h"
#include "Framework/HighScoreTables.h"
#include "Framework/ProfileDisplayModeStore.h"
#include "Level/EndlessGame.h"
#include "Level/LevelManager.h"
#include "Level/TutorialEventManager.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <ctime>
#include <string>

namespace Soak
{
namespace
{
// Making stops at 6 profiles and deleting needs at least 3 (6 / 2), so the count stays between
// those bounds.
constexpr std::size_t MaxProfiles = 6;
} // namespace

void SaveStress::SaveOne()
{
    Brantle::UserAccount* account = Brantle::GetCurrentUserAccount();
    // Without a current profile nothing is drawn or saved.
    if (!account)
        return;
    std::uniform_int_distribution<int> kind(0, 8);
    std::uniform_int_distribution<int> score(0, 99999);
    switch (kind(m_random))
    {
    case 0:
        Brantle::BASSSoundManager::SetEffectsVolume(
            std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random));
        break;
    case 1:
        // m_random() % 2 gives display mode 0 or 1.
        Brantle::ProfileDisplayModeStore::Get().Save(static_cast<int>(m_random() % 2));
        break;
    case 2:
        Quillbeck::CustomCursorSetting::Instance()->Apply(m_random() % 2 == 0);
        break;
    case 3:
    {
        Quillbeck::LevelManager* manager = Quillbeck::LevelManager::Instance();
        // Writes a random score to level 0 of department 0, and only when departments exist.
        if (manager->GetDepartmentCount() > 0)
            manager->SetLevelScore(0, 0, score(m_random), m_random() % 2 == 0);
        break;
    }
    case 4:
        Quillbeck::SaveStatus(account->GetFolder(), L"TutorialEventStatus",
                              *Quillbeck::TutorialEventManager::Instance());
        break;
    case 5:
    {
        // Only a run of a real department is worth continuing.
        const int department = Quillbeck::LevelManager::Instance()->GetEndlessDepartmentIndex();
        if (department >= 0 && department < Quillbeck::DepartmentType::Count)
            Quillbeck::SaveEndlessSave();
        break;
    }
    case 6:
    {
        Brantle::HighScoreTables tables;
        // Each narrow byte of the department name becomes one wchar_t.
        const char* table = Quillbeck::DepartmentNames[m_random() % Quillbeck::DepartmentType::Count];
        tables.Submit(
            std::wstring(table, table + std::char_traits<char>::length(table)),
            Brantle::HighScoreEntry(score(m_random), L"Crash", static_cast<int>(std::time(nullptr))));
        break;
    }
    case 7:
        if (Brantle::GetUserAccounts().size() < MaxProfiles)
            Brantle::CreateUserAccount(L"Crash" + std::to_wstring(++m_profiles) + L"-" +
                                       std::to_wstring(m_random() % 100000));
        break;
    case 8:
        if (Brantle::GetUserAccounts().size() >= MaxProfiles / 2)
            for (Brantle::UserAccount* other : Brantle::GetUserAccounts())
                if (!other->IsCurrent())
                {
                    // Deletes the first non-current profile, then breaks out. If every listed
                    // profile is current, nothing is deleted.
                    Brantle::DeleteUserAccount(other->GetName());
                    break;
                }
        break;
    }
}
} // namespace Soak
