// The profile list and its two dialogs in the real game, driven by clicks and
// keys through the window.
#include "Game/Foundation/TextFit.h"
#include "Game/Screens/DataMirror.h"
#include "Game/Screens/MenuScreenTestHelpers.h"

#include "Base/EngineError.h"
#include "Base/TextConversion.h"
#include "Engine/Platform/TempFolder.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Framework/Controls/TextEditObject.h"
#include "Framework/HighScoreTable.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/TextSpriteObject.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"
#include "Screens/AccountMode.h"
#include "Screens/DeleteAccountMode.h"
#include "Screens/HighScoresMode.h"
#include "Screens/MainMenuMode.h"
#include "Screens/NewAccountMode.h"
#include "Screens/PlayerNameRoom.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

using namespace Quillbeck;
using GameTest::PlayHarness;
using MenuTest::IsEnabled;

namespace
{
std::vector<std::wstring> ProfileNames()
{
    std::vector<std::wstring> names;
    for (const Brantle::UserAccount* account : Brantle::GetUserAccounts())
        names.push_back(account->GetName());
    return names;
}

std::wstring CurrentName()
{
    return Brantle::GetCurrentUserAccount()->GetName();
}

// A press and release on row of the list.
void ClickRow(PlayHarness& harness, int row)
{
    const float y = AccountMode::ListY + AccountMode::RowHeight * static_cast<float>(row) + 14.0f;
    harness.Press(300.0f, y);
    harness.Release(300.0f, y);
    harness.Step();
}

int HighlightedRow(PlayHarness& harness)
{
    auto* highlight = harness.FindAs<Brantle::ImageSpriteObject>("SlotHilite");
    if (!highlight || !highlight->IsVisible())
        return -1;
    return static_cast<int>((highlight->GetLocation().y - 149.0f) / AccountMode::RowHeight);
}

void PushList(PlayHarness& harness)
{
    harness.Push(new AccountMode());
    harness.Step();
}

// "New" and "Delete" keep the list between one and ten profiles; a current
// profile past the tenth row is not highlighted and "OK" then changes nothing.
TEST(AccountModeTest, ButtonsFollowTheProfileCount)
{
    struct Case
    {
        int profiles;
        bool newEnabled;
        bool deleteEnabled;
        int highlighted;
    };
    for (const Case& c : {Case{1, true, false, 0}, Case{2, true, true, 0}, Case{10, false, true, 0},
                          Case{11, false, false, -1}})
    {
        SCOPED_TRACE(c.profiles);
        PlayHarness harness;
        for (int k = static_cast<int>(Brantle::GetUserAccounts().size()); k < c.profiles; ++k)
            ASSERT_NE(Brantle::CreateUserAccount(L"P" + std::to_wstring(k)), nullptr);
        if (c.profiles == 11)
            Brantle::SetCurrentUserAccount(L"P10");
        const std::wstring current = CurrentName();

        PushList(harness);
        EXPECT_EQ(IsEnabled(harness, "New"), c.newEnabled);
        EXPECT_EQ(IsEnabled(harness, "Delete"), c.deleteEnabled);
        EXPECT_EQ(HighlightedRow(harness), c.highlighted);
        EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("Name0")->GetText(), L"Tester");
        EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("Name9")->GetText().empty(), c.profiles < 10);

        harness.Click("OK");
        harness.Step();
        EXPECT_EQ(harness.Stack().back(), "EmptyMode");
        EXPECT_EQ(CurrentName(), current);
        EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    }
}

TEST(AccountModeTest, ClicksBelowTheLastRowChangeNothing)
{
    PlayHarness harness;
    ASSERT_NE(Brantle::CreateUserAccount(L"Zoe"), nullptr);
    PushList(harness);
    ASSERT_EQ(HighlightedRow(harness), 0);
    ClickRow(harness, 5);
    EXPECT_EQ(HighlightedRow(harness), 0);
    ClickRow(harness, 1);
    EXPECT_EQ(HighlightedRow(harness), 1);
    // Cancel leaves the current profile alone.
    harness.Click("Cancel");
    harness.Step();
    EXPECT_EQ(CurrentName(), L"Tester");
    EXPECT_EQ(harness.Stack().back(), "EmptyMode");
}

