/*
 * Holds the career as the progression file describes it (departments, their levels, endless levels
 * and merit-badge positions), together with the current profile's progress, and decides which
 * screen comes next. Instance loads it once and reloads it whenever the account changes;
 * ReadStatus lays the profile's record over the freshly loaded progression, matching departments
 * and levels by position. Each setter saves through the current account, but only when something
 * changed. NextMode asks ChooseNextStep for a step, moves and unlocks the current position, builds
 * the screen and remembers the step for the next choice.
 */
#include "Level/LevelManager.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Foundation/FileExceptions.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/XmlReader.h"
#include "Foundation/XmlRecord.h"
#include "Foundation/XmlWriter.h"
#include "Level/GameMode.h"
#include "Platform/DamagedFile.h"
#include "Resources/ResourceManager.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"
#include "Screens/InterstitialMode.h"
#include "Screens/LevelSelectMode.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace Quillbeck
{
namespace
{
constexpr const wchar_t* ProgressionFileName = L"LevelProgression";

// Throws out_of_range for a negative index or one at or past size; the getters below rely on this
// rather than returning a default.
void ThrowIfOutside(int index, std::size_t size, const char* what)
{
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw std::out_of_range(std::string("LevelManager: ") + what + " index " + std::to_string(index) +
                                " out of range");
}
} // namespace

// Kept apart from Instance so ForgetDepartmentResources can reach the object without the first
// load or the listener being set up.
LevelManager& LevelManager::Storage()
{
    static LevelManager instance;
    return instance;
}

void LevelManager::ForgetDepartmentResources()
{
    // Only forgets which group is loaded and unloads nothing, so the next LoadDepartmentResources
    // loads its group again even for the same type.
    Storage().m_loadedDepartmentResources = NoDepartment;
}

LevelManager* LevelManager::Instance()
{
    // The first call registers the listener and loads the progress; later calls only return the
    // object.
    static LevelManager& instance = Storage();
    static bool started = false;
    if (!started)
    {
        started = true;
        Brantle::AddAccountChangeListener(
            []
            {
                // The progression is part of the program's data; a damaged file was
                // already reported when it was first read.
                try
                {
                    instance.ReloadForCurrentProfile();
                }
                catch (const std::exception& error)
                {
                    BRANTLE_LOG("LevelManager: %s\n", error.what());
                }
            });
        // This first load is not guarded, so an error here goes to the caller.
        instance.ReloadForCurrentProfile();
    }
    return &instance;
}

void LevelManager::ReloadForCurrentProfile()
{
    // Cleared before loading so the previous profile's flags do not carry over.
    m_seenPrologue = false;
    m_seenEpilogue = false;
    m_seenExpertEpilogue = false;
    // Rebuilding gives every level its defaults (unplayed, locked, score 0) before the record is
    // read onto it; with no current account they stay that way.
    LoadProgression();
    if (Brantle::UserAccount* account = Brantle::GetCurrentUserAccount())
        account->LoadRecordFile(RecordName, *this);
}

void LevelManager::LoadProgression()
{
    m_departments.clear();
    // -1 means no level awards the badge. IsMeritBadgeEarned compares against it, so a badge left
    // at -1 counts as earned once any level has a score.
    m_meritBadgeLevels.assign(MeritBadgeType::Count, -1);

    XmlReader reader(ProgressionFileName, L".xml", 1);
    const xmlpp::Node* root = reader.GetRootNode();
    m_prologue = reader.GetAttributeString(root, "prologue", true, nullptr);
    m_epilogue = reader.GetAttributeString(root, "epilogue", true, nullptr);
    m_expertEpilogue = reader.GetAttributeString(root, "expertEpilogue", true, nullptr);

    // Numbers levels across the whole career in file order, which is the same count GetLevelNumber
    // makes.
    int runningNumber = 0;
    // At least one department, and below at least one level per department, is required, so later
    // code can index department 0 and level 0.
    for (const xmlpp::Node* node : reader.FindNodesAtLeast(root, "department", 1))
    {
        const std::string name = reader.GetRequiredAttributeString(node, "name");
        const int type = DepartmentIndexFromName(name);
        // An unknown name maps to DepartmentType::Count and fails the read at this node.
        if (type == DepartmentType::Count)
            reader.Fail(node, "invalid department name");
        Department department(type, reader.GetAttributeString(node, "intro", true, nullptr),
                              reader.GetAttributeString(node, "outro", true, nullptr));
        department.endlessUnlocks =
            SplitEndlessUnlocks(reader.GetAttributeString(node, "endlessUnlocks", true, nullptr));
        // Each department needs an endlesslevel child with a name.
        department.endlessLevel.name =
            reader.GetRequiredAttributeString(reader.GetRequiredChild(node, "endlesslevel"), "name");
        for (const xmlpp::Node* levelNode : reader.FindNodesAtLeast(node, "level", 1))
        {
            LevelEntry level;
            level.name = reader.GetRequiredAttributeString(levelNode, "name");
            bool hasBadge = false;
            const std::string badge = reader.GetAttributeString(levelNode, "meritBadges", true, &hasBadge);
            if (hasBadge)
            {
                const int badgeType = FindStringIndex(badge, MeritBadgeNames, MeritBadgeType::Count);
                if (badgeType < 0)
                    reader.Fail(levelNode, "invalid MeritBadgeType: \"" + badge + "\"");
                // A badge named on two levels keeps the later level's number.
                m_meritBadgeLevels[badgeType] = runningNumber;
            }
            department.levels.push_back(std::move(level));
            ++runningNumber;
        }
        m_departments.push_back(std::move(department));
    }
}

void LevelManager::StartCareer()
{
    m_playMode = PlayModeCareer;
    // Clearing the position makes the next NextMode start from the furthest unlocked level.
    m_currentDepartment = -1;
    m_currentLevel = -1;
    ClearSelectionAnimation();
    m_pendingAdvance = false;
}

void LevelManager::StartEndless()
{
    m_playMode = PlayModeEndless;
    // Until SelectEndlessDepartment picks one, the endless getters throw, because
    // GetDepartment(-1) is out of range.
    m_endlessDepartment = -1;
}

void LevelManager::SetCurrentLevel(int department, int level)
{
    m_currentDepartment = department;
    m_currentLevel = level;
}

bool LevelManager::IsValidLevel(int department, int level) const
{
    return department >= 0 && static_cast<std::size_t>(department) < m_departments.size() && level >= 0 &&
           static_cast<std::size_t>(level) < m_departments[department].levels.size();
}

Department& LevelManager::GetCurrentDepartment()
{
    return GetDepartment(m_currentDepartment);
}

int LevelManager::GetCurrentDepartmentType()
{
    return GetCurrentDepartment().type;
}

int LevelManager::GetCurrentLevelIndex() const
{
    return GetLevelNumber(m_currentDepartment, m_currentLevel);
}

std::string LevelManager::GetCurrentLevelName()
{
    return GetLevel(m_currentDepartment, m_currentLevel).name;
}

std::wstring LevelManager::GetCurrentDepartmentDisplayNameCaps()
{
    return GetCurrentDepartment().GetDisplayNameCaps();
}

// Takes the first department of that type; a type the progression lacks leaves the choice as it
// was.
void LevelManager::SelectEndlessDepartment(int type)
{
    for (std::size_t i = 0; i < m_departments.size(); ++i)
        if (m_departments[i].type == type)
        {
            m_endlessDepartment = static_cast<int>(i);
            return;
        }
}

int LevelManager::GetEndlessDepartmentType()
{
    return GetDepartment(m_endlessDepartment).type;
}

std::string LevelManager::GetEndlessLevelName()
{
    return GetDepartment(m_endlessDepartment).endlessLevel.name;
}

std::wstring LevelManager::GetEndlessDepartmentDisplayName()
{
    return GetDepartment(m_endlessDepartment).GetDisplayName();
}

std::wstring LevelManager::GetEndlessDepartmentDisplayNameCaps()
{
    return GetDepartment(m_endlessDepartment).GetDisplayNameCaps();
}

std::string LevelManager::GetEndlessDepartmentTableName()
{
    return GetDepartment(m_endlessDepartment).GetTableName();
}

Department& LevelManager::GetDepartment(int index)
{
    ThrowIfOutside(index, m_departments.size(), "department");
    return m_departments[index];
}

// Falls back to the first department, which throws when there are none.
Department& LevelManager::GetDepartmentByType(int type)
{
    for (Department& department : m_departments)
        if (department.type == type)
            return department;
    return GetDepartment(0);
}

LevelEntry& LevelManager::GetLevel(int department, int level)
{
    Department& entry = GetDepartment(department);
    ThrowIfOutside(level, entry.levels.size(), "level");
    return entry.levels[level];
}

int LevelManager::GetTotalLevelCount() const
{
    int count = 0;
    for (const Department& department : m_departments)
        count += static_cast<int>(department.levels.size());
    return count;
}

// Adds the level index to the levels of all earlier departments: with departments of 3 and 4
// levels, (1, 2) is 3 + 2 = 5. Indices are not checked, and a department past the end counts every
// level.
int LevelManager::GetLevelNumber(int department, int level) const
{
    int number = level;
    for (int i = 0; i < department && static_cast<std::size_t>(i) < m_departments.size(); ++i)
        number += static_cast<int>(m_departments[i].levels.size());
    return number;
}

// Moves one level on, into the next department's first level at a boundary; at the career's last
// level, or for a position naming no level, it changes nothing.
void LevelManager::GetNextLevel(int& department, int& level) const
{
    if (!IsValidLevel(department, level))
        return;
    if (static_cast<std::size_t>(level + 1) < m_departments[department].levels.size())
        ++level;
    else if (static_cast<std::size_t>(department + 1) < m_departments.size())
    {
        ++department;
        level = 0;
    }
}

void LevelManager::GetPreviousLevel(int& department, int& level) const
{
    if (!IsValidLevel(department, level))
        return;
    if (level > 0)
        --level;
    else if (department > 0)
    {
        --department;
        level = static_cast<int>(m_departments[department].levels.size()) - 1;
    }
}

// Returns the lowest badge whose level number is this level's, or -1 for none or an invalid
// position.
int LevelManager::GetMeritBadgeForLevel(int department, int level) const
{
    if (!IsValidLevel(department, level))
        return -1;
    const int number = GetLevelNumber(department, level);
    for (std::size_t badge = 0; badge < m_meritBadgeLevels.size(); ++badge)
        if (m_meritBadgeLevels[badge] == number)
            return static_cast<int>(badge);
    return -1;
}

void LevelManager::LoadDepartmentResources(int type)
{
    // Asking for the group already loaded does nothing.
    if (type == m_loadedDepartmentResources)
        return;
    Brantle::ResourceManager* resources = Brantle::ResourceManager::Instance();
    // Only one department's group is held, so the previous one is unloaded first; its group name
    // is the department name plus "-resources".
    if (m_loadedDepartmentResources != NoDepartment)
    {
        const std::wstring group =
            Brantle::FromUtf8(std::string(DepartmentNames[m_loadedDepartmentResources]) + "-resources");
        resources->Unload(group.c_str());
        m_loadedDepartmentResources = NoDepartment;
    }
    // A type outside 0 to Count - 1 leaves nothing loaded.
    if (type >= 0 && type < DepartmentType::Count)
    {
        const std::wstring group = Brantle::FromUtf8(std::string(DepartmentNames[type]) + "-resources");
        resources->Load(group.c_str(), nullptr);
        m_loadedDepartmentResources = type;
    }
}

LevelManager::NextModeStep LevelManager::ChooseNextStep() const
{
    const int total = GetTotalLevelCount();
    // With no levels there is no screen to go to.
    if (total == 0)
        return Nothing;
    // A position that names no level counts as none rather than failing the screen change.
    if (IsValidLevel(m_currentDepartment, m_currentLevel))
    {
        const Department& department = m_departments[m_currentDepartment];
        // The epilogue follows the career's last level, and only until it has been seen.
        if (GetLevelNumber(m_currentDepartment, m_currentLevel) == total - 1 && !m_seenEpilogue &&
            !m_epilogue.empty())
            return Epilogue;
        // Every level of every department must have its expert goal; unlike the epilogue, this can
        // follow any valid position.
        const bool allExpert = std::all_of(m_departments.begin(), m_departments.end(),
                                           [](const Department& d)
                                           {
                                               return std::all_of(d.levels.begin(), d.levels.end(),
                                                                  [](const LevelEntry& entry)
                                                                  { return entry.achievedExpertScore; });
                                           });
        if (allExpert && !m_seenExpertEpilogue && !m_expertEpilogue.empty())
            return ExpertEpilogue;
        // After every win of the department's last level, but never twice in a row.
        if (static_cast<std::size_t>(m_currentLevel + 1) == department.levels.size() &&
            !department.outro.empty() && m_lastStep != DepartmentOutro)
            return DepartmentOutro;
        return LevelSelect;
    }
    // With no position, an unlocked first level means the career has begun, so the level select
    // follows; otherwise the first department's intro comes first if it has one that is unseen.
    if (IsValidLevel(0, 0) && m_departments[0].levels[0].unlocked)
        return LevelSelect;
    if (m_departments[0].seenIntro || m_departments[0].intro.empty())
        return FirstLevel;
    return DepartmentIntro;
}

// Searches backward from the career's end, so the furthest unlocked level wins; the outputs are
// untouched when none is unlocked.
bool LevelManager::FindLastUnlockedLevel(int& department, int& level) const
{
    for (int d = static_cast<int>(m_departments.size()) - 1; d >= 0; --d)
        for (int l = static_cast<int>(m_departments[d].levels.size()) - 1; l >= 0; --l)
            if (m_departments[d].levels[l].unlocked)
            {
                department = d;
                level = l;
                return true;
            }
    return false;
}

// The same backward search, for the furthest level with a score above 0.
bool LevelManager::FindLastScoredLevel(int& department, int& level) const
{
    for (int d = static_cast<int>(m_departments.size()) - 1; d >= 0; --d)
        for (int l = static_cast<int>(m_departments[d].levels.size()) - 1; l >= 0; --l)
            if (m_departments[d].levels[l].highScore > 0)
            {
                department = d;
                level = l;
                return true;
            }
    return false;
}

Brantle::ApplicationMode* LevelManager::NextMode()
{
    // The selection flags describe only the coming level select, so each call clears them.
    ClearSelectionAnimation();
    const NextModeStep step = ChooseNextStep();
    if (step == FirstLevel || step == LevelSelect)
    {
        // No position yet: use the furthest unlocked level, or level (0, 0) when none is unlocked.
        if (!IsValidLevel(m_currentDepartment, m_currentLevel))
        {
            int department = 0;
            int level = 0;
            if (!FindLastUnlockedLevel(department, level))
                department = level = 0;
            SetCurrentLevel(department, level);
        }
        else if (m_pendingAdvance)
        {
            const int previousDepartment = m_currentDepartment;
            const int previousLevel = m_currentLevel;
            AdvanceCurrentLevel();
            const LevelEntry& entry = GetLevel(m_currentDepartment, m_currentLevel);
            m_selectAdvanceToNextDepartment =
                !entry.unlocked && m_currentLevel == 0 && m_currentDepartment > 0;
            m_selectAdvanceToNextLevel =
                (m_currentDepartment != previousDepartment || m_currentLevel != previousLevel) &&
                m_currentLevel > 0;
            m_selectNewMeritBadge =
                entry.unlocked ? -1 : GetMeritBadgeForLevel(previousDepartment, previousLevel);
            m_pendingAdvance = false;
        }
        // Unlocking after the flags are worked out lets them still see that the level was locked.
        UnlockCurrentLevel();
    }

    Brantle::ApplicationMode* screen = nullptr;
    switch (step)
    {
    case Epilogue:
        screen = new InterstitialMode(m_epilogue);
        // Marking saves at once, so ChooseNextStep will not pick this step again.
        MarkEpilogueSeen();
        break;
    case ExpertEpilogue:
        screen = new InterstitialMode(m_expertEpilogue);
        MarkExpertEpilogueSeen();
        // Clearing the position sends the next call down the no-position path, to the furthest
        // unlocked level.
        SetCurrentLevel(-1, -1);
        break;
    case DepartmentIntro:
        // The position is set to the first department only long enough to read and mark its intro;
        // cleared again, the next call finds the intro seen and goes to the first level.
        SetCurrentLevel(0, 0);
        screen = new InterstitialMode(GetCurrentDepartment().intro);
        MarkCurrentIntroSeen();
        SetCurrentLevel(-1, -1);
        break;
    case DepartmentOutro:
        screen = new InterstitialMode(GetCurrentDepartment().outro);
        MarkCurrentOutroSeen();
        break;
    case FirstLevel:
        screen = new GameMode(false);
        break;
    case LevelSelect:
        screen = new LevelSelectMode;
        break;
    case Nothing:
        break;
    }
    // Kept so the department outro is not chosen twice in a row.
    m_lastStep = step;
    return screen;
}

// These build a screen outside NextMode; the prologue and epilogue ones mark it seen, the
// department intro and outro ones mark nothing.
Brantle::ApplicationMode* LevelManager::CreatePrologueMode()
{
    auto* screen = new InterstitialMode(m_prologue);
    MarkPrologueSeen();
    return screen;
}

Brantle::ApplicationMode* LevelManager::CreateEpilogueMode()
{
    auto* screen = new InterstitialMode(m_epilogue);
    MarkEpilogueSeen();
    return screen;
}

Brantle::ApplicationMode* LevelManager::CreateExpertEpilogueMode()
{
    auto* screen = new InterstitialMode(m_expertEpilogue);
    MarkExpertEpilogueSeen();
    return screen;
}

// Looked up by type, so an unknown type shows the first department's text.
Brantle::ApplicationMode* LevelManager::CreateDepartmentIntroMode(int type)
{
    return new InterstitialMode(GetDepartmentByType(type).intro);
}

Brantle::ApplicationMode* LevelManager::CreateDepartmentOutroMode(int type)
{
    return new InterstitialMode(GetDepartmentByType(type).outro);
}

void LevelManager::ClearSelectionAnimation()
{
    m_selectAdvanceToNextDepartment = false;
    m_selectAdvanceToNextLevel = false;
    m_selectNewMeritBadge = -1;
}

// Writes when the expert goal is newly reached or the dollars beat the high score, and both fields
// are replaced together: a 300 expert win over a 500 plain score leaves 300 expert, and a 500
// plain win over a 300 expert score leaves 500 without expert.
void LevelManager::RecordLevelResult(int dollars, bool expert)
{
    if (!IsValidLevel(m_currentDepartment, m_currentLevel))
        return;
    const LevelEntry& entry = m_departments[m_currentDepartment].levels[m_currentLevel];
    if ((!entry.achievedExpertScore && expert) || entry.highScore < dollars)
        SetLevelScore(m_currentDepartment, m_currentLevel, dollars, expert);
}

void LevelManager::MarkCurrentLevelPlayed()
{
    if (IsValidLevel(m_currentDepartment, m_currentLevel))
        m_departments[m_currentDepartment].levels[m_currentLevel].played = true;
}

void LevelManager::RecordEndlessScore(int dollars)
{
    // An unchosen or out-of-range endless department records nothing.
    if (m_endlessDepartment < 0 || static_cast<std::size_t>(m_endlessDepartment) >= m_departments.size())
        return;
    if (m_departments[m_endlessDepartment].endlessLevel.highScore < dollars)
        SetEndlessHighScore(m_endlessDepartment, dollars);
}

void LevelManager::SetLevelUnlocked(int department, int level, bool unlocked)
{
    LevelEntry& entry = GetLevel(department, level);
    if (entry.unlocked == unlocked)
        return;
    entry.unlocked = unlocked;
    // Unlocking a department's first level also unlocks the endless levels of the departments
    // named in its endlessUnlocks; locking takes nothing back.
    if (unlocked && level == 0)
        for (const std::string& name : m_departments[department].endlessUnlocks)
        {
            const int type = DepartmentIndexFromName(name);
            // A department the progression does not have unlocks nothing (rather than
            // the first department's endless level).
            auto match = std::find_if(m_departments.begin(), m_departments.end(),
                                      [type](const Department& d) { return d.type == type; });
            if (type != DepartmentType::Count && match != m_departments.end())
                match->endlessLevel.unlocked = true;
        }
    // Reached only when the flag changed, so an unchanged call never saves.
    SaveProgress();
}

void LevelManager::SetLevelScore(int department, int level, int highScore, bool expert)
{
    LevelEntry& entry = GetLevel(department, level);
    if (entry.highScore == highScore && entry.achievedExpertScore == expert)
        return;
    entry.highScore = highScore;
    entry.achievedExpertScore = expert;
    SaveProgress();
}

void LevelManager::SetEndlessUnlocked(int department, bool unlocked)
{
    LevelEntry& entry = GetDepartment(department).endlessLevel;
    if (entry.unlocked == unlocked)
        return;
    entry.unlocked = unlocked;
    SaveProgress();
}

void LevelManager::SetEndlessHighScore(int department, int highScore)
{
    LevelEntry& entry = GetDepartment(department).endlessLevel;
    if (entry.highScore == highScore)
        return;
    entry.highScore = highScore;
    SaveProgress();
}

namespace
{
// Sets flag and returns true when it was clear.
bool Raise(bool& flag)
{
    if (flag)
        return false;
    flag = true;
    return true;
}
} // namespace

// Each of these marks saves only the first time the flag is raised.
void LevelManager::MarkPrologueSeen()
{
    if (Raise(m_seenPrologue))
        SaveProgress();
}

void LevelManager::MarkEpilogueSeen()
{
    if (Raise(m_seenEpilogue))
        SaveProgress();
}

void LevelManager::MarkExpertEpilogueSeen()
{
    if (Raise(m_seenExpertEpilogue))
        SaveProgress();
}

void LevelManager::MarkCurrentIntroSeen()
{
    if (Raise(GetCurrentDepartment().seenIntro))
        SaveProgress();
}

void LevelManager::MarkCurrentOutroSeen()
{
    if (Raise(GetCurrentDepartment().seenOutro))
        SaveProgress();
}

// A badge counts as earned once the furthest scored level is at or past its level number: a badge
// on level 5 is earned when level 7 has a score, even if level 5 has none.
bool LevelManager::IsMeritBadgeEarned(int badge) const
{
    if (badge < 0 || static_cast<std::size_t>(badge) >= m_meritBadgeLevels.size())
        return false;
    int department = 0;
    int level = 0;
    if (!FindLastScoredLevel(department, level))
        return false;
    return GetLevelNumber(department, level) >= m_meritBadgeLevels[badge];
}

void LevelManager::SaveProgress()
{
    // With no current account nothing is saved.
    if (Brantle::UserAccount* account = Brantle::GetCurrentUserAccount())
        account->SaveRecordFile(RecordName, *this);
}

// Rebuilding the career returns every level and department to its defaults; nothing is saved here,
// and ReadStatus writes the fresh record itself.
void LevelManager::ResetProgress()
{
    m_seenPrologue = false;
    m_seenEpilogue = false;
    m_seenExpertEpilogue = false;
    LoadProgression();
}

void LevelManager::ReadStatus(const std::wstring& folder, const std::wstring& name)
{
    try
    {
        XmlReader reader(GetXmlRecordSpec(folder, name));
        const xmlpp::Node* root = reader.GetRootNode();
        m_seenPrologue = reader.GetRequiredAttribute<bool>(root, "seenPrologue");
        m_seenEpilogue = reader.GetRequiredAttribute<bool>(root, "seenEpilogue");
        m_seenExpertEpilogue = reader.GetRequiredAttribute<bool>(root, "seenExpertEpilogue");
        // Matched by position: record departments or levels beyond the progression are ignored,
        // and ones the record lacks keep their defaults.
        const std::vector<xmlpp::Node*> departmentNodes = reader.FindNodes(root, "Department");
        for (std::size_t i = 0; i < departmentNodes.size() && i < m_departments.size(); ++i)
        {
            Department& department = m_departments[i];
            const xmlpp::Node* departmentNode = departmentNodes[i];
            department.seenIntro = reader.GetRequiredAttribute<bool>(departmentNode, "seenIntro");
            department.seenOutro = reader.GetRequiredAttribute<bool>(departmentNode, "seenOutro");
            const std::vector<xmlpp::Node*> levelNodes = reader.FindNodes(departmentNode, "Level");
            for (std::size_t j = 0; j < levelNodes.size() && j < department.levels.size(); ++j)
            {
                LevelEntry& entry = department.levels[j];
                entry.played = reader.GetRequiredAttribute<bool>(levelNodes[j], "played");
                entry.unlocked = reader.GetRequiredAttribute<bool>(levelNodes[j], "unlocked");
                // A score below 0 fails the read like any other missing or bad attribute.
                entry.highScore = reader.GetRequiredAttributeMin<int>(levelNodes[j], "highScore", 0);
                entry.achievedExpertScore =
                    reader.GetRequiredAttribute<bool>(levelNodes[j], "achievedExpertScore");
            }
            // Each department needs exactly one EndlessLevel element.
            const xmlpp::Node* endlessNode = reader.FindNodesInRange(departmentNode, "EndlessLevel", 1, 1)[0];
            department.endlessLevel.unlocked = reader.GetRequiredAttribute<bool>(endlessNode, "unlocked");
            department.endlessLevel.highScore =
                reader.GetRequiredAttributeMin<int>(endlessNode, "highScore", 0);
        }
    }
    catch (const std::exception& error)
    {
        // Damaged or unopenable (a reader error, FileOpenException): keep its bytes
        // for a look, then start the profile's progress over.
        const std::string path =
            Brantle::ToUtf8(GetXmlRecordBasePath(folder, name) + Brantle::UserAccount::RecordExtension);
        std::error_code setAsideError;
        const std::optional<std::string> setAside =
            Brantle::Platform::SetAsideDamagedFile(path, setAsideError);
        // Resetting discards whatever part of the record was applied before the error.
        ResetProgress();
        if (setAside)
            BRANTLE_LOG("LevelManager: %s; progress starts over, the record set aside as \"%s\"\n",
                        error.what(), setAside->c_str());
        else
        {
            // Its bytes have no other copy: nothing may write over them.
            Brantle::UserAccount::HoldRecord(folder, name);
            BRANTLE_LOG(
                "LevelManager: %s; progress starts over, the record \"%s\" could not be set aside (%s) "
                "and is left as it is: progress is not saved this session\n",
                error.what(), path.c_str(), setAsideError.message().c_str());
        }
        // A held record is never written over, whether it was held just above or earlier.
        if (Brantle::UserAccount::IsRecordHeld(folder, name))
            return;
        // A write that fails loses nothing: the damaged record gave no progress, and
        // its bytes are in the set-aside copy.
        try
        {
            WriteStatus(folder, name);
        }
        catch (const std::exception& writeError)
        {
            BRANTLE_LOG("LevelManager: fresh progress not written: %s\n", writeError.what());
        }
    }
}

// Writes the layout ReadStatus reads: one Department per department in order, each with its Level
// elements and then one EndlessLevel.
void LevelManager::WriteStatus(const std::wstring& folder, const std::wstring& name) const
{
    XmlWriter writer(
        Brantle::ToUtf8(GetXmlRecordBasePath(folder, name) + Brantle::UserAccount::RecordExtension));
    writer.StartDocument();
    writer.StartElement("LevelStatus");
    writer.WriteAttribute<bool>("seenPrologue", m_seenPrologue);
    writer.WriteAttribute<bool>("seenEpilogue", m_seenEpilogue);
    writer.WriteAttribute<bool>("seenExpertEpilogue", m_seenExpertEpilogue);
    for (const Department& department : m_departments)
    {
        writer.StartElement("Department");
        writer.WriteAttribute<bool>("seenIntro", department.seenIntro);
        writer.WriteAttribute<bool>("seenOutro", department.seenOutro);
        for (const LevelEntry& entry : department.levels)
        {
            writer.StartElement("Level");
            writer.WriteAttribute<bool>("played", entry.played);
            writer.WriteAttribute<bool>("unlocked", entry.unlocked);
            writer.WriteAttribute<int>("highScore", entry.highScore);
            writer.WriteAttribute<bool>("achievedExpertScore", entry.achievedExpertScore);
            writer.EndElement();
        }
        writer.StartElement("EndlessLevel");
        writer.WriteAttribute<bool>("unlocked", department.endlessLevel.unlocked);
        writer.WriteAttribute<int>("highScore", department.endlessLevel.highScore);
        writer.EndElement();
        writer.EndElement();
    }
    writer.EndElement();
    writer.EndDocument();
    writer.Save("level progress is not saved");
}

// These free functions only forward to the manager's write and read.
void SaveStatus(const std::wstring& folder, const std::wstring& key, LevelManager& manager)
{
    manager.WriteStatus(folder, key);
}

void LoadStatus(const std::wstring& folder, const std::wstring& key, LevelManager& manager)
{
    manager.ReadStatus(folder, key);
}

// An unknown name gives DepartmentType::Count rather than -1, the value LoadProgression and
// SetLevelUnlocked test for.
int DepartmentIndexFromName(const std::string& name)
{
    const int index = FindStringIndex(name, DepartmentNames, DepartmentType::Count);
    return index < 0 ? DepartmentType::Count : index;
}

// Spaces are removed first, then the text is cut at commas: " a, b" gives {"a", "b"}, and an empty
// or all-space string gives no names. A leading comma, a trailing comma or two commas in a row
// throw, since each leaves an empty piece or nothing after it.
std::vector<std::string> SplitEndlessUnlocks(const std::string& text)
{
    std::string rest;
    std::copy_if(text.begin(), text.end(), std::back_inserter(rest), [](char c) { return c != ' '; });
    std::vector<std::string> names;
    while (!rest.empty())
    {
        const std::size_t comma = rest.find(',');
        if (comma == std::string::npos)
        {
            names.push_back(rest);
            break;
        }
        std::string name = rest.substr(0, comma);
        rest = rest.substr(comma + 1);
        if (name.empty() || rest.empty())
            throw std::runtime_error("endlessUnlocks string cannot start or end in a comma");
        names.push_back(std::move(name));
    }
    return names;
}
} // namespace Quillbeck
