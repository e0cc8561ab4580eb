/*
 * Holds the text tables, shape masks and rotation values that the enums in the header index, plus
 * small helpers. These turn a rotation into an angle, give the storage-unit offset for a cell
 * count, and map a text back to its table index. Each table is sized by its enum's Count, so its
 * order must follow the enum's order exactly.
 */
#include "Foundation/GameDefinitions.h"

namespace Quillbeck
{
// A list shorter than Count leaves the trailing entries null; FindStringIndex skips null entries
// instead of matching them.
const char* const CustomerTypeNames[CustomerType::Count] = {
    "SoccerMom1",       "SoccerMom2",    "BackstreetBoy", "TeenGirl",
    "ImpatientOldLady", "OverweightDad", "SalaryMan",     "BrattyKid",
    "SocietyLady",      "RichMan",       "CEO",
};

// PowerupType::None equals Count and has no entry, so a value must be checked against None before
// it indexes this table or the captions.
const char* const PowerupTypeNames[PowerupType::Count] = {
    "CustomerStation", "BeltStopper", "AdBar",         "Sweets",        "StorageStation",
    "GiftBox",         "Returns",     "WrappingPaper", "SuperSweets",   "TripleGiftBox",
    "BannerAdBar",     "CartWrapper", "ClockStop",     "MistakeEraser",
};

// Captions do not follow the type names; CustomerStation's is "BIGGER CART", so a caption cannot
// be derived from a name.
const char* const PowerupCaptions[PowerupType::Count] = {
    "BIGGER CART", "BELT STOPPER", "ADVERT",         "SWEETS",         "STORAGE",
    "GIFT",        "RETURNS",      "WRAPPING PAPER", "SUPER-SWEETS",   "TRIPLE-GIFT",
    "BANNER AD",   "CART WRAPPER", "CLOCK STOP",     "MISTAKE ERASER",
};

const char* const ShapeTypeNames[ShapeType::Count] = {
    "1x1",       "1x2",    "1x3",       "1x4",        "2x2",           "2x3", "2x4",
    "3x3",       "3x4",    "4x4",       "BackwardsL", "BackwardsLBig", "C",   "Corner",
    "CornerBig", "Cross",  "Diagonal",  "L",          "LBig",          "S",   "T",
    "TBig",      "ThumbL", "ThumbLBig", "ThumbR",     "ThumbRBig",     "W",   "Z",
};

// Example: Corner "**\n*." is two rows of width 2 with three filled cells; T ".*.\n***" is 3 wide,
// 2 high, four cells.
const char* const ShapeMasks[ShapeType::Count] = {
    "*",                      // 1x1
    "*\n*",                   // 1x2
    "*\n*\n*",                // 1x3
    "*\n*\n*\n*",             // 1x4
    "**\n**",                 // 2x2
    "**\n**\n**",             // 2x3
    "**\n**\n**\n**",         // 2x4
    "***\n***\n***",          // 3x3
    "***\n***\n***\n***",     // 3x4
    "****\n****\n****\n****", // 4x4
    ".*\n.*\n**",             // BackwardsL
    ".*\n.*\n.*\n**",         // BackwardsLBig
    "**\n*.\n**",             // C
    "**\n*.",                 // Corner
    "***\n*..\n*..",          // CornerBig
    ".*.\n***\n.*.",          // Cross
    "**.\n***\n.**",          // Diagonal
    "*.\n*.\n**",             // L
    "*.\n*.\n*.\n**",         // LBig
    ".**\n**.",               // S
    ".*.\n***",               // T
    ".*.\n.*.\n***",          // TBig
    "**\n**\n*.",             // ThumbL
    "***\n***\n*..",          // ThumbLBig
    "**\n**\n.*",             // ThumbR
    "***\n***\n..*",          // ThumbRBig
    "*..\n**.\n.**",          // W
    "**.\n.**",               // Z
};

const char* const ShapeColorNames[ShapeColor::Count] = {"Blue", "Red", "Green", "Yellow", "Purple", "Wild"};

const char* const ShapeRotationNames[ShapeRotation::Count] = {"Rotate0", "Rotate90", "Rotate180",
                                                              "Rotate270"};

const float ShapeRotationDegrees[ShapeRotation::Count] = {0.0f, 90.0f, 180.0f, 270.0f};

const char* const SpecialGoodsNames[SpecialGoodsType::Count] = {"Sweets", "Returns", "WrappingPaper",
                                                                "SuperSweets", "CartWrapper"};

const char* const DepartmentNames[DepartmentType::Count] = {"Fashion", "Toys", "Housewares", "Garden",
                                                            "Luxury"};

// Same order as MeritBadgeType; saved badge values are positions in it.
const char* const MeritBadgeNames[MeritBadgeType::Count] = {
    "Ad",          "BeltStopper",  "BiggerCart", "Rondo",        "Gift",          "BiggerStorage", "SuperAd",
    "SuperSweets", "SuperWrapper", "Sweets",     "TripleGift",   "WrappingPaper", "BusinessMen",   "Ceo",
    "Kids",        "Seniors",      "SoccerMoms", "SuburbanDads", "Teens",         "UpperCrust",
};

Brantle::Angle ShapeRotationAngle(int rotation)
{
    // Checked before indexing, so any out-of-range value, negative or 4 and up, yields the default
    // angle instead of reading past the table.
    if (rotation < 0 || rotation >= ShapeRotation::Count)
        return Brantle::Angle();
    // Example: rotation 1 gives 90 * pi / 180, about 1.5708.
    return Brantle::Angle(ShapeRotationDegrees[rotation] * Brantle::Angle::Pi / 180.0f);
}

Brantle::InternedName QuillbeckLevelName()
{
    // A function-local static is built on first call, so no global's construction order matters
    // when other static initialisers call this.
    static const Brantle::InternedName name("QuillbeckLevel");
    return name;
}

Brantle::Rect<int> ScreenRect()
{
    return Brantle::Rect<int>(0, 0, 800, 600);
}

Brantle::Vector2<float> StorageUnitOffset(int cellCount)
{
    // Only these exact counts have offsets; for example 8 or 36 cells fall to (0, 0).
    switch (cellCount)
    {
    case 4:
        return Brantle::Vector2<float>(40.0f, 70.0f);
    case 9:
        return Brantle::Vector2<float>(29.0f, 50.0f);
    case 16:
        return Brantle::Vector2<float>(20.0f, 30.0f);
    case 25:
        return Brantle::Vector2<float>(10.0f, 10.0f);
    default:
        return Brantle::Vector2<float>(0.0f, 0.0f);
    }
}

int FindStringIndex(std::string_view name, const char* const* table, int count)
{
    // Tested before any entry is read.
    if (!table)
        return -1;
    // A count of 0 or less skips the loop and yields -1. Example: "Red" in ShapeColorNames with
    // ShapeColor::Count gives 1.
    for (int i = 0; i < count; ++i)
        if (table[i] && name == table[i])
            return i;
    return -1;
}
} // namespace Quillbeck
