/*
 * Checks the CommodityValues section of GameSettings.xml. Each color or shape row sets a value, a
 * tip value and an approval in GamePiece's shared table when a level loads. A piece's approval is
 * its colour's approval plus its shape's. A row that names an unknown colour or shape, or breaks
 * an attribute minimum, fails the load with a settings message box that names the row's line. Rows
 * read before the bad one keep their values. The table is static, so each test resets it before
 * and after use.
 */
#include "Floor/GamePiece.h"

#include "Base/Log.h"
#include "Game/Level/LevelFixtures.h"

#include <gtest/gtest.h>

using namespace LevelTest;
using namespace Quillbeck;

namespace
{
class CommodityValuesTest : public LevelFileFixture
{
protected:
    // The table outlives any level, so it is cleared before each test to keep earlier tests' rows
    // out.
    void SetUp() override
    {
        LevelFileFixture::SetUp();
        GamePiece::ResetCommodityValues();
    }
    void TearDown() override
    {
        GamePiece::ResetCommodityValues();
        LevelFileFixture::TearDown();
    }

    // The global settings with rows added as the "CommodityValues" section
    // (its rows start on line 18 of the file).
    void SetValues(const std::string& rows)
    {
        // The section is inserted just before the closing tag of the default settings text, which
        // then replaces the fixture's GameSettings.xml.
        std::string text = GlobalSettings().Text();
        const std::string end = "</GameSettings>";
        text.insert(text.find(end), "<CommodityValues>\n" + rows + "</CommodityValues>\n");
        m_files.AddFile(L"GameSettings.xml", text);
    }
    // Every row gets value 3 and tip value 1. Only the name, kind and approval vary.
    static std::string Row(const char* kind, const char* name, const char* approval)
    {
        return std::string("<") + kind + " name=\"" + name + "\" value=\"3\" tipValue=\"1\" approval=\"" +
               approval + "\"/>\n";
    }
};
} // namespace

TEST_F(CommodityValuesTest, RowsGiveTheGoodsTheirApproval)
{
    // Red appears twice with the same numbers, and the level still loads.
    SetValues(Row("color", "Red", "0.5") + Row("color", "Wild", "0.125") + Row("shape", "T", "0.25") +
              Row("color", "Red", "0.5"));
    QuillbeckLevel level;
    level.LoadNormalLevel("TestLevel");
    ASSERT_TRUE(level.IsLoaded());
    EXPECT_FLOAT_EQ(GamePiece::GetColorValue(ShapeColor::Wild).approval, 0.125f);
    EXPECT_EQ(GamePiece::GetColorValue(ShapeColor::Red).value, 3);
    EXPECT_EQ(GamePiece::GetColorValue(ShapeColor::Red).tipValue, 1);
    // Blue has no row, so after the reset it keeps approval 0.
    EXPECT_FLOAT_EQ(GamePiece::GetColorValue(ShapeColor::Blue).approval, 0.0f);

    GamePiece red(nullptr, ShapeType::T, ShapeColor::Red, ShapeMasks[ShapeType::T]);
    // Red 0.5 plus shape T 0.25 gives 0.75.
    EXPECT_FLOAT_EQ(red.GetApproval(), 0.75f);
    GamePiece wild(nullptr, ShapeType::Z, ShapeColor::Wild, ShapeMasks[ShapeType::Z]);
    // Wild 0.125 plus shape Z, which has no row and so adds 0, gives 0.125.
    EXPECT_FLOAT_EQ(wild.GetApproval(), 0.125f);
}

TEST_F(CommodityValuesTest, AnUnknownNameIsASettingsErrorAndEarlierRowsStay)
{
    struct Case
    {
        std::string rows;
        std::string detail;
    };
    const Case cases[] = {
        {Row("color", "Green", "2") + Row("color", "Pink", "1"), "(line 19): invalid shape color name"},
        {Row("color", "Green", "2") + Row("shape", "Blob", "1"), "(line 19): invalid shape name"},
        {Row("color", "Green", "2") + "<color name=\"Red\" value=\"-1\" tipValue=\"0\" approval=\"0\"/>\n",
         "(line 19): attribute \"value\" has a minimum value of 0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.detail);
        // The table is reset for each case, so Green's approval of 2 at the end can only come from
        // this case's first row.
        GamePiece::ResetCommodityValues();
        SetValues(c.rows);
        // Collects the log lines written during the load, including the message box text matched
        // below.
        Brantle::Log::Capture log;
        QuillbeckLevel level;
        level.LoadNormalLevel("TestLevel");
        EXPECT_FALSE(level.IsLoaded());
        EXPECT_TRUE(log.Contains("Message box: " + std::string(QuillbeckLevel::GameSettingsErrorCaption) +
                                 ": (0) Error reading file \"GameSettings.xml\" " + c.detail + "\n"))
            << log.Text();
        // The failed load leaves the row read before the error in place.
        EXPECT_FLOAT_EQ(GamePiece::GetColorValue(ShapeColor::Green).approval, 2.0f);
    }
}
