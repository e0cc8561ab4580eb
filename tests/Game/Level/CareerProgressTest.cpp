// The career's progress: the screen NextMode chooses on a small progression,
// the profile's "LevelData" record and the endless run's "EndlessSave".
#include "Level/EndlessGame.h"
#include "Level/LevelManager.h"

#include "Base/Log.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/XmlReader.h"
#include "Game/CareerWalk.h"
#include "Game/ProfileFolderFixture.h"
#include "Level/GameMode.h"
#include "Screens/InterstitialMode.h"
#include "Screens/LevelSelectMode.h"

#include "Engine/Platform/TempFolder.h"
#include "Platform/FileSystem.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

using namespace Quillbeck;

namespace
{
// Two departments of two levels. Fashion has an intro and an outro, Toys only
// an outro; F2 carries the Sweets badge, T1 the Ceo badge.
struct Progression
{
    std::string fashionIntro = "f_in";
    std::string epilogue = "epi";
    std::string expertEpilogue = "xepi";
    // The spaces around the names in the Toys unlock list test that names are trimmed.
    std::string toysUnlocks = " Fashion , Toys ";

    // Fashion is department 0 and Toys department 1. In each, the endless level comes first and is
    // not one of the two level indices.
    std::string Text() const
    {
        return "<LevelProgression prologue=\"pro\" epilogue=\"" + epilogue + "\" expertEpilogue=\"" +
               expertEpilogue +
               "\">\n"
               "<department name=\"Fashion\" intro=\"" +
               fashionIntro +
               "\" outro=\"f_out\" endlessUnlocks=\"Toys\">\n"
               "  <endlesslevel name=\"FE\"/><level name=\"F1\"/><level name=\"F2\" "
               "meritBadges=\"Sweets\"/>\n"
               "</department>\n"
               "<department name=\"Toys\" outro=\"t_out\" endlessUnlocks=\"" +
               toysUnlocks +
               "\">\n"
               "  <endlesslevel name=\"TE\"/><level name=\"T1\" meritBadges=\"Ceo\"/><level name=\"T2\"/>\n"
               "</department>\n"
               "</LevelProgression>\n";
    }
};

using CareerWalk::ReadFile;

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    // Opened in binary so the bytes land as given; any earlier content is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

// A data folder with the progression and a user-data folder with one current
// profile, read through a real file system.
class CareerProgressTest : public GameTest::ProfileFolderFixture
{
protected:
    void SetUp() override
    {
        // The data files are found by the listing the file system makes.
        SetProgression(Progression());
        ProfileFolderFixture::SetUp();
        // Returning on a fatal failure keeps the manager calls from running on a fixture that
        // failed to set up.
        if (HasFatalFailure())
            return;
        // Reloading and then starting the career gives every test a clean position; the endless
        // run singleton is cleared too.
        Manager()->ReloadForCurrentProfile();
        Manager()->StartCareer();
        ResetEndlessGame();
    }

    void TearDown() override
    {
        ResetEndlessGame();
        ProfileFolderFixture::TearDown();
    }

    static LevelManager* Manager() { return LevelManager::Instance(); }
    void SetProgression(const Progression& progression)
    {
        WriteFile(m_data / "LevelProgression.xml", progression.Text());
    }
    static std::filesystem::path RecordPath(const wchar_t* key)
    {
        // The record's file path under the current account.
        return Brantle::GetCurrentUserAccount()->GetRecordPath(key);
    }
    static std::string LevelData() { return ReadFile(RecordPath(LevelManager::RecordName)); }

