#include "Screens/HighScoresMode.h"

#include "Game/GameDataFixture.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"

#include "Base/TextConversion.h"
#include "Engine/Platform/TempFolder.h"
#include "Framework/HighScoreTable.h"
#include "Platform/Clock.h"

#include <gtest/gtest.h>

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
