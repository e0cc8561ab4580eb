// The career: the departments of the progression file "LevelProgression" with
// their levels and movies, the current department and level of career play,
// the department of endless play, the play mode, and the department resource
// group that is loaded. Progress records, the choice of the next screen and
// the unlocking rules come with the career screens.
//
// Progression file (root of any name):
//   <LevelProgression prologue="..." epilogue="..." expertEpilogue="...">   all optional
//     <department name="Fashion" intro="..." outro="..." endlessUnlocks="Toys, Garden">
//       <endlesslevel name="FashionEndless"/>                               exactly one
//       <level name="Fashion01" meritBadges="Sweets"/>                      at least one
//     </department>                                                         at least one
//   </LevelProgression>
// A department name must be one of the five (exact case); a merit badge one
// of the twenty badge names. Errors are the reader's FileReadException (file,
// line, cause) and the runtime error "endlessUnlocks string cannot start or
// end in a comma".
//
// UI thread; created on first use, lives until exit.
#pragma once

#include "Level/Department.h"

#include <string>
#include <vector>

namespace Quillbeck
{
class LevelManager
{
public:
    enum PlayMode
    {
        PlayModeNone = 0,
        PlayModeCareer = 1,
        PlayModeEndless = 2,
    };
    // loadedDepartmentResources when no department group is loaded.
    static constexpr int NoDepartment = 5;

    // The first call builds the manager, follows profile changes from then on
    // and loads the progression once (its errors pass through that call; a
    // later profile change logs them and keeps what was read).
    static LevelManager* Instance();
    virtual ~LevelManager() = default;

    // Clears the movie-seen flags and reads the progression again.
    void ReloadForCurrentProfile();
    // Reads "LevelProgression.xml" from the program's data files. Throws as above;
    // the departments read before an error stay.
    void LoadProgression();

    // Play mode and position.
    void StartCareer();
    void StartEndless();
    bool IsCareerMode() const { return m_playMode == PlayModeCareer; }
    bool IsEndlessMode() const { return m_playMode == PlayModeEndless; }
    int GetPlayMode() const { return m_playMode; }
    void SetCurrentLevel(int department, int level);
    bool IsValidLevel(int department, int level) const;

    // The current career position; the department and level getters throw
    // std::out_of_range when there is none.
    Department& GetCurrentDepartment();
    int GetCurrentDepartmentType();
    int GetCurrentDepartmentIndex() const { return m_currentDepartment; }
    int GetCurrentDepartmentNumber() const { return m_currentDepartment + 1; }
    int GetCurrentLevelIndexInDepartment() const { return m_currentLevel; }
    int GetCurrentLevelNumberInDepartment() const { return m_currentLevel + 1; }
    // Running number of the current level (0 across all departments).
    int GetCurrentLevelIndex() const;
    int GetCurrentLevelNumber() const { return GetCurrentLevelIndex() + 1; }
    std::string GetCurrentLevelName();
    std::wstring GetCurrentDepartmentDisplayNameCaps();

    // Endless play.
    int GetEndlessDepartmentIndex() const { return m_endlessDepartment; }
    void SetEndlessDepartmentIndex(int index) { m_endlessDepartment = index; }
    // The first department of that type becomes the endless one; unchanged when none has it.
    void SelectEndlessDepartment(int type);
    int GetEndlessDepartmentType();
    int GetEndlessLevelNumber() const { return m_endlessDepartment + 1; }
    std::string GetEndlessLevelName();
    std::wstring GetEndlessDepartmentDisplayName();
    std::wstring GetEndlessDepartmentDisplayNameCaps();
    // The definition name ("Fashion" ...): the endless high-score table's name.
    std::string GetEndlessDepartmentTableName();

    // Departments and levels; indices outside the lists throw std::out_of_range.
    Department& GetDepartment(int index);
    int GetDepartmentCount() const { return static_cast<int>(m_departments.size()); }
    // The first department of that type, else the first department.
    Department& GetDepartmentByType(int type);
    LevelEntry& GetLevel(int department, int level);
    int GetTotalLevelCount() const;
    // Running number of a level: the level counts of the departments before it plus level.
    int GetLevelNumber(int department, int level) const;
    // The next level (past a department's last: the next department's first;
    // past the last department: unchanged) and the previous one likewise.
    void GetNextLevel(int& department, int& level) const;
    void GetPreviousLevel(int& department, int& level) const;
    void AdvanceCurrentLevel() { GetNextLevel(m_currentDepartment, m_currentLevel); }
    // The first badge type carried by the level, or -1.
    int GetMeritBadgeForLevel(int department, int level) const;

    const std::string& GetPrologue() const { return m_prologue; }
    const std::string& GetEpilogue() const { return m_epilogue; }
    const std::string& GetExpertEpilogue() const { return m_expertEpilogue; }

    // Makes the group "<Name>-resources" of department type the loaded
    // department group: nothing when it already is; otherwise the loaded one is
    // unloaded and, unless type is NoDepartment, the new one loaded (the
    // resource manager's errors pass through).
    void LoadDepartmentResources(int type);
    void LoadCurrentDepartmentResources() { LoadDepartmentResources(GetCurrentDepartmentType()); }
    void LoadEndlessDepartmentResources() { LoadDepartmentResources(GetEndlessDepartmentType()); }
    int GetLoadedDepartmentResources() const { return m_loadedDepartmentResources; }
    // The resource manager went away with every group (shutdown): no
    // department group is loaded any more. Does not build the manager.
    static void ForgetDepartmentResources();

private:
    LevelManager() = default;
    // The one instance, built without reading anything.
    static LevelManager& Storage();

    std::vector<Department> m_departments;
    std::string m_prologue;
    std::string m_epilogue;
    std::string m_expertEpilogue;
    bool m_seenPrologue = false;
    bool m_seenEpilogue = false;
    bool m_seenExpertEpilogue = false;
    int m_currentDepartment = -1;
    int m_currentLevel = -1;
    int m_endlessDepartment = -1;
    int m_loadedDepartmentResources = NoDepartment;
    int m_playMode = PlayModeNone;
    std::vector<int> m_meritBadgeLevels;
};

// The index of name among the five department names (exact case), or 5.
int DepartmentIndexFromName(const std::string& name);
// "Toys, Garden" gives {"Toys", "Garden"}: spaces dropped, split at commas. An
// empty text gives no names; an empty name (a comma at either end, two in a
// row) throws std::runtime_error "endlessUnlocks string cannot start or end in a comma".
std::vector<std::string> SplitEndlessUnlocks(const std::string& text);
} // namespace Quillbeck
