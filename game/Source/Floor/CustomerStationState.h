// The size and value of a customer station's cart, one record per station
// state. The game settings fill one table for the whole program; a settings
// file that holds state elements replaces it, one that holds none leaves it.
//
// Rules callers rely on:
// - Station states are 1-based: state s uses entry s - 1; state 0 has no cart.
// - Every entry of a loaded table has a valid cart size (IsValidCartSize) and
//   readyStateSquares within its cell count.
// - UI thread (the settings are read on it; stations read the table).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace xmlpp
{
class Node;
}

namespace Quillbeck
{
class XmlReader;

struct CustomerStationState
{
    int columns = 0;
    int rows = 0;
    int baseDollars = 0;
    int upgradeCost = 0;
    int fullContainerDollars = 0;
    int sameColorDollars = 0;
    int readyStateSquares = 0;
    float ringUpApprovalBase = 0.0f;
    float ringUpApprovalPerDollar = 0.0f;
    float ringUpApprovalFullCartBonus = 0.0f;
    float ringUpApprovalFullCartSameColorBonus = 0.0f;

    // Cell counts a cart can have, ascending.
    static constexpr std::array<int, 8> ValidCartSizes = {4, 6, 9, 12, 16, 20, 25, 30};
    static bool IsValidCartSize(int cells);
    // The cart kind (station frame, cart frame pair) of a cell count; -1 for
    // an invalid size.
    static int CartKind(int cells);

    // The table.
    static int GetCount();
    // Entry index (0-based); the caller keeps index within GetCount().
    static const CustomerStationState& GetEntry(int index);
    static const std::vector<CustomerStationState>& GetTable();
    static void SetTable(std::vector<CustomerStationState> table);

    // Reads the "CustomerStationStates/state" elements under the game
    // settings node: at least one replaces the table, none leaves it.
    // Rule breaks throw FileReadException naming the file and the line; the
    // table is unchanged then.
    static void LoadCustomerStationStates(XmlReader& reader, const xmlpp::Node* gameSettings);

    // "invalid grid size (c, r) for customer station state; total size must be one of the following: ..."
    static std::string InvalidGridSizeText(int columns, int rows);
};
} // namespace Quillbeck
