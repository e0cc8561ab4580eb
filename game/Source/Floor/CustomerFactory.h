// The customer factory: the behaviour record of each of the eleven customer
// types (from the "Customers/Customer" settings), the level's weighted
// distribution of types and how often each type has come this level. A
// station asks it for a random customer; it draws a type and builds the
// customer with her hands and eyes in the current screen.
//
// - A type that reaches its maxLevelAppearances leaves the distribution. When
//   nothing is left to draw, CreateRandomCustomer gives no customer (logged);
//   the level refuses a career level whose caps cannot cover its customers.
// - A unique type already on the floor is drawn again a bounded number of
//   times; then there is no customer this time (logged) and the station tries
//   later.
// - The body, hands and eyes sprite types are looked up when a customer is
//   made (a group may be loaded late or again); a missing one throws
//   engine_error naming it.
//
// UI thread; created on first use, lives until exit.
#pragma once

#include "Floor/CustomerTypeData.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/RatioRandom.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace xmlpp
{
class Node;
}

namespace Quillbeck
{
class Customer;
class CustomerStation;
class XmlReader;

// The types named by a comma list of type names (blanks ignored). Throws
// std::invalid_argument with the reason for an empty list, an empty entry, an
// unknown name (exact case) or a name given twice.
std::set<int> ParseCustomerTypes(const std::string& text);

// Whether a live customer of the current screen has this type.
bool IsCustomerTypeOnFloor(int type);

class CustomerFactory
{
public:
    // How often a unique type on the floor is drawn again before giving up.
    static constexpr int UniqueRedraws = 32;
    static constexpr const char* RanOutMessage =
        "Ran out of customers to create! (Check the maxLevelAppearances settings for the customers in this "
        "level)";

    static CustomerFactory& Instance();
    virtual ~CustomerFactory() = default;

    // Every record back to its type with nothing defined (the global settings
    // file is read again from here).
    void ResetTypes();
    // One "Customers/Customer" element: the attributes and three request
    // chances go to every type of its list. Throws the reader's
    // FileReadException (file, line, cause).
    void LoadCustomerTypes(XmlReader& reader, const xmlpp::Node* node);

    // The level's weights (index = type; 0 or less is never drawn).
    void SetCustomerRatios(const std::vector<float>& ratios);
    void ResetAppearanceCounts();

    // A type drawn from the distribution, made for the station; null when no
    // type can be drawn now (see above).
    Customer* CreateRandomCustomer(CustomerStation* station);
    // A customer of the type with her hands and eyes, added to the current screen.
    Customer* CreateCustomer(int type, CustomerStation* station);

    const CustomerTypeData& GetTypeData(int type) const { return m_types[static_cast<std::size_t>(type)]; }
    CustomerTypeData& GetTypeData(int type) { return m_types[static_cast<std::size_t>(type)]; }
    int GetAppearanceCount(int type) const { return m_appearances[static_cast<std::size_t>(type)]; }
    // Whether the distribution can still draw a type.
    bool CanDraw() const;
    // How many customers the positive ratios can give under their caps; -1
    // when some drawable type has no cap.
    int CustomersAllowed(const std::vector<float>& ratios) const;

private:
    CustomerFactory();

    std::unique_ptr<RatioRandom> m_distribution;
    std::array<CustomerTypeData, CustomerType::Count> m_types;
    std::array<int, CustomerType::Count> m_appearances{};
};
} // namespace Quillbeck
