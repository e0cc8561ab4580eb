/*
 * Goods on the store floor: each is a sprite with a ShapeGrid of 20 px cells. That grid drives its
 * hit tests, its rotation and its bounds. A good lives in at most one GamePieceContainer, linked
 * through m_holder. DropInto sets that link, PickUp, HandOverTo and DetachAll clear it, and the
 * destructor tells the holder to forget the good. A good is also a container for specials dropped
 * on it: Returns remove it, and wrapping turns it into a Wild copy through HandOverTo. Colour and
 * shape values live in two static tables. LoadCommodityValues fills them from settings, and
 * ResetCommodityValues zeroes them.
 */
#include "Floor/GamePiece.h"

#include "Floor/GamePieceFactory.h"
#include "Foundation/FunctionTask.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/XmlReader.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/SerialTask.h"
#include "Level/QuillbeckLevel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillbeck
{
namespace
{
const Brantle::InternedName& TypeName()
{
    static const Brantle::InternedName name("GamePiece");
    return name;
}

const Brantle::InternedName& FlashWildTaskName()
{
    static const Brantle::InternedName name("FlashWildTask");
    return name;
}

constexpr float FlashWildSeconds = 0.25f;

// Function-local tables: all zero until loaded, and zeroed again by ResetCommodityValues.
std::array<GamePiece::CommodityValue, ShapeColor::Count>& ColorValues()
{
    static std::array<GamePiece::CommodityValue, ShapeColor::Count> values{};
    return values;
}

std::array<GamePiece::CommodityValue, ShapeType::Count>& ShapeValues()
{
    static std::array<GamePiece::CommodityValue, ShapeType::Count> values{};
    return values;
}

// Rows of one kind ("color" or "shape"): every row is read whole before it is stored.
template <std::size_t N>
void LoadValueRows(XmlReader& reader, const xmlpp::Node* node, const std::string& path,
                   const char* const* names, const char* unknownName,
                   std::array<GamePiece::CommodityValue, N>& rows)
{
    // Each row found overwrites its slot. Slots with no row keep their previous values, and when a
    // name repeats, the last row wins.
    for (const xmlpp::Node* row : reader.FindNodes(node, path))
    {
        const std::string name = reader.GetRequiredAttributeString(row, "name");
        GamePiece::CommodityValue value;
        value.value = reader.GetRequiredAttributeMin<int>(row, "value", 0);
        value.tipValue = reader.GetRequiredAttributeMin<int>(row, "tipValue", 0);
        value.approval = reader.GetRequiredAttributeMin<float>(row, "approval", 0.0f);
        // The name is looked up only after all three numbers are read, so a row with a bad number
        // fails before its name is checked. An unknown name goes to reader.Fail.
        const int index = FindStringIndex(name, names, static_cast<int>(N));
        if (index < 0)
            reader.Fail(row, unknownName);
        rows[static_cast<std::size_t>(index)] = value;
    }
}

// The cell of a local coordinate, truncated toward zero (as the hit tests count cells).
int CellOf(float local)
{
    // Truncation sends -5 px to cell 0, which is why ContainsPoint rejects negative offsets before
    // calling this.
    return static_cast<int>(local / static_cast<float>(GamePiece::CellSize));
}
} // namespace

GamePiece::GamePiece(Brantle::Graphics::Image* image, int shape, int colour, const std::string& shapeMask)
    : MyMovingObject(FloorDepth), m_currentImage(image), m_shape(shape), m_colour(colour),
      m_grid(shapeMask, colour)
{
    SetAlignment(AlignNear, AlignNear);
    // Only coloured goods keep both their own image and the Wild image of their shape, which
    // FlashWild alternates between.
    if (colour != ShapeColor::Wild)
    {
        m_ownImage = image;
        m_wildImage = GamePieceFactory::Instance()->GetWildImage(shape);
    }
    // The call is qualified so that this class's version runs during construction; it sizes the
    // bounds from the unrotated grid.
    GamePiece::SetRotation(0);
}

GamePiece::GamePiece(SpecialTag, Brantle::Graphics::Image* image, int shape, int specialKind,
                     const std::string& shapeMask)
    : MyMovingObject(FloorDepth), m_currentImage(image), m_shape(shape), m_colour(NoColor),
      m_specialKind(specialKind), m_grid(shapeMask, NoColor)
{
    SetAlignment(AlignNear, AlignNear);
    // Specials carry NoColor and get no Wild image; FlashWild and MakeWild ignore them.
    GamePiece::SetRotation(0);
}

GamePiece::~GamePiece()
{
    // A good destroyed while still held is dropped from its holder's list.
    if (m_holder)
        m_holder->Forget(this);
}

Brantle::InternedName GamePiece::GetTypeName() const
{
    return TypeName();
}

void GamePiece::Draw()
{
    if (IsVisible() && m_currentImage)
        DrawImage(m_currentImage);
}

bool GamePiece::ContainsPoint(const Brantle::Vector2<float>& point) const
{
    const float x = point.x - GetLocation().x;
    const float y = point.y - GetLocation().y;
    // Written as !(x >= 0) so that a NaN offset is rejected as well as a negative one.
    if (!(x >= 0.0f) || !(y >= 0.0f))
        return false;
    const int column = CellOf(x);
    const int row = CellOf(y);
    // For example, a point at local offset (25, 5) hits the good only if grid cell (1, 0) is
    // filled.
    return m_grid.IsInside(column, row) && m_grid.GetCell(column, row).filled;
}

bool GamePiece::IntersectsRect(const Brantle::Rect<float>& rect) const
{
    // The bounds test runs first, so only rectangles that overlap the bounds get the per-cell
    // scan.
    if (!MyMovingObject::IntersectsRect(rect))
        return false;
    const float left = rect.x - GetLocation().x;
    const float top = rect.y - GetLocation().y;
    const int lastColumn = m_grid.GetWidth() - 1;
    const int lastRow = m_grid.GetHeight() - 1;
    // Only the cells under the rectangle are scanned. The start is clamped up to 0 and the end
    // down to the last cell, so a rect from x -10 with width 30 tests columns 0 and 1.
    const int firstX = std::clamp(CellOf(left), 0, lastColumn);
    const int lastX = std::min(CellOf(left + rect.width), lastColumn);
    const int firstY = std::clamp(CellOf(top), 0, lastRow);
    const int lastY = std::min(CellOf(top + rect.height), lastRow);
    for (int y = firstY; y <= lastY; ++y)
        for (int x = firstX; x <= lastX; ++x)
            if (m_grid.GetCell(x, y).filled)
                return true;
    return false;
}

bool GamePiece::IntersectsObject(const MyMovingObject* other) const
{
    const auto* piece = dynamic_cast<const GamePiece*>(other);
    // Non-goods fall back to the plain bounds test.
    if (!piece)
        return MyMovingObject::IntersectsObject(other);
    if (!MyMovingObject::IntersectsRect(piece->GetBounds()))
        return false;
    // Filled cells as rectangles; a shared edge has no area.
    const float size = static_cast<float>(CellSize);
    // Every filled cell is tested against every filled cell of the other good, so the cost is the
    // product of their cell counts.
    for (int y = 0; y < m_grid.GetHeight(); ++y)
        for (int x = 0; x < m_grid.GetWidth(); ++x)
        {
            if (!m_grid.GetCell(x, y).filled)
                continue;
            const Brantle::Rect<float> mine(GetLocation().x + x * size, GetLocation().y + y * size, size,
                                            size);
            for (int v = 0; v < piece->m_grid.GetHeight(); ++v)
                for (int u = 0; u < piece->m_grid.GetWidth(); ++u)
                    if (piece->m_grid.GetCell(u, v).filled &&
                        mine.Intersects(Brantle::Rect<float>(piece->GetLocation().x + u * size,
                                                             piece->GetLocation().y + v * size, size, size)))
                        return true;
        }
    return false;
}

void GamePiece::DetachAll()
{
    // The level must not keep holding or highlighting a removed good.
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        if (auto* level = dynamic_cast<QuillbeckLevel*>(screen->FindObject(QuillbeckLevelName())))
            level->ForgetPiece(this);
    if (m_holder)
    {
        GamePieceContainer* holder = m_holder;
        // The link is cleared before the holder is told, so the good no longer points at that
        // holder while it is being removed, and a second DetachAll does not remove it again.
        m_holder = nullptr;
        holder->RemovePiece(this, false);
    }
    MyMovingObject::DetachAll();
}

void GamePiece::SetRotation(int rotation)
{
    m_rotation = rotation;
    m_grid.SetRotation(rotation);
    const Brantle::Rect<float>& bounds = GetBounds();
    // The top-left corner stays put while width and height follow the rotated grid: a 3 x 2 grid
    // gives 60 x 40 px.
    SetBounds(Brantle::Rect<float>(bounds.x, bounds.y, static_cast<float>(m_grid.GetWidth() * CellSize),
                                   static_cast<float>(m_grid.GetHeight() * CellSize)));
    SetOrientation(ShapeRotationAngle(rotation));
}

void GamePiece::DropInto(GamePieceContainer* container, bool byPlayer)
{
    // The holder is linked before AddPiece, so the container sees an already-linked good. A null
    // container leaves the good loose on the floor.
    m_holder = container;
    SetAlpha(1.0f);
    SetDepth(FloorDepth);
    if (container)
        container->AddPiece(this, byPlayer);
}

void GamePiece::PickUp(bool byPlayer)
{
    // While held, the good is drawn half transparent and at HeldDepth.
    SetAlpha(0.5f);
    SetDepth(HeldDepth);
    if (m_holder)
    {
        GamePieceContainer* holder = m_holder;
        holder->RemovePiece(this, byPlayer);
    }
    // Cleared after the call, so the holder's RemovePiece still sees the good linked to it.
    m_holder = nullptr;
}

void GamePiece::HandOverTo(GamePiece* replacement)
{
    GamePieceContainer* holder = m_holder;
    // The replacement takes over this good's place in the holder. Because this good loses its
    // link, its later RemoveFromPlay does not remove anything from the holder a second time.
    m_holder = nullptr;
    replacement->m_holder = holder;
    replacement->SetAlpha(1.0f);
    replacement->SetDepth(FloorDepth);
    if (holder)
        holder->ReplacePiece(this, replacement);
}

Brantle::TaskStatus GamePiece::FlashWild()
{
    if (IsSpecial() || m_colour == ShapeColor::Wild)
        return Brantle::TaskFinished;
    // Toggles between the good's own image and its Wild image, then reschedules itself every 0.25
    // s under one named task. Setting the task again replaces it, so only one flash loop runs at a
    // time; the loop ends when StopFlashWild clears the task.
    m_currentImage = m_currentImage == m_ownImage ? m_wildImage : m_ownImage;
    SetNamedTask(FlashWildTaskName(),
                 Brantle::DelayTask(FlashWildSeconds, new FunctionTask<GamePiece>(&GamePiece::FlashWild)));
    return Brantle::TaskFinished;
}

void GamePiece::StopFlashWild()
{
    ClearNamedTask(FlashWildTaskName());
    m_currentImage = m_ownImage;
}

void GamePiece::MakeWild()
{
    if (m_colour == ShapeColor::Wild || IsSpecial())
        return;
    // The Wild copy keeps the shape, the rotation, the pick-up and wrap flags and the location, so
    // a tray finds it on the same cell as the old good.
    GamePiece* wild = GamePieceFactory::Instance()->MakePieceAndAdd(ShapeColor::Wild, m_shape, m_rotation);
    wild->m_canBePickedUp = m_canBePickedUp;
    wild->m_canBeWrapped = m_canBeWrapped;
    wild->SetLocation(GetLocation());
    HandOverTo(wild);
    // m_holder is already null after HandOverTo, so the PickUp inside RemoveFromPlay removes
    // nothing from the holder before Remove.
    RemoveFromPlay();
}

void GamePiece::AddPiece(GamePiece* piece, bool /*byPlayer*/)
{
    switch (piece->GetSpecialKind())
    {
    case SpecialGoodsType::Returns:
        // A Returns special removes both itself and this good. Wrapping paper and cart wrappers
        // remove themselves and turn this good Wild.
        piece->Remove();
        RemoveFromPlay();
        break;
    case SpecialGoodsType::WrappingPaper:
    case SpecialGoodsType::CartWrapper:
        piece->Remove();
        MakeWild();
        break;
    default:
        break;
    }
}

void GamePiece::RemovePiece(GamePiece* /*piece*/, bool /*byPlayer*/) {}

bool GamePiece::CanAccept(GamePiece* piece)
{
    // Specials take nothing, and a good with m_acceptsSpecials cleared (as in a locked tray)
    // refuses every special.
    if (!piece || piece == this || IsSpecial() || !m_acceptsSpecials)
        return false;
    switch (piece->GetSpecialKind())
    {
    case SpecialGoodsType::Returns:
        return true;
    case SpecialGoodsType::WrappingPaper:
        return m_colour != ShapeColor::Wild;
    case SpecialGoodsType::CartWrapper:
        // Unlike wrapping paper, a cart wrapper also needs m_canBeWrapped, which
        // CustomerTray::AddPiece clears on the goods it takes.
        return m_colour != ShapeColor::Wild && m_canBeWrapped;
    default:
        return false;
    }
}

void GamePiece::RemoveFromPlay()
{
    PickUp(false);
    Remove();
}

void GamePiece::RotateClockwise()
{
    // Wraps from 3 back to 0, so four turns bring the good back to its starting rotation.
    SetRotation((m_rotation + 1) % 4);
}

float GamePiece::GetApproval() const
{
    // A colour or shape outside the tables gives 0 approval instead of letting at() throw.
    if (m_colour < 0 || m_colour >= ShapeColor::Count || m_shape < 0 || m_shape >= ShapeType::Count)
        return 0.0f;
    return GetColorValue(m_colour).approval + GetShapeValue(m_shape).approval;
}

void GamePiece::LoadCommodityValues(XmlReader& reader, const xmlpp::Node* node)
{
    LoadValueRows(reader, node, "CommodityValues/color", ShapeColorNames, "invalid shape color name",
                  ColorValues());
    LoadValueRows(reader, node, "CommodityValues/shape", ShapeTypeNames, "invalid shape name", ShapeValues());
}

const GamePiece::CommodityValue& GamePiece::GetColorValue(int colour)
{
    // std::array::at throws std::out_of_range for an index outside the table.
    return ColorValues().at(static_cast<std::size_t>(colour));
}

const GamePiece::CommodityValue& GamePiece::GetShapeValue(int shape)
{
    return ShapeValues().at(static_cast<std::size_t>(shape));
}

void GamePiece::ResetCommodityValues()
{
    ColorValues().fill(CommodityValue{});
    ShapeValues().fill(CommodityValue{});
}

const ShapeGrid& GamePiece::GetShapeGrid(int shape)
{
    // Built once, on the first call, from ShapeMasks with colour 0. These grids are unrotated.
    static const std::array<ShapeGrid, ShapeType::Count> grids = []
    {
        std::array<ShapeGrid, ShapeType::Count> built;
        for (int s = 0; s < ShapeType::Count; ++s)
            built[static_cast<std::size_t>(s)] = ShapeGrid(ShapeMasks[s], 0);
        return built;
    }();
    return grids.at(static_cast<std::size_t>(shape));
}

std::pair<int, int> GamePiece::GetShapeCellExtent(int shape)
{
    const ShapeGrid& grid = GetShapeGrid(shape);
    // The unrotated width and height, in cells, of the shape's mask.
    return {grid.GetWidth(), grid.GetHeight()};
}
} // namespace Quillbeck
