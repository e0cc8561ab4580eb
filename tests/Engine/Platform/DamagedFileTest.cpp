#include "Platform/DamagedFile.h"

#include "Engine/Platform/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

using namespace Brantle::Platform;
namespace fs = std::filesystem;

namespace
{
std::vector<std::string> FileNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

// Each damage takes the first free name; once all are taken the last one is
// replaced, so the earlier copies stay and no more appear.
TEST(DamagedFileTest, CopiesTakeTheNextFreeNameUpToTheCap)
{
    TempFolder folder;
    const std::string record = (folder.Path() / "LevelData.uad").string();
    const std::vector<std::string> copies = {"LevelData.uad.bad", "LevelData.uad.bad.2",
                                             "LevelData.uad.bad.3", "LevelData.uad.bad.4",
                                             "LevelData.uad.bad.5"};
    ASSERT_EQ(copies.size(), static_cast<std::size_t>(MaxSetAsideCopies));
    const auto damage = [&](const std::string& bytes)
    {
        folder.Write("LevelData.uad", bytes);
        std::error_code error;
        const std::optional<std::string> used = SetAsideDamagedFile(record, error);
        EXPECT_FALSE(error);
        EXPECT_FALSE(fs::exists(record));
        return used ? fs::path(*used).filename().string() : std::string("(failed)");
    };

    for (int k = 0; k < MaxSetAsideCopies; ++k)
        EXPECT_EQ(damage("damage " + std::to_string(k)), copies[static_cast<std::size_t>(k)]);
    EXPECT_EQ(damage("sixth"), copies.back());
    EXPECT_EQ(damage("seventh"), copies.back());
    EXPECT_EQ(FileNames(folder.Path()), copies);
    for (int k = 0; k + 1 < MaxSetAsideCopies; ++k)
        EXPECT_EQ(TempFolder::ReadAll(folder.Path() / copies[static_cast<std::size_t>(k)]),
                  "damage " + std::to_string(k));
    EXPECT_EQ(TempFolder::ReadAll(folder.Path() / copies.back()), "seventh");

    // A copy the player removed frees its name for the next one.
    fs::remove(folder.Path() / copies[1]);
    EXPECT_EQ(damage("again"), copies[1]);
    EXPECT_EQ(TempFolder::ReadAll(folder.Path() / copies[1]), "again");
}

// A name held by anything (a folder, a broken link) is not free; when the
// rename cannot be done the file stays where it was, and the error says why.
TEST(DamagedFileTest, OccupiedNamesAndFailures)
{
    TempFolder folder;
    const std::string record = (folder.Path() / "Toys.uhst").string();
    fs::create_directory(record + ".bad");
    fs::create_symlink(folder.Path() / "nowhere", record + ".bad.2");
    folder.Write("Toys.uhst", "damaged");
    std::error_code error;
    EXPECT_EQ(SetAsideDamagedFile(record, error), record + ".bad.3");
    EXPECT_FALSE(error);
    EXPECT_TRUE(fs::is_directory(record + ".bad"));
    EXPECT_TRUE(fs::is_symlink(record + ".bad.2"));

    // Nothing to set aside.
    EXPECT_EQ(SetAsideDamagedFile(record, error), std::nullopt);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(fs::exists(record + ".bad.4"));

    // Every name taken and the last one a folder with something in it.
    folder.Write("Toys.uhst.bad.4");
    folder.Write("Toys.uhst.bad.5/inside");
    folder.Write("Toys.uhst", "damaged again");
    EXPECT_EQ(SetAsideDamagedFile(record, error), std::nullopt);
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_EQ(error.message(), "Is a directory");
    EXPECT_EQ(TempFolder::ReadAll(record), "damaged again");
    EXPECT_TRUE(fs::exists(record + ".bad.5/inside"));
}

// A copy goes back only to a free name: nothing there is replaced.
TEST(DamagedFileTest, PutBackOnlyToAFreeName)
{
    TempFolder folder;
    const std::string record = (folder.Path() / "Toys.uhst").string();
    folder.Write("Toys.uhst", "damaged");
    std::error_code error;
    const std::optional<std::string> copy = SetAsideDamagedFile(record, error);
    ASSERT_TRUE(copy);

    folder.Write("Toys.uhst", "newer");
    EXPECT_FALSE(PutBackSetAsideFile(*copy, record, error));
    EXPECT_EQ(error, std::errc::file_exists);
    EXPECT_EQ(TempFolder::ReadAll(record), "newer");
    EXPECT_EQ(TempFolder::ReadAll(*copy), "damaged");

    fs::remove(record);
    EXPECT_TRUE(PutBackSetAsideFile(*copy, record, error));
    EXPECT_FALSE(error);
    EXPECT_EQ(TempFolder::ReadAll(record), "damaged");
    EXPECT_FALSE(fs::exists(*copy));
    EXPECT_FALSE(PutBackSetAsideFile(*copy, record, error));
    EXPECT_EQ(error, std::errc::file_exists);
}
