// The first career level of the data set played by the level bot through
// the mouse: a win recorded in the profile's "LevelData", and a walk in which
// the goods are left to fall off the belt until the level is lost.
#include "Game/LevelBot.h"

#include "Floor/Conveyer.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/MistakeNotice.h"
#include "Level/QuillbeckLevel.h"
#include "Level/XMeter.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

using namespace Quillbeck;
using GameTest::LevelBot;
using GameTest::PlayHarness;

namespace
{
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The play screen of the first Fashion level, its intro screens stepped
// through by the bot.
void StartFirstLevel(PlayHarness& harness, LevelBot& bot)
{
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    manager->SetCurrentLevel(0, 0);
    harness.Push(new GameMode(false));
    ASSERT_TRUE(bot.PlayThroughScreens(3000)) << testing::PrintToString(harness.Stack());
}

TEST(LevelBotTest, WinsTheFirstFashionLevel)
{
    GameTest::PlayHarnessOptions options;
    options.seed = 7;
    PlayHarness harness(options);
    LevelBot bot(harness);
    StartFirstLevel(harness, bot);
    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(bot.PlayLevel(50 * 600)) << "still playing after ten minutes";
    ASSERT_EQ(harness.Stack().back(), "LevelWinMode") << harness.Log();
    std::cout << "won in " << harness.GetStepCount() / 50 << " s: $" << level->GetDollars() << ", "
              << bot.GetCounts().drops << " goods, " << bot.GetCounts().ringUps << " ring-ups\n";
    const int dollars = level->GetDollars();
    EXPECT_GE(dollars, level->GetLevelSettings().dollarGoal);
    EXPECT_GT(bot.GetCounts().ringUps, 0);
    EXPECT_EQ(level->GetMistakes(), 0);
    // The win screen goes on at a press; the next level opens then.
    harness.Press(400, 300);
    harness.Release(400, 300);
    harness.Step(2);

    const std::string record =
        ReadText(Brantle::GetCurrentUserAccount()->GetRecordPath(std::wstring(LevelManager::RecordName)));
    std::vector<std::string> levels;
    const std::regex element("<Level [^>]*>");
    for (auto it = std::sregex_iterator(record.begin(), record.end(), element); it != std::sregex_iterator();
         ++it)
        levels.push_back(it->str());
    ASSERT_GE(levels.size(), 2u) << record;
    EXPECT_NE(levels[0].find("highScore=\"" + std::to_string(dollars) + "\""), std::string::npos) << record;
    EXPECT_NE(levels[1].find("unlocked=\"1\""), std::string::npos) << record;
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}

// Nothing is taken off the belt: every good that reaches its end is a mistake
// with the belt's notice, and its X lands in the meter when the notice has
// gone. The third ends the level, whose lose screen waits for the last notice,
// its X's and 2.0 s.
TEST(LevelBotTest, GoodsLeftOnTheBeltLoseTheLevel)
{
    PlayHarness harness;
    LevelBot bot(harness);
    bot.SetPlacingGoods(false);
    StartFirstLevel(harness, bot);
    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
    auto* belt = harness.FindType("Conveyer").empty()
                     ? nullptr
                     : dynamic_cast<Conveyer*>(harness.FindType("Conveyer").front());
    auto* meter = harness.FindAs<XMeter>("XMeter");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(belt, nullptr);
    ASSERT_NE(meter, nullptr);
    const int allowed = meter->GetMaxMistakes();
    ASSERT_GT(allowed, 0);

    std::vector<long long> mistakeAt;
    std::vector<int> kinds;
    long long lastGone = -1;
    bool noticeUp = false;
    const bool lost = bot.PlayUntil(
        [&]
        {
            if (harness.Stack().back() == "LevelLoseMode")
                return true;
            auto* notice = harness.FindAs<MistakeNotice>("MistakeNotice");
            if (level->GetMistakes() > static_cast<int>(mistakeAt.size()))
            {
                mistakeAt.push_back(harness.GetStepCount());
                kinds.push_back(notice ? notice->GetKind() : -1);
            }
            const bool animating = notice || !harness.FindType("MistakeX").empty();
            if (noticeUp && !animating)
                lastGone = harness.GetStepCount();
            noticeUp = animating;
            // Each X lands only once its notice has gone.
            EXPECT_LE(meter->GetCount(), static_cast<int>(mistakeAt.size()));
            return false;
        },
        50 * 180);
    ASSERT_TRUE(lost) << testing::PrintToString(harness.Stack());
    ASSERT_EQ(static_cast<int>(mistakeAt.size()), allowed);
    EXPECT_EQ(kinds, std::vector<int>(allowed, belt->GetMistakeKind()));
    EXPECT_EQ(meter->GetCount(), allowed);
    const long long loseAt = harness.GetStepCount();
    EXPECT_GE(loseAt, mistakeAt.back() + 100);
    EXPECT_GE(loseAt, lastGone);
    EXPECT_GE(lastGone, mistakeAt.back() + static_cast<long long>(MistakeNotice::GetDuration() * 50.0f) - 1);
    EXPECT_EQ(bot.GetCounts().drops, 0);
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}
} // namespace
