#include "Level/LevelManager.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Foundation/FileExceptions.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/XmlReader.h"
#include "Framework/ResourceManager.h"
#include "Framework/UserAccounts.h"

#include <algorithm>
#include <stdexcept>

namespace Quillbeck
{
namespace
{
constexpr const wchar_t* ProgressionFileName = L"LevelProgression";

void ThrowIfOutside(int index, std::size_t size, const char* what)
{
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw std::out_of_range(std::string("LevelManager: ") + what + " index " + std::to_string(index) +
                                " out of range");
}
} // namespace

LevelManager& LevelManager::Storage()
{
    static LevelManager instance;
    return instance;
}

void LevelManager::ForgetDepartmentResources()
{
    Storage().m_loadedDepartmentResources = NoDepartment;
}

LevelManager* LevelManager::Instance()
{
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
        instance.ReloadForCurrentProfile();
    }
    return &instance;
}

void LevelManager::ReloadForCurrentProfile()
{
    m_seenPrologue = false;
    m_seenEpilogue = false;
    m_seenExpertEpilogue = false;
    LoadProgression();
    // The profile's "LevelData" progress is read here once the level status record exists.
}

void LevelManager::LoadProgression()
{
    m_departments.clear();
    m_meritBadgeLevels.assign(MeritBadgeType::Count, -1);

    XmlReader reader(ProgressionFileName, L".xml", 1);
    const xmlpp::Node* root = reader.GetRootNode();
    m_prologue = reader.GetAttributeString(root, "prologue", true, nullptr);
    m_epilogue = reader.GetAttributeString(root, "epilogue", true, nullptr);
    m_expertEpilogue = reader.GetAttributeString(root, "expertEpilogue", true, nullptr);

    int runningNumber = 0;
    for (const xmlpp::Node* node : reader.FindNodesAtLeast(root, "department", 1))
    {
        const std::string name = reader.GetRequiredAttributeString(node, "name");
        const int type = DepartmentIndexFromName(name);
        if (type == DepartmentType::Count)
            reader.Fail(node, "invalid department name");
        Department department(type, reader.GetAttributeString(node, "intro", true, nullptr),
                              reader.GetAttributeString(node, "outro", true, nullptr));
        department.endlessUnlocks =
            SplitEndlessUnlocks(reader.GetAttributeString(node, "endlessUnlocks", true, nullptr));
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
    m_currentDepartment = -1;
    m_currentLevel = -1;
}

void LevelManager::StartEndless()
{
    m_playMode = PlayModeEndless;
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

int LevelManager::GetLevelNumber(int department, int level) const
{
    int number = level;
    for (int i = 0; i < department && static_cast<std::size_t>(i) < m_departments.size(); ++i)
        number += static_cast<int>(m_departments[i].levels.size());
    return number;
}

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
    if (type == m_loadedDepartmentResources)
        return;
    Brantle::ResourceManager* resources = Brantle::ResourceManager::Instance();
    if (m_loadedDepartmentResources != NoDepartment)
    {
        const std::wstring group =
            Brantle::FromUtf8(std::string(DepartmentNames[m_loadedDepartmentResources]) + "-resources");
        resources->Unload(group.c_str());
        m_loadedDepartmentResources = NoDepartment;
    }
    if (type >= 0 && type < DepartmentType::Count)
    {
        const std::wstring group = Brantle::FromUtf8(std::string(DepartmentNames[type]) + "-resources");
        resources->Load(group.c_str(), nullptr);
        m_loadedDepartmentResources = type;
    }
}

int DepartmentIndexFromName(const std::string& name)
{
    const int index = FindStringIndex(name, DepartmentNames, DepartmentType::Count);
    return index < 0 ? DepartmentType::Count : index;
}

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
