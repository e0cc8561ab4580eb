// QuillbeckLevel's readers of the game settings file and the level files.
#include "Level/QuillbeckLevel.h"

#include "Base/Random.h"
#include "Floor/CustomerFactory.h"
#include "Floor/CustomerStationState.h"
#include "Floor/GamePiece.h"
#include "Floor/GamePieceFactory.h"
#include "Floor/StorageStationState.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/GameTips.h"
#include "Foundation/RatioRandom.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/XmlReader.h"
#include "Framework/Window.h"
#include "Level/EndlessGame.h"
#include "Level/LevelManager.h"
#include "Level/TutorialEventManager.h"
#include "Screens/LevelIntroMode.h"
#include "Screens/NewFeatureIntroMode.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Quillbeck
{
namespace
{
// Which colours and shapes each department may sell, by department type
// (Fashion, Toys, Housewares, Garden, Luxury); a positive ratio for one it may
// not is a file error.
constexpr bool AllowedColors[ShapeColor::Count][DepartmentType::Count] = {
    {1, 1, 1, 1, 1}, // Blue
    {1, 1, 1, 1, 1}, // Red
    {1, 1, 1, 1, 1}, // Green
    {0, 1, 1, 1, 1}, // Yellow
    {0, 0, 0, 1, 1}, // Purple
    {1, 1, 1, 1, 1}, // Wild
};

// Rows follow ShapeType order and columns follow the department order named above. readRatios
// reads this table flat, at shape * DepartmentType::Count + department. The 3x3 row, for example,
// allows that shape only in Fashion and Housewares, so a positive 3x3 ratio in any other
// department fails the file.
constexpr bool AllowedShapes[ShapeType::Count][DepartmentType::Count] = {
    {1, 1, 1, 1, 1}, // 1x1
    {1, 1, 1, 1, 1}, // 1x2
    {1, 1, 1, 1, 1}, // 1x3
    {1, 1, 1, 1, 1}, // 1x4
    {1, 1, 1, 1, 1}, // 2x2
    {1, 1, 1, 1, 1}, // 2x3
    {0, 1, 1, 1, 1}, // 2x4
    {1, 0, 1, 0, 0}, // 3x3
    {1, 1, 1, 0, 1}, // 3x4
    {0, 1, 0, 1, 1}, // 4x4
    {1, 1, 1, 1, 1}, // BackwardsL
    {1, 0, 0, 1, 1}, // BackwardsLBig
    {1, 1, 0, 0, 1}, // C
    {1, 1, 1, 1, 1}, // Corner
    {0, 1, 0, 1, 1}, // CornerBig
    {1, 1, 1, 0, 0}, // Cross
    {1, 0, 0, 0, 0}, // Diagonal
    {1, 1, 0, 1, 1}, // L
    {1, 0, 1, 1, 0}, // LBig
    {1, 1, 1, 1, 1}, // S
    {1, 0, 1, 0, 0}, // T
    {1, 1, 0, 1, 1}, // TBig
    {1, 1, 1, 1, 1}, // ThumbL
    {1, 1, 1, 0, 0}, // ThumbLBig
    {1, 1, 1, 1, 1}, // ThumbR
    {1, 0, 1, 1, 1}, // ThumbRBig
    {1, 0, 0, 0, 0}, // W
    {1, 1, 1, 1, 1}, // Z
};

// Reads attribute name into field: required in the global file, optional in
// an override (the field keeps its value when absent).
template <class T>
void ReadValue(XmlReader& reader, const xmlpp::Node* node, const char* name, bool optional, T& field)
{
    // found stays false when an optional attribute is absent, which leaves field untouched. That
    // is how an override changes only the values it names.
    bool found = false;
    const T value = reader.GetAttribute<T>(node, name, optional, &found);
    if (found)
        field = value;
}

// Works like ReadValue, but the value must also be at least min.
template <class T>
void ReadValueMin(XmlReader& reader, const xmlpp::Node* node, const char* name, T min, bool optional,
                  T& field)
{
    bool found = false;
    const T value = reader.GetAttributeMin<T>(node, name, min, optional, &found);
    if (found)
        field = value;
}

// A min/max pair: the maximum is read (and required, >= min) only when the minimum is given.
void ReadRange(XmlReader& reader, const xmlpp::Node* node, const char* minName, const char* maxName,
               bool optional, float& minField, float& maxField)
{
    // The minimum is bounded below by 0. When it is absent the maximum is not looked at, so an
    // override that gives only the maximum changes neither field.
    bool found = false;
    const float min = reader.GetAttributeMin<float>(node, minName, 0.0f, optional, &found);
    if (!found)
        return;
    // Both fields are written together after both reads succeed, so a range is never half updated,
    // and a maximum below the minimum is rejected.
    const float max = reader.GetRequiredAttributeMin<float>(node, maxName, min);
    minField = min;
    maxField = max;
}

// The splitting of a "customerRatioSets" list: commas and blanks separate names.
std::vector<std::string> SplitSetNames(const std::string& text)
{
    // Builds each name one character at a time and flushes it at each separator. Runs of
    // separators, and leading or trailing ones, add no empty names: "a,, b " gives {"a", "b"}, and
    // a text of separators alone gives an empty list.
    std::vector<std::string> names;
    std::string name;
    for (char c : text)
    {
        if (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')
        {
            if (!name.empty())
                names.push_back(name);
            name.clear();
        }
        else
            name += c;
    }
    if (!name.empty())
        names.push_back(name);
    return names;
}
} // namespace

// Reads the game-wide tuning from one node. That node is either the global settings file, where
// every attribute is required, or a level's override, where every attribute is optional and absent
// ones keep their current value. Scalar values come first, then the station state tables, tutorial
// events, tips, commodity values, the powerup cost lists and finally the customer types.
void QuillbeckLevel::LoadGameSettings(XmlReader& reader, const xmlpp::Node* node, bool isOverride)
{
    GameSettings& s = m_gameSettings;
    const bool optional = isOverride;
    ReadRange(reader, node, "newCustomerTimeMin", "newCustomerTimeMax", optional, s.newCustomerTimeMin,
              s.newCustomerTimeMax);
    ReadRange(reader, node, "powerupUpgradeTimeMin", "powerupUpgradeTimeMax", optional,
              s.powerupUpgradeTimeMin, s.powerupUpgradeTimeMax);
    ReadValueMin(reader, node, "conveyerUpgradePauseTime", 0.0f, optional, s.conveyerUpgradePauseTime);
    ReadValueMin(reader, node, "conveyerAlarmPixels", 0, optional, s.conveyerAlarmPixels);
    ReadValueMin(reader, node, "adFadeoutDelay", 0.0f, optional, s.adFadeoutDelay);
    ReadValueMin(reader, node, "adFadeoutTime", 0.0f, optional, s.adFadeoutTime);
    ReadValueMin(reader, node, "bannerAdFadeoutDelay", 0.0f, optional, s.bannerAdFadeoutDelay);
    ReadValueMin(reader, node, "bannerAdFadeoutTime", 0.0f, optional, s.bannerAdFadeoutTime);
    ReadValueMin(reader, node, "numberOfMistakesAllowed", 0, optional, s.numberOfMistakesAllowed);
    ReadValueMin(reader, node, "approvalPerDollar", 0.0f, optional, s.approvalPerDollar);
    ReadValue(reader, node, "adBarLocX", optional, s.adBarLocX);
    ReadValue(reader, node, "adBarLocY", optional, s.adBarLocY);
    ReadValue(reader, node, "bannerAdBarLocX", optional, s.bannerAdBarLocX);
    ReadValue(reader, node, "bannerAdBarLocY", optional, s.bannerAdBarLocY);
    ReadValueMin(reader, node, "warnWhenNumCustomersLeft", 0, optional, s.warnWhenNumCustomersLeft);
    ReadValue(reader, node, "sameColorBonusInUnfilledCarts", optional, s.sameColorBonusInUnfilledCarts);
    ReadValueMin(reader, node, "shiftEndWarningTimeLeft1", 0.0f, optional, s.shiftEndWarningTimeLeft1);
    ReadValueMin(reader, node, "shiftEndWarningTimeLeft2", 0.0f, optional, s.shiftEndWarningTimeLeft2);
    ReadValueMin(reader, node, "clockFreezeLength", 0.0f, optional, s.clockFreezeLength);
    ReadValueMin(reader, node, "mistakeEraserNumMistakesToErase", 0, optional,
                 s.mistakeEraserNumMistakesToErase);

    // Used as the minimum node count: an override may omit the state sections, but the global file
    // must list at least one state.
    const unsigned minimumStates = isOverride ? 0 : 1;
    // The global file needs at least one state of each station kind; the
    // storage-station reader takes its section once storage exists.
    reader.FindNodesAtLeast(node, "CustomerStationStates/state", minimumStates);
    CustomerStationState::LoadCustomerStationStates(reader, node);
    // This search enforces that minimum; the storage states themselves are read further down by
    // LoadStorageStationStates.
    reader.FindNodesAtLeast(node, "StorageStationStates/state", minimumStates);
    // The commodity values are read here once the goods exist.
    TutorialEventManager::Instance()->LoadEvents(reader, node);
    GameTips::Instance()->Load(reader, node);
    GamePiece::LoadCommodityValues(reader, node);
    // There is one cost list per index below PowerupCostListCount, named by PowerupCostListNames
    // and stored at the same index of m_powerupCosts.
    for (int list = 0; list < PowerupCostListCount; ++list)
        LoadPowerupCosts(reader, node, PowerupCostListNames[list], m_powerupCosts[list], isOverride);
    // The storage shelves' sizes (a file without the section keeps the table).
    StorageStationState::LoadStorageStationStates(reader, node);
    // The global file defines the customer types afresh; a level's override
    // changes only the types it names.
    CustomerFactory& customers = CustomerFactory::Instance();
    // ResetTypes runs only for the global file, so an override's Customer entries add to or change
    // the types already loaded.
    if (!isOverride)
        customers.ResetTypes();
    for (const xmlpp::Node* customer : reader.FindNodes(node, "Customers/Customer"))
        customers.LoadCustomerTypes(reader, customer);
}

// Reads the integer costs of one list, each at least 0. The global file must give at least one
// entry, and an override that gives none leaves the list as it was. Otherwise the list is replaced
// whole, not merged: an override with 2 entries turns a 5-entry list into a 2-entry one.
void QuillbeckLevel::LoadPowerupCosts(XmlReader& reader, const xmlpp::Node* node, const std::string& listName,
                                      std::vector<int>& costs, bool isOverride)
{
    const std::string path = listName + "/powerup";
    const std::vector<xmlpp::Node*> entries =
        isOverride ? reader.FindNodes(node, path) : reader.FindNodesAtLeast(node, path, 1);
    if (entries.empty())
        return;
    costs.clear();
    for (const xmlpp::Node* entry : entries)
        costs.push_back(reader.GetRequiredAttributeMin<int>(entry, "cost", 0));
}

// Reads the goals and floor odds of a story level; every attribute except
// disableLevelWinRequestsLine is required.
void QuillbeckLevel::ReadLevelSettings(XmlReader& reader, const xmlpp::Node* settings)
{
    LevelSettings& s = m_levelSettings;
    s.dollarGoal = reader.GetRequiredAttributeMin<int>(settings, "dollarGoal", 0);
    s.expertDollarGoal = reader.GetRequiredAttributeMin<int>(settings, "expertDollarGoal", 0);
    // Must be at least 1. LoadCustomerRatios later fails the file when the customer ratios cannot
    // supply this many customers.
    s.numCustomers = reader.GetRequiredAttributeMin<int>(settings, "numCustomers", 1);
    s.rondoAppearanceChance =
        reader.GetRequiredAttributeInRange<float>(settings, "rondoAppearanceChance", 0.0f, 1.0f);
    s.maxRondoAppearances = reader.GetRequiredAttributeMin<int>(settings, "maxRondoAppearances", 0);
    // Resets the countdown that ShouldRondoAppear checks and OnRondoAppeared lowers, so each level
    // starts with its full allowance.
    m_rondoAppearancesLeft = s.maxRondoAppearances;
    s.conveyerGoodPieceChance =
        reader.GetRequiredAttributeInRange<float>(settings, "conveyerGoodPieceChance", 0.0f, 1.0f);
    // Has no upper bound, because RaiseGoodPieceChance multiplies the chance by this value and
    // caps the product at 1.
    s.conveyerGoodPieceChanceMultiplier =
        reader.GetRequiredAttributeMin<float>(settings, "conveyerGoodPieceChanceMultiplier", 0.0f);
    s.disableLevelWinRequestsLine =
        reader.GetAttribute<bool>(settings, "disableLevelWinRequestsLine", true, nullptr);
}

// Pushes the optional feature intro (at most one), then the optional level intro, each built from
// text ids looked up in GameTextManager.
void QuillbeckLevel::QueueIntroScreens(XmlReader& reader, const xmlpp::Node* settings)
{
    GameTextManager* texts = GameTextManager::Instance();
    for (const xmlpp::Node* feature : reader.FindNodesAtMost(settings, "NewFeatureIntro", 1))
    {
        const std::string textId = reader.GetRequiredAttributeString(feature, "textId");
        const std::string labelId = reader.GetRequiredAttributeString(feature, "labelId");
        PushScreen(new NewFeatureIntroMode(texts->GetText(textId), texts->GetText(labelId), labelId));
    }
    bool hasIntro = false;
    const std::string introTextId = reader.GetAttributeString(settings, "introTextId", true, &hasIntro);
    if (hasIntro)
    {
        // The manager's index counts from 0, so index 2 shows the text "nameplate.level3".
        const int levelNumber = LevelManager::Instance()->GetCurrentLevelIndex() + 1;
        PushScreen(new LevelIntroMode(texts->GetText(introTextId),
                                      texts->GetText("nameplate.level" + std::to_string(levelNumber)),
                                      m_levelSettings.dollarGoal, m_levelSettings.expertDollarGoal));
    }
}

// Endless counterpart of ReadLevelSettings. Shift length and the starting goal replace the fixed
// goals and customer count, while the rondo and belt-piece odds are read the same way and the
// rondo countdown is reset likewise.
void QuillbeckLevel::ReadEndlessLevelSettings(XmlReader& reader, const xmlpp::Node* settings)
{
    LevelSettings& s = m_levelSettings;
    s.shiftLength = reader.GetRequiredAttributeMin<int>(settings, "shiftLength", 0);
    s.shiftDollarGoalStart = reader.GetRequiredAttributeMin<int>(settings, "shiftDollarGoalStart", 0);
    s.beltSpeedMultiplier = reader.GetRequiredAttributeMin<float>(settings, "beltSpeedMultiplier", 0.0f);
    s.rondoAppearanceChance =
        reader.GetRequiredAttributeInRange<float>(settings, "rondoAppearanceChance", 0.0f, 1.0f);
    s.maxRondoAppearances = reader.GetRequiredAttributeMin<int>(settings, "maxRondoAppearances", 0);
    m_rondoAppearancesLeft = s.maxRondoAppearances;
    s.waitForLastCustomerToEndShift =
        reader.GetRequiredAttribute<bool>(settings, "waitForLastCustomerToEndShift");
    s.conveyerGoodPieceChance =
        reader.GetRequiredAttributeInRange<float>(settings, "conveyerGoodPieceChance", 0.0f, 1.0f);
    s.conveyerGoodPieceChanceMultiplier =
        reader.GetRequiredAttributeMin<float>(settings, "conveyerGoodPieceChanceMultiplier", 0.0f);
}

// Reads the goal increase of each shift in order. Entry i of m_shiftGoalIncreases belongs to shift
// i + 1, which is how ComputeShiftQuota indexes it.
void QuillbeckLevel::ReadShiftGoalIncreases(XmlReader& reader, const xmlpp::Node* settings)
{
    m_shiftGoalIncreases.clear();
    int number = 1;
    for (const xmlpp::Node* shift : reader.FindNodes(settings, "ShiftGoalIncreaseProgression/shift"))
    {
        // A range from number to number forces the attribute to equal its position, so shifts must
        // be listed 1, 2, 3 with no gap or repeat. The value read is only checked, not stored.
        reader.GetRequiredAttributeInRange<int>(shift, "number", number, number);
        // No bound is placed on goalIncrease, so a shift may also lower the goal.
        m_shiftGoalIncreases.push_back(reader.GetRequiredAttribute<int>(shift, "goalIncrease"));
        ++number;
    }
}

// Each position is a floor slot holding 1 to MaxPowerupsPerSlot upgrades. Each upgrade has a named
// type, an optional state, a cost and an optional purchased flag.
void QuillbeckLevel::ReadAvailableUpgrades(XmlReader& reader, const xmlpp::Node* settings)
{
    // Built aside and handed over whole, so a file error leaves the run without
    // slots and the next shift reads them again.
    std::vector<EndlessPowerupSlot> slots;
    // A run the break screen could not show could not be saved and read back either.
    for (const xmlpp::Node* position :
         reader.FindNodesAtMost(settings, "AvailableUpgrades/position", EndlessGame::MaxSlots))
    {
        // Coordinates are bounded to 0..800 for x and 0..600 for y.
        const float x = reader.GetRequiredAttributeInRange<float>(position, "x", 0.0f, 800.0f);
        const float y = reader.GetRequiredAttributeInRange<float>(position, "y", 0.0f, 600.0f);
        EndlessPowerupSlot slot(Brantle::Vector2<float>(x, y));
        for (const xmlpp::Node* upgrade :
             reader.FindNodesInRange(position, "upgrade", 1, EndlessGame::MaxPowerupsPerSlot))
        {
            EndlessPowerup powerup;
            const std::string name = reader.GetRequiredAttributeString(upgrade, "name");
            powerup.type = FindStringIndex(name, PowerupTypeNames, PowerupType::Count);
            // "None" has no name to save a run with.
            if (powerup.type < 0)
                reader.Fail(upgrade, "invalid powerup type");
            bool hasState = false;
            // A missing state becomes -1, which InstallEndlessUpgrades and InstallEndlessGoodie
            // reject as outside their state tables.
            powerup.state = reader.GetAttributeMin<int>(upgrade, "state", 0, true, &hasState);
            if (!hasState)
                powerup.state = -1;
            powerup.cost = reader.GetRequiredAttributeMin<int>(upgrade, "cost", 0);
            powerup.purchased = reader.GetAttribute<bool>(upgrade, "purchased", true, nullptr);
            slot.AddPowerup(powerup);
        }
        slot.FillPurchasedBackwards();
        slots.push_back(std::move(slot));
    }
    // Assigned only after every position has parsed, and it replaces the run's previous slots.
    EndlessGame::Instance()->GetSlots() = std::move(slots);
}

// Builds the customer-type weights. An endless run takes the entries of one ratio set chosen for
// its shift; a story level takes its CustomerRatios list. Types not named keep weight 0, and a
// type named twice keeps its last ratio. The result goes both to the factory and into
// m_customerRatios.
void QuillbeckLevel::LoadCustomerRatios(XmlReader& reader, const xmlpp::Node* settings)
{
    std::vector<float> ratios(CustomerType::Count, 0.0f);
    const std::vector<xmlpp::Node*> customers =
        m_endless ? LoadCustomerRatioSets(reader, settings, EndlessGame::Instance()->GetShiftNumber())
                  : reader.FindNodesAtLeast(settings, "CustomerRatios/customer", 1);
    CustomerFactory& factory = CustomerFactory::Instance();
    for (const xmlpp::Node* customer : customers)
    {
        const std::string name = reader.GetRequiredAttributeString(customer, "type");
        const int type = FindStringIndex(name, CustomerTypeNames, CustomerType::Count);
        if (type < 0)
            reader.Fail(customer, "invalid customer type");
        ratios[type] = reader.GetRequiredAttributeMin<float>(customer, "ratio", 0.0f);
        // A type without settings would ask with no chances and no patience.
        if (ratios[type] > 0.0f && !factory.GetTypeData(type).defined)
            reader.Fail(customer, "customer type '" + name + "' has no Customers/Customer settings");
    }
    // When no node exists the error points at the settings node, since front() would have nothing
    // to return.
    if (!RatioRandom::HasPositiveRatio(ratios))
        reader.Fail(customers.empty() ? settings : customers.front(),
                    "invalid CustomerRatios distribution (there must be at least 1 ratio value > 0)");
    // A negative result skips the check; otherwise a story level whose ratios allow fewer
    // customers than numCustomers fails. customers.front() exists on that path because the story
    // branch demands at least one node.
    const int allowed = factory.CustomersAllowed(ratios);
    if (!m_endless && allowed >= 0 && allowed < m_levelSettings.numCustomers)
        reader.Fail(customers.front(), CustomerFactory::RanOutMessage);
    factory.SetCustomerRatios(ratios);
    m_customerRatios = std::move(ratios);
}

// Picks the ratio set for a shift. The progression cycles, so with 3 shift entries, shift 4 uses
// index 1 and that entry must carry number 2. The double modulo keeps the index in range for a
// negative shift number too: shift -1 gives index 2.
std::vector<xmlpp::Node*> QuillbeckLevel::LoadCustomerRatioSets(XmlReader& reader,
                                                                const xmlpp::Node* settings, int shiftNumber)
{
    const std::vector<xmlpp::Node*> shifts =
        reader.FindNodesAtLeast(settings, "CustomerRatioSetProgression/shift", 1);
    const int count = static_cast<int>(shifts.size());
    const int index = (shiftNumber % count + count) % count;
    const xmlpp::Node* shift = shifts[index];
    reader.GetRequiredAttributeInRange<int>(shift, "number", index + 1, index + 1);
    const std::vector<std::string> names =
        SplitSetNames(reader.GetRequiredAttributeString(shift, "customerRatioSets"));
    if (names.empty())
        reader.Fail(shift, "customerRatioSets names no customer ratio set");
    // One set name is drawn at random from the shift's list, and the name drawn must match exactly
    // one CustomerRatioSet.
    const std::string& name = names[Brantle::RandomIntInRange(0, static_cast<int>(names.size()))];

    // The path appears only in error messages. The search compares each set's name attribute
    // directly and fails on a second match or on none.
    const std::string path = "CustomerRatioSets/CustomerRatioSet[@name='" + name + "']";
    const xmlpp::Node* chosen = nullptr;
    for (const xmlpp::Node* set : reader.FindNodes(settings, "CustomerRatioSets/CustomerRatioSet"))
    {
        if (reader.GetAttributeString(set, "name", true, nullptr) != name)
            continue;
        if (chosen)
            reader.Fail(settings, "expected one \"" + path + "\" child node, but found more than one");
        chosen = set;
    }
    if (!chosen)
        reader.Fail(settings, "couldn't find required child node \"" + path + "\"");
    return reader.FindNodes(chosen, "customer");
}

// Reads the colour and shape weights through one lambda and hands both to the GamePieceFactory
// together. The department (the endless one or the current one) selects the column of the allowed
// tables.
void QuillbeckLevel::LoadCommodityRatios(XmlReader& reader, const xmlpp::Node* settings)
{
    LevelManager* manager = LevelManager::Instance();
    const int department =
        m_endless ? manager->GetEndlessDepartmentType() : manager->GetCurrentDepartmentType();
    // Read in every case, but only the endless branch of readRatios uses it.
    const int shiftNumber = EndlessGame::Instance()->GetShiftNumber();

    // One kind of commodity (colours or shapes): weights by table index.
    const auto readRatios = [&](const char* path, const char* const* names, int count, const bool* allowed,
                                const char* invalidName, const char* notAllowed,
                                const char* invalidDistribution)
    {
        std::vector<float> ratios(count, 0.0f);
        const std::vector<xmlpp::Node*> nodes = reader.FindNodesAtLeast(settings, path, 1);
        for (const xmlpp::Node* node : nodes)
        {
            const std::string name = reader.GetRequiredAttributeString(node, "name");
            const int index = FindStringIndex(name, names, count);
            if (index < 0)
                reader.Fail(node, invalidName);
            float ratio = reader.GetRequiredAttributeMin<float>(node, "ratio", 0.0f);
            // In an endless run each ratio is grown by its own ratioMultiplier raised to the shift
            // number, before the department check.
            if (m_endless)
                ratio = GrowRatio(ratio, reader.GetRequiredAttributeMin<float>(node, "ratioMultiplier", 0.0f),
                                  shiftNumber);
            // A flat lookup into the two-dimensional table: Purple (index 4) in the first
            // department reads index 4 * 5 + 0 = 20, which holds 0, so a positive Purple ratio
            // fails there. The check applies to the grown ratio, so a ratio that grows to 0
            // passes.
            if (ratio > 0.0f && !allowed[index * DepartmentType::Count + department])
                reader.Fail(node, name + notAllowed);
            ratios[index] = ratio;
        }
        if (!RatioRandom::HasPositiveRatio(ratios))
            reader.Fail(nodes.front(), invalidDistribution);
        return ratios;
    };

    const std::vector<float> colours =
        readRatios("CommodityRatios/color", ShapeColorNames, ShapeColor::Count, &AllowedColors[0][0],
                   "invalid shape color name", " color not allowed in this department (ratio must be 0)",
                   "invalid commodity color ratio distribution (there must be at least 1 ratio value > 0)");
    const std::vector<float> shapes =
        readRatios("CommodityRatios/shape", ShapeTypeNames, ShapeType::Count, &AllowedShapes[0][0],
                   "invalid shape name", " shape not allowed in this department (ratio must be 0)",
                   "invalid commodity shape ratio distribution (there must be at least 1 ratio value > 0)");
    GamePieceFactory::Instance()->SetCommodityRatios(colours, shapes);
}

// Computes the quota of a shift: start plus the increases of entries 0 through shiftNumber, where
// every shift past the list's end repeats the last increase. With start 100 and increases {10, 20,
// 30}, shift 1 gives 100 + 10 + 20 = 130 and shift 5 gives 100 + 60 + 3 * 30 = 250. An empty list
// or a negative shift gives start.
int QuillbeckLevel::ComputeShiftQuota(int start, const std::vector<int>& increases, int shiftNumber)
{
    std::int64_t quota = start;
    if (!increases.empty() && shiftNumber >= 0)
    {
        const std::int64_t listed =
            std::min<std::int64_t>(shiftNumber, static_cast<std::int64_t>(increases.size()) - 1);
        for (std::int64_t i = 0; i <= listed; ++i)
            quota += increases[static_cast<std::size_t>(i)];
        // Every shift past the list's end adds the last increase again.
        quota += (static_cast<std::int64_t>(shiftNumber) - listed) * increases.back();
    }
    // The sum is kept in 64 bits and clamped to the int range, so a large shift number cannot
    // wrap.
    return static_cast<int>(
        std::clamp<std::int64_t>(quota, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Multiplies a ratio by the multiplier raised to shiftNumber: ratio 2, multiplier 1.5 and shift 2
// give 4.5. A shift of 0 or below, or a zero ratio, returns the ratio unchanged.
float QuillbeckLevel::GrowRatio(float ratio, float multiplier, int shiftNumber)
{
    if (shiftNumber <= 0 || ratio == 0.0f)
        return ratio;
    // Kept well below the float range, so that a whole distribution still sums to a finite weight.
    const double limit = static_cast<double>(FLT_MAX) / static_cast<int>(ShapeType::Count);
    const double grown = static_cast<double>(ratio) * std::pow(static_cast<double>(multiplier), shiftNumber);
    // The comparison happens in double, so a product beyond the float range is capped at the limit
    // instead of turning infinite in the cast.
    return static_cast<float>(grown < limit ? grown : limit);
}
} // namespace Quillbeck
