// The career: the departments of the progression file "LevelProgression" with
// their levels and movies, the current profile's progress on them, the current
// department and level of career play, the department of endless play, the
// play mode, the screen that follows a career start, a won level or a movie
// (NextMode), and the department resource group that is loaded.
//
// Progress is kept per profile in the XML record "LevelData", matched to the
// progression by position:
//   <LevelStatus seenPrologue="0" seenEpilogue="0" seenExpertEpilogue="0">
//     <Department seenIntro="1" seenOutro="0">                     one per department
//       <Level played="1" unlocked="1" highScore="250" achievedExpertScore="0"/>
//       <EndlessLevel unlocked="0" highScore="0"/>                 exactly one, after the levels
//     </Department>
//   </LevelStatus>
// It is written whenever a progress value really changes ("played" rides
// along with the next write) and read again on every profile change. A record
// that is damaged or cannot be opened is set aside beside itself as
// "LevelData.uad.bad" (then ".bad.2" and on: see Platform/DamagedFile.h),
// logged, and replaced at once by fresh progress. One that cannot be set
// aside is held (UserAccount::HoldRecord): left as it is, with the session's
// progress kept in memory only.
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

namespace Brantle
{
class ApplicationMode;
}

namespace Quillbeck
{
class LevelManager
{
public:
    // The screen NextMode builds.
    enum NextModeStep
    {
        Epilogue,
        ExpertEpilogue,
        DepartmentIntro,
        DepartmentOutro,
        FirstLevel,
        LevelSelect,
        Nothing,
    };
    static constexpr const wchar_t* RecordName = L"LevelData";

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

    // Clears the movie-seen flags, reads the progression again and then the
    // current profile's "LevelData" record when it has one.
    void ReloadForCurrentProfile();
    // Reads "LevelProgression.xml" from the program's data files. Throws as above;
    // the departments read before an error stay.
    void LoadProgression();

    // Play mode and position. StartCareer: career mode, no position, no
    // level-map animation and no pending advance. StartEndless: endless mode,
    // no endless department.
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

    // The screen that follows a career start, a won level (after
    // SetPendingAdvance) or a movie, for the caller to place on the stack;
    // null when the career has no levels. Moves the position, unlocks and
    // marks movies seen as it goes.
    Brantle::ApplicationMode* NextMode();
    NextModeStep GetLastStep() const { return m_lastStep; }
    // Movie screens of the level map's buttons. The first three mark their
    // movie seen; the department ones (of GetDepartmentByType) mark nothing.
    Brantle::ApplicationMode* CreatePrologueMode();
    Brantle::ApplicationMode* CreateEpilogueMode();
    Brantle::ApplicationMode* CreateExpertEpilogueMode();
    Brantle::ApplicationMode* CreateDepartmentIntroMode(int type);
    Brantle::ApplicationMode* CreateDepartmentOutroMode(int type);
    bool HasSeenPrologue() const { return m_seenPrologue; }
    bool HasSeenEpilogue() const { return m_seenEpilogue; }
    bool HasSeenExpertEpilogue() const { return m_seenExpertEpilogue; }

    // A level was won: the next NextMode that leads to the level map or the
    // first level moves on to the next level first.
    void SetPendingAdvance() { m_pendingAdvance = true; }
    bool IsAdvancePending() const { return m_pendingAdvance; }
    // What the level map animates when it opens, and the reset it does then.
    bool GetSelectAdvanceToNextDepartment() const { return m_selectAdvanceToNextDepartment; }
    bool GetSelectAdvanceToNextLevel() const { return m_selectAdvanceToNextLevel; }
    int GetSelectNewMeritBadge() const { return m_selectNewMeritBadge; }
    void ClearSelectionAnimation();

    // Results and progress. Each saves the record when, and only when, it
    // changed a value.
    // A won career level: stored when it is a better score or the first expert one.
    void RecordLevelResult(int dollars, bool expert);
    // The current level was loaded for play (not saved by itself); nothing
    // without a valid current position.
    void MarkCurrentLevelPlayed();
    // The total of an ended endless run: the endless level's best when higher.
    void RecordEndlessScore(int dollars);
    // Unlocking a department's first level unlocks the endless levels its
    // endlessUnlocks name.
    void SetLevelUnlocked(int department, int level, bool unlocked);
    void UnlockCurrentLevel() { SetLevelUnlocked(m_currentDepartment, m_currentLevel, true); }
    void SetLevelScore(int department, int level, int highScore, bool expert);
    void SetEndlessUnlocked(int department, bool unlocked);
    void SetEndlessHighScore(int department, int highScore);
    void MarkPrologueSeen();
    void MarkEpilogueSeen();
    void MarkExpertEpilogueSeen();
    void MarkCurrentIntroSeen();
    void MarkCurrentOutroSeen();

    // A badge is earned once the last scored level (in running order) has
    // reached the level that carries it; a badge no level carries counts as
    // earned once any level has a score.
    bool IsMeritBadgeEarned(int badge) const;

    // The "LevelData" record in folder (see above). Reading expects the
    // progression just read; a damaged or unopenable record is set aside,
    // logged and rewritten with fresh progress (or, when it cannot be set
    // aside, held and left as it is), and nothing is thrown for it.
    // Writing replaces the file atomically (a file that cannot be written is
    // logged); only libxml2 refusing the document throws FileWriteException.
    void ReadStatus(const std::wstring& folder, const std::wstring& name);
    void WriteStatus(const std::wstring& folder, const std::wstring& name) const;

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
    NextModeStep ChooseNextStep() const;
    // The last unlocked / scored level in running order; false when none.
    bool FindLastUnlockedLevel(int& department, int& level) const;
    bool FindLastScoredLevel(int& department, int& level) const;
    // Writes the record of the current profile (none: nothing).
    void SaveProgress();
    // Fresh progress: seen flags cleared, the progression read again.
    void ResetProgress();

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
    NextModeStep m_lastStep = Nothing;
    bool m_selectAdvanceToNextDepartment = false;
    bool m_selectAdvanceToNextLevel = false;
    int m_selectNewMeritBadge = -1;
    bool m_pendingAdvance = false;
};

// The profile record functions (see XmlRecord.h).
void SaveStatus(const std::wstring& folder, const std::wstring& key, LevelManager& manager);
void LoadStatus(const std::wstring& folder, const std::wstring& key, LevelManager& manager);

// The index of name among the five department names (exact case), or 5.
int DepartmentIndexFromName(const std::string& name);
// "Toys, Garden" gives {"Toys", "Garden"}: spaces dropped, split at commas. An
// empty text gives no names; an empty name (a comma at either end, two in a
// row) throws std::runtime_error "endlessUnlocks string cannot start or end in a comma".
std::vector<std::string> SplitEndlessUnlocks(const std::string& text);
} // namespace Quillbeck
