#include "Screens/HighScoresMode.h"

#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Game/GameDataFixture.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Engine/Platform/TempFolder.h"
#include "Framework/HighScoreTable.h"
#include "Platform/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <unistd.h>

using namespace Quillbeck;

namespace
{
// A text table with the default names "P0" to "P9".
class HighScoresModeTest : public GameDataFixture
{
protected:
    void SetUp() override
    {
        GameDataFixture::SetUp();
        std::string table = "<GameText>";
        for (int k = 0; k < 10; ++k)
            table += "<textElement id=\"scorestext.DefaultPlayer." + std::to_string(k) + "\"><text>P" +
                     std::to_string(k) + "</text></textElement>";
        m_files.AddFile(L"text.xml", table + "</GameText>");
        GameTextManager::Instance()->Load(L"text");
    }

    std::vector<Brantle::HighScoreEntry> Entries(const wchar_t* table) const
    {
        return Brantle::HighScoreTable(table, m_folder.Path().wstring()).GetEntries();
    }

    TempFolder m_folder;
};
} // namespace

TEST_F(HighScoresModeTest, EmptyTablesGetTenDefaults)
{
    const std::int64_t before = Brantle::Platform::GetCalendarSeconds();
    HighScoresMode::CreateDefaultScores(m_folder.Path().wstring());
    for (const char* department : DepartmentNames)
    {
        const auto entries = Entries(Brantle::FromUtf8(department).c_str());
        ASSERT_EQ(entries.size(), 10u) << department;
        for (int k = 0; k < 10; ++k)
        {
            EXPECT_EQ(entries[k].GetName(), L"P" + std::to_wstring(k));
            EXPECT_EQ(entries[k].GetScore(), 50 - 5 * k);
            EXPECT_GE(entries[k].GetTime(), before);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "Luxury.uhst"));
}

// A table with results keeps them and is topped up with the first defaults;
// a full one is left alone, so a second start adds nothing.
TEST_F(HighScoresModeTest, TablesAreToppedUpToTen)
{
    const std::wstring folder = m_folder.Path().wstring();
    {
        Brantle::HighScoreTable toys(L"Toys", folder);
        for (int score : {100, 7, 3})
            toys.Submit(Brantle::HighScoreEntry(score, L"Real", 5));
    }
    HighScoresMode::CreateDefaultScores(folder);
    HighScoresMode::CreateDefaultScores(folder);

    std::vector<int> scores;
    std::vector<std::wstring> names;
    for (const auto& entry : Entries(L"Toys"))
    {
        scores.push_back(entry.GetScore());
        names.push_back(entry.GetName());
    }
    EXPECT_EQ(scores, (std::vector<int>{100, 50, 45, 40, 35, 30, 25, 20, 7, 3}));
    EXPECT_EQ(names[1], L"P0");
    EXPECT_EQ(names[7], L"P6");
    EXPECT_EQ(Entries(L"Garden").size(), 10u);
}

// At start a damaged table keeps its whole entries, on disk as well, under the
// defaults that top it up (a damaged entry tag loses only that entry); a
// table too large to read gets the defaults. Each
// file is kept beside as ".bad", and a second start finds the same table.
TEST_F(HighScoresModeTest, DamagedTablesKeepTheirWholeEntries)
{
    std::vector<Brantle::HighScoreEntry> results;
    std::vector<std::wstring> real;
    for (int k = 0; k < 10; ++k)
    {
        results.emplace_back(1000 - k, L"Real" + std::to_wstring(k), 5);
        real.push_back(L"Real" + std::to_wstring(k));
    }
    const std::string full = Brantle::HighScoreTable::Format(results);
    const std::vector<std::wstring> fiveAndDefaults = {L"Real0", L"Real1", L"Real2", L"Real3", L"Real4",
                                                       L"P0",    L"P1",    L"P2",    L"P3",    L"P4"};
    const std::vector<std::wstring> defaults = {L"P0", L"P1", L"P2", L"P3", L"P4",
                                                L"P5", L"P6", L"P7", L"P8", L"P9"};
    std::string tagDamaged = full;
    tagDamaged[full.find("\t<score name=\"Real3\"") + 6] = 'E';
    std::vector<std::wstring> allButFourth = real;
    allButFourth.erase(allButFourth.begin() + 3);
    allButFourth.push_back(L"P0");
    struct Case
    {
        const char* table;
        std::string bytes;
        std::vector<std::wstring> names;
    };
    const Case cases[] = {
        {"Toys", full.substr(0, full.size() - 4), real},
        {"Fashion", full + "x", real},
        {"Housewares", full.substr(0, full.find("\t<score name=\"Real5\"") + 12), fiveAndDefaults},
        {"Garden",
         full.substr(0, full.size() - 20) + std::string(Brantle::HighScoreTable::MaxFileSize, ' ') +
             full.substr(full.size() - 20),
         defaults},
        {"Luxury", tagDamaged, allButFourth},
    };
    for (const Case& c : cases)
        m_folder.Write(std::string(c.table) + ".uhst", c.bytes);

    HighScoresMode::CreateDefaultScores(m_folder.Path().wstring());
    HighScoresMode::CreateDefaultScores(m_folder.Path().wstring());

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.table);
        std::vector<std::wstring> names;
        for (const auto& entry : Entries(Brantle::FromUtf8(c.table).c_str()))
            names.push_back(entry.GetName());
        EXPECT_EQ(names, c.names);
        const std::filesystem::path file = m_folder.Path() / (std::string(c.table) + ".uhst");
        EXPECT_EQ(TempFolder::ReadAll(file.string() + ".bad"), c.bytes);
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad.2"));
    }
}

