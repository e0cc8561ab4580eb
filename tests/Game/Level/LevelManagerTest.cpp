// The level manager's progression file, positions and name look-ups.
#include "Game/GameDataFixture.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/GameDefinitions.h"
#include "Level/LevelManager.h"

#include <stdexcept>

using namespace Quillbeck;

namespace
{
// Each test hands its progression text to the fixture's files under the name LevelProgression.xml,
// then has the singleton manager read it, so the file has to be added before LoadProgression runs.
class LevelManagerTest : public GameDataFixture
{
protected:
    void Load(const std::string& text)
    {
        m_files.AddFile(L"LevelProgression.xml", text);
        LevelManager::Instance()->LoadProgression();
    }
};

TEST_F(LevelManagerTest, ReadsDepartmentsLevelsAndBadges)
{
    // Two departments, each with one endless level and its normal levels; the spaces in " Toys
    // ,Garden" check that the unlock names come back trimmed.
    Load("<P prologue=\"intro_movie\">\n"
         "<department name=\"Toys\" outro=\"toys_out\" endlessUnlocks=\" Toys ,Garden\">\n"
         "  <endlesslevel name=\"ToysEndless\"/>\n"
         "  <level name=\"Toys01\"/><level name=\"Toys02\" meritBadges=\"Sweets\"/>\n"
         "</department>\n"
         "<department name=\"Garden\">\n"
         "  <endlesslevel name=\"GardenEndless\"/>\n"
         "  <level name=\"Garden01\" meritBadges=\"Ceo\"/>\n"
         "</department>\n"
         "</P>\n");
    LevelManager* manager = LevelManager::Instance();
    ASSERT_EQ(manager->GetDepartmentCount(), 2);
    EXPECT_EQ(manager->GetPrologue(), "intro_movie");
    EXPECT_EQ(manager->GetDepartment(0).type, DepartmentType::Toys);
    EXPECT_EQ(manager->GetDepartment(0).outro, "toys_out");
    EXPECT_EQ(manager->GetDepartment(0).endlessUnlocks, (std::vector<std::string>{"Toys", "Garden"}));
    // Only the normal levels count: Toys01, Toys02 and Garden01 make 3, and the two endless levels
    // are left out.
    EXPECT_EQ(manager->GetTotalLevelCount(), 3);
    // Badges are looked up by department and by level within that department, and a level with no
    // meritBadges attribute gives -1.
    EXPECT_EQ(manager->GetMeritBadgeForLevel(0, 1), MeritBadgeType::Sweets);
    EXPECT_EQ(manager->GetMeritBadgeForLevel(1, 0), MeritBadgeType::Ceo);
    EXPECT_EQ(manager->GetMeritBadgeForLevel(0, 0), -1);

    manager->StartCareer();
    EXPECT_TRUE(manager->IsCareerMode());
    manager->SetCurrentLevel(1, 0);
    EXPECT_EQ(manager->GetCurrentLevelName(), "Garden01");
    // The index runs across departments: Toys holds 2 levels, so Garden01, the first of Garden, is
    // 0 + 2 = 2.
    EXPECT_EQ(manager->GetCurrentLevelIndex(), 2);
    EXPECT_EQ(manager->GetCurrentDepartmentType(), DepartmentType::Garden);
    manager->SelectEndlessDepartment(DepartmentType::Garden);
    EXPECT_EQ(manager->GetEndlessLevelName(), "GardenEndless");
    EXPECT_EQ(manager->GetEndlessDepartmentTableName(), "Garden");

    // The pair is packed as department * 10 + level so that one comparison checks both numbers.
    int department = 1, level = 0;
    // Garden01 is the last level, so the next level from (1, 0) stays (1, 0), which packs to 10.
    manager->GetNextLevel(department, level);
    EXPECT_EQ(department * 10 + level, 10);
    // Going back from (1, 0) crosses into the previous department and lands on its last level,
    // Toys02 at (0, 1), which packs to 1.
    manager->GetPreviousLevel(department, level);
    EXPECT_EQ(department * 10 + level, 1);
    // SetCurrentLevel takes a department that doesn't exist without complaint; only the name
    // look-up throws.
    manager->SetCurrentLevel(5, 0);
    EXPECT_THROW(manager->GetCurrentLevelName(), std::out_of_range);
}

TEST_F(LevelManagerTest, BrokenProgressionsThrow)
{
    // Each case pairs a broken file with the text its error detail must start with.
    const std::pair<const char*, const char*> cases[] = {
        {"<P><department name=\"Shoes\"><endlesslevel name=\"E\"/><level name=\"L\"/></department></P>",
         "invalid department name"},
        {"<P><department name=\"Toys\"><endlesslevel name=\"E\"/><level name=\"L\" meritBadges=\"Ad,Ceo\"/>"
         "</department></P>",
         "invalid MeritBadgeType: \"Ad,Ceo\""},
        {"<P><department name=\"Toys\"><level name=\"L\"/></department></P>",
         "couldn't find required child node \"endlesslevel\""},
        {"<P><department name=\"Toys\"><endlesslevel name=\"E\"/></department></P>",
         "node must have at least 1"},
    };
    for (const auto& [text, detail] : cases)
    {
        SCOPED_TRACE(text);
        try
        {
            Load(text);
            // Reached only when Load returned without throwing.
            ADD_FAILURE() << "no error";
        }
        catch (const FileReadException& error)
        {
            // rfind from position 0 can only match at the start, so this checks that the detail
            // begins with the expected text; each file is a single line, so the reported line is
            // always 1.
            EXPECT_EQ(error.GetDetail().rfind(detail, 0), 0u) << error.what();
            EXPECT_EQ(error.GetLine(), 1);
        }
    }
}

TEST(EndlessUnlocksTest, SplitsAtCommasIgnoringSpaces)
{
    // Empty text gives no names, and spaces around a name are dropped; an empty name at the start,
    // at the end or between two commas throws instead.
    EXPECT_EQ(SplitEndlessUnlocks(""), std::vector<std::string>{});
    EXPECT_EQ(SplitEndlessUnlocks(" Toys , Garden "), (std::vector<std::string>{"Toys", "Garden"}));
    for (const char* bad : {",Toys", "Toys,", "Toys,,Garden"})
        EXPECT_THROW(SplitEndlessUnlocks(bad), std::runtime_error) << bad;
}
} // namespace
