// The paged reading screens: instructions (pages and chapter buttons),
// credits (page layouts) and the high-score tables.
#include "Game/Screens/MenuScreenTestHelpers.h"

#include "Engine/Platform/TempFolder.h"
#include "Foundation/GameTextManager.h"
#include "Framework/Controls/RadioButtonObject.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/TextSpriteObject.h"
#include "Screens/CreditsMode.h"
#include "Screens/HighScoresMode.h"
#include "Screens/InstructionsMode.h"

#include <filesystem>

using namespace Quillbeck;
using GameTest::PlayHarness;
using MenuTest::IsEnabled;

namespace
{
// A small picture from the source tree, copied into each fixture so its layouts have a real image
// to load.
const std::filesystem::path Picture =
    std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data" / "images" / "Menus" / "MenusCheckOnNormal.png";

// A fixture folder with one small picture "p" and a button look.
struct FixtureData
{
    // Each fixture gets its own temporary folder holding the picture as "p".
    FixtureData() { std::filesystem::copy_file(Picture, folder.Path() / "p.png"); }

    // The harness is made over the fixture folder, so screens read only the files a test writes
    // there.
    PlayHarness Start() const
    {
        GameTest::PlayHarnessOptions options;
        options.dataFolder = folder.Path();
        return PlayHarness(options);
    }

