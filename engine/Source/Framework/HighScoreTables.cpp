/*
 * Scans the folder once at construction and builds one table for each plain file whose name ends
 * in the table extension, named by the rest of the file name. Submit and the two clear calls then
 * find tables in m_tables by exact name comparison.
 */
#include "Framework/HighScoreTables.h"

#include "Base/TextConversion.h"
#include "Framework/Application.h"
#include "Platform/FolderOperations.h"

namespace Brantle
{
HighScoreTables::HighScoreTables() : HighScoreTables(Application::GetInstance()->GetUserDataPath()) {}

HighScoreTables::HighScoreTables(std::wstring folder) : m_folder(std::move(folder))
{
    const std::string extension = ToUtf8(HighScoreTable::FileExtension);
    for (const Platform::FolderEntry& entry : Platform::ListFolder(ToUtf8(m_folder)))
    {
        const std::string& name = entry.name;
        // Skips folders, and names that are only the extension or shorter, so no table gets an
        // empty name.
        if (entry.isFolder || name.size() <= extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        // The extension is cut off and the name is widened again: a file "Arcade" plus the
        // extension becomes table "Arcade".
        m_tables.emplace_back(FromUtf8(name.substr(0, name.size() - extension.size())), m_folder);
    }
}

int HighScoreTables::Submit(const std::wstring& tableName, const HighScoreEntry& entry)
{
    for (HighScoreTable& table : m_tables)
        if (table.GetName() == tableName)
            return table.Submit(entry);
    // No stored table has that name, so this table exists only for the call and m_tables stays as
    // it was.
    HighScoreTable table(tableName, m_folder);
    return table.Submit(entry);
}

void HighScoreTables::ClearAll()
{
    for (HighScoreTable& table : m_tables)
        table.Clear();
}

void HighScoreTables::Clear(const std::wstring& tableName)
{
    for (HighScoreTable& table : m_tables)
        if (table.GetName() == tableName)
            table.Clear();
}
} // namespace Brantle