TEST(AccountModeTest, DeletingTheLastRowMovesTheHighlightUp)
{
    PlayHarness harness;
    ASSERT_NE(Brantle::CreateUserAccount(L"Yan"), nullptr);
    ASSERT_NE(Brantle::CreateUserAccount(L"Zed"), nullptr);
    const std::filesystem::path zedFolder = Brantle::FindUserAccount(L"Zed")->GetFolder();
    PushList(harness);
    ClickRow(harness, 2);
    harness.Click("Delete");
    harness.StepSeconds(MenuTest::SlideSeconds);
    ASSERT_EQ(harness.Stack().back(), "DeleteAccountMode");
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("ProfileNameText")->GetText(), L"Zed");
    harness.Click("OK");
    harness.StepSeconds(MenuTest::SlideSeconds);

    ASSERT_EQ(harness.Stack().back(), "AccountMode");
    EXPECT_EQ(ProfileNames(), (std::vector<std::wstring>{L"Tester", L"Yan"}));
    EXPECT_FALSE(std::filesystem::exists(zedFolder));
    EXPECT_EQ(HighlightedRow(harness), 1);
    EXPECT_TRUE(harness.FindAs<Brantle::TextSpriteObject>("Name2")->GetText().empty());
    EXPECT_TRUE(IsEnabled(harness, "Delete"));
}

// A new profile comes back highlighted; only "OK" makes it current.
TEST(AccountModeTest, NewProfileIsHighlightedUntilOk)
{
    PlayHarness harness;
    PushList(harness);
    harness.Click("New");
    harness.StepSeconds(MenuTest::SlideSeconds);
    ASSERT_EQ(harness.Stack().back(), "NewAccountMode");
    EXPECT_TRUE(IsEnabled(harness, "Cancel"));
    harness.Type("Ann");
    harness.Step();
    harness.Click("OK");
    harness.StepSeconds(MenuTest::SlideSeconds);

    ASSERT_EQ(harness.Stack().back(), "AccountMode");
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("Name1")->GetText(), L"Ann");
    EXPECT_EQ(HighlightedRow(harness), 1);
    EXPECT_EQ(CurrentName(), L"Tester");
    harness.Click("OK");
    harness.Step();
    EXPECT_EQ(CurrentName(), L"Ann");
    EXPECT_EQ(harness.Stack().back(), "EmptyMode");
}

// The first start: the player must name the profile; the automatic one gives way.
TEST(NewAccountModeTest, FirstStartReplacesTheAutomaticProfile)
{
    GameTest::PlayHarnessOptions options;
    options.profileName = "Player";
    PlayHarness harness(options);
    harness.Push(new MainMenuMode());
    harness.Push(new NewAccountMode(nullptr));
    harness.StepSeconds(MenuTest::SlideSeconds);
    EXPECT_EQ(MenuTest::Last(harness.Stack(), 2),
              (std::vector<std::string>{"MainMenuMode", "NewAccountMode"}));
    EXPECT_FALSE(IsEnabled(harness, "Cancel"));
    EXPECT_FALSE(IsEnabled(harness, "OK"));
    harness.Key(Brantle::VK_ESCAPE);
    harness.StepSeconds(MenuTest::SlideSeconds);
    ASSERT_EQ(harness.Stack().back(), "NewAccountMode");

    harness.Type("Player");
    harness.Step();
    harness.Click("OK");
    harness.StepSeconds(MenuTest::SlideSeconds);
    ASSERT_EQ(harness.Stack().back(), "NewAccountMode");
    auto* title = harness.FindAs<Brantle::TextSpriteObject>("TitleText");
    EXPECT_EQ(title->GetText(), GameTextManager::Instance()->GetText("gametext.ProfileExists"));
    EXPECT_FLOAT_EQ(title->GetColor().r, 0.83f);
    EXPECT_FLOAT_EQ(title->GetColor().g, 0.16f);
    EXPECT_FLOAT_EQ(title->GetColor().b, 0.0f);

    for (int k = 0; k < 6; ++k)
        harness.Key(Brantle::VK_BACK);
    harness.Type("Ann");
    harness.Step();
    harness.Key(Brantle::VK_RETURN);
    harness.StepSeconds(MenuTest::SlideSeconds);

    EXPECT_EQ(harness.Stack().back(), "MainMenuMode");
    EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Ann"});
    EXPECT_EQ(CurrentName(), L"Ann");
    int folders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(harness.UserDataFolder()))
        folders += entry.is_directory() ? 1 : 0;
    EXPECT_EQ(folders, 1);
}

