// The difficulty curve played: the level bot plays every career level of
// data/ from a fresh profile and reports, per level, won or lost, how long it
// played, when the cash goal was reached and how many customers were still to
// come then (the time to spare), the dollars against the goals and the
// mistakes. A level counts as won with time to spare when the goal falls
// before the last customer.
//
// Too long for CI (a minute per seed in a Release build, far more under the
// sanitizers), so ctest never runs it (DISABLED_); tools/check-curve.sh runs
// it in a Release build. QUILLBECK_CURVE_LEVELS
// picks levels by name prefix ("Toys" or "Fashion03,Garden"),
// QUILLBECK_CURVE_SEEDS plays each level that many times with other seeds,
// QUILLBECK_CURVE_REPORT names a file that gets one line per play, and
// QUILLBECK_CURVE_TRACE prints the floor at each mistake.
#include "Game/LevelBot.h"

#include "Floor/Customer.h"
#include "Floor/CustomerStation.h"
#include "Floor/CustomerTray.h"
#include "Floor/CustomerTypeData.h"
#include "Floor/GamePiece.h"
#include "Floor/RingUpButton.h"
#include "Foundation/GameDefinitions.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/MistakeNotice.h"
#include "Level/QuillbeckLevel.h"
#include "Level/ShapeGrid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Quillbeck;
using GameTest::LevelBot;
using GameTest::PlayHarness;

