/*
 * Tests loading of the game's text table and of the tips listed in the game settings. The fixture
 * gives each test its in-memory files and an empty tips singleton, with two helpers. LoadText
 * stores a text file, loads it and returns the log. LoadTips wraps tip elements in a settings
 * document and returns the FileReadException message. The text tests check lookups, the
 * placeholder for missing keys and that a failed load empties the table; the tip tests check that
 * tips must name loaded text ids and that random tips come only from tips whose level range holds
 * the level asked for.
 */
#include "Foundation/GameTextManager.h"

#include "Foundation/FileExceptions.h"
#include "Game/GameDataFixture.h"
#include "Foundation/GameTips.h"
#include "Foundation/XmlReader.h"

#include "Base/Log.h"
#include "Base/Random.h"
#include "Base/TextConversion.h"

#include <gtest/gtest.h>

#include <map>

using namespace Quillbeck;

namespace
{
// Six textElement entries; the comment element is skipped, so the count is 6, and the character
// references decode to ü and &.
const char* const TextTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<GameText>
  <textElement id="gametext.Toys"><text>Toys</text></textElement>
  <textElement id="gametext.Kitchen"><text>K&#252;che &amp; more</text></textElement>
  <textElement id="gametext.Empty"><text></text></textElement>
  <comment>ignored</comment>
  <textElement id="gametext.Tip.A"><text>Tip A</text></textElement>
  <textElement id="gametext.Tip.B"><text>Tip B</text></textElement>
  <textElement id="gametext.Tip.C"><text>Tip C</text></textElement>
</GameText>
)";

class GameTextTest : public GameDataFixture
{
protected:
    void SetUp() override
    {
        GameDataFixture::SetUp();
        // The tips are a singleton, so they are cleared before each test to keep tips of an
        // earlier test out of its counts.
        GameTips::Instance()->Clear();
    }

    // Loads text with the given content and returns what the load logged.
    std::string LoadText(const std::string& content)
    {
        m_files.AddFile(L"text.xml", content);
        // The capture covers only the load, so the returned text holds just what the load logged,
        // including a headless message box.
        Brantle::Log::Capture log;
        GameTextManager::Instance()->Load(L"text");
        return log.Text();
    }

    // The tips of a settings document ("<Root><GameSettings>...</GameSettings></Root>").
    std::string LoadTips(const std::string& tips)
    {
        Brantle::Testing::MemoryStream stream("<Root>\n<GameSettings>\n" + tips +
                                              "</GameSettings>\n</Root>\n");
        XmlReader reader(&stream, L"GameSettings");
        try
        {
            // Only FileReadException is turned into a message; other exceptions reach the test.
            GameTips::Instance()->Load(reader, reader.GetRequiredChild(reader.GetRootNode(), "GameSettings"));
        }
        catch (const FileReadException& error)
        {
            return error.what();
        }
        return "";
    }
};
} // namespace

TEST_F(GameTextTest, LooksUpTextsByKey)
{
    EXPECT_EQ(LoadText(TextTable), "");
    GameTextManager& table = *GameTextManager::Instance();
    EXPECT_EQ(table.GetCount(), 6u);
    EXPECT_EQ(table.GetText("gametext.Toys"), L"Toys");
    EXPECT_EQ(table.GetText("gametext.Kitchen"), L"K\u00FCche & more");
    bool found = false;
    // An empty text still counts as found, and the flag is what tells it apart from a miss.
    EXPECT_EQ(table.GetText("gametext.Empty", &found), L"");
    EXPECT_TRUE(found);

    // Keys match with case: "gametext.toys" misses, returns the placeholder with the key in quotes
    // and sets found to false.
    EXPECT_EQ(table.GetText("gametext.toys", &found), L"[string \"gametext.toys\" not found]");
    EXPECT_FALSE(found);
    EXPECT_FALSE(table.HasText("gametext.toys"));
    EXPECT_TRUE(table.HasText("gametext.Toys"));
}

