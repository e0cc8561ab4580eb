#include "Screens/HighScoresMode.h"

#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"

#include "Base/TextConversion.h"
#include "Framework/HighScoreTable.h"
#include "Platform/Clock.h"

namespace Quillbeck
{
namespace
{
void TopUp(Brantle::HighScoreTable& table)
{
    // The places filled from the top; the first empty score ends them.
    int filled = 0;
    while (filled < Brantle::HighScoreTable::MaxEntries && !table.GetField(filled + 1, L"Score").empty())
        ++filled;
    const int time = static_cast<int>(Brantle::Platform::GetCalendarSeconds());
    for (int k = 0; k < Brantle::HighScoreTable::MaxEntries - filled; ++k)
    {
        const std::wstring name =
            GameTextManager::Instance()->GetText(HighScoresMode::DefaultNameKeyPrefix + std::to_string(k));
        table.Submit(Brantle::HighScoreEntry(HighScoresMode::DefaultScores[k], name, time));
    }
}
} // namespace

void HighScoresMode::CreateDefaultScores()
{
    for (const char* department : DepartmentNames)
    {
        Brantle::HighScoreTable table(Brantle::FromUtf8(department));
        TopUp(table);
    }
}

void HighScoresMode::CreateDefaultScores(const std::wstring& folder)
{
    for (const char* department : DepartmentNames)
    {
        Brantle::HighScoreTable table(Brantle::FromUtf8(department), folder);
        TopUp(table);
    }
}
} // namespace Quillbeck
