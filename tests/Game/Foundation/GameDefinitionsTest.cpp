/*
 * Pins the game's fixed tables and helpers: the name tables whose indices are stored in saved
 * data, the shape names and their text masks, name lookup, rotation angles, screen and file names,
 * and storage unit offsets. ExpectTable and SplitRows carry out the comparisons. Besides their
 * exact text, every mask is checked for the rectangular, tight form the shape grid relies on.
 */
#include "Foundation/GameDefinitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace Quillbeck;

namespace
{
// The index of each entry is the value stored in saved data, so order matters as much as text.
void ExpectTable(const char* const* table, int count, const std::vector<std::string>& expected)
{
    // The assertion stops the comparison when the counts differ, so a shorter table is never read
    // past its end.
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(table[i], expected[i]) << "index " << i;
}

std::vector<std::string> SplitRows(const std::string& mask)
{
    std::vector<std::string> rows;
    std::istringstream in(mask);
    // getline yields no row after a final newline, so a trailing newline adds no empty row.
    for (std::string row; std::getline(in, row, '\n');)
        rows.push_back(row);
    return rows;
}
} // namespace

TEST(GameDefinitionsTest, NameTablesHoldTheirEntriesInOrder)
{
    ExpectTable(CustomerTypeNames, CustomerType::Count,
                {"SoccerMom1", "SoccerMom2", "BackstreetBoy", "TeenGirl", "ImpatientOldLady", "OverweightDad",
                 "SalaryMan", "BrattyKid", "SocietyLady", "RichMan", "CEO"});
    ExpectTable(PowerupTypeNames, PowerupType::Count,
                {"CustomerStation", "BeltStopper", "AdBar", "Sweets", "StorageStation", "GiftBox", "Returns",
                 "WrappingPaper", "SuperSweets", "TripleGiftBox", "BannerAdBar", "CartWrapper", "ClockStop",
                 "MistakeEraser"});
    ExpectTable(PowerupCaptions, PowerupType::Count,
                {"BIGGER CART", "BELT STOPPER", "ADVERT", "SWEETS", "STORAGE", "GIFT", "RETURNS",
                 "WRAPPING PAPER", "SUPER-SWEETS", "TRIPLE-GIFT", "BANNER AD", "CART WRAPPER", "CLOCK STOP",
                 "MISTAKE ERASER"});
    // None is one past the last powerup, equal to the table's count of 14.
    EXPECT_EQ(PowerupType::None, 14);
    ExpectTable(ShapeColorNames, ShapeColor::Count, {"Blue", "Red", "Green", "Yellow", "Purple", "Wild"});
    // Wild is the last colour, at index 5.
    EXPECT_EQ(ShapeColor::Wild, 5);
    ExpectTable(ShapeRotationNames, ShapeRotation::Count, {"Rotate0", "Rotate90", "Rotate180", "Rotate270"});
    ExpectTable(SpecialGoodsNames, SpecialGoodsType::Count,
                {"Sweets", "Returns", "WrappingPaper", "SuperSweets", "CartWrapper"});
    ExpectTable(DepartmentNames, DepartmentType::Count,
                {"Fashion", "Toys", "Housewares", "Garden", "Luxury"});
    ExpectTable(MeritBadgeNames, MeritBadgeType::Count,
                {"Ad",          "BeltStopper", "BiggerCart",   "Rondo",   "Gift",       "BiggerStorage",
                 "SuperAd",     "SuperSweets", "SuperWrapper", "Sweets",  "TripleGift", "WrappingPaper",
                 "BusinessMen", "Ceo",         "Kids",         "Seniors", "SoccerMoms", "SuburbanDads",
                 "Teens",       "UpperCrust"});
}

TEST(GameDefinitionsTest, ShapesHaveTheirNamesAndMasks)
{
    struct Shape
    {
        const char* name;
        const char* mask;
    };
    const std::vector<Shape> expected = {
        {"1x1", "*"},
        {"1x2", "*\n*"},
        {"1x3", "*\n*\n*"},
        {"1x4", "*\n*\n*\n*"},
        {"2x2", "**\n**"},
        {"2x3", "**\n**\n**"},
        {"2x4", "**\n**\n**\n**"},
        {"3x3", "***\n***\n***"},
        {"3x4", "***\n***\n***\n***"},
        {"4x4", "****\n****\n****\n****"},
        {"BackwardsL", ".*\n.*\n**"},
        {"BackwardsLBig", ".*\n.*\n.*\n**"},
        {"C", "**\n*.\n**"},
        {"Corner", "**\n*."},
        {"CornerBig", "***\n*..\n*.."},
        {"Cross", ".*.\n***\n.*."},
        {"Diagonal", "**.\n***\n.**"},
        {"L", "*.\n*.\n**"},
        {"LBig", "*.\n*.\n*.\n**"},
        {"S", ".**\n**."},
        {"T", ".*.\n***"},
        {"TBig", ".*.\n.*.\n***"},
        {"ThumbL", "**\n**\n*."},
        {"ThumbLBig", "***\n***\n*.."},
        {"ThumbR", "**\n**\n.*"},
        {"ThumbRBig", "***\n***\n..*"},
        {"W", "*..\n**.\n.**"},
        {"Z", "**.\n.**"},
    };
    // 28 shapes; the first ten are full rectangles named by their size.
    ASSERT_EQ(ShapeType::Count, 28);
    ASSERT_EQ(expected.size(), 28u);
    for (int i = 0; i < ShapeType::Count; ++i)
    {
        EXPECT_STREQ(ShapeTypeNames[i], expected[i].name) << "index " << i;
        EXPECT_STREQ(ShapeMasks[i], expected[i].mask) << ShapeTypeNames[i];
    }
    EXPECT_STREQ(ShapeTypeNames[ShapeType::Cross], "Cross");
    EXPECT_STREQ(ShapeTypeNames[ShapeType::Shape3x4], "3x4");
}