namespace
{
constexpr int StepsPerSecond = 50;

struct CurveResult
{
    std::string name;
    bool won = false;
    bool ended = false;
    float seconds = 0.0f;
    float goalAt = -1.0f;  // seconds into play when the goal was reached
    int customersToGo = 0; // customers not yet finished at that moment
    int customers = 0;
    int dollars = 0;
    int goal = 0;
    int expert = 0;
    int mistakes = 0;
    int customersLost = 0; // mistakes of customers who left; the rest are goods off a belt
    int ringUps = 0;
    int rescues = 0;
};

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

bool Picked(const std::string& level)
{
    const char* wanted = std::getenv("QUILLBECK_CURVE_LEVELS");
    if (!wanted || !*wanted)
        return true;
    for (const std::string& prefix : Split(wanted))
        if (level.rfind(prefix, 0) == 0)
            return true;
    return false;
}

std::string Line(const CurveResult& r)
{
    char text[256];
    std::snprintf(text, sizeof text,
                  "%-13s %-4s %6.0f s  goal at %5.0f s, %2d of %2d customers to go  $%5d / %5d "
                  "(expert %5d)  mistakes %d (%d customers left)  ring-ups %d  rescues %d",
                  r.name.c_str(), r.won ? "won" : (r.ended ? "LOST" : "HUNG"), r.seconds, r.goalAt,
                  r.customersToGo, r.customers, r.dollars, r.goal, r.expert, r.mistakes, r.customersLost,
                  r.ringUps, r.rescues);
    return text;
}

// The stations (customer or not, cells filled of all) and the goods on the belts, for a trace.
std::string FloorText(PlayHarness& harness)
{
    std::string text;
    for (Brantle::Object* object : harness.FindType("CustomerStation"))
        if (auto* station = dynamic_cast<CustomerStation*>(object))
        {
            const CustomerTray* tray = station->GetTray();
            if (!station->IsOccupied() || !tray)
            {
                text += "[--]";
                continue;
            }
            const Customer* customer = station->GetCustomer();
            const RingUpButton* button = station->GetRingUpButton();
            text += "[" + std::to_string(tray->GetGrid().CountFilled()) + "/" +
                    std::to_string(tray->GetGrid().GetWidth() * tray->GetGrid().GetHeight()) + " " +
                    (customer && customer->GetTypeData() ? CustomerTypeNames[customer->GetTypeData()->type]
                                                         : "?") +
                    (tray->IsLocked() ? " locked" : "") +
                    (tray->IsSingleColour() ? " one colour" : " mixed") +
                    (button && button->IsVisible() && button->IsEnabled() ? " ready" : "") + "]";
        }
    text += " belt:";
    for (Brantle::Object* object : harness.FindType("GamePiece"))
        if (auto* piece = dynamic_cast<GamePiece*>(object))
            text += " " + std::to_string(piece->GetGrid().GetWidth()) + "x" +
                    std::to_string(piece->GetGrid().GetHeight()) + "/" +
                    std::to_string(piece->GetGrid().CountFilled());
    return text;
}

// Steps through the level's intro, feature and help screens to play.
bool ReachPlay(PlayHarness& harness, LevelBot& bot)
{
    for (int i = 0; i < 3000; ++i)
    {
        const std::string top = harness.Stack().back();
        if (top == "GameMode")
            return true;
        if ((top == "LevelIntroMode" || top == "NewFeatureIntroMode") && i % 10 == 0)
            harness.TryClick("OkButton");
        bot.Step();
    }
    return false;
}

CurveResult PlayCareerLevel(int department, int index, const std::string& name, std::uint32_t seed)
{
    GameTest::PlayHarnessOptions options;
    options.seed = seed;
    PlayHarness harness(options);
    LevelBot bot(harness);
    bot.SetRescuingGoods(true);
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    manager->SetCurrentLevel(department, index);
    harness.Push(new GameMode(false));

    CurveResult result;
    result.name = name;
    if (!ReachPlay(harness, bot))
    {
        ADD_FAILURE() << name << ": no play screen, " << testing::PrintToString(harness.Stack());
        return result;
    }
    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
    if (!level)
    {
        ADD_FAILURE() << name << ": no level";
        return result;
    }
    const QuillbeckLevel::LevelSettings& settings = level->GetLevelSettings();
    result.goal = settings.dollarGoal;
    result.expert = settings.expertDollarGoal;
    result.customers = settings.numCustomers;
    const long long start = harness.GetStepCount();
    // Twenty minutes of play is far beyond any level: a hang.
    result.ended = bot.PlayUntil(
        [&]
        {
            const std::string top = harness.Stack().back();
            if (top == "LevelWinMode" || top == "LevelLoseMode")
                return true;
            if (result.goalAt < 0.0f && level->GetDollars() >= result.goal)
            {
                result.goalAt = static_cast<float>(harness.GetStepCount() - start) / StepsPerSecond;
                result.customersToGo = result.customers - level->GetCustomersDone();
            }
            result.dollars = level->GetDollars();
            if (level->GetMistakes() > result.mistakes)
            {
                // A customer's leaving is the station's mistake of kind 0.
                auto* notice = harness.FindAs<MistakeNotice>("MistakeNotice");
                result.customersLost += notice && notice->GetKind() == 0 ? 1 : 0;
                result.mistakes = level->GetMistakes();
                if (std::getenv("QUILLBECK_CURVE_TRACE"))
                    std::printf("  %s: mistake at %.1f s: %s\n", name.c_str(),
                                static_cast<float>(harness.GetStepCount() - start) / StepsPerSecond,
                                FloorText(harness).c_str());
            }
            return false;
        },
        StepsPerSecond * 60 * 20);
    result.seconds = static_cast<float>(harness.GetStepCount() - start) / StepsPerSecond;
    result.won = harness.Stack().back() == "LevelWinMode";
    result.ringUps = bot.GetCounts().ringUps;
    result.rescues = bot.GetCounts().rescues;
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << name << "\n" << harness.Log();
    return result;
}

TEST(CurveCheckTest, DISABLED_BotWinsEveryCareerLevelWithTimeToSpare)
{
    // The career's level names, read once with a harness of its own.
    std::vector<std::vector<std::string>> departments;
    {
        PlayHarness harness;
        LevelManager* manager = LevelManager::Instance();
        manager->LoadProgression();
        for (int d = 0; d < manager->GetDepartmentCount(); ++d)
        {
            departments.emplace_back();
            for (int l = 0; l < static_cast<int>(manager->GetDepartment(d).levels.size()); ++l)
                departments.back().push_back(manager->GetLevel(d, l).name);
        }
    }
    ASSERT_FALSE(departments.empty());

    std::ofstream report;
    if (const char* path = std::getenv("QUILLBECK_CURVE_REPORT"); path && *path)
        report.open(path, std::ios::app);
    // QUILLBECK_CURVE_SEEDS: plays per level, each with its own seed.
    const char* seedsText = std::getenv("QUILLBECK_CURVE_SEEDS");
    const std::uint32_t seeds =
        seedsText && std::atoi(seedsText) > 0 ? static_cast<std::uint32_t>(std::atoi(seedsText)) : 1u;
    std::uint32_t number = 0;
    for (int d = 0; d < static_cast<int>(departments.size()); ++d)
        for (int l = 0; l < static_cast<int>(departments[d].size()); ++l)
        {
            ++number;
            const std::string& name = departments[d][l];
            if (!Picked(name))
                continue;
            for (std::uint32_t seed = 1; seed <= seeds; ++seed)
            {
                const CurveResult result = PlayCareerLevel(d, l, name, 1000u * seed + number);
                const std::string line = Line(result);
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);
                if (report.is_open())
                    report << line << std::endl;
                EXPECT_TRUE(result.won) << line;
                EXPECT_GT(result.customersToGo, 0) << "no time to spare: " << line;
            }
        }
}
} // namespace