// Letters and Enter come in one batch of events, with no update between
// them: Enter takes the name as soon as the box holds one, and refuses the
// box once it is empty again.
TEST(NewAccountModeTest, EnterInTheSameBatchAsTheLettersTakesTheName)
{
    GameTest::PlayHarnessOptions options;
    options.profileName = "Player";
    PlayHarness harness(options);
    harness.Push(new MainMenuMode());
    harness.Push(new NewAccountMode(nullptr));
    harness.Type("K");
    harness.Key(Brantle::VK_BACK);
    harness.Key(Brantle::VK_RETURN);
    harness.StepSeconds(MenuTest::SlideSeconds);
    ASSERT_EQ(harness.Stack().back(), "NewAccountMode");
    EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Player"});

    harness.Type("Kim");
    harness.Key(Brantle::VK_RETURN);
    harness.StepSeconds(MenuTest::SlideSeconds);
    EXPECT_EQ(harness.Stack().back(), "MainMenuMode");
    EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Kim"});
    EXPECT_EQ(CurrentName(), L"Kim");
}

// Alt+Enter in the name box only switches the display: the box keeps its
// text and the focus, and no profile is made.
TEST(NewAccountModeTest, AltEnterOnlySwitchesTheDisplay)
{
    GameTest::PlayHarnessOptions options;
    options.profileName = "Player";
    PlayHarness harness(options);
    harness.Push(new MainMenuMode());
    harness.Push(new NewAccountMode(nullptr));
    harness.StepSeconds(MenuTest::SlideSeconds);
    harness.Type("Ab");
    harness.Step();
    ASSERT_TRUE(IsEnabled(harness, "OK"));

    const int displayMode = harness.GetWindow()->GetDisplayMode();
    Brantle::Platform::KeyModifiers alt;
    alt.alt = true;
    harness.Key(Brantle::VK_RETURN, alt);
    harness.StepSeconds(MenuTest::SlideSeconds);
    EXPECT_NE(harness.GetWindow()->GetDisplayMode(), displayMode);
    ASSERT_EQ(harness.Stack().back(), "NewAccountMode");
    EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Player"});
    EXPECT_EQ(harness.FindAs<Brantle::TextEditObject>("AccountNameField")->GetText(), L"Ab");

    harness.Type("c");
    harness.Key(Brantle::VK_RETURN);
    harness.StepSeconds(MenuTest::SlideSeconds);
    EXPECT_EQ(harness.Stack().back(), "MainMenuMode");
    EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Abc"});
}

// Where a text sprite draws its text: left and right edge.
std::pair<float, float> TextSpan(const Brantle::TextSpriteObject& text, const std::wstring& shown)
{
    const float width = static_cast<float>(text.GetFont()->GetTextWidth(shown.c_str()));
    const float left = text.GetLocation().x - (text.GetHAlign() == 1   ? width / 2
                                               : text.GetHAlign() == 2 ? width
                                                                       : 0);
    return {left, left + width};
}

// One screen that shows the player's name: the name's text, where it must
// end (the left edge of what stands beside it, or the right edge of its
// panel) and, for a centred name, where it must start.
struct NamePlace
{
    std::string screen;
    Brantle::TextSpriteObject* text;
    float start;
    float end;
};

// Whether the text drawn in place's font stays within its room, kept clear
// by PlayerNameRoom::Gap of what stands beside it.
bool FitsWithGap(const NamePlace& place, const std::wstring& text)
{
    const auto [left, right] = TextSpan(*place.text, text);
    return left >= place.start + PlayerNameRoom::Gap && right <= place.end - PlayerNameRoom::Gap;
}