// The shape grid reads the masks cell by cell: ragged rows or stray
// characters would shift cells, and an empty edge row or column would make
// the piece larger than it looks.
TEST(GameDefinitionsTest, MasksAreRectangularTightAndMatchNumericNames)
{
    for (int i = 0; i < ShapeType::Count; ++i)
    {
        SCOPED_TRACE(ShapeTypeNames[i]);
        const std::vector<std::string> rows = SplitRows(ShapeMasks[i]);
        ASSERT_FALSE(rows.empty());
        const std::size_t width = rows[0].size();
        std::vector<bool> columnFilled(width, false);
        for (const std::string& row : rows)
        {
            ASSERT_EQ(row.size(), width);
            EXPECT_EQ(row.find_first_not_of("*."), std::string::npos);
            EXPECT_NE(row.find('*'), std::string::npos);
            for (std::size_t x = 0; x < width; ++x)
                if (row[x] == '*')
                    columnFilled[x] = true;
        }
        for (std::size_t x = 0; x < width; ++x)
            EXPECT_TRUE(columnFilled[x]) << "column " << x;

        const std::string name = ShapeTypeNames[i];
        // Up to Shape4x4 the name is width x rows, so 1x2 is one column of two rows, and the mask
        // holds no '.'.
        if (i <= ShapeType::Shape4x4)
        {
            EXPECT_EQ(name, std::to_string(width) + "x" + std::to_string(rows.size()));
            EXPECT_EQ(std::string(ShapeMasks[i]).find('.'), std::string::npos);
        }
    }
}

TEST(GameDefinitionsTest, FindStringIndexIsExactAndCaseSensitive)
{
    struct Case
    {
        const char* name;
        int count;
        int expected;
    };
    // Only the first count entries are searched: Rondo sits at index 3, so a count of 3 misses it
    // and 4 finds it. Matching is exact, so a change of case, a prefix or a trailing blank misses,
    // and an empty name finds nothing.
    const Case cases[] = {
        {"Rondo", MeritBadgeType::Count, 3},
        {"rondo", MeritBadgeType::Count, -1},
        {"", MeritBadgeType::Count, -1},
        {"Rondo", 0, -1},
        {"Rondo", 3, -1},
        {"Rondo", 4, 3},
        {"UpperCrust", MeritBadgeType::Count, 19},
        {"Upper", MeritBadgeType::Count, -1},
        {"Ad", MeritBadgeType::Count, 0},
        {"Ad ", MeritBadgeType::Count, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindStringIndex(c.name, MeritBadgeNames, c.count), c.expected)
            << c.name << " / " << c.count;

    // "Sweets" is in several tables; each answers with its own index.
    EXPECT_EQ(FindStringIndex("Sweets", PowerupTypeNames, PowerupType::Count), PowerupType::Sweets);
    EXPECT_EQ(FindStringIndex("Sweets", MeritBadgeNames, MeritBadgeType::Count), MeritBadgeType::Sweets);
    EXPECT_EQ(FindStringIndex(std::string("Luxury"), DepartmentNames, DepartmentType::Count),
              DepartmentType::Luxury);
    // A null table answers -1 whatever the count.
    EXPECT_EQ(FindStringIndex("Rondo", nullptr, 5), -1);
}

TEST(GameDefinitionsTest, RotationsTurnInQuarterTurns)
{
    // Each step adds a quarter turn, so index 2 gives π radians.
    for (int rotation = 0; rotation < ShapeRotation::Count; ++rotation)
        EXPECT_FLOAT_EQ(ShapeRotationAngle(rotation).GetRadians(), rotation * Brantle::Angle::Pi / 2.0f)
            << rotation;
    EXPECT_FLOAT_EQ(ShapeRotationAngle(ShapeRotation::Rotate270).GetRadians(),
                    static_cast<float>(3.0 * M_PI / 2.0));
    // Indices outside 0 to 3 give no rotation rather than wrapping around.
    EXPECT_EQ(ShapeRotationAngle(4).GetRadians(), 0.0f);
    EXPECT_EQ(ShapeRotationAngle(-1).GetRadians(), 0.0f);
}

TEST(GameDefinitionsTest, ConstantsAndStorageOffsets)
{
    EXPECT_EQ(ScreenRect(), Brantle::Rect<int>(0, 0, 800, 600));
    // The interned name equals the one made from the lowercase text, and its own text matches the
    // expected spelling when case is ignored.
    EXPECT_EQ(QuillbeckLevelName(), Brantle::InternedName("quillbecklevel"));
    EXPECT_STRCASEEQ(QuillbeckLevelName().GetText(), "QuillbeckLevel");
    EXPECT_STREQ(TextTableFileName, L"text");
    EXPECT_STREQ(GameSettingsFileName, L"GameSettings");
    EXPECT_STREQ(LevelDataRecordName, L"LevelData");
    EXPECT_STREQ(TutorialEventStatusRecordName, L"TutorialEventStatus");
    EXPECT_STREQ(EndlessSaveRecordName, L"EndlessSave");

    struct Case
    {
        int cells;
        float x;
        float y;
    };
    // Offsets exist only for the square cell counts 4, 9, 16 and 25; any other count, zero and
    // negatives included, gives (0, 0).
    const Case cases[] = {{4, 40, 70}, {9, 29, 50}, {16, 20, 30}, {25, 10, 10},
                          {6, 0, 0},   {0, 0, 0},   {-4, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(StorageUnitOffset(c.cells), Brantle::Vector2<float>(c.x, c.y)) << c.cells;
}
