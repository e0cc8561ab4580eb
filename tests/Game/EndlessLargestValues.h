// The largest numbers an endless run of the data set shows, for the pictures
// of the endless screens at their widest. A shift takes at most what its
// customer stations pay when each rings up its best cart, full and of one
// colour, as often as the slowest call of a new customer allows
// (newCustomerTimeMax); a run passes shifts while their quota stays within
// that; prices are those of the level files. Read through the game's
// XmlReader, so a harness (or another file system) must be set up.
#pragma once

#include "Foundation/GameDefinitions.h"
#include "Foundation/XmlReader.h"
#include "Level/QuillbeckLevel.h"

#include "Base/TextConversion.h"
#include "Platform/FileSpec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace GameTest
{
struct EndlessLargest
{
    int shiftTake = 0;            // the dollars of one shift
    int overtime = 0;             // a shift's dollars above its quota
    int passedShifts = 0;         // shifts one run passes
    int lastQuota = 0;            // the quota of the shift that ends it
    int total = 0;                // the run's total: its score
    int upgradeCash = 0;          // the cash saved for goodies, nothing bought
    int price = 0;                // the dearest goodie
    int slots = 0;                // goodie rows of the break room
    int overtimeDepartment = 0;   // DepartmentType of the largest overtime
    int slotsDepartment = 0;      // DepartmentType of the most goodie rows
    int shiftsDepartment = 0;     // DepartmentType of the longest run
    int shiftsDepartmentTake = 0; // the dollars of one of its shifts
};

// What the GameSettings and one endless level file allow.
inline EndlessLargest EndlessLargestOf(const std::string& endlessLevel)
{
    using Quillbeck::XmlReader;
    XmlReader settings(Brantle::FileSpec(1, L"GameSettings", L".xml"));
    const xmlpp::Node* game = settings.GetRequiredChild(settings.GetRootNode(), "GameSettings");
    const auto slowestCall = settings.GetRequiredAttribute<float>(game, "newCustomerTimeMax");
    std::map<int, int> cartPay;
    for (const xmlpp::Node* state : settings.FindNodes(game, "CustomerStationStates/state"))
        cartPay[settings.GetRequiredAttribute<int>(state, "id")] =
            settings.GetRequiredAttribute<int>(state, "baseDollars") +
            settings.GetRequiredAttribute<int>(state, "fullContainerDollars") +
            settings.GetRequiredAttribute<int>(state, "sameColorDollars");

    XmlReader level(Brantle::FileSpec(1, Brantle::FromUtf8(endlessLevel), L".xml"));
    const xmlpp::Node* endless = level.GetRequiredChild(level.GetRootNode(), "EndlessLevelSettings");
    const int shiftLength = level.GetRequiredAttribute<int>(endless, "shiftLength");
    const int goalStart = level.GetRequiredAttribute<int>(endless, "shiftDollarGoalStart");
    std::vector<int> increases;
    for (const xmlpp::Node* shift : level.FindNodes(endless, "ShiftGoalIncreaseProgression/shift"))
        increases.push_back(level.GetRequiredAttribute<int>(shift, "goalIncrease"));

    EndlessLargest top;
    // The stations of the floor and those a goodie slot adds, at the best state each reaches.
    int stations = 0;
    int bestPay = 0;
    for (const xmlpp::Node* station : level.FindNodes(endless, "LevelLayout/CustomerStation"))
    {
        ++stations;
        bestPay = std::max(bestPay, cartPay[level.GetRequiredAttribute<int>(station, "state")]);
    }
    for (const xmlpp::Node* slot : level.FindNodes(endless, "AvailableUpgrades/position"))
    {
        ++top.slots;
        bool adds = false;
        for (const xmlpp::Node* upgrade : level.FindNodes(slot, "upgrade"))
        {
            top.price = std::max(top.price, level.GetRequiredAttribute<int>(upgrade, "cost"));
            if (level.GetRequiredAttributeString(upgrade, "name") ==
                Quillbeck::PowerupTypeNames[Quillbeck::PowerupType::CustomerStation])
            {
                adds = true;
                bool found = false;
                const int state = level.GetAttribute<int>(upgrade, "state", true, &found);
                if (found)
                    bestPay = std::max(bestPay, cartPay[state]);
            }
        }
        stations += adds ? 1 : 0;
    }

    top.shiftTake = stations * static_cast<int>(static_cast<float>(shiftLength) / slowestCall) * bestPay;
    top.overtime = top.shiftTake - Quillbeck::QuillbeckLevel::ComputeShiftQuota(goalStart, increases, 0);
    // A quota that stops growing below the take would let a run go on for ever.
    constexpr int EndlessRun = 100000;
    int quota = 0;
    while ((quota = Quillbeck::QuillbeckLevel::ComputeShiftQuota(goalStart, increases, top.passedShifts)) <=
               top.shiftTake &&
           top.passedShifts < EndlessRun)
    {
        top.upgradeCash += top.shiftTake - quota;
        ++top.passedShifts;
    }
    EXPECT_LT(top.passedShifts, EndlessRun) << endlessLevel << ": the quota never outgrows a shift's take";
    top.lastQuota = quota;
    top.total = (top.passedShifts + 1) * top.shiftTake;
    return top;
}

// The largest of every department's endless level (LevelProgression.xml).
inline EndlessLargest FindEndlessLargest()
{
    using Quillbeck::XmlReader;
    XmlReader progression(Brantle::FileSpec(1, L"LevelProgression", L".xml"));
    EndlessLargest top;
    for (const xmlpp::Node* department : progression.FindNodes(progression.GetRootNode(), "department"))
    {
        const std::string name = progression.GetRequiredAttributeString(department, "name");
        const int type =
            Quillbeck::FindStringIndex(name, Quillbeck::DepartmentNames, Quillbeck::DepartmentType::Count);
        const EndlessLargest own = EndlessLargestOf(progression.GetRequiredAttributeString(
            progression.GetRequiredChild(department, "endlesslevel"), "name"));
        if (own.overtime > top.overtime)
        {
            top.overtime = own.overtime;
            top.overtimeDepartment = type;
        }
        if (own.slots > top.slots)
        {
            top.slots = own.slots;
            top.slotsDepartment = type;
        }
        top.shiftTake = std::max(top.shiftTake, own.shiftTake);
        if (own.passedShifts > top.passedShifts)
        {
            top.passedShifts = own.passedShifts;
            top.shiftsDepartment = type;
            top.shiftsDepartmentTake = own.shiftTake;
        }
        top.lastQuota = std::max(top.lastQuota, own.lastQuota);
        top.total = std::max(top.total, own.total);
        top.upgradeCash = std::max(top.upgradeCash, own.upgradeCash);
        top.price = std::max(top.price, own.price);
    }
    return top;
}
} // namespace GameTest