// A name of at most twelve of the letters e, t and i that is width pixels
// wide in font; empty when there is none.
std::wstring NameOfWidthInFont(Brantle::Graphics::Font& font, int width)
{
    for (int es = 12; es >= 0; --es)
        for (int ts = 0; es + ts <= 12; ++ts)
            for (int is = 0; es + ts + is <= 12; ++is)
            {
                const std::wstring name =
                    std::wstring(es, L'e') + std::wstring(ts, L't') + std::wstring(is, L'i');
                if (font.GetTextWidth(name.c_str()) == width)
                    return name;
            }
    return {};
}

// The name box takes a name only as wide as every screen that shows it draws
// whole: wide letters stop where the narrowest screen's room ends, narrow
// ones keep all twelve. Each screen is then looked at as the player sees it,
// in its own font: the main menu beside the profile button, the profile
// list, a high-score row beside the largest score and the delete question.
// A name that ends exactly where the main menu's room ends is taken whole;
// one a pixel wider loses its last letter there.
TEST(NewAccountModeTest, NameShowsWholeOnEveryScreen)
{
    // The main menu's room, measured as the checks below measure it, in the
    // letters e, t and i, which DejaVu Sans Bold draws as wide at the menu's
    // size as at the other screens' (the names at the edge fit them all).
    std::wstring atMenuEdge;
    std::wstring pastMenuEdge;
    {
        PlayHarness harness;
        harness.Push(new MainMenuMode());
        harness.Step();
        auto* shown = harness.FindAs<Brantle::TextSpriteObject>("PlayerName");
        ASSERT_NE(shown, nullptr);
        const float end = harness.FindAs<Brantle::ButtonObject>("AccountMode")->GetBounds().x;
        const int room = static_cast<int>(end - PlayerNameRoom::Gap - TextSpan(*shown, L"").first);
        atMenuEdge = NameOfWidthInFont(*shown->GetFont(), room);
        pastMenuEdge = NameOfWidthInFont(*shown->GetFont(), room + 1);
        ASSERT_FALSE(atMenuEdge.empty()) << room;
        ASSERT_FALSE(pastMenuEdge.empty()) << room + 1;
    }

    struct Case
    {
        std::wstring typed;
        // What the box keeps; empty: a shorter start of typed.
        std::wstring kept;
        // The one screen without room for the first letter the box refused
        // (every other screen has room for it); null: whole, or any screen.
        const char* cutBy;
    };
    const Case cases[] = {
        {L"WWWWWWWWWWWW", L"", nullptr},
        {L"MMMMMMMMMMMM", L"", nullptr},
        {L"iiiiiiiiiiii", L"iiiiiiiiiiii", nullptr},
        {L"Jill Li Till", L"Jill Li Till", nullptr},
        // Fits the menu, not a row beside the largest score.
        {L"Russ Jessups", L"Russ Jessup", "HighScoresMode"},
        {atMenuEdge, atMenuEdge, nullptr},
        {pastMenuEdge, pastMenuEdge.substr(0, pastMenuEdge.size() - 1), "MainMenuMode"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Brantle::ToUtf8(c.typed));
        const bool whole = c.kept == c.typed;
        PlayHarness harness;
        harness.Push(new MainMenuMode());
        PushList(harness);
        harness.Click("New");
        harness.StepSeconds(MenuTest::SlideSeconds);
        harness.Type(Brantle::ToUtf8(c.typed));
        harness.Step();
        const std::wstring kept = harness.FindAs<Brantle::TextEditObject>("AccountNameField")->GetText();
        if (!c.kept.empty())
            EXPECT_EQ(kept, c.kept);
        else
        {
            EXPECT_LT(kept.size(), c.typed.size());
            EXPECT_FALSE(kept.empty());
            EXPECT_EQ(kept, c.typed.substr(0, kept.size()));
        }
        harness.Key(Brantle::VK_RETURN);
        harness.StepSeconds(MenuTest::SlideSeconds);
        ASSERT_EQ(harness.Stack().back(), "AccountMode");

        // Each screen is measured while it is up.
        std::vector<std::string> noRoomForNext;
        const auto check = [&](const NamePlace& place)
        {
            SCOPED_TRACE(place.screen);
            ASSERT_NE(place.text, nullptr);
            EXPECT_EQ(place.text->GetText(), kept);
            const auto [left, right] = TextSpan(*place.text, kept);
            EXPECT_GE(left, place.start);
            EXPECT_LE(right, place.end);
            EXPECT_TRUE(FitsWithGap(place, kept));
            if (kept.size() < c.typed.size() && !FitsWithGap(place, kept + c.typed[kept.size()]))
                noRoomForNext.push_back(place.screen);
        };
        const int row = HighlightedRow(harness);
        ASSERT_GE(row, 0);
        check({"AccountMode", harness.FindAs<Brantle::TextSpriteObject>("Name" + std::to_string(row)),
               AccountMode::ListX, AccountMode::ListX + AccountMode::ListWidth});

        harness.Click("Delete");
        harness.StepSeconds(MenuTest::SlideSeconds);
        ASSERT_EQ(harness.Stack().back(), "DeleteAccountMode");
        auto* panel = harness.FindAs<Brantle::ImageSpriteObject>("Panel");
        check({"DeleteAccountMode", harness.FindAs<Brantle::TextSpriteObject>("ProfileNameText"),
               panel->GetLocation().x,
               panel->GetLocation().x + static_cast<float>(panel->GetImage()->GetWidth())});
        harness.Key(Brantle::VK_ESCAPE);
        harness.StepSeconds(MenuTest::SlideSeconds);

        harness.Click("OK");
        harness.StepSeconds(2.0f);
        ASSERT_EQ(harness.Stack().back(), "MainMenuMode");
        check({"MainMenuMode", harness.FindAs<Brantle::TextSpriteObject>("PlayerName"),
               -std::numeric_limits<float>::infinity(),
               harness.FindAs<Brantle::ButtonObject>("AccountMode")->GetBounds().x});

        const int rank = Brantle::HighScoreTable(Brantle::FromUtf8(DepartmentNames[0]))
                             .Submit(Brantle::HighScoreEntry(HighScoresMode::WidestScore, kept, 0));
        ASSERT_EQ(rank, 1);
        harness.Push(new HighScoresMode(0, rank));
        auto* score = harness.FindAs<Brantle::TextSpriteObject>("HighScoreScore1");
        check({"HighScoresMode", harness.FindAs<Brantle::TextSpriteObject>("HighScoreName1"),
               -std::numeric_limits<float>::infinity(), TextSpan(*score, score->GetText()).first});

        // The box stopped at the first letter that does not fit somewhere.
        if (c.cutBy)
            EXPECT_EQ(noRoomForNext, std::vector<std::string>{c.cutBy});
        else
            EXPECT_EQ(noRoomForNext.empty(), whole);
    }
}

