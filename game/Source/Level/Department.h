// One store department of the career, in progression-file order: its type
// (Department::Value), the movies shown before and after it, the endless
// levels its first level unlocks, its levels and its endless level.
#pragma once

#include "Level/LevelEntry.h"

#include <string>
#include <vector>

namespace Quillbeck
{
class Department
{
public:
    Department(int type, std::string intro, std::string outro)
        : type(type), intro(std::move(intro)), outro(std::move(outro))
    {
    }

    // "Fashion", "Toys" ...: the definition table's name, also the name of the
    // department's endless high-score table and of its resource group prefix.
    const char* GetTableName() const;
    // The texts of "gametext.<name>" and "gametext.<name>Caps".
    std::wstring GetDisplayName() const;
    std::wstring GetDisplayNameCaps() const;

    int type;
    std::string intro;
    std::string outro;
    bool seenIntro = false;
    bool seenOutro = false;
    std::vector<std::string> endlessUnlocks;
    std::vector<LevelEntry> levels;
    // Only name, unlocked and highScore are used.
    LevelEntry endlessLevel;
};
} // namespace Quillbeck
