/*
 * Implements the helper piece that stands in for goods. He is built as a Wild 1x3 piece with a
 * hidden body and a child sprite. Grid, bounds and animation follow a size index of 1x1, 1x2 or
 * 1x3. The sprite is re-matched after every rotation, drop, pick-up and hand-over.
 */
#include "Floor/RondoGamePiece.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/SpriteType.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ObjectPtr.h"
#include "Graphics/Image.h"
#include "Level/QuillbeckLevel.h"
#include "Resources/ResourcePtr.h"

#include <utility>

namespace Quillbeck
{
namespace
{
// Out-of-range indexes map to FullSize: both 5 and -1 give 2, so the shape tables are only read at
// 0..2.
int ValidSize(int sizeIndex)
{
    return sizeIndex >= RondoGamePiece::OneCell && sizeIndex <= RondoGamePiece::FullSize
               ? sizeIndex
               : RondoGamePiece::FullSize;
}

// The unturned grid of a size, Wild.
ShapeGrid SizeGrid(int sizeIndex)
{
    return ShapeGrid(ShapeMasks[ValidSize(sizeIndex)], ShapeColor::Wild);
}

// Rotations 1 and 3 swap width and height; 0 and 2 do not.
bool IsQuarterTurn(int rotation)
{
    return rotation % 2 == 1;
}
} // namespace

const char* const RondoGamePiece::SpriteTypeName = "RondoSpriteType";
const char* const RondoGamePiece::IntroAnimationName = "introAnimation";

const char* RondoGamePiece::SizeName(int sizeIndex)
{
    return ShapeTypeNames[ValidSize(sizeIndex)];
}

RondoGamePiece::RondoGamePiece()
    : GamePiece(Brantle::ResourcePtr<Brantle::Graphics::Image>("dummy").Get(), ShapeType::Shape1x3,
                ShapeColor::Wild, ShapeMasks[ShapeType::Shape1x3])
{
    // Hidden before the sprite is attached, so the sprite keeps its own visibility.
    SetVisible(false);
    auto* sprite = new AnimatedSpriteObject(GetDepth(), SpriteTypeName);
    sprite->SetAlignment(AlignCentre, AlignCentre);
    AttachChild(sprite);
    // With a current database the sprite is added there; otherwise m_keptSprite owns it and frees
    // it with the piece.
    if (Brantle::ObjectDatabase* database = Brantle::ObjectDatabase::GetCurrent())
        database->AddObject(sprite);
    else
        m_keptSprite.reset(sprite);
    // Runs after the sprite is attached, so the 1x3 animation and sprite-sized bounds take effect
    // at once.
    SetSize(FullSize);
    if (Brantle::ObjectPtr<QuillbeckLevel> level{QuillbeckLevelName()})
        level->OnRondoAppeared();
}

RondoGamePiece::~RondoGamePiece() = default;

void RondoGamePiece::Draw() {}

AnimatedSpriteObject* RondoGamePiece::GetSprite() const
{
    for (MyMovingObject* child : GetChildren())
        if (auto* sprite = dynamic_cast<AnimatedSpriteObject*>(child))
            return sprite;
    return nullptr;
}

void RondoGamePiece::SetClipRect(bool enabled, const Brantle::Rect<int>& rect)
{
    GamePiece::SetClipRect(enabled, rect);
    if (AnimatedSpriteObject* sprite = GetSprite())
        sprite->SetClipRect(enabled, rect);
}

void RondoGamePiece::DetachAll()
{
    if (Brantle::ObjectPtr<QuillbeckLevel> level{QuillbeckLevelName()})
        level->OnRondoGone();
    GamePiece::DetachAll();
}

void RondoGamePiece::SetSize(int sizeIndex)
{
    m_size = ValidSize(sizeIndex);
    ReplaceGrid(SizeGrid(m_size));
    SetSpriteAnimation(SizeName(m_size));
    // Re-applying the current rotation recomputes bounds and sprite orientation for the new grid.
    SetRotation(GetRotation());
}

void RondoGamePiece::SetRotation(int rotation)
{
    GamePiece::SetRotation(rotation);
    // A sprite without pictures measures 0 x 0: the grid's size stands in.
    AnimatedSpriteObject* sprite = GetSprite();
    float width = sprite ? sprite->GetWidth() : 0.0f;
    float height = sprite ? sprite->GetHeight() : 0.0f;
    if (width <= 0.0f || height <= 0.0f)
    {
        // Fallback from cells: a grid of w by h cells gives w * CellSize by h * CellSize, swapped
        // below for a quarter turn.
        width = static_cast<float>(SizeGrid(m_size).GetWidth() * CellSize);
        height = static_cast<float>(SizeGrid(m_size).GetHeight() * CellSize);
    }
    if (IsQuarterTurn(rotation))
        std::swap(width, height);
    const Brantle::Rect<float>& bounds = GetBounds();
    // Only the size changes and the top-left corner stays, so the centre moves and
    // MatchSpriteToPiece re-centres the sprite.
    SetBounds(Brantle::Rect<float>(bounds.x, bounds.y, width, height));
    if (sprite)
        sprite->SetOrientation(ShapeRotationAngle(rotation));
    MatchSpriteToPiece();
}

void RondoGamePiece::DropInto(GamePieceContainer* container, bool byPlayer)
{
    // The base may change location, depth or alpha, so the sprite is re-matched afterwards, here
    // and in PickUp and HandOverTo.
    GamePiece::DropInto(container, byPlayer);
    MatchSpriteToPiece();
}

void RondoGamePiece::PickUp(bool byPlayer)
{
    GamePiece::PickUp(byPlayer);
    MatchSpriteToPiece();
}

void RondoGamePiece::HandOverTo(GamePiece* replacement)
{
    GamePiece::HandOverTo(replacement);
    MatchSpriteToPiece();
}

// Reports finished at once, so a task sequence waiting on the flash moves on.
Brantle::TaskStatus RondoGamePiece::FlashWild()
{
    return Brantle::TaskFinished;
}

void RondoGamePiece::StopFlashWild() {}

void RondoGamePiece::MakeWild() {}

bool RondoGamePiece::CanAccept(GamePiece* piece)
{
    // Only a returns special other than himself, and only while the base still accepts specials.
    return piece && piece != this && piece->GetSpecialKind() == SpecialGoodsType::Returns &&
           AcceptsSpecials();
}

bool RondoGamePiece::FitIntoGrid(const ShapeGrid& target, int cellX, int cellY, int* outX, int* outY)
{
    // The largest size goes first, so he keeps 1x3 where it fits. The scan covers a w by h window
    // around the cell: for w = 3 and cellX = 5, x runs 4 to 6.
    for (int size = FullSize; size >= OneCell; --size)
    {
        ShapeGrid grid = SizeGrid(size);
        grid.SetRotation(GetRotation());
        const int w = grid.GetWidth();
        const int h = grid.GetHeight();
        for (int x = cellX - w / 2; x < cellX - w / 2 + w; ++x)
            for (int y = cellY - h / 2; y < cellY - h / 2 + h; ++y)
                if (grid.CanPlaceAt(target, x, y))
                {
                    *outX = x;
                    *outY = y;
                    // Only a fit changes the size; the grids tested are local copies, so a failed
                    // search leaves him as he was.
                    SetSize(size);
                    return true;
                }
    }
    return false;
}

void RondoGamePiece::PlayIntroAnimation()
{
    // The intro is drawn at full length; squeezed, he keeps the look of his cells.
    if (m_size == FullSize)
        SetSpriteAnimation(IntroAnimationName);
}

void RondoGamePiece::SetSpriteAnimation(const char* name)
{
    // A data set without his animations leaves him unseen rather than stopping the game.
    AnimatedSpriteObject* sprite = GetSprite();
    const SpriteType* type = sprite ? sprite->GetSpriteType() : nullptr;
    if (type && type->FindAnimation(name))
        sprite->setAnimation(name);
}

void RondoGamePiece::MatchSpriteToPiece()
{
    AnimatedSpriteObject* sprite = GetSprite();
    if (!sprite)
        return;
    sprite->SetDepth(GetDepth());
    sprite->SetAlpha(GetAlpha());
    // The sprite is centre-aligned, so placing it at the bounds' centre lays it over the piece.
    sprite->SetLocation(GetBounds().Centre());
}
} // namespace Quillbeck
