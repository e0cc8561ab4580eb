/*
 * Maps a department's type to its table name and looks up its display texts.
 */
#include "Level/Department.h"

#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"

namespace Quillbeck
{
const char* Department::GetTableName() const
{
    // A type outside 0..Count gives an empty name, so the text keys become "gametext." and
    // "gametext.Caps".
    return type >= 0 && type < DepartmentType::Count ? DepartmentNames[type] : "";
}

std::wstring Department::GetDisplayName() const
{
    return GameTextManager::Instance()->GetText(std::string("gametext.") + GetTableName());
}

std::wstring Department::GetDisplayNameCaps() const
{
    return GameTextManager::Instance()->GetText(std::string("gametext.") + GetTableName() + "Caps");
}
} // namespace Quillbeck
