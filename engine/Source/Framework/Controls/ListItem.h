// One row of a list: the text shown and an int the screen keeps beside it
// (an account index, a level number ...).
#pragma once

#include <string>

namespace Brantle
{
struct ListItem
{
    std::wstring text;
    int value = 0;
};
} // namespace Brantle
