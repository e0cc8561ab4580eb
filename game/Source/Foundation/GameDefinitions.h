// The game's fixed vocabulary: goods shapes with their cell masks, colours,
// rotations, customer types, upgrades, special goods, departments and merit
// badges, plus a few record names and constants.
//
// A table's position is the value stored in objects and in saved data, and
// the data files name these things by the texts below; FindStringIndex turns
// a text back into its index (exact, case-sensitive). Everything here is
// constant and may be read from any thread, also during static initialisation
// (the tables are constant-initialised; the few non-literal values are
// functions).
#pragma once

#include "Base/Angle.h"
#include "Base/InternedName.h"
#include "Base/Rect.h"
#include "Base/Vector2.h"

#include <string_view>

namespace Quillbeck
{
namespace CustomerType
{
enum Value : int
{
    SoccerMom1,
    SoccerMom2,
    BackstreetBoy,
    TeenGirl,
    ImpatientOldLady,
    OverweightDad,
    SalaryMan,
    BrattyKid,
    SocietyLady,
    RichMan,
    CEO,
    Count
};
}
extern const char* const CustomerTypeNames[CustomerType::Count];

// The upgrades, called goodies in the endless mode; None marks "no upgrade".
namespace PowerupType
{
enum Value : int
{
    CustomerStation,
    BeltStopper,
    AdBar,
    Sweets,
    StorageStation,
    GiftBox,
    Returns,
    WrappingPaper,
    SuperSweets,
    TripleGiftBox,
    BannerAdBar,
    CartWrapper,
    ClockStop,
    MistakeEraser,
    Count,
    None = Count
};
}
extern const char* const PowerupTypeNames[PowerupType::Count];
// The upgrades' captions, by the same index.
extern const char* const PowerupCaptions[PowerupType::Count];

// Shapes whose names are numbers are width "x" height.
namespace ShapeType
{
enum Value : int
{
    Shape1x1,
    Shape1x2,
    Shape1x3,
    Shape1x4,
    Shape2x2,
    Shape2x3,
    Shape2x4,
    Shape3x3,
    Shape3x4,
    Shape4x4,
    BackwardsL,
    BackwardsLBig,
    C,
    Corner,
    CornerBig,
    Cross,
    Diagonal,
    L,
    LBig,
    S,
    T,
    TBig,
    ThumbL,
    ThumbLBig,
    ThumbR,
    ThumbRBig,
    W,
    Z,
    Count
};
}
extern const char* const ShapeTypeNames[ShapeType::Count];
// Rows from top to bottom separated by '\n'; '*' is a filled cell, '.' an
// empty one. All rows of a mask are equally long: that is the shape's width.
extern const char* const ShapeMasks[ShapeType::Count];

// Wild matches every other colour when goods are compared.
namespace ShapeColor
{
enum Value : int
{
    Blue,
    Red,
    Green,
    Yellow,
    Purple,
    Wild,
    Count
};
}
extern const char* const ShapeColorNames[ShapeColor::Count];

// Quarter turns.
namespace ShapeRotation
{
enum Value : int
{
    Rotate0,
    Rotate90,
    Rotate180,
    Rotate270,
    Count
};
}
extern const char* const ShapeRotationNames[ShapeRotation::Count];
// The rotation in degrees (0, 90, 180, 270).
extern const float ShapeRotationDegrees[ShapeRotation::Count];
// The orientation a piece of that rotation is drawn at (degrees times pi over
// 180). A rotation outside 0..3 gives the zero angle.
Brantle::Angle ShapeRotationAngle(int rotation);

// Goods made by the goods-making upgrades; each name followed by "Images"
// names its image list.
namespace SpecialGoodsType
{
enum Value : int
{
    Sweets,
    Returns,
    WrappingPaper,
    SuperSweets,
    CartWrapper,
    Count
};
}
extern const char* const SpecialGoodsNames[SpecialGoodsType::Count];

// Also the names of the department high-score tables.
namespace DepartmentType
{
enum Value : int
{
    Fashion,
    Toys,
    Housewares,
    Garden,
    Luxury,
    Count
};
}
extern const char* const DepartmentNames[DepartmentType::Count];

namespace MeritBadgeType
{
enum Value : int
{
    Ad,
    BeltStopper,
    BiggerCart,
    Rondo,
    Gift,
    BiggerStorage,
    SuperAd,
    SuperSweets,
    SuperWrapper,
    Sweets,
    TripleGift,
    WrappingPaper,
    BusinessMen,
    Ceo,
    Kids,
    Seniors,
    SoccerMoms,
    SuburbanDads,
    Teens,
    UpperCrust,
    Count
};
}
extern const char* const MeritBadgeNames[MeritBadgeType::Count];

// Record and file names.
inline constexpr const wchar_t* TextTableFileName = L"text";
inline constexpr const wchar_t* GameSettingsFileName = L"GameSettings";
inline constexpr const wchar_t* LevelDataRecordName = L"LevelData";
inline constexpr const wchar_t* TutorialEventStatusRecordName = L"TutorialEventStatus";
inline constexpr const wchar_t* EndlessSaveRecordName = L"EndlessSave";

// "QuillbeckLevel": the play screen registers its level object under it.
Brantle::InternedName QuillbeckLevelName();

// The whole 800 x 600 client area; the clip of a moving object without one.
Brantle::Rect<int> ScreenRect();

// Where a storage station places a unit of that many cells: 4 (40, 70),
// 9 (29, 50), 16 (20, 30), 25 (10, 10); any other count (0, 0).
Brantle::Vector2<float> StorageUnitOffset(int cellCount);

// The index of the first of the first count entries of table equal to name
// (exact, case-sensitive), or -1. A null table or a count of 0 or less gives
// -1; null entries never match.
int FindStringIndex(std::string_view name, const char* const* table, int count);
} // namespace Quillbeck