    TempFolder folder;
};

// Elements of the fixture groups stand on lines of their own, as in data/.
const char* const Looks = "<imagelist name=\"Look\"><image src=\"p\"/></imagelist>\n";

// A button at the given x on row 500 that uses the one-picture look.
std::string Button(const std::string& name, int x)
{
    return "<button name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"500\" images=\"Look\"/>\n";
}

// A radio button in group G, in a column at x 20. Its text is the key "key." plus its name.
std::string Radio(const std::string& name, int y)
{
    return "<radiobutton name=\"" + name + "\" group=\"G\" x=\"20\" y=\"" + std::to_string(y) +
           "\" images=\"Look\" text=\"key." + name + "\"/>\n";
}

// Checks Nav0 to Nav4 and returns the first one that is checked, or -1 when none is. A name
// missing from the layout is skipped.
int CheckedChapter(PlayHarness& harness)
{
    for (int k = 0; k < 5; ++k)
        if (auto* radio = harness.FindAs<Brantle::RadioButtonObject>("Nav" + std::to_string(k)))
            if (radio->IsChecked())
                return k;
    return -1;
}

// Five pages, chapters at pages 0 and 3, and three buttons whose names are
// not chapters.
TEST(InstructionsModeTest, PagesAndChapters)
{
    FixtureData data;
    std::string group = "<Instructions>" + std::string(Looks);
    for (int n = 0; n < 5; ++n)
        group += "<image name=\"InstructionsPage" + std::to_string(n) +
                 "\" src=\"p\"/>\n<image name=\"InstructionsLabel" + std::to_string(n) + "\" src=\"p\"/>\n";
    // Besides Nav0 and Nav3, there are radios with no digits, an empty number, a negative number
    // and a number too large for an int. None of them may change the page.
    group += "<layout name=\"Instructions\"><imagesprite name=\"Page\" x=\"200\" y=\"100\"/>"
             "<imagesprite name=\"Label\" x=\"200\" y=\"40\"/>" +
             Button("Prev", 100) + Button("Next", 200) + Button("Back", 300) + Radio("Nav0", 100) +
             Radio("Nav3", 150) + Radio("Navx", 200) + Radio("Nav", 250) + Radio("Nav-1", 300) +
             Radio("Nav99999999999", 350) + "</layout></Instructions>";
    data.folder.Write("Instructions.xml", group);
    PlayHarness harness = data.Start();
    harness.Push(new InstructionsMode());
    auto* screen = harness.TopAs<InstructionsMode>();
    ASSERT_NE(screen, nullptr);
    // The chapter texts are text keys.
    EXPECT_EQ(harness.FindAs<Brantle::RadioButtonObject>("Nav3")->GetText(),
              GameTextManager::Instance()->GetText("key.Nav3"));

    // The screen opens on page 0 in chapter 0, with Prev disabled.
    EXPECT_EQ(CheckedChapter(harness), 0);
    EXPECT_FALSE(IsEnabled(harness, "Prev"));
    harness.Click("Next");
    harness.Click("Next");
    // Page 2 still belongs to chapter 0, because chapter 3 starts at page 3.
    EXPECT_EQ(screen->GetPage(), 2);
    EXPECT_EQ(CheckedChapter(harness), 0);
    harness.Click("Next");
    harness.Click("Next");
    EXPECT_EQ(screen->GetPage(), 4);
    // The last page, 4, falls in chapter 3, and Next is disabled there.
    EXPECT_EQ(CheckedChapter(harness), 3);
    EXPECT_FALSE(IsEnabled(harness, "Next"));
    EXPECT_TRUE(IsEnabled(harness, "Prev"));

    harness.Click("Nav0");
    EXPECT_EQ(screen->GetPage(), 0);
    harness.Click("Nav3");
    EXPECT_EQ(screen->GetPage(), 3);
    // Each of these clicks must leave the page at 3, where Nav3 put it.
    for (const char* ignored : {"Navx", "Nav", "Nav-1", "Nav99999999999"})
    {
        harness.Click(ignored);
        EXPECT_EQ(screen->GetPage(), 3) << ignored;
    }

    harness.Click("Back");
    harness.Step();
    // Back closes the screen, leaving EmptyMode on top.
    EXPECT_EQ(harness.Stack().back(), "EmptyMode");
}

TEST(CreditsModeTest, OnePageOrNone)
{
    // Credits with a single page layout, and with no page layout at all.
    for (const bool onePage : {true, false})
    {
        SCOPED_TRACE(onePage);
        FixtureData data;
        // The player character is a start-up resource.
        data.folder.Write(
            "resources-generic.xml",
            "<resources-generic>\n<imagelist name=\"DabnyLook\"><image src=\"p\"/></imagelist>\n"
            "<spritetype name=\"DabnyHappySpriteType\" images=\"DabnyLook\">\n"
            "<animation name=\"happy\" frameList=\"0\" fps=\"0\"/>\n</spritetype>\n</resources-generic>\n");
        data.folder.Write(
            "Credits.xml",
            "<Credits>" + std::string(Looks) + "<layout name=\"Credits\">" + Button("Prev", 100) +
                Button("Next", 200) + Button("Back", 300) + "</layout>\n" +
                (onePage ? "<layout name=\"Page0\"><textsprite name=\"Line\" x=\"1\" y=\"1\"/></layout>\n"
                         : "") +
                "</Credits>");
        PlayHarness harness = data.Start();
        harness.Push(new CreditsMode());
        auto* screen = harness.TopAs<CreditsMode>();
        ASSERT_NE(screen, nullptr) << harness.Log();
        // With no pages the count is 0, and the page below reads -1.
        EXPECT_EQ(screen->GetPageCount(), onePage ? 1 : 0);
        EXPECT_EQ(harness.Find("Line") != nullptr, onePage);
        // One page disables both arrows. With no pages, neither arrow is touched, so they stay
        // enabled.
        EXPECT_EQ(IsEnabled(harness, "Prev"), !onePage);
        EXPECT_EQ(IsEnabled(harness, "Next"), !onePage);
        // Without pages the buttons stay as the layout made them and do nothing.
        harness.TryClick("Next");
        harness.TryClick("Prev");
        harness.Step();
        EXPECT_EQ(screen->GetPage(), onePage ? 0 : -1);
        harness.Click("Back");
        harness.Step();
        EXPECT_EQ(harness.Stack().back(), "EmptyMode");
    }
}

TEST(CreditsModeTest, DataSetPagesInTurn)
{
    PlayHarness harness;
    harness.Push(new CreditsMode());
    auto* screen = harness.TopAs<CreditsMode>();
    // The data set must have at least two pages for the walk below to mean anything.
    ASSERT_GE(screen->GetPageCount(), 2);
    for (int page = 1; page < screen->GetPageCount(); ++page)
    {
        harness.Click("Next");
        EXPECT_EQ(screen->GetPage(), page);
    }
    EXPECT_FALSE(IsEnabled(harness, "Next"));
    harness.Click("Prev");
    // Prev from the last page goes back exactly one, to count minus 2.
    EXPECT_EQ(screen->GetPage(), screen->GetPageCount() - 2);
    EXPECT_NE(harness.Find("CreditsPageImage"), nullptr);
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("CopyrightText")->GetText(),
              GameTextManager::Instance()->GetText("creditstext.CopyrightLine"));
}

