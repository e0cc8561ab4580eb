// One level of the career as the progression file names it, with the
// current profile's progress on it.
#pragma once

#include <string>

namespace Quillbeck
{
struct LevelEntry
{
    // The level file's base name.
    std::string name;
    bool played = false;
    bool unlocked = false;
    // Best dollars of a won play, 0 none.
    int highScore = 0;
    // The expert goal was reached in the play that set the high score.
    bool achievedExpertScore = false;
};
} // namespace Quillbeck
