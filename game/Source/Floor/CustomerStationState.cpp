/*
 * Holds the process-wide table of customer station states and the cart-size rules that check it.
 * LoadCustomerStationStates reads the state records from the game settings XML and checks each
 * one. It builds a whole new table and only then installs it through SetTable. The other members
 * read that table back by 0-based index, or test a cell count against ValidCartSizes.
 */
#include "Floor/CustomerStationState.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/XmlReader.h"

#include <algorithm>

#include <libxml++/libxml++.h>

namespace Quillbeck
{
namespace
{
// Function-local static, so the table is built on first use, whatever order statics start in; it
// stays empty until a load or SetTable fills it.
std::vector<CustomerStationState>& Table()
{
    static std::vector<CustomerStationState> table;
    return table;
}
} // namespace

bool CustomerStationState::IsValidCartSize(int cells)
{
    return std::find(ValidCartSizes.begin(), ValidCartSizes.end(), cells) != ValidCartSizes.end();
}

// Groups the cell counts into five kinds, 0 to 4, so pairs of sizes share a kind (9 or 12 gives
// 1); any other count gives -1.
int CustomerStationState::CartKind(int cells)
{
    switch (cells)
    {
    case 4:
    case 6:
        return 0;
    case 9:
    case 12:
        return 1;
    case 16:
    case 20:
        return 2;
    case 25:
        return 3;
    case 30:
        return 4;
    default:
        return -1;
    }
}

int CustomerStationState::GetCount()
{
    return static_cast<int>(Table().size());
}

const CustomerStationState& CustomerStationState::GetEntry(int index)
{
    // Index is 0-based, so state number n is entry n - 1; at() throws std::out_of_range past the
    // end instead of reading beyond the table.
    return Table().at(static_cast<std::size_t>(index));
}

const std::vector<CustomerStationState>& CustomerStationState::GetTable()
{
    return Table();
}

void CustomerStationState::SetTable(std::vector<CustomerStationState> table)
{
    Table() = std::move(table);
}

std::string CustomerStationState::InvalidGridSizeText(int columns, int rows)
{
    std::string text = "invalid grid size (" + std::to_string(columns) + ", " + std::to_string(rows) +
                       ") for customer station state; total size must be one of the following: ";
    for (std::size_t i = 0; i < ValidCartSizes.size(); ++i)
        text += (i ? ", " : "") + std::to_string(ValidCartSizes[i]);
    return text;
}

void CustomerStationState::LoadCustomerStationStates(XmlReader& reader, const xmlpp::Node* gameSettings)
{
    const std::vector<xmlpp::Node*> nodes = reader.FindNodes(gameSettings, "CustomerStationStates/state");
    // With no state nodes the previous table is kept unchanged.
    if (nodes.empty())
        return;
    std::vector<CustomerStationState> table;
    table.reserve(nodes.size());
    for (const xmlpp::Node* node : nodes)
    {
        const int position = static_cast<int>(table.size()) + 1;
        // Each id must equal its 1-based position (min and max are both position), so ids run 1,
        // 2, 3 with no gaps or reordering; the value itself is only checked.
        reader.GetRequiredAttributeInRange<int>(node, "id", position, position);
        CustomerStationState s;
        s.columns = reader.GetRequiredAttributeMin<int>(node, "columns", 1);
        s.rows = reader.GetRequiredAttributeMin<int>(node, "rows", 1);
        // Both are at least 1 here, so the product only overflows for absurd
        // values, which are no valid size either.
        const long long cells = static_cast<long long>(s.columns) * s.rows;
        // Values above the last listed size are rejected before the narrowing cast; e.g. 3 x 4
        // gives 12, which passes only if 12 is listed.
        if (cells > ValidCartSizes.back() || !IsValidCartSize(static_cast<int>(cells)))
            throw FileReadException(0, reader.GetFileName(), node->get_line(),
                                    InvalidGridSizeText(s.columns, s.rows));
        s.baseDollars = reader.GetRequiredAttributeMin<int>(node, "baseDollars", 0);
        s.upgradeCost = reader.GetRequiredAttributeMin<int>(node, "upgradeCost", 0);
        s.fullContainerDollars = reader.GetRequiredAttributeMin<int>(node, "fullContainerDollars", 0);
        s.sameColorDollars = reader.GetRequiredAttributeMin<int>(node, "sameColorDollars", 0);
        // The ready threshold can be 0 up to the full cell count of this cart.
        s.readyStateSquares =
            reader.GetRequiredAttributeInRange<int>(node, "readyStateSquares", 0, static_cast<int>(cells));
        s.ringUpApprovalBase = reader.GetRequiredAttributeMin<float>(node, "ringUpApprovalBase", 0.0f);
        s.ringUpApprovalPerDollar =
            reader.GetRequiredAttributeMin<float>(node, "ringUpApprovalPerDollar", 0.0f);
        s.ringUpApprovalFullCartBonus =
            reader.GetRequiredAttributeMin<float>(node, "ringUpApprovalFullCartBonus", 0.0f);
        s.ringUpApprovalFullCartSameColorBonus =
            reader.GetRequiredAttributeMin<float>(node, "ringUpApprovalFullCartSameColorBonus", 0.0f);
        table.push_back(s);
    }
    // Installed only after every row parsed; a throw above leaves the old table in place.
    SetTable(std::move(table));
}
} // namespace Quillbeck
