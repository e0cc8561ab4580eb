// The screens' "OK" after another spelling of the name was interned first, as
// a player meets it who opens the badge board before any "OK" screen: names
// keep the spelling interned first, so every screen must compare a clicked
// name by the name rule, never as text.
#include "Game/CareerWalk.h"
#include "Game/Screens/EndlessScreensFixture.h"

#include "Base/InternedName.h"
#include "Framework/ImageSpriteObject.h"
#include "Screens/AccountMode.h"
#include "Screens/MainMenuMode.h"

#include <algorithm>

using namespace Quillbeck;
using namespace CareerWalk;

namespace
{
// Interned before any test of this program runs, so every layout's "OK" reads
// back as "Ok" whichever test loaded a layout first.
const Brantle::InternedName FirstSpelling("Ok");

// Back on the main menu once the screen on top has gone.
bool BackOnTheMenu(PlayHarness& harness)
{
    return StepUntilTop(harness, "MainMenuMode", 100) && harness.Stack().size() == 1;
}

// Main menu, badge board, high scores, options with full screen, the profile
// list switching profile and an endless shift's intro: each "OK" acts.
TEST(ButtonNamesWalkTest, EveryOkActsAfterTheBadgeBoard)
{
    ASSERT_STREQ(Brantle::InternedName("OK").c_str(), "Ok");
    PlayHarness harness;
    EndlessTest::SelectProfileAgain();
    ASSERT_NE(Brantle::CreateUserAccount(L"Bea"), nullptr);
    harness.Push(new MainMenuMode, Brantle::ModeChangeReplace);

    ClickMenuButton(harness, "MeritBadges");
    ASSERT_EQ(harness.Stack().back(), "MeritBadgeMode");
    harness.StepSeconds(1.0f);
    harness.Click("OK");
    ASSERT_TRUE(BackOnTheMenu(harness)) << testing::PrintToString(harness.Stack());

    ClickMenuButton(harness, "HighScores");
    ASSERT_EQ(harness.Stack().back(), "HighScoresMode");
    harness.StepSeconds(1.0f);
    harness.Click("OK");
    ASSERT_TRUE(BackOnTheMenu(harness)) << "the high scores' OK: " << testing::PrintToString(harness.Stack());

    const int mode = harness.GetWindow()->GetDisplayMode();
    ClickMenuButton(harness, "Options");
    ASSERT_EQ(harness.Stack().back(), "OptionsMode");
    harness.StepSeconds(1.0f);
    harness.Click("FullScreen");
    harness.Click("OK");
    ASSERT_TRUE(BackOnTheMenu(harness)) << "the options' OK: " << testing::PrintToString(harness.Stack());
    EXPECT_NE(harness.GetWindow()->GetDisplayMode(), mode) << "the full-screen box was applied";

    ClickMenuButton(harness, "AccountMode");
    ASSERT_EQ(harness.Stack().back(), "AccountMode");
    harness.StepSeconds(1.0f);
    const std::vector<Brantle::UserAccount*>& accounts = Brantle::GetUserAccounts();
    const auto bea =
        std::find_if(accounts.begin(), accounts.end(),
                     [](const Brantle::UserAccount* account) { return account->GetName() == L"Bea"; });
    ASSERT_NE(bea, accounts.end());
    const float y =
        AccountMode::ListY + AccountMode::RowHeight * static_cast<float>(bea - accounts.begin()) + 14.0f;
    harness.Press(300.0f, y);
    harness.Release(300.0f, y);
    harness.Step();
    harness.Click("OK");
    ASSERT_TRUE(BackOnTheMenu(harness))
        << "the profile list's OK: " << testing::PrintToString(harness.Stack());
    EXPECT_EQ(Brantle::GetCurrentUserAccount()->GetName(), L"Bea");

    LevelManager::Instance()->SetEndlessUnlocked(0, true);
    ClickMenuButton(harness, "EndlessMode");
    ASSERT_EQ(harness.Stack().back(), "EndlessLevelSelectMode");
    harness.StepSeconds(1.0f);
    auto* card = harness.FindAs<Brantle::ImageSpriteObject>("EndlessFashionSelected");
    ASSERT_NE(card, nullptr);
    const Brantle::Vector2<float> at = card->GetLocation() + Brantle::Vector2<float>(50.0f, 50.0f);
    harness.Move(at.x, at.y);
    harness.Press(at.x, at.y);
    harness.Release(at.x, at.y);
    harness.Click("Play");
    ASSERT_TRUE(StepUntilTop(harness, "EndlessLevelIntroMode", 100))
        << testing::PrintToString(harness.Stack());
    harness.StepSeconds(1.2f);
    harness.Click("OK");
    EXPECT_TRUE(StepUntilTop(harness, "GameMode", 100))
        << "the shift intro's OK: " << testing::PrintToString(harness.Stack());
    ResetEndlessGame();
}
} // namespace
