// Every high-score table of a folder: one HighScoreTable per "*.uhst" file,
// in file-name order.
#pragma once

#include "Framework/HighScoreTable.h"

#include <string>
#include <vector>

namespace Brantle
{
class HighScoreTables
{
public:
    // Loads every table of the application's user-data folder.
    // Throws std::runtime_error when no Application exists.
    HighScoreTables();
    // Loads every table of folder.
    explicit HighScoreTables(std::wstring folder);

    // Submits the entry to the first table of that name (exact comparison) and
    // returns its place (-1 when it did not make the table). Without such a
    // table, a table of that name is loaded for the submission and dropped
    // again: this collection holds it only once it is built anew.
    int Submit(const std::wstring& tableName, const HighScoreEntry& entry);

    // Forget entries in memory only.
    void ClearAll();
    void Clear(const std::wstring& tableName);

    const std::vector<HighScoreTable>& GetTables() const { return m_tables; }

private:
    std::wstring m_folder;
    std::vector<HighScoreTable> m_tables;
};
} // namespace Brantle
