// A damaged or missing file of each kind the game reads from data/ is
// reported naming the file (and, for XML, the line): the error box that the
// program's entry shows for what reaches it, or the text table's and the
// level's own error boxes; images and damaged movies, which the game does
// without, with a log line. Never a crash. Each case runs the real game
// over a mirror of data/ with one file cut short, replaced by junk or removed.
#include "Game/PlayHarness.h"
#include "Game/Screens/DataMirror.h"

#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Screens/CreditsMode.h"
#include "Screens/GameIntroHelpMode.h"

#include "Base/EngineError.h"
#include "Base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Quillbeck;
using GameTest::DataMirror;
using GameTest::PlayHarness;
using GameTest::PlayHarnessOptions;

namespace
{
enum class Damage
{
    CutShort, // the first half of the file
    Junk,     // bytes that are no file of its kind
    Missing,
};

// What the game is doing when it meets the file.
enum class Trigger
{
    Start,       // the harness starts: text table and start-up groups
    Credits,     // the credits screen: its group, layout and images
    CareerLevel, // the first career level: settings, level file
    Progression, // the career's progression is read again (a profile change)
    LessonMovie, // the first level's lesson movie
};

struct Case
{
    const char* file; // relative to data/
    Damage damage;
    Trigger trigger;
    // True: the game stops with the entry point's error box; false: it goes on.
    bool fatal;
    // What the report (the error box's text, or the log) names: the file,
    // and for XML its line.
    const char* named;
    bool line;
};

std::string Damaged(const std::string& content, Damage damage)
{
    if (damage == Damage::CutShort)
        return content.substr(0, content.size() / 2);
    return "\x01\x02 this is no data file \xff";
}

// Runs the trigger; the text of an error that escapes (what the entry point
// would show), or nothing.
std::optional<std::string> RunTrigger(PlayHarness& harness, Trigger trigger)
{
    try
    {
        switch (trigger)
        {
        case Trigger::Start:
            break;
        case Trigger::Credits:
            harness.Push(new CreditsMode);
            break;
        case Trigger::CareerLevel:
        {
            LevelManager* manager = LevelManager::Instance();
            manager->LoadProgression();
            manager->StartCareer();
            manager->SetCurrentLevel(0, 0);
            harness.Push(new GameMode(false));
            break;
        }
        case Trigger::Progression:
            LevelManager::Instance()->LoadProgression();
            break;
        case Trigger::LessonMovie:
            harness.Push(new GameIntroHelpMode);
            break;
        }
        harness.Step(20);
    }
    catch (const Brantle::engine_error& error)
    {
        return std::string(error.GetFile()) + ":" + std::to_string(error.GetLine()) + ": " + error.what();
    }
    catch (const std::exception& error)
    {
        return std::string(error.what());
    }
    return std::nullopt;
}

const Case Cases[] = {
    // Resource groups with their layouts: a start-up group and a screen's.
    {"Sounds.xml", Damage::CutShort, Trigger::Start, true, "Sounds.xml", true},
    {"Credits.xml", Damage::CutShort, Trigger::Credits, true, "Credits.xml", true},
    {"Credits.xml", Damage::Junk, Trigger::Credits, true, "Credits.xml", true},
    {"Credits.xml", Damage::Missing, Trigger::Credits, true, "Credits.xml", false},
    // The text table: its error box, then the game goes on without texts.
    {"text.xml", Damage::CutShort, Trigger::Start, false, "file \"text\"", true},
    // Game settings and a level file: the level's error box, then the menu.
    {"GameSettings.xml", Damage::CutShort, Trigger::CareerLevel, false, "GameSettings.xml", true},
    {"levels/Fashion01.xml", Damage::CutShort, Trigger::CareerLevel, false, "Fashion01.xml", true},
    {"levels/Fashion01.xml", Damage::Missing, Trigger::CareerLevel, false, "Fashion01.xml", false},
    {"LevelProgression.xml", Damage::CutShort, Trigger::Progression, true, "LevelProgression.xml", true},
    // Images: logged by name, drawn as nothing; the screen still works.
    {"images/Menus/CreditsPage0.png", Damage::CutShort, Trigger::Credits, false, "Image CreditsPage0", false},
    {"images/Menus/CreditsPage0.png", Damage::Junk, Trigger::Credits, false, "Image CreditsPage0", false},
    {"images/Menus/CreditsPage0.png", Damage::Missing, Trigger::Credits, false, "Image CreditsPage0", false},
    // A sound: its group does not load (the loading screen's error box).
    {"sounds/SFX_ButtonClick.ogg", Damage::CutShort, Trigger::Start, true, "sounds/SFX_ButtonClick.ogg",
     false},
    {"sounds/SFX_ButtonClick.ogg", Damage::Junk, Trigger::Start, true, "sounds/SFX_ButtonClick.ogg", false},
    // A movie: a damaged one ends at once with a log line; a missing one
    // is an error.
    {"movies/employee_basics_01.swf", Damage::CutShort, Trigger::LessonMovie, false, "employee_basics_01.swf",
     false},
    {"movies/employee_basics_01.swf", Damage::Junk, Trigger::LessonMovie, false, "employee_basics_01.swf",
     false},
    {"movies/employee_basics_01.swf", Damage::Missing, Trigger::LessonMovie, true, "employee_basics_01.swf",
     false},
};

class DamagedDataTest : public ::testing::TestWithParam<Case>
{
protected:
    // The career of the real data for the tests that follow.
    static void TearDownTestSuite()
    {
        PlayHarness restore;
        LevelManager::Instance()->LoadProgression();
    }
};

TEST_P(DamagedDataTest, IsReportedByName)
{
    const Case& c = GetParam();
    std::map<std::string, std::string> replaced;
    if (c.damage != Damage::Missing)
        replaced[c.file] = Damaged(DataMirror::ReadDataFile(c.file), c.damage);
    DataMirror data(replaced);
    if (c.damage == Damage::Missing)
    {
        ASSERT_TRUE(std::filesystem::remove(data.GetFolder() / c.file));
    }

    Brantle::Log::Capture log;
    std::optional<std::string> error;
    std::unique_ptr<PlayHarness> harness;
    try
    {
        PlayHarnessOptions options;
        options.dataFolder = data.GetFolder();
        harness = std::make_unique<PlayHarness>(options);
    }
    catch (const std::exception& startError)
    {
        error = startError.what();
    }
    if (harness)
        error = RunTrigger(*harness, c.trigger);
    EXPECT_EQ(error.has_value(), c.fatal) << error.value_or("") << "\n" << log.Text();
    const std::string report = error.value_or(log.Text());
    EXPECT_NE(report.find(c.named), std::string::npos) << report;
    if (c.line)
    {
        std::string lower = report;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char k) { return static_cast<char>(std::tolower(k)); });
        EXPECT_NE(lower.find("line "), std::string::npos) << report;
    }
    // The level's own error box.
    if (c.trigger == Trigger::CareerLevel)
    {
        EXPECT_NE(report.find("Message box: There was an error loading"), std::string::npos) << report;
    }
}

// "CreditsPage0png_Junk" and the like.
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    const std::string file = std::filesystem::path(info.param.file).filename().string();
    std::string name;
    std::copy_if(file.begin(), file.end(), std::back_inserter(name),
                 [](unsigned char k) { return std::isalnum(k) != 0; });
    const char* const damage[] = {"CutShort", "Junk", "Missing"};
    return name + "_" + damage[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedDataTest, ::testing::ValuesIn(Cases), CaseName);
} // namespace