// A damaged table that cannot be set aside, or whose kept entries cannot be
// written (the temporary file's name taken), stays as it is: the defaults
// never go over it. Once the disk takes the write, the next start keeps its
// whole entries.
TEST_F(HighScoresModeTest, DamagedTablesThatCannotBeReplacedStayAsTheyAre)
{
    std::vector<Brantle::HighScoreEntry> results;
    for (int k = 0; k < 10; ++k)
        results.emplace_back(1000 - k, L"Real" + std::to_wstring(k), 5);
    const std::string full = Brantle::HighScoreTable::Format(results);
    const std::string cutAfterFive = full.substr(0, full.find("\t<score name=\"Real5\""));
    const std::filesystem::path folder = m_folder.Path();
    const auto file = [&](const char* name) { return (folder / name).string(); };

    m_folder.Write("Toys.uhst", cutAfterFive);
    std::filesystem::create_directory(file("Toys.uhst.tmp"));
    m_folder.Write("Garden.uhst", "garbage");
    for (const char* copy : {".bad", ".bad.2", ".bad.3", ".bad.4"})
        m_folder.Write(std::string("Garden.uhst") + copy, copy);
    m_folder.Write("Garden.uhst.bad.5/inside", "x");

    HighScoresMode::CreateDefaultScores(folder.wstring());
    EXPECT_EQ(TempFolder::ReadAll(file("Toys.uhst")), cutAfterFive);
    EXPECT_FALSE(std::filesystem::exists(file("Toys.uhst.bad")));
    EXPECT_EQ(TempFolder::ReadAll(file("Garden.uhst")), "garbage");

    std::filesystem::remove(file("Toys.uhst.tmp"));
    HighScoresMode::CreateDefaultScores(folder.wstring());
    std::vector<std::wstring> names;
    for (const auto& entry : Entries(L"Toys"))
        names.push_back(entry.GetName());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Real0", L"Real1", L"Real2", L"Real3", L"Real4", L"P0",
                                                L"P1", L"P2", L"P3", L"P4"}));
    EXPECT_EQ(TempFolder::ReadAll(file("Toys.uhst.bad")), cutAfterFive);
    EXPECT_EQ(TempFolder::ReadAll(file("Garden.uhst")), "garbage");
    EXPECT_EQ(TempFolder::ReadAll(file("Garden.uhst.bad")), ".bad");
}

// A short table the disk refuses is logged once at the top-up, however many
// defaults it lacked: the file, why and what is not kept; the file stays, and
// the next start with a working disk tops it up.
TEST_F(HighScoresModeTest, ATableTheDiskRefusesIsLoggedOnceAtTheTopUp)
{
    struct Case
    {
        const char* name;
        // chmod does not refuse root, so the case is left out under root.
        bool refusedOnlyToUsers;
        std::function<void(const std::filesystem::path&)> refuse, undo;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder at the temporary name", false,
         [](const std::filesystem::path& folder)
         { std::filesystem::create_directory(folder / "Toys.uhst.tmp"); },
         [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "Toys.uhst.tmp"); },
         "Is a directory"},
        {"a read-only folder", true,
         [](const std::filesystem::path& folder)
         {
             std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_exec);
         },
         [](const std::filesystem::path& folder)
         { std::filesystem::permissions(folder, std::filesystem::perms::owner_all); },
         "Permission denied"},
    };
    std::vector<Brantle::HighScoreEntry> four;
    for (int k = 0; k < 4; ++k)
        four.emplace_back(1000 - k, L"Real" + std::to_wstring(k), 5);
    const std::string stored = Brantle::HighScoreTable::Format(four);
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.refusedOnlyToUsers && geteuid() == 0)
            continue;
        const std::filesystem::path folder = m_folder.Path() / std::to_string(index++);
        const std::string file = (folder / "Toys.uhst").string();
        m_folder.Write(folder.filename().string() + "/Toys.uhst", stored);
        c.refuse(folder);
        std::vector<std::string> lines;
        {
            Brantle::Log::Capture log;
            HighScoresMode::CreateDefaultScores(folder.wstring());
            std::istringstream text(log.Text());
            for (std::string line; std::getline(text, line);)
                if (line.find(file) != std::string::npos)
                    lines.push_back(line);
        }
        c.undo(folder);
        EXPECT_EQ(lines, std::vector<std::string>{"HighScoreTable: could not save \"" + file + "\" (" +
                                                  c.reason + "): the Toys high scores are not saved"});
        EXPECT_EQ(TempFolder::ReadAll(file), stored);

        HighScoresMode::CreateDefaultScores(folder.wstring());
        const auto entries = Brantle::HighScoreTable(L"Toys", folder.wstring()).GetEntries();
        ASSERT_EQ(entries.size(), 10u);
        EXPECT_EQ(entries[3].GetName(), L"Real3");
        EXPECT_EQ(entries[4].GetName(), L"P0");
    }
}
