/*
 * Holds each customer type's behaviour record and the level's weighted draw of types, and builds
 * customers. Settings elements fill the records through LoadCustomerTypes. The level sets the
 * ratios and resets the counts. Each CreateRandomCustomer draws a type, rejecting a unique type
 * already on the floor, and CreateCustomer builds her and counts the appearance. When a type
 * reaches its cap it is taken out of the distribution, so later draws cannot produce it.
 */
#include "Floor/CustomerFactory.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Floor/CurrentScreen.h"
#include "Floor/Customer.h"
#include "Floor/CustomerHands.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/FileExceptions.h"
#include "Foundation/SpriteType.h"
#include "Foundation/XmlReader.h"
#include "Framework/ObjectDatabase.h"
#include "Resources/ResourcePtr.h"

#include <algorithm>
#include <stdexcept>

namespace Quillbeck
{
namespace
{
SpriteType* RequireSpriteType(const std::string& name)
{
    SpriteType* found = Brantle::ResourcePtr<SpriteType>(name).Get();
    // A name with no loaded sprite type throws engine_error, which carries this file and line and
    // quotes the name.
    if (!found)
        throw Brantle::engine_error(__FILE__, __LINE__, "sprite type \"" + name + "\" not found");
    return found;
}

FloatRange ReadRange(XmlReader& reader, const xmlpp::Node* node, const std::string& name)
{
    FloatRange range;
    range.min = reader.GetRequiredAttributeMin<float>(node, name + "Min", 0.0f);
    // The lower bound of Max is the Min just read, so a range read here never has max below min
    // and never goes below 0.
    range.max = reader.GetRequiredAttributeMin<float>(node, name + "Max", range.min);
    return range;
}

float ReadMin0(XmlReader& reader, const xmlpp::Node* node, const char* name)
{
    return reader.GetRequiredAttributeMin<float>(node, name, 0.0f);
}
} // namespace

std::set<int> ParseCustomerTypes(const std::string& text)
{
    std::string rest;
    // Every space is removed before splitting, so "X, Y" and "X,Y" give the same result. Other
    // whitespace is kept and would make a token fail to match.
    std::remove_copy(text.begin(), text.end(), std::back_inserter(rest), ' ');
    if (rest.empty())
        throw std::invalid_argument("empty customer types string");
    std::set<int> types;
    while (!rest.empty())
    {
        const std::size_t comma = rest.find(',');
        const std::string token = rest.substr(0, comma);
        // The rest is everything after the first comma. When there is no comma the token is the
        // whole rest, and the loop ends.
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
        // "X," gives token "X" with an empty rest, and ",X" gives an empty token; both throw.
        // "X,,Y" passes its first token but then meets an empty token before a comma.
        if (comma != std::string::npos && (token.empty() || rest.empty()))
            throw std::invalid_argument("customer types string cannot start or end in a comma");
        const int type = FindStringIndex(token, CustomerTypeNames, CustomerType::Count);
        if (type < 0)
            throw std::invalid_argument("invalid customer type '" + token + "' in types string");
        // The set's insert reports a name that is already present, and so a listed type cannot be
        // given twice.
        if (!types.insert(type).second)
            throw std::invalid_argument("duplicate '" + token + "' entry in types string");
    }
    return types;
}

bool IsCustomerTypeOnFloor(int type)
{
    // Scans only the current screen's registry, so customers of other screens do not count.
    for (Customer* customer : Customer::CurrentRegistry())
        if (customer->GetTypeData() && customer->GetTypeData()->type == type)
            return true;
    return false;
}

CustomerFactory& CustomerFactory::Instance()
{
    static CustomerFactory factory;
    return factory;
}

CustomerFactory::CustomerFactory()
{
    // Each slot starts with its own type number and the default record. A type never loaded keeps
    // defined false.
    ResetTypes();
}

void CustomerFactory::ResetTypes()
{
    for (int type = 0; type < CustomerType::Count; ++type)
    {
        m_types[static_cast<std::size_t>(type)] = CustomerTypeData();
        m_types[static_cast<std::size_t>(type)].type = type;
    }
}

void CustomerFactory::LoadCustomerTypes(XmlReader& reader, const xmlpp::Node* node)
{
    std::set<int> types;
    try
    {
        types = ParseCustomerTypes(reader.GetRequiredAttributeString(node, "type"));
    }
    catch (const std::invalid_argument& error)
    {
        // The parse's reason is passed to the reader's Fail with a prefix, so the report points at
        // this element.
        reader.Fail(node, std::string("error parsing customer types string: ") + error.what());
    }

    // A single record is filled once from the element's attributes and then copied to every listed
    // type below.
    CustomerTypeData d;
    d.patientTime = ReadRange(reader, node, "patientTime");
    d.impatientTime = ReadRange(reader, node, "impatientTime");
    d.veryImpatientTime = ReadMin0(reader, node, "veryImpatientTime");
    d.sweetPatientTimeMultiplier = ReadMin0(reader, node, "sweetPatientTimeMultiplier");
    d.superSweetPatientTimeMultiplier = ReadMin0(reader, node, "superSweetPatientTimeMultiplier");
    d.requestPatientTimeMultiplier = ReadMin0(reader, node, "requestPatientTimeMultiplier");
    d.readyCartPatientTimeMultiplier = ReadMin0(reader, node, "readyCartPatientTimeMultiplier");
    d.fullCartPatientTimeMultiplier = ReadMin0(reader, node, "fullCartPatientTimeMultiplier");
    d.requestTime = ReadRange(reader, node, "requestTime");
    d.requestTimeFade = ReadMin0(reader, node, "requestTimeFade");
    d.requestGap = ReadRange(reader, node, "requestGap");
    d.oneTimeRequestFlag = reader.GetRequiredAttribute<bool>(node, "oneTimeRequestFlag");
    d.approvalPerColorRequestFulfilled = ReadMin0(reader, node, "approvalPerColorRequestFulfilled");
    d.approvalPerObjectRequestFulfilled = ReadMin0(reader, node, "approvalPerObjectRequestFulfilled");
    d.cartDollarIncreasePerColorRequestFulfilled =
        reader.GetRequiredAttributeMin<int>(node, "cartDollarIncreasePerColorRequestFulfilled", 0);
    d.cartDollarIncreasePerObjectRequestFulfilled =
        reader.GetRequiredAttributeMin<int>(node, "cartDollarIncreasePerObjectRequestFulfilled", 0);
    d.objectRequestChance =
        reader.GetRequiredAttributeInRange<float>(node, "objectRequestChance", 0.0f, 1.0f);
    d.fullCartRingupRequirement = reader.GetRequiredAttribute<bool>(node, "fullCartRingupRequirement");
    d.sameColorRingupRequirement = reader.GetRequiredAttribute<bool>(node, "sameColorRingupRequirement");
    d.uniqueFlag = reader.GetRequiredAttribute<bool>(node, "uniqueFlag");
    d.maxLevelAppearances = reader.GetRequiredAttributeMin<int>(node, "maxLevelAppearances", 0);

    // Exactly three chance nodes are required. The i-th must carry level i, so requestChance ends
    // up indexed by that level: entry 0 for level 0, up to entry 2.
    const std::vector<xmlpp::Node*> chances =
        reader.FindNodesInRange(node, "CustomerRequestChance/ads", 3, 3);
    for (std::size_t i = 0; i < chances.size(); ++i)
    {
        const int level = static_cast<int>(i);
        reader.GetRequiredAttributeInRange<int>(chances[i], "level", level, level);
        d.requestChance.push_back(
            reader.GetRequiredAttributeInRange<float>(chances[i], "requestChance", 0.0f, 1.0f));
    }
    d.defined = true;

    // Each copy gets its own type number. A type listed here overwrites whatever an earlier
    // element gave it.
    for (int type : types)
    {
        d.type = type;
        m_types[static_cast<std::size_t>(type)] = d;
    }
}

void CustomerFactory::SetCustomerRatios(const std::vector<float>& ratios)
{
    // Replaces the old distribution outright. Types that an earlier cap had removed can be drawn
    // again under the new ratios.
    m_distribution = std::make_unique<RatioRandom>(ratios);
}

void CustomerFactory::ResetAppearanceCounts()
{
    m_appearances.fill(0);
}

bool CustomerFactory::CanDraw() const
{
    // Empty before any SetCustomerRatios call, and also after the last capped type has emptied the
    // distribution.
    return m_distribution && !m_distribution->GetEntries().empty();
}

int CustomerFactory::CustomersAllowed(const std::vector<float>& ratios) const
{
    int allowed = 0;
    for (std::size_t type = 0; type < ratios.size() && type < m_types.size(); ++type)
    {
        if (ratios[type] <= 0.0f)
            continue;
        const int cap = m_types[type].maxLevelAppearances;
        // One uncapped type with a positive weight makes the total unbounded. For example, ratios
        // {1, 0, 2} with caps {3, 5, 4} give 3 + 4 = 7; a cap of 0 on type 2 gives -1.
        if (cap <= 0)
            return -1;
        allowed += cap;
    }
    return allowed;
}

Customer* CustomerFactory::CreateRandomCustomer(CustomerStation* station)
{
    if (!CanDraw())
    {
        BRANTLE_LOG("CustomerFactory: no customer type left to draw\n");
        return nullptr;
    }
    // The loop runs while draw is at most UniqueRedraws, so there are up to 33 draws in all. A
    // non-unique type, or a unique one not already on the floor, ends the loop at once.
    for (int draw = 0; draw <= UniqueRedraws; ++draw)
    {
        const int type = m_distribution->Choose();
        if (!m_types[static_cast<std::size_t>(type)].uniqueFlag || !IsCustomerTypeOnFloor(type))
            return CreateCustomer(type, station);
    }
    BRANTLE_LOG("CustomerFactory: only unique customers already on the floor came up\n");
    return nullptr;
}

Customer* CustomerFactory::CreateCustomer(int type, CustomerStation* station)
{
    // All three sprite types are looked up before anything is created, so a missing one throws
    // before any object is added to the screen.
    const std::string name = CustomerTypeNames[type];
    SpriteType* body = RequireSpriteType(name + "SpriteType");
    SpriteType* handsType = RequireSpriteType(name + "HandsSpriteType");
    SpriteType* eyesType = RequireSpriteType(name + "EyesSpriteType");

    // Hands and eyes are added to the current screen separately and passed to the customer. The
    // customer keeps a pointer to the factory's record, which lives as long as the factory does.
    auto* hands = AddToCurrentScreen(new CustomerHands(handsType));
    auto* eyes = AddToCurrentScreen(new AnimatedSpriteObject(0.0f, eyesType));
    auto* customer = AddToCurrentScreen(
        new Customer(body, &m_types[static_cast<std::size_t>(type)], hands, eyes, station));

    const std::size_t index = static_cast<std::size_t>(type);
    ++m_appearances[index];
    const int cap = m_types[index].maxLevelAppearances;
    // The count is checked after incrementing. With a cap of 2, the second customer of that type
    // removes it from the draw.
    if (cap > 0 && m_appearances[index] >= cap && m_distribution)
    {
        const auto& entries = m_distribution->GetEntries();
        const bool drawable =
            std::any_of(entries.begin(), entries.end(),
                        [type](const RatioRandom::Entry& entry) { return entry.index == type; });
        // The last type leaving empties the distribution without raising.
        if (!drawable)
            return customer;
        // When this is the last entry, every ratio is set to zero rather than removing it, which
        // leaves the distribution empty.
        if (entries.size() == 1)
            m_distribution->SetRatios(std::vector<float>(CustomerType::Count, 0.0f));
        else
            m_distribution->Remove(type);
    }
    return customer;
}
} // namespace Quillbeck
