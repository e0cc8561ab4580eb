// One goodie offered at a place of the endless floor: its type (a PowerupType,
// PowerupType::None for "nothing"), the state handed to the object placed for
// it (-1: the object's default), its price in upgrade cash, and whether it
// was bought.
#pragma once

#include "Foundation/GameDefinitions.h"

namespace Quillbeck
{
struct EndlessPowerup
{
    int type = PowerupType::None;
    int state = 0;
    int cost = 0;
    bool purchased = false;

    // The shared "none" entry: type None, state 0, cost 0, not purchased.
    static const EndlessPowerup& None();

    bool operator==(const EndlessPowerup&) const = default;
};
} // namespace Quillbeck
