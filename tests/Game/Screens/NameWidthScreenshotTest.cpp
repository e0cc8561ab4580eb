// Pictures of the widest name the new-profile box takes, where it has the
// least room: build-test/artifacts/NameWidthMainMenu.png and
// NameWidthHighScores.png; and of a name of accented capitals and
// descenders in the highlighted rows: AccentedNameProfiles.png and
// AccentedNameHighScores.png (real renderer under Xvfb, see
// tests/System/NameWidthScreenshots.sh; without a display the harness only
// logs that it skipped them).
#include "Game/Screens/MenuScreenTestHelpers.h"

#include "Foundation/GameDefinitions.h"
#include "Framework/Controls/TextEditObject.h"
#include "Framework/HighScoreTable.h"
#include "Framework/TextSpriteObject.h"
#include "Graphics/Font.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"
#include "Screens/AccountMode.h"
#include "Screens/HighScoresMode.h"
#include "Screens/MainMenuMode.h"

#include "Base/TextConversion.h"

#include <fstream>
#include <iterator>

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
// The name in the profile record: UTF-16LE up to the first zero unit.
std::wstring RecordedName(const std::filesystem::path& record)
{
    std::ifstream file(record, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::wstring name;
    for (std::size_t i = 0; i + 1 < bytes.size() && (bytes[i] || bytes[i + 1]); i += 2)
        name += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                     static_cast<unsigned char>(bytes[i + 1]) << 8);
    return name;
}

float RightEdge(const Brantle::TextSpriteObject& text)
{
    return text.GetLocation().x + static_cast<float>(text.GetFont()->GetTextWidth(text.GetText().c_str()));
}

TEST(NameWidthScreenshotTest, WidestNameOnMainMenuAndHighScores)
{
    PlayHarness harness;
    harness.Push(new MainMenuMode());
    harness.Push(new AccountMode());
    harness.Click("New");
    harness.StepSeconds(MenuTest::SlideSeconds);
    // Capitals M fill the main menu's room but for an i or so; the letters
    // after the first that does not fit are refused too.
    harness.Type("MMMMMMiiiiii");
    harness.Step();
    const std::wstring kept = harness.FindAs<Brantle::TextEditObject>("AccountNameField")->GetText();
    ASSERT_GE(kept.size(), 6u);
    EXPECT_LT(kept.size(), 12u);
    EXPECT_EQ(kept, std::wstring(L"MMMMMMiiiiii").substr(0, kept.size()));
    harness.Key(Brantle::VK_RETURN);
    harness.StepSeconds(MenuTest::SlideSeconds);
    harness.Click("OK");
    harness.StepSeconds(2.0f);
    ASSERT_EQ(harness.Stack().back(), "MainMenuMode");

    EXPECT_EQ(Brantle::GetCurrentUserAccount()->GetName(), kept);
    EXPECT_EQ(RecordedName(harness.ProfileFolder() / "AccountInformation.uad"), kept);
    auto* name = harness.FindAs<Brantle::TextSpriteObject>("PlayerName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), kept);
    EXPECT_LE(RightEdge(*name), harness.FindAs<Brantle::ButtonObject>("AccountMode")->GetBounds().x);
    // The first picture switches to the real renderer; the second shows the settled frame.
    harness.Screenshot("NameWidthMainMenu");
    harness.Step(5);
    harness.Screenshot("NameWidthMainMenu");

    const int rank = Brantle::HighScoreTable(Brantle::FromUtf8(DepartmentNames[0]))
                         .Submit(Brantle::HighScoreEntry(HighScoresMode::WidestScore, kept, 0));
    ASSERT_EQ(rank, 1);
    harness.Push(new HighScoresMode(0, rank));
    harness.StepSeconds(1.2f);
    auto* row = harness.FindAs<Brantle::TextSpriteObject>("HighScoreName1");
    auto* score = harness.FindAs<Brantle::TextSpriteObject>("HighScoreScore1");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(row->GetText(), kept);
    // The score is right-aligned.
    EXPECT_EQ(score->GetHAlign(), 2);
    EXPECT_LE(RightEdge(*row), score->GetLocation().x - static_cast<float>(score->GetFont()->GetTextWidth(
                                                            score->GetText().c_str())));
    harness.Screenshot("NameWidthHighScores");
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}

TEST(AccentedNameScreenshotTest, AccentedNameInTheHighlightedRows)
{
    const std::wstring name = L"\u00C4\u00C9\u00D1 \u00C5gjy";
    GameTest::PlayHarnessOptions options;
    options.profileName = Brantle::ToUtf8(name);
    PlayHarness harness(options);
    harness.Push(new MainMenuMode());
    harness.Push(new AccountMode());
    harness.StepSeconds(1.0f);
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("Name0")->GetText(), name);
    // The first picture switches to the real renderer; the second shows the settled frame.
    harness.Screenshot("AccentedNameProfiles");
    harness.Step(5);
    harness.Screenshot("AccentedNameProfiles");
    harness.Key(Brantle::VK_ESCAPE);
    harness.StepSeconds(1.0f);

    const int rank = Brantle::HighScoreTable(Brantle::FromUtf8(DepartmentNames[0]))
                         .Submit(Brantle::HighScoreEntry(HighScoresMode::WidestScore, name, 0));
    ASSERT_EQ(rank, 1);
    harness.Push(new HighScoresMode(0, rank));
    harness.StepSeconds(1.2f);
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("HighScoreName1")->GetText(), name);
    harness.Screenshot("AccentedNameHighScores");
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}
} // namespace