// A missing sprite is recorded as a failure, so a renamed object cannot pass as hidden.
bool Visible(PlayHarness& harness, const std::string& name)
{
    auto* sprite = harness.FindAs<Brantle::ImageSpriteObject>(name);
    EXPECT_NE(sprite, nullptr) << name;
    return sprite && sprite->IsVisible();
}

// The new entry is highlighted, with stars, only on its own table.
TEST(HighScoresModeScreenTest, HighlightOnlyForARankOfTheTable)
{
    // Rank -1 means no new entry, 3 is a row on this table, and 11 lies past the ten rows. Only
    // rank 3 shows the highlight and the stars.
    for (const int rank : {-1, 3, 11})
    {
        SCOPED_TRACE(rank);
        PlayHarness harness;
        harness.Push(new HighScoresMode(1, rank));
        const bool shown = rank == 3;
        EXPECT_EQ(Visible(harness, "SlotHilite"), shown);
        for (const char* star : {"Stars11", "Stars12", "Stars21", "Stars22"})
            EXPECT_EQ(Visible(harness, star), shown) << star;
        if (!shown)
            continue;
        // For rank 3 the highlight bar sits at y 200.
        EXPECT_FLOAT_EQ(harness.FindAs<Brantle::ImageSpriteObject>("SlotHilite")->GetLocation().y,
                        144.0f + 56.0f);
        // Stars12 starts transparent and is opaque after a second, while Stars11 has faded out by
        // then, so the star pairs alternate.
        EXPECT_FLOAT_EQ(harness.FindAs<Brantle::ImageSpriteObject>("Stars12")->GetColor().a, 0.0f);
        harness.StepSeconds(1.0f);
        EXPECT_NEAR(harness.FindAs<Brantle::ImageSpriteObject>("Stars12")->GetColor().a, 1.0f, 0.05f);
        EXPECT_NEAR(harness.FindAs<Brantle::ImageSpriteObject>("Stars11")->GetColor().a, 0.0f, 0.05f);

        // The highlight belongs only to the table that holds the rank: it hides on the next table
        // and comes back on Prev.
        harness.Click("Next");
        EXPECT_FALSE(Visible(harness, "SlotHilite"));
        EXPECT_FALSE(Visible(harness, "Stars11"));
        harness.Click("Prev");
        EXPECT_TRUE(Visible(harness, "SlotHilite"));
        EXPECT_TRUE(Visible(harness, "Stars22"));
    }
}

TEST(HighScoresModeScreenTest, PagesThroughTheDepartments)
{
    PlayHarness harness;
    // Table 0 with no new entry.
    harness.Push(new HighScoresMode(0, -1));
    auto* screen = harness.TopAs<HighScoresMode>();
    EXPECT_FALSE(IsEnabled(harness, "Prev"));
    // Rows are made by the screen: the layout has none; the defaults fill them.
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("HighScoreName1")->GetText(),
              GameTextManager::Instance()->GetText("scorestext.DefaultPlayer.0"));
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("HighScoreScore10")->GetText(), L"$5");
    // TableCount minus 1 clicks reach the last table, index 4, where Next is disabled.
    for (int table = 1; table < HighScoresMode::TableCount; ++table)
        harness.Click("Next");
    EXPECT_EQ(screen->GetTable(), 4);
    EXPECT_FALSE(IsEnabled(harness, "Next"));
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("TitleText")->GetText(),
              GameTextManager::Instance()->GetText("gametext.EndlessScoresLabel.Luxury"));
    harness.Click("OK");
    harness.Step();
    EXPECT_EQ(harness.Stack().back(), "EmptyMode");
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}
} // namespace
