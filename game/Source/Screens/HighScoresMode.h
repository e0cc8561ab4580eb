// The high-scores screen's part that the start-up needs: the default entries
// of the five department tables. The screen itself is for now a stand-in: an
// empty opaque screen that keeps the table it was opened with.
#pragma once

#include "Framework/ApplicationMode.h"

#include <string>

namespace Quillbeck
{
class HighScoresMode : public Brantle::ApplicationMode
{
public:
    HighScoresMode(int tableIndex, int /*highlightRank*/)
        : ApplicationMode(Brantle::ModeDrawKind::Opaque), m_table(tableIndex)
    {
    }

    int GetTable() const { return m_table; }

    // The scores of the default entries, best first.
    static constexpr int DefaultScores[10] = {50, 45, 40, 35, 30, 25, 20, 15, 10, 5};
    // The text keys of the default names are this prefix followed by 0 to 9.
    static constexpr const char* DefaultNameKeyPrefix = "scorestext.DefaultPlayer.";

    // Tops each department's table ("Fashion", "Toys", "Housewares", "Garden",
    // "Luxury") up to ten entries: a table with n entries gets the default
    // entries 0 to 9 - n (name from the text table, score from DefaultScores,
    // time now), each submitted and saved as a result would be. Needs the text
    // table loaded. Nothing is thrown; a table that cannot be saved is logged.
    // The first form uses the application's user-data folder.
    static void CreateDefaultScores();
    static void CreateDefaultScores(const std::wstring& folder);

private:
    int m_table;
};
} // namespace Quillbeck
