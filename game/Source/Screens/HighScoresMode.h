// The high-score screen: one department's table at a time, "Prev" and "Next"
// through the five departments, and "OK" back. Opened after an endless run
// that made its table, it highlights the new entry and sets the stars
// twinkling while that table is shown. Also fills the tables with default
// entries at start-up.
#pragma once

#include "Screens/PagedMode.h"
#include "Screens/PlayerNameRoom.h"

#include <string>

namespace Quillbeck
{
class HighScoresMode : public PagedMode
{
public:
    // The scores of the default entries, best first.
    static constexpr int DefaultScores[10] = {50, 45, 40, 35, 30, 25, 20, 15, 10, 5};
    // The text keys of the default names are this prefix followed by 0 to 9.
    static constexpr const char* DefaultNameKeyPrefix = "scorestext.DefaultPlayer.";
    static constexpr int TableCount = 5;
    static constexpr int RowCount = 10;
    // A row: the name starts at NameX, the score ends at ScoreRight, both in RowFont.
    static constexpr float NameX = 283.0f;
    static constexpr float ScoreRight = 556.0f;
    static constexpr const char* RowFont = "Komika15";

    // The largest score a row keeps room for: above the largest run total
    // the endless levels allow (each shift's quota outgrows its best take).
    static constexpr int WidestScore = 999999;

    // A row's name ends clear of a score up to WidestScore. Throws
    // engine_error naming RowFont when it is not loaded.
    static PlayerNameRoom GetPlayerNameRoom();
    // The score as a row shows it: "$" and the table's text of it.
    static std::wstring ScoreText(const std::wstring& score);

    // Tops each department's table ("Fashion", "Toys", "Housewares", "Garden",
    // "Luxury") up to ten entries: a table with n entries gets the default
    // entries 0 to 9 - n (name from the text table, score from DefaultScores,
    // time now), each submitted and saved as a result would be. Needs the text
    // table loaded. Nothing is thrown; a table that cannot be saved is logged.
    // The first form uses the application's user-data folder.
    static void CreateDefaultScores();
    static void CreateDefaultScores(const std::wstring& folder);

    // tableIndex: the department shown first (0 to 4; others are clamped).
    // highlightRank: the rank (1 to 10) highlighted in that table; any other
    // value highlights nothing.
    HighScoresMode(int tableIndex, int highlightRank);

    int GetTable() const { return GetPage(); }

    void Enter() override;

private:
    bool HasPage(int table) const override { return table >= 0 && table < TableCount; }
    // One department's table, its highlight and its stars.
    void ShowPage(int table) override;
    void SetStars(bool on);

    int m_initialTable;
    int m_highlightRank;
};
} // namespace Quillbeck
