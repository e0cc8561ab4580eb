/*
 * Keeps one table of storage states, filled by LoadStorageStationStates or SetStates and read
 * through the static getters, which number states from 1.
 */
#include "Floor/StorageStationState.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/XmlReader.h"

#include <libxml++/nodes/node.h>

#include <string>

namespace Quillbeck
{
namespace
{
std::vector<StorageStationState>& Table()
{
    // A function-local static is constructed on the first call, so the table exists before any
    // getter uses it.
    static std::vector<StorageStationState> states;
    return states;
}

bool IsStorageSize(int cells)
{
    return cells == 4 || cells == 9 || cells == 16 || cells == 25;
}
} // namespace

const std::vector<StorageStationState>& StorageStationState::GetStates()
{
    return Table();
}

int StorageStationState::GetStateCount()
{
    return static_cast<int>(Table().size());
}

StorageStationState StorageStationState::GetState(int stateNumber)
{
    // With four states, 0 and 5 give the empty state and 2 gives Table()[1].
    if (stateNumber < 1 || stateNumber > GetStateCount())
        return StorageStationState();
    return Table()[static_cast<std::size_t>(stateNumber - 1)];
}

std::vector<int> StorageStationState::GetUpgradeCosts()
{
    std::vector<int> costs;
    for (const StorageStationState& state : Table())
        costs.push_back(state.upgradeCost);
    return costs;
}

void StorageStationState::LoadStorageStationStates(XmlReader& reader, const xmlpp::Node* node)
{
    const std::vector<xmlpp::Node*> elements = reader.FindNodes(node, "StorageStationStates/state");
    if (elements.empty())
        return;
    std::vector<StorageStationState>& states = Table();
    states.clear();
    int expectedId = 1;
    for (const xmlpp::Node* element : elements)
    {
        // The range min = max = expectedId makes the ids run 1, 2, 3, ... in document order; the
        // value read is not kept.
        reader.GetRequiredAttributeInRange<int>(element, "id", expectedId, expectedId);
        StorageStationState state;
        state.columns = reader.GetRequiredAttributeMin<int>(element, "columns", 1);
        state.rows = reader.GetRequiredAttributeMin<int>(element, "rows", 1);
        state.upgradeCost = reader.GetRequiredAttributeMin<int>(element, "upgradeCost", 0);
        // Only the product is checked: 2×3 = 6 is rejected, while both 3×3 and 1×4 pass.
        if (!IsStorageSize(state.CellCount()))
            throw FileReadException(0, reader.GetFileName(), element->get_line(),
                                    "invalid grid size (" + std::to_string(state.columns) + ", " +
                                        std::to_string(state.rows) +
                                        ") for storage station state; total size must be one of the "
                                        "following: 4, 9, 16, 25");
        states.push_back(state);
        ++expectedId;
    }
}

void StorageStationState::SetStates(std::vector<StorageStationState> states)
{
    Table() = std::move(states);
}
} // namespace Quillbeck