    // Initialized when the fixture is built, so it is ready before SetUp writes the progression.
    std::filesystem::path m_data = DataFolder();
};

// What one NextMode call gives.
struct Next
{
    std::string screen; // "movie:<spec>", "level", "map" or "none"
    // The expected department and level index after the call, -1 when no level is current.
    int department;
    int level;
    bool walk = false;
    bool departmentOpens = false;
    // The expected GetSelectNewMeritBadge value; -1 means no new badge.
    int badge = -1;
};

std::string Describe(Brantle::ApplicationMode* screen)
{
    if (!screen)
        return "none";
    if (auto* movie = dynamic_cast<InterstitialMode*>(screen))
        return "movie:" + movie->GetMovieSpec();
    if (dynamic_cast<GameMode*>(screen))
        return "level";
    if (dynamic_cast<LevelSelectMode*>(screen))
        return "map";
    // Any other screen type gets its own label so that a mismatch shows in the failure.
    return "other";
}

TEST_F(CareerProgressTest, NextModeFollowsTheCareer)
{
    struct Case
    {
        const char* name;
        Progression progression;
        std::function<void(LevelManager&)> setup;
        std::vector<Next> expected;
    };
    const auto unlock = [](LevelManager& m, std::initializer_list<std::pair<int, int>> levels)
    {
        for (const auto& [department, level] : levels)
            m.SetLevelUnlocked(department, level, true);
    };
    Progression noIntro;
    noIntro.fashionIntro = "";
    Progression noEpilogues;
    noEpilogues.epilogue = noEpilogues.expertEpilogue = "";
    // Each case lists what successive NextMode calls must give, in order, starting from its own
    // setup.
    const Case cases[] = {
        {"fresh profile: intro, then the first level",
         {},
         [](LevelManager&) {},
         {{"movie:f_in", -1, -1}, {"level", 0, 0}}},
        {"fresh profile without an intro", noIntro, [](LevelManager&) {}, {{"level", 0, 0}}},
        {"a return to the career opens the map on the last unlocked level",
         {},
         [&](LevelManager& m) {
             // F1 and F2 are unlocked with no pending advance, so the map opens on F2, the last
             // unlocked level.
             unlock(m, {{0, 0}, {0, 1}});
         },
         {{"map", 0, 1}}},
        {"a won level walks to the next one",
         {},
         [&](LevelManager& m)
         {
             unlock(m, {{0, 0}});
             m.SetCurrentLevel(0, 0);
             // A pending advance on F1 counts as a win: the map opens on F2 with the walk flag,
             // and the check below expects F2 unlocked.
             m.SetPendingAdvance();
         },
         {{"map", 0, 1, true, false, -1}}},
        {"a won level whose next one is open: a walk, no badge",
         {},
         [&](LevelManager& m)
         {
             unlock(m, {{0, 0}, {0, 1}});
             m.SetCurrentLevel(0, 0);
             // F2 is already open here, yet the walk flag is still set and no badge is given.
             m.SetPendingAdvance();
         },
         {{"map", 0, 1, true, false, -1}}},
        {"a department's last level: outro, then the next department opens with its badge",
         {},
         [&](LevelManager& m)
         {
             unlock(m, {{0, 0}, {0, 1}});
             m.SetCurrentLevel(0, 1);
             // F2 is Fashion's last level and carries Sweets. The outro plays first, then the map
             // opens on T1 with the department flag and the Sweets badge.
             m.SetPendingAdvance();
         },
         {{"movie:f_out", 0, 1}, {"map", 1, 0, false, true, MeritBadgeType::Sweets}}},
        {"the career's last level: epilogue before the outro, the position stays",
         {},
         [&](LevelManager& m)
         {
             unlock(m, {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
             m.SetCurrentLevel(1, 1);
             // T2 ends the career, so the epilogue and then Toys' outro play, and the position
             // stays on T2 throughout.
             m.SetPendingAdvance();
         },
         {{"movie:epi", 1, 1}, {"movie:t_out", 1, 1}, {"map", 1, 1}}},
        {"every level expert: the expert epilogue clears the position",
         {},
         [&](LevelManager& m)
         {
             // Every level scored with the expert flag leads to the expert epilogue, after which
             // no level is current, and the map then opens on F1.
             for (int d = 0; d < 2; ++d)
                 for (int l = 0; l < 2; ++l)
                     m.SetLevelScore(d, l, 100, true);
             unlock(m, {{0, 0}});
             m.SetCurrentLevel(0, 0);
             m.SetPendingAdvance();
         },
         {{"movie:xepi", -1, -1}, {"map", 0, 0}}},
        {"no epilogues: the last level's outro only",
         noEpilogues,
         [&](LevelManager& m)
         {
             unlock(m, {{1, 1}});
             // There is no pending advance here, and the last level's outro still comes first.
             m.SetCurrentLevel(1, 1);
         },
         {{"movie:t_out", 1, 1}, {"map", 1, 1}}},
        {"StartCareer drops a pending advance",
         {},
         [&](LevelManager& m)
         {
             unlock(m, {{0, 0}});
             m.SetCurrentLevel(0, 0);
             m.SetPendingAdvance();
             // StartCareer after the advance drops it: the map opens on F1 with no walk.
             m.StartCareer();
         },
         {{"map", 0, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case rewrites the progression, deletes the record and reloads, so no case sees
        // another's progress.
        SetProgression(c.progression);
        std::filesystem::remove(RecordPath(LevelManager::RecordName));
        Manager()->ReloadForCurrentProfile();
        Manager()->StartCareer();
        c.setup(*Manager());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
        {
            SCOPED_TRACE("call " + std::to_string(i + 1));
            const Next& next = c.expected[i];
            // NextMode hands over the screen it creates; the unique_ptr deletes it after the
            // checks.
            std::unique_ptr<Brantle::ApplicationMode> screen(Manager()->NextMode());
            EXPECT_EQ(Describe(screen.get()), next.screen);
            EXPECT_EQ(Manager()->GetCurrentDepartmentIndex(), next.department);
            EXPECT_EQ(Manager()->GetCurrentLevelIndexInDepartment(), next.level);
            EXPECT_EQ(Manager()->GetSelectAdvanceToNextLevel(), next.walk);
            EXPECT_EQ(Manager()->GetSelectAdvanceToNextDepartment(), next.departmentOpens);
            EXPECT_EQ(Manager()->GetSelectNewMeritBadge(), next.badge);
            // Any level or map screen implies its level is unlocked.
            if (next.screen == "level" || next.screen == "map")
            {
                EXPECT_TRUE(Manager()->GetLevel(next.department, next.level).unlocked);
            }
        }
    }

    // The outro after every win of the department's last level, never twice in a row.
    Manager()->StartCareer();
    Manager()->SetCurrentLevel(0, 1);
    // F2 is set as current before each call. Its outro plays, the next call gives the map, and the
    // one after plays the outro again.
    for (const char* expected : {"movie:f_out", "map", "movie:f_out"})
    {
        Manager()->SetCurrentLevel(0, 1);
        std::unique_ptr<Brantle::ApplicationMode> screen(Manager()->NextMode());
        EXPECT_EQ(Describe(screen.get()), expected);
    }
}

TEST_F(CareerProgressTest, FreshProfileCareerStartWritesTheRecord)
{
    EXPECT_FALSE(std::filesystem::exists(RecordPath(LevelManager::RecordName)));
    // The first call, which gives the intro, already writes the record with seenIntro.
    std::unique_ptr<Brantle::ApplicationMode> intro(Manager()->NextMode());
    EXPECT_NE(LevelData().find("seenIntro=\"1\""), std::string::npos);
    std::unique_ptr<Brantle::ApplicationMode> level(Manager()->NextMode());
    // F1 unlocked, and with Fashion's opening the Toys endless run (endlessUnlocks="Toys").
    Manager()->ReloadForCurrentProfile();
    EXPECT_TRUE(Manager()->GetLevel(0, 0).unlocked);
    EXPECT_FALSE(Manager()->GetLevel(0, 1).unlocked);
    // Fashion's endlessUnlocks names Toys, so it is Toys' endless run (department 1) that opens,
    // not Fashion's own.
    EXPECT_TRUE(Manager()->GetDepartment(1).endlessLevel.unlocked);
    EXPECT_FALSE(Manager()->GetDepartment(0).endlessLevel.unlocked);
    EXPECT_TRUE(Manager()->GetDepartment(0).seenIntro);
}

TEST_F(CareerProgressTest, UnlocksBadgesAndLevelSteps)
{
    // " Fashion , Toys ": spaces around the commas are dropped.
    Manager()->SetLevelUnlocked(1, 0, true);
    EXPECT_TRUE(Manager()->GetDepartment(0).endlessLevel.unlocked);
    EXPECT_TRUE(Manager()->GetDepartment(1).endlessLevel.unlocked);

    Progression twoCommas;
    twoCommas.toysUnlocks = "Fashion,,Toys";
    SetProgression(twoCommas);
    // An empty name between two commas makes LoadProgression throw; the sound progression is then
    // restored.
    EXPECT_THROW(Manager()->LoadProgression(), std::runtime_error);
    SetProgression(Progression());
    Manager()->LoadProgression();

    // Sweets sits on F2 (number 1), Ceo on T1 (number 2); Ad on no level.
    EXPECT_FALSE(Manager()->IsMeritBadgeEarned(MeritBadgeType::Ad));
    Manager()->SetLevelScore(0, 0, 10, false);
    // Ad becomes earned once F1 has a score, though no level names it; Sweets waits for F2.
    EXPECT_TRUE(Manager()->IsMeritBadgeEarned(MeritBadgeType::Ad));
    EXPECT_FALSE(Manager()->IsMeritBadgeEarned(MeritBadgeType::Sweets));
    Manager()->SetLevelScore(0, 1, 10, false);
    EXPECT_TRUE(Manager()->IsMeritBadgeEarned(MeritBadgeType::Sweets));
    EXPECT_FALSE(Manager()->IsMeritBadgeEarned(MeritBadgeType::Ceo));

    // From T2, the career's last level, GetNextLevel stays put; from F2 it moves on to T1.
    const std::pair<std::pair<int, int>, std::pair<int, int>> ends[] = {{{1, 1}, {1, 1}}, {{0, 1}, {1, 0}}};
    for (const auto& [from, to] : ends)
    {
        int department = from.first, level = from.second;
        // GetNextLevel changes the department and level it is given in place.
        Manager()->GetNextLevel(department, level);
        EXPECT_EQ(std::make_pair(department, level), to);
    }
    int department = 0, level = 0;
    // GetPreviousLevel on the first level stays on (0, 0).
    Manager()->GetPreviousLevel(department, level);
    EXPECT_EQ(std::make_pair(department, level), std::make_pair(0, 0));
}

// A "LevelData" record with departmentCount departments of two levels each
// (and extraLevels more, unlocked with high score 900).
std::string LevelRecord(int departmentCount, int secondHighScore = 0, bool endless = true,
                        int extraLevels = 0)
{
    std::string text = "<LevelStatus seenPrologue=\"1\" seenEpilogue=\"0\" seenExpertEpilogue=\"1\">\n";
    for (int d = 0; d < departmentCount; ++d)
    {
        // In each department the first level is played with 300 and the expert flag; the second
        // has secondHighScore.
        text += "<Department seenIntro=\"1\" seenOutro=\"1\">\n"
                "<Level played=\"1\" unlocked=\"1\" highScore=\"300\" achievedExpertScore=\"1\"/>\n"
                "<Level played=\"0\" unlocked=\"1\" highScore=\"" +
                std::to_string(secondHighScore) + "\" achievedExpertScore=\"0\"/>\n";
        // Extra levels past the progression's two let a record from a longer progression be tried.
        for (int l = 0; l < extraLevels; ++l)
            text += "<Level played=\"1\" unlocked=\"1\" highScore=\"900\" achievedExpertScore=\"1\"/>\n";
        // Leaving out the EndlessLevel makes a record that counts as damaged.
        if (endless)
            text += "<EndlessLevel unlocked=\"1\" highScore=\"77\"/>\n";
        text += "</Department>\n";
    }
    return text + "</LevelStatus>\n";
}

TEST_F(CareerProgressTest, LevelDataRecord)
{
    const std::filesystem::path record = RecordPath(LevelManager::RecordName);
    // A copy set aside before is never replaced: the new one goes beside it.
    const std::filesystem::path earlier = record.string() + ".bad";
    const std::filesystem::path setAside = record.string() + ".bad.2";
    struct Case
    {
        const char* name;
        std::string record;
        bool damaged;
    };
    // A negative high score, a missing EndlessLevel or text that is not XML each count as damaged.
    // Extra departments and levels do not.
    const Case cases[] = {
        {"a sound record", LevelRecord(2), false},
        // From a longer progression: the elements beyond this one's are left alone.
        {"more departments and levels", LevelRecord(4, 0, true, 2), false},
        {"highScore -5", LevelRecord(2, -5), true},
        {"no EndlessLevel", LevelRecord(2, 0, false), true},
        {"not XML", "<LevelStatus", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The earlier copy is rewritten and ".bad.2" removed each time, so every case starts
        // alike.
        WriteFile(earlier, "an older one");
        std::filesystem::remove(setAside);
        WriteFile(record, c.record);
        Brantle::Log::Capture log;
        Manager()->ReloadForCurrentProfile();
        // A sound record unlocks T1, gives Toys' endless run 77 and marks the prologue seen. A
        // damaged one leaves fresh defaults.
        EXPECT_EQ(Manager()->GetLevel(1, 0).unlocked, !c.damaged);
        EXPECT_EQ(Manager()->GetDepartment(1).endlessLevel.highScore, c.damaged ? 0 : 77);
        EXPECT_EQ(Manager()->HasSeenPrologue(), !c.damaged);
        // Department and level counts come from the progression, whatever the record holds.
        EXPECT_EQ(Manager()->GetDepartmentCount(), 2);
        EXPECT_EQ(Manager()->GetDepartment(1).levels.size(), 2u);
        EXPECT_EQ(Manager()->GetLevel(1, 1).highScore, 0);
        if (c.damaged)
        {
            // Fresh progress is written at once; the old bytes are kept.
            EXPECT_EQ(ReadFile(setAside), c.record);
            EXPECT_TRUE(log.Contains("set aside as \"" + setAside.string() + "\"")) << log.Text();
            // The fresh record written in place of the damaged one unlocks nothing but keeps the
            // EndlessLevel elements.
            EXPECT_EQ(LevelData().find("unlocked=\"1\""), std::string::npos);
            EXPECT_NE(LevelData().find("<EndlessLevel"), std::string::npos);
        }
        else
        {
            // Reading a sound record leaves the file byte for byte as it was.
            EXPECT_EQ(LevelData(), c.record);
            EXPECT_FALSE(std::filesystem::exists(setAside));
        }
        EXPECT_EQ(ReadFile(earlier), "an older one");
    }

    // Round trip of what the manager writes.
    std::filesystem::remove(record);
    Manager()->ReloadForCurrentProfile();
    Manager()->SetCurrentLevel(1, 1);
    Manager()->MarkCurrentLevelPlayed();
    // Marking the level played does not write the record by itself. The reload below still finds
    // it played, because a later write saves it.
    EXPECT_FALSE(std::filesystem::exists(record));
    Manager()->SetLevelScore(0, 1, 250, true);
    Manager()->MarkPrologueSeen();
    Manager()->MarkCurrentOutroSeen();
    Manager()->SetEndlessHighScore(0, 42);
    Manager()->SetEndlessUnlocked(1, true);
    Manager()->ReloadForCurrentProfile();
    EXPECT_TRUE(Manager()->GetLevel(1, 1).played);
    EXPECT_EQ(Manager()->GetLevel(0, 1).highScore, 250);
    EXPECT_TRUE(Manager()->GetLevel(0, 1).achievedExpertScore);
    EXPECT_TRUE(Manager()->HasSeenPrologue());
    EXPECT_FALSE(Manager()->HasSeenEpilogue());
    EXPECT_TRUE(Manager()->GetDepartment(1).seenOutro);
    // The outro marked is that of the current level's department, Toys, so Fashion's stays unseen.
    EXPECT_FALSE(Manager()->GetDepartment(0).seenOutro);
    EXPECT_EQ(Manager()->GetDepartment(0).endlessLevel.highScore, 42);
    EXPECT_TRUE(Manager()->GetDepartment(1).endlessLevel.unlocked);

    // The same score twice writes once; a lower expert score is kept with its flag.
    Manager()->SetCurrentLevel(0, 0);
    Manager()->RecordLevelResult(500, false);
    std::filesystem::remove(record);
    // After the record is removed, the same score again, by either call, writes nothing, so the
    // file stays absent.
    Manager()->RecordLevelResult(500, false);
    Manager()->SetLevelScore(0, 0, 500, false);
    EXPECT_FALSE(std::filesystem::exists(record));
    // An expert result of 300 replaces the non-expert 500 and sets the flag; a later expert 200
    // does not replace 300.
    Manager()->RecordLevelResult(300, true);
    EXPECT_EQ(Manager()->GetLevel(0, 0).highScore, 300);
    EXPECT_TRUE(Manager()->GetLevel(0, 0).achievedExpertScore);
    Manager()->RecordLevelResult(200, true);
    EXPECT_EQ(Manager()->GetLevel(0, 0).highScore, 300);
    EXPECT_TRUE(std::filesystem::exists(record));

    // An endless run's total is kept only when it beats the department's best.
    Manager()->SelectEndlessDepartment(DepartmentType::Toys);
    struct Run
    {
        int total;
        int best;
        bool written;
    };
    // Each entry gives a total, the best expected after it and whether the record was written: 60
    // beats 0, 40 and an equal 60 do not, 61 does.
    const Run runs[] = {{60, 60, true}, {40, 60, false}, {60, 60, false}, {61, 61, true}};
    for (const Run& run : runs)
    {
        SCOPED_TRACE(run.total);
        // The record is removed before each run, so its existence afterwards shows whether that
        // call wrote it.
        std::filesystem::remove(record);
        Manager()->RecordEndlessScore(run.total);
        EXPECT_EQ(Manager()->GetDepartment(1).endlessLevel.highScore, run.best);
        EXPECT_EQ(Manager()->GetDepartment(0).endlessLevel.highScore, 42);
        EXPECT_EQ(std::filesystem::exists(record), run.written);
    }
}

TEST_F(CareerProgressTest, ThreeDepartmentsOfFiveKeepTheRestAtDefaults)
{
    // The root element here has no prologue or epilogue attributes.
    std::string five = "<P>";
    for (const char* name : {"Fashion", "Toys", "Housewares", "Garden", "Luxury"})
        five += std::string("<department name=\"") + name +
                "\"><endlesslevel name=\"E\"/><level name=\"A\"/>" + "<level name=\"B\"/></department>";
    WriteFile(m_data / "LevelProgression.xml", five + "</P>");
    // A record covering only three of the five departments.
    WriteFile(RecordPath(LevelManager::RecordName), LevelRecord(3, 20));
    Manager()->ReloadForCurrentProfile();
    for (int d = 0; d < 5; ++d)
    {
        SCOPED_TRACE(d);
        EXPECT_EQ(Manager()->GetLevel(d, 1).highScore, d < 3 ? 20 : 0);
        EXPECT_EQ(Manager()->GetLevel(d, 0).achievedExpertScore, d < 3);
        EXPECT_EQ(Manager()->GetDepartment(d).seenIntro, d < 3);
    }
    // A record shorter than the progression is not treated as damaged, so it is not set aside.
    EXPECT_FALSE(std::filesystem::exists(RecordPath(LevelManager::RecordName).string() + ".bad"));
}

TEST_F(CareerProgressTest, ANewProfileSeesNoEpilogue)
{
    Manager()->MarkEpilogueSeen();
    Manager()->SetLevelUnlocked(0, 0, true);
    const std::wstring first = Brantle::GetCurrentUserAccount()->GetName();
    // Switching to the new account reads that account's progress with no explicit reload, and
    // switching back restores the first account's.
    ASSERT_NE(Brantle::CreateUserAccount(L"Second"), nullptr);
    Brantle::SetCurrentUserAccount(L"Second");
    EXPECT_FALSE(Manager()->HasSeenEpilogue());
    EXPECT_FALSE(Manager()->GetLevel(0, 0).unlocked);
    Brantle::SetCurrentUserAccount(first);
    EXPECT_TRUE(Manager()->HasSeenEpilogue());
    EXPECT_TRUE(Manager()->GetLevel(0, 0).unlocked);
}

// An "EndlessSave" record with the given root attributes and one slot.
std::string EndlessRecord(const std::string& root, const std::string& type = "Sweets")
{
    // One slot at (10.5, 20) holding one purchased powerup of the given type.
    return "<EndlessGame " + root +
           ">\n"
           "<EndlessPowerupSlot x=\"10.5\" y=\"20\">\n"
           "<EndlessPowerup type=\"" +
           type +
           "\" state=\"-1\" cost=\"5\" purchased=\"1\"/>\n"
           "</EndlessPowerupSlot>\n"
           "</EndlessGame>\n";
}

TEST_F(CareerProgressTest, EndlessSaveRecord)
{
    EndlessGame* run = EndlessGame::Instance();
    run->SetShiftNumber(3);
    run->SetTotalDollars(1200);
    run->SetUpgradeCash(-40);
    EndlessPowerupSlot first(Brantle::Vector2<float>(12.5f, 300.0f));
    // A slot with two powerups, one purchased and one not, to check both kinds survive the round
    // trip.
    first.AddPowerup({PowerupType::Sweets, -1, 50, true});
    first.AddPowerup({PowerupType::SuperSweets, 2, 80, false});
    run->GetSlots() = {first, EndlessPowerupSlot(Brantle::Vector2<float>(0.0f, 1.0f))};
    // Toys is selected, so the saved department index is 1.
    Manager()->SelectEndlessDepartment(DepartmentType::Toys);
    EXPECT_FALSE(EndlessSaveExists());
    SaveEndlessSave();
    EXPECT_TRUE(EndlessSaveExists());

    ResetEndlessGame();
    // The index is set to -1 so the value the load sets can be seen.
    Manager()->SetEndlessDepartmentIndex(-1);
    LoadEndlessSave();
    EXPECT_EQ(Manager()->GetEndlessDepartmentIndex(), 1);
    EXPECT_EQ(run->GetShiftNumber(), 3);
    EXPECT_EQ(run->GetTotalDollars(), 1200);
    EXPECT_EQ(run->GetUpgradeCash(), -40);
    ASSERT_EQ(run->GetSlots().size(), 2u);
    EXPECT_EQ(run->GetSlots()[0].GetPosition().x, 12.5f);
    EXPECT_EQ(run->GetSlots()[0].GetPowerups(), first.GetPowerups());
    // The empty second slot comes back empty.
    EXPECT_TRUE(run->GetSlots()[1].GetPowerups().empty());

    struct Case
    {
        const char* name;
        std::string record; // empty: no record at all
        bool loads;
    };
    const std::string sound = "deptIndex=\"1\" shiftNumber=\"2\" totalDollars=\"90\" upgradeCash=\"-7\"";
    // A record that fails to load leaves department 0, shift 0, cash 0 and no slots. Negative cash
    // loads, but a negative total, an unknown or None powerup, a department past the two, or a
    // missing shift does not.
    const Case cases[] = {
        {"negative cash", EndlessRecord(sound), true},
        {"unknown goodie", EndlessRecord(sound, "Rocket"), false},
        {"none as a goodie", EndlessRecord(sound, "None"), false},
        {"no record", "", false},
        {"department beyond the progression",
         EndlessRecord("deptIndex=\"2\" shiftNumber=\"2\" totalDollars=\"90\" upgradeCash=\"-7\""), false},
        {"negative total",
         EndlessRecord("deptIndex=\"1\" shiftNumber=\"2\" totalDollars=\"-1\" upgradeCash=\"0\""), false},
        {"missing shift", EndlessRecord("deptIndex=\"1\" totalDollars=\"90\" upgradeCash=\"0\""), false},
    };
    const std::filesystem::path record = RecordPath(EndlessSaveRecordName);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(record);
        if (!c.record.empty())
            WriteFile(record, c.record);
        // Shift 9 and index -1 are set before each load, so a load shows as 2 and 1, and a failure
        // as the 0 defaults.
        run->SetShiftNumber(9);
        Manager()->SetEndlessDepartmentIndex(-1);
        LoadEndlessSave();
        EXPECT_EQ(Manager()->GetEndlessDepartmentIndex(), c.loads ? 1 : 0);
        EXPECT_EQ(run->GetShiftNumber(), c.loads ? 2 : 0);
        EXPECT_EQ(run->GetUpgradeCash(), c.loads ? -7 : 0);
        EXPECT_EQ(run->GetSlots().size(), c.loads ? 1u : 0u);
    }

    // A run ended by a failed shift is never saved.
    std::filesystem::remove(record);
    // A run marked over is not saved; after ResetEndlessGame it saves again.
    run->MarkOver();
    SaveEndlessSave();
    EXPECT_FALSE(EndlessSaveExists());
    ResetEndlessGame();
    SaveEndlessSave();
    EXPECT_TRUE(EndlessSaveExists());
}

// Takes the five set-aside names of record, the last as a folder, so that no
// copy of it can be set aside; the copies' bytes by name.
std::map<std::string, std::string> TakeSetAsideNames(const std::filesystem::path& record)
{
    std::map<std::string, std::string> copies;
    // The first four names get files whose bytes the returned map records, so a test can show none
    // of them changed.
    for (const char* suffix : {".bad", ".bad.2", ".bad.3", ".bad.4"})
    {
        copies[suffix] = std::string("copy ") + suffix;
        WriteFile(record.string() + suffix, copies[suffix]);
    }
    std::filesystem::create_directory(record.string() + ".bad.5");
    // The file inside keeps the fifth name a non-empty folder, which a rename cannot replace.
    WriteFile(record.string() + ".bad.5/inside", "in the way");
    return copies;
}

// A damaged record that cannot be set aside holds the only copy of its bytes:
// the session plays on with fresh progress that is never saved over it nor
// removes it; the next session, with a free name, sets it aside as usual.
TEST_F(CareerProgressTest, ADamagedRecordThatCannotBeSetAsideIsLeftAsItIs)
{
    // A second account for the profile switch in the level case.
    ASSERT_NE(Brantle::CreateUserAccount(L"Second"), nullptr);
    const std::wstring first = Brantle::GetCurrentUserAccount()->GetName();
    struct Case
    {
        const char* name;
        const wchar_t* key;
        std::string damaged;
        std::string logged;
        std::function<void()> read;
        // What a session that saves does after the read.
        std::function<void()> playOn;
    };
    const Case cases[] = {
        {"level progress", LevelManager::RecordName, LevelRecord(2, -5),
         "could not be set aside (Is a directory) and is left as it is: progress is not saved this session",
         [] { Manager()->ReloadForCurrentProfile(); },
         [first]
         {
             // The session starts from fresh progress: F2 is locked.
             EXPECT_FALSE(Manager()->GetLevel(0, 1).unlocked);
             // A career start, a won level and what follows it.
             Manager()->SetCurrentLevel(0, 0);
             Manager()->UnlockCurrentLevel();
             Manager()->MarkPrologueSeen();
             Manager()->MarkCurrentIntroSeen();
             Manager()->RecordLevelResult(500, true);
             Manager()->SetLevelUnlocked(0, 1, true);
             Manager()->SelectEndlessDepartment(DepartmentType::Toys);
             Manager()->RecordEndlessScore(70);
             EXPECT_EQ(Manager()->GetLevel(0, 0).highScore, 500);
             // Another profile and back reads the record again.
             Brantle::SetCurrentUserAccount(L"Second");
             Manager()->SetLevelUnlocked(0, 0, true);
             Brantle::SetCurrentUserAccount(first);
             Manager()->SetLevelScore(0, 1, 20, false);
         }},
        {"endless run", EndlessSaveRecordName, EndlessRecord("deptIndex=\"1\" shiftNumber=\"oops\""),
         "could not be set aside (Is a directory) and is left as it is: the run is not saved this session",
         [] { LoadEndlessSave(); },
         []
         {
             // The endless run starts fresh, at shift 0.
             EXPECT_EQ(EndlessGame::Instance()->GetShiftNumber(), 0);
             // A shift's start removes the saved run; leaving the run saves it.
             Brantle::GetCurrentUserAccount()->DeleteRecord(EndlessSaveRecordName, "the run stays");
             EndlessGame::Instance()->SetShiftNumber(4);
             SaveEndlessSave();
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::filesystem::path record = RecordPath(c.key);
        WriteFile(record, c.damaged);
        // The set-aside names are taken only after the damaged record is written.
        const std::map<std::string, std::string> copies = TakeSetAsideNames(record);
        {
            Brantle::Log::Capture log;
            c.read();
            c.playOn();
            // The log names the quoted record path, then the reason and what is not saved.
            EXPECT_TRUE(log.Contains("\"" + record.string() + "\" " + c.logged)) << log.Text();
        }
        // The record, every earlier copy and the blocking folder's file all keep their bytes.
        EXPECT_EQ(ReadFile(record), c.damaged);
        for (const auto& [suffix, bytes] : copies)
            EXPECT_EQ(ReadFile(record.string() + suffix), bytes) << suffix;
        EXPECT_EQ(ReadFile(record.string() + ".bad.5/inside"), "in the way");

        // The next start, with the last name free again.
        Brantle::ShutdownUserAccounts();
        std::filesystem::remove_all(record.string() + ".bad.5");
        Brantle::InitUserAccounts(UserFolder().wstring());
        ASSERT_EQ(Brantle::GetCurrentUserAccount()->GetName(), first);
        c.read();
        // This time the damaged bytes are set aside under ".bad.5".
        EXPECT_EQ(ReadFile(record.string() + ".bad.5"), c.damaged);
        c.playOn();
        EXPECT_TRUE(std::filesystem::exists(record));
        // With the damaged record set aside, playing on saves new bytes in its place.
        EXPECT_NE(ReadFile(record), c.damaged);
        std::filesystem::remove(record);
    }
}

// A record save the disk refuses (a folder at the temporary name) is logged
// with the file, why and what is not kept; the next read finds what was saved
// before.
TEST_F(CareerProgressTest, RefusedRecordSavesSayWhyAndWhatIsNotKept)
{
    struct Case
    {
        const char* name;
        const wchar_t* key;
        std::function<void(int)> save; // saves the record with a value
        std::function<int()> reload;   // that value, read back from the record
        const char* lost;
    };
    const Case cases[] = {
        {"level progress", LevelManager::RecordName,
         [](int score) { Manager()->SetLevelScore(0, 0, score, false); },
         []
         {
             Manager()->ReloadForCurrentProfile();
             return Manager()->GetLevel(0, 0).highScore;
         },
         "level progress is not saved"},
        {"endless run", EndlessSaveRecordName,
         [](int shift)
         {
             EndlessGame::Instance()->SetShiftNumber(shift);
             SaveEndlessSave();
         },
         []
         {
             LoadEndlessSave();
             return EndlessGame::Instance()->GetShiftNumber();
         },
         "the endless run is not saved"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string record = RecordPath(c.key).string();
        // Saving 10 first leaves a good record on disk.
        c.save(10);
        // A folder at the record path plus ".tmp" blocks the save, which writes under that name
        // first.
        std::filesystem::create_directory(record + ".tmp");
        {
            Brantle::Log::Capture log;
            c.save(20);
            // The log gives the path, the reason in parentheses, then what is not kept, and ends
            // the line.
            EXPECT_TRUE(log.Contains("XmlWriter: could not save \"" + record +
                                     "\" (Is a directory): " + c.lost + "\n"))
                << log.Text();
        }
        std::filesystem::remove(record + ".tmp");
        // With the folder gone, the reload finds the 10 saved before: the failed save left that
        // record alone.
        EXPECT_EQ(c.reload(), 10);
    }
    ResetEndlessGame();
}

TEST(EndlessPowerupSlotTest, HelpersFollowThePurchases)
{
    EndlessPowerupSlot slot;
    slot.AddPowerup({PowerupType::BeltStopper, -1, 10, false});
    slot.AddPowerup({PowerupType::Sweets, 1, 20, false});
    // A local EndlessGame rather than the shared instance, so the slots set here touch no other
    // test.
    EndlessGame run;
    run.GetSlots() = {slot};
    // An unpurchased BeltStopper does not count, and a slot with nothing purchased reports None.
    EXPECT_FALSE(run.HasBeltStopper());
    EXPECT_EQ(run.GetSlots()[0].GetPurchasedPowerup().type, PowerupType::None);

    EndlessPowerupSlot& bought = run.GetSlots()[0];
    // Purchases follow the order the powerups were added, and each call returns what it bought.
    EXPECT_EQ(bought.PurchaseNextPowerup().type, PowerupType::BeltStopper);
    EXPECT_TRUE(run.HasBeltStopper());
    EXPECT_EQ(bought.GetNextPowerup().type, PowerupType::Sweets);
    EXPECT_EQ(bought.PurchaseNextPowerup().type, PowerupType::Sweets);
    EXPECT_EQ(bought.GetNextPowerup(), EndlessPowerup::None());
    const std::vector<EndlessPowerup> before = bought.GetPowerups();
    // With nothing left to buy, the call returns None and leaves the list unchanged.
    EXPECT_EQ(bought.PurchaseNextPowerup(), EndlessPowerup::None());
    EXPECT_EQ(bought.GetPowerups(), before);

    // ClearPurchased undoes the purchases, so the BeltStopper no longer counts, and Clear then
    // empties the list.
    bought.ClearPurchased();
    EXPECT_FALSE(run.HasBeltStopper());
    bought.Clear();
    EXPECT_TRUE(bought.GetPowerups().empty());
    // The x of 0 is the position of the default-constructed slot that was copied into the run.
    EXPECT_EQ(bought.GetPosition().x, 0.0f);
}
} // namespace
