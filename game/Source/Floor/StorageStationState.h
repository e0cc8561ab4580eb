// StorageStationState: one size a storage shelf can grow to, and the one
// table of them that the game settings fill ("StorageStationStates"). State
// number n (1-based) is row n - 1; the empty state {0, 0, 0} stands for no
// storage.
//
// UI thread only.
#pragma once

#include <vector>

namespace xmlpp
{
class Node;
}

namespace Quillbeck
{
class XmlReader;

struct StorageStationState
{
    int columns = 0;
    int rows = 0;
    int upgradeCost = 0;

    int CellCount() const { return columns * rows; }

    // The table, in file order.
    static const std::vector<StorageStationState>& GetStates();
    static int GetStateCount();
    // Row stateNumber - 1; the empty state for 0 or a number past the table.
    static StorageStationState GetState(int stateNumber);
    // The upgradeCost of every state in table order (entry i prices state i + 1).
    static std::vector<int> GetUpgradeCosts();

    // Reads "StorageStationStates/state" below the element. None found: the
    // table stays. Otherwise it is rebuilt in document order; "id" must count
    // 1, 2, ..., columns and rows >= 1 with 4, 9, 16 or 25 cells, upgradeCost
    // >= 0. Throws FileReadException (file, line); the states read before a
    // bad element stay.
    static void LoadStorageStationStates(XmlReader& reader, const xmlpp::Node* node);
    // Tests: an empty table, or one of their own.
    static void SetStates(std::vector<StorageStationState> states);
};
} // namespace Quillbeck