// A screen that draws the name but whose room cannot be measured (the
// name's font or a layout entry is missing) stops the name box with the
// engine's error naming what is missing, rather than taking any name; a
// delete question without the name leaves the name free there.
TEST(NewAccountModeTest, ARoomThatCannotBeMeasuredIsAnError)
{
    struct Case
    {
        const char* what;
        const char* file; // of data/, with from replaced by to
        const char* from;
        const char* to;
        const char* named; // in the error; null: none
    } cases[] = {
        {"the menu's name without a font", "MainMenu.xml",
         R"("PlayerName" x="54" y="67" layer="12" font="MainMenuNameFont")",
         R"("PlayerName" x="54" y="67" layer="12")",
         R"(Layout "MainMenuAccountLayout": textsprite "PlayerName" needs the font named by "font", which is missing.)"},
        {"the menu's name font not loaded", "MainMenu.xml", R"(<truetype name="MainMenuNameFont")",
         R"(<truetype name="MainMenuOtherFont")", R"(no font "MainMenuNameFont" is loaded)"},
        {"the list's and rows' font not loaded", "resources-generic.xml", R"(<truetype name="Komika15")",
         R"(<truetype name="Komika15Gone")",
         R"(AccountMode: the font "Komika15" that player names are drawn in is not loaded.)"},
        {"the question's name without a font", "DeleteAccount.xml",
         R"("ProfileNameText" x="400" y="300" layer="5" font="Komika15")",
         R"("ProfileNameText" x="400" y="300" layer="5")", R"(textsprite "ProfileNameText" needs the font)"},
        {"the question without its panel", "DeleteAccount.xml", R"(<imagesprite name="Panel")",
         R"(<imagesprite name="Board")", R"(Layout "DeleteAccount" has no object "Panel".)"},
        {"the panel without its picture", "DeleteAccount.xml", R"(layer="1" src="DeleteAccountPanel")",
         R"(layer="1" src="NoSuchPanel")",
         R"(imagesprite "Panel" needs the image named by "src", but no image "NoSuchPanel" is loaded.)"},
        {"the question without the name", "DeleteAccount.xml", R"(<textsprite name="ProfileNameText")",
         R"(<textsprite name="ProfileName")", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string content = GameTest::DataMirror::ReadDataFile(c.file);
        const std::size_t at = content.find(c.from);
        ASSERT_NE(at, std::string::npos);
        content.replace(at, std::strlen(c.from), c.to);
        GameTest::DataMirror data({{c.file, content}});
        GameTest::PlayHarnessOptions options;
        options.dataFolder = data.GetFolder();
        options.profileName = "Player";
        PlayHarness harness(options);
        std::string error;
        try
        {
            harness.Push(new NewAccountMode(nullptr));
            harness.StepSeconds(MenuTest::SlideSeconds);
        }
        catch (const Brantle::engine_error& thrown)
        {
            error = thrown.what();
        }
        if (c.named)
        {
            EXPECT_NE(error.find(c.named), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(error, "");
        harness.Type("Kim");
        EXPECT_EQ(harness.FindAs<Brantle::TextEditObject>("AccountNameField")->GetText(), L"Kim");
    }
}

// Where the row's name shows ink, its glyphs placed as the row draws them.
Brantle::Rect<float> RowNameInk(const Brantle::TextSpriteObject& text)
{
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();
    TextFit::ForEachInkPixel(TextFit::TextGlyphs(*text.GetFont(), text.GetText(), text.GetLocation(),
                                                 text.GetHAlign(), text.GetVAlign(), text.GetWrapWidth()),
                             [&](int x, int y)
                             {
                                 left = std::min(left, x);
                                 top = std::min(top, y);
                                 right = std::max(right, x + 1);
                                 bottom = std::max(bottom, y + 1);
                             });
    if (right <= left)
        return Brantle::Rect<float>();
    return Brantle::Rect<float>(static_cast<float>(left), static_cast<float>(top),
                                static_cast<float>(right - left), static_cast<float>(bottom - top));
}

Brantle::Rect<float> HighlightBox(const Brantle::ImageSpriteObject& sprite)
{
    return Brantle::Rect<float>(sprite.GetLocation().x, sprite.GetLocation().y,
                                static_cast<float>(sprite.GetImage()->GetWidth()),
                                static_cast<float>(sprite.GetImage()->GetHeight()));
}

// A highlighted row holds its name whole: accents on capitals and the
// descenders lie inside the highlight, clear of its rim, on the profile list
// and in the high scores, at the first and the last row.
TEST(AccountModeTest, HighlightedRowsHoldAccentsAndDescenders)
{
    const std::wstring name = L"\u00C4\u00C9\u00D1 gjy";
    GameTest::PlayHarnessOptions options;
    options.profileName = Brantle::ToUtf8(name);
    PlayHarness harness(options);
    const auto check = [&](const std::string& screen, const char* row)
    {
        SCOPED_TRACE(screen);
        auto* text = harness.FindAs<Brantle::TextSpriteObject>(row);
        auto* highlight = harness.FindAs<Brantle::ImageSpriteObject>("SlotHilite");
        ASSERT_NE(text, nullptr);
        ASSERT_NE(highlight, nullptr);
        ASSERT_TRUE(highlight->IsVisible());
        ASSERT_EQ(text->GetText(), name);
        const Brantle::Rect<float> ink = RowNameInk(*text);
        ASSERT_GT(ink.height, 0.0f);
        EXPECT_EQ(TextFit::Overflow(ink, HighlightBox(*highlight)), "");
    };

    harness.Push(new MainMenuMode());
    PushList(harness);
    ASSERT_EQ(HighlightedRow(harness), 0);
    check("AccountMode", "Name0");
    harness.Key(Brantle::VK_ESCAPE);
    harness.StepSeconds(1.0f);
    ASSERT_EQ(harness.Stack().back(), "MainMenuMode");

    for (int rank : {1, Brantle::HighScoreTable::MaxEntries})
    {
        {
            Brantle::HighScoreTable table(Brantle::FromUtf8(DepartmentNames[rank == 1 ? 0 : 1]));
            ASSERT_EQ(
                table.Submit(Brantle::HighScoreEntry(rank == 1 ? HighScoresMode::WidestScore : 6, name, 0)),
                rank);
        }
        harness.Push(new HighScoresMode(rank == 1 ? 0 : 1, rank));
        harness.Step();
        check("HighScoresMode rank " + std::to_string(rank),
              ("HighScoreName" + std::to_string(rank)).c_str());
        harness.Key(Brantle::VK_RETURN);
        harness.StepSeconds(1.0f);
        ASSERT_EQ(harness.Stack().back(), "MainMenuMode");
    }
}

// A name typed on a German layout, with a character no font of the game
// draws in between: the profile record (UTF-16LE), a score table written and
// read back, and the screens that show the name keep exactly what the player
// typed.
TEST(NewAccountModeTest, ANameOfAnotherLayoutIsKeptAsTyped)
{
    const std::wstring name = L"J\u00F6rg Stra\u00DFe";
    GameTest::PlayHarnessOptions options;
    options.profileName = "Player";
    PlayHarness harness(options);
    harness.Push(new MainMenuMode());
    harness.Push(new NewAccountMode(nullptr));
    harness.StepSeconds(MenuTest::SlideSeconds);
    harness.Type("J\u00F6rg Stra\u00DF");
    harness.Text(L"\u0416"); // Cyrillic: refused
    harness.Type("e");
    EXPECT_EQ(harness.FindAs<Brantle::TextEditObject>("AccountNameField")->GetText(), name);
    harness.Step();
    harness.Key(Brantle::VK_RETURN);
    harness.StepSeconds(MenuTest::SlideSeconds);

    ASSERT_EQ(harness.Stack().back(), "MainMenuMode");
    EXPECT_EQ(CurrentName(), name);
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("PlayerName")->GetText(), name);
    std::vector<std::filesystem::path> records;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(harness.UserDataFolder()))
        if (entry.path().filename() == "AccountInformation.uad")
            records.push_back(entry.path());
    ASSERT_EQ(records.size(), 1u);
    const std::string record = TempFolder::ReadAll(records[0]);
    const std::string utf16 = std::string("J\0\xF6\0r\0g\0 \0S\0t\0r\0a\0\xDF\0e\0\0\0", 24);
    EXPECT_EQ(record.substr(0, utf16.size()), utf16);

    {
        Brantle::HighScoreTable table(L"Fashion");
        EXPECT_EQ(table.Submit(Brantle::HighScoreEntry(999999, CurrentName(), 5)), 1);
    }
    EXPECT_EQ(Brantle::HighScoreTable(L"Fashion").GetEntries()[0].GetName(), name);
    harness.Push(new HighScoresMode(0, 1));
    harness.Step();
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("HighScoreName1")->GetText(), name);

    harness.Push(new AccountMode());
    harness.Step();
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("Name0")->GetText(), name);
}

// A layout without an object the screen changes stops with the engine's
// error naming both, not a crash.
TEST(AccountModeTest, LayoutWithoutTitleIsAnError)
{
    TempFolder data;
    data.Write("Account.xml", R"(<Account>
        <layout name="Account">
          <textsprite name="Heading" x="10" y="10"/>
        </layout>
      </Account>)");
    GameTest::PlayHarnessOptions options;
    options.dataFolder = data.Path();
    PlayHarness harness(options);
    try
    {
        harness.Push(new AccountMode());
        ADD_FAILURE() << "no error";
    }
    catch (const Brantle::engine_error& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"Account\""), std::string::npos) << message;
        EXPECT_NE(message.find("\"TitleText\""), std::string::npos) << message;
    }
}
} // namespace