// Every load error: one message box (headless: the log), an empty table, no exception.
TEST_F(GameTextTest, FailedLoadsLeaveAnEmptyTable)
{
    const std::string caption = "Message box: GameTextManager: there was an error loading \"text\": ";
    const struct
    {
        const char* what;
        std::string content;
        std::string message;
    } cases[] = {
        {"repeated id",
         "<t>\n<textElement id=\"a\"><text>1</text></textElement>\n<textElement "
         "id=\"a\"><text>2</text></textElement>\n</t>",
         "(0) Error reading file \"text\": id \"a\" appears more than once in the file"},
        {"two texts",
         "<t>\n<textElement id=\"a\"><text>1</text></textElement>\n<textElement "
         "id=\"b\">\n<text>1</text><text>2</text></textElement>\n</t>",
         "(0) Error reading file \"text\" (line 3): expected one \"text\" child node, but found more than "
         "one"},
        {"no text", "<t>\n<textElement id=\"a\"/>\n</t>",
         "(0) Error reading file \"text\" (line 2): couldn't find required child node \"text\""},
        {"no id", "<t>\n<textElement><text>1</text></textElement>\n</t>",
         "(0) Error reading file \"text\" (line 2): couldn't read required attribute \"id\" (attribute does "
         "not "
         "exist)"},
    };
    for (const auto& c : cases)
    {
        // A good table is loaded first, so each case shows that the failed load empties a filled
        // table rather than leaving an empty one.
        LoadText(TextTable);
        ASSERT_GT(GameTextManager::Instance()->GetCount(), 0u);
        EXPECT_NE(LoadText(c.content).find(caption + c.message + "\n"), std::string::npos) << c.what;
        EXPECT_EQ(GameTextManager::Instance()->GetCount(), 0u) << c.what;
        // Even in the repeated-id case, where the first "a" was well formed, no "a" remains.
        EXPECT_EQ(GameTextManager::Instance()->GetText("a"), L"[string \"a\" not found]");
    }

    // A missing file and a malformed one fail the same way.
    LoadText(TextTable);
    m_files.RemoveFile(L"text.xml");
    Brantle::Log::Capture log;
    GameTextManager::Instance()->Load(L"text");
    EXPECT_TRUE(log.Contains(caption + "(0) Error opening file \"text\": file doesn't exist\n"));
    EXPECT_EQ(GameTextManager::Instance()->GetCount(), 0u);
    // An unclosed element fails inside the XML parser; only the start of its message is checked.
    EXPECT_TRUE(LoadText("<t><textElement id=\"a\"><text>x</t>")
                    .find(caption + "(0) Error reading file \"text\": "
                                    "libxml++ error (") != std::string::npos);
    EXPECT_EQ(GameTextManager::Instance()->GetCount(), 0u);
}

TEST_F(GameTextTest, TipsAreReadFromTheSettings)
{
    // Tips must name texts that are loaded, so the table comes first.
    LoadText(TextTable);
    EXPECT_EQ(LoadTips("<GameTips>\n"
                       "<tip textId=\"gametext.Tip.A\" firstLevel=\"1\" lastLevel=\"5\"/>\n"
                       "<tip textId=\"gametext.Tip.B\" firstLevel=\"3\" lastLevel=\"3\"/>\n"
                       "</GameTips>\n"),
              "");
    ASSERT_EQ(GameTips::Instance()->GetTips().size(), 2u);
    EXPECT_EQ(GameTips::Instance()->GetTips()[1].textId, "gametext.Tip.B");

    // Settings without tips keep the tips loaded before.
    EXPECT_EQ(LoadTips(""), "");
    EXPECT_EQ(GameTips::Instance()->GetTips().size(), 2u);

    // Errors stop the load; the tips read before the error stay.
    EXPECT_EQ(LoadTips("<GameTips>\n"
                       "<tip textId=\"gametext.Tip.C\" firstLevel=\"1\" lastLevel=\"2\"/>\n"
                       "<tip textId=\"gametext.Nothing\" firstLevel=\"1\" lastLevel=\"2\"/>\n"
                       "</GameTips>\n"),
              "(0) Error reading file \"GameSettings\" (line 5): Unrecognized textId: \"gametext.Nothing\"");
    ASSERT_EQ(GameTips::Instance()->GetTips().size(), 1u);
    EXPECT_EQ(GameTips::Instance()->GetTips()[0].textId, "gametext.Tip.C");
    EXPECT_EQ(
        LoadTips("<GameTips>\n<tip textId=\"gametext.Tip.A\" firstLevel=\"1\"/>\n</GameTips>\n"),
        "(0) Error reading file \"GameSettings\" (line 4): couldn't read required attribute \"lastLevel\" "
        "(attribute does not exist)");
    EXPECT_EQ(
        LoadTips(
            "<GameTips>\n<tip textId=\"gametext.Tip.A\" firstLevel=\"one\" lastLevel=\"2\"/>\n</GameTips>\n"),
        "(0) Error reading file \"GameSettings\" (line 4): couldn't convert attribute \"firstLevel\" to the "
        "correct type (int)");
}

TEST_F(GameTextTest, RandomTipsComeFromTheLevelsRange)
{
    LoadText(TextTable);
    ASSERT_EQ(LoadTips("<GameTips>\n"
                       "<tip textId=\"gametext.Tip.A\" firstLevel=\"1\" lastLevel=\"10\"/>\n"
                       "<tip textId=\"gametext.Tip.B\" firstLevel=\"5\" lastLevel=\"10\"/>\n"
                       "<tip textId=\"gametext.Tip.C\" firstLevel=\"5\" lastLevel=\"5\"/>\n"
                       "</GameTips>\n"),
              "");
    GameTips& tips = *GameTips::Instance();
    // No tip's range holds level 0 or 11, so an empty string comes back.
    EXPECT_EQ(tips.GetRandomTip(0), L"");
    EXPECT_EQ(tips.GetRandomTip(11), L"");
    Brantle::SeedRandom(7);
    // Only Tip A's range of 1 to 10 holds level 2, so every draw returns it whatever the seed.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(tips.GetRandomTip(2), L"Tip A");

    // Level 5: three tips, each with about a third of the draws.
    std::map<std::wstring, int> counts;
    // The expected count is 1000 per tip; the bounds of 850 and 1150 leave room for the spread of
    // 3000 seeded draws.
    for (int i = 0; i < 3000; ++i)
        ++counts[tips.GetRandomTip(5)];
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [text, count] : counts)
    {
        EXPECT_GT(count, 850) << Brantle::ToUtf8(text);
        EXPECT_LT(count, 1150) << Brantle::ToUtf8(text);
    }
}
