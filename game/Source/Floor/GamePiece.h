// GamePiece: one block of goods on the store floor: a shape of 20-px cells in
// one colour, turned in quarter turns, drawn from the image of its colour and
// shape. Ordinary goods come from the belt and the gift box; the specials
// (sweets, returns, wrapping paper, super sweets, cart wrapper) from the
// goods-making boxes. A piece is itself a goods container, so that a returns
// or wrapping special can be dropped on it.
//
// Rules callers rely on:
// - The location is the top-left corner of the bounds, which are always the
//   turned grid's size times 20; the image is drawn rotated about the centre
//   by the rotation's angle, so it covers the same cells as the grid.
// - Hit tests are cell-accurate: an empty cell of the bounds is not the piece.
// - The piece keeps its holder: DropInto, PickUp, HandOverTo and removal from
//   play call the container's operations. A held piece has no holder.
// - A piece without an image (its list was not loaded) draws nothing.
// - Removal ("Remove") makes the level forget the piece and takes it out of
//   its holder. A piece destroyed without removal leaves its holder's set.
//
// Also here: the per-colour and per-shape commodity values of the game
// settings ("CommodityValues") and the cache of the 28 shape grids.
//
// UI thread only.
#pragma once

#include "Floor/GamePieceContainer.h"
#include "Foundation/MyMovingObject.h"
#include "Framework/TaskStatus.h"
#include "Level/ShapeGrid.h"

#include <string>
#include <utility>

namespace xmlpp
{
class Node;
}

namespace Quillbeck
{
class XmlReader;

class GamePiece : public MyMovingObject, public GamePieceContainer
{
public:
    static constexpr int CellSize = 20;
    static constexpr float FloorDepth = 6.0f;
    static constexpr float HeldDepth = 20.0f;
    // The special kind of an ordinary piece and the colour of a special one.
    static constexpr int NotSpecial = 5;
    static constexpr int NoColor = 6;

    struct CommodityValue
    {
        int value = 0;
        int tipValue = 0;
        float approval = 0.0f;
    };

    // Picks the special constructor.
    struct SpecialTag
    {
    };

    // An ordinary piece of a colour 0..5; not Wild pieces also keep the Wild
    // image of their shape for FlashWild.
    GamePiece(Brantle::Graphics::Image* image, int shape, int colour, const std::string& shapeMask);
    // A special piece of kind 0..4 (colour NoColor).
    GamePiece(SpecialTag, Brantle::Graphics::Image* image, int shape, int specialKind,
              const std::string& shapeMask);
    // Leaves the holder's set when still in one.
    ~GamePiece() override;

    Brantle::InternedName GetTypeName() const override;
    void Draw() override;

    bool ContainsPoint(const Brantle::Vector2<float>& point) const override;
    // A cell the rectangle only touches at its right or bottom edge counts.
    bool IntersectsRect(const Brantle::Rect<float>& rect) const override;
    bool IntersectsObject(const MyMovingObject* other) const override;
    // Forgets the piece in the level and takes it out of its holder.
    void DetachAll() override;

    virtual void SetRotation(int rotation);
    // Holder = container, opaque, floor depth, then container->AddPiece.
    virtual void DropInto(GamePieceContainer* container, bool byPlayer);
    // Half transparent, above the floor, out of the holder (when it has one).
    virtual void PickUp(bool byPlayer);
    // Hands this piece's holder to the replacement (holder->ReplacePiece).
    virtual void HandOverTo(GamePiece* replacement);
    // Alternates own and Wild look every 0.25 s (ordinary non-Wild pieces).
    virtual Brantle::TaskStatus FlashWild();
    virtual void StopFlashWild();
    // Replaces this piece by a Wild one of the same shape, turn, place, holder.
    virtual void MakeWild();

    // Both bases have a Contains: the point test of the bounds and the
    // container's piece test; they overload.
    using Brantle::BoundsComponent::Contains;
    using GamePieceContainer::Contains;

    // As a container: the returns and wrapping specials.
    void AddPiece(GamePiece* piece, bool byPlayer) override;
    void RemovePiece(GamePiece* piece, bool byPlayer) override;
    bool CanAccept(GamePiece* piece) override;

    // PickUp(false), then Remove.
    void RemoveFromPlay();
    void RotateClockwise();

    int GetShape() const { return m_shape; }
    // The goods colour (ShapeColor, or NoColor); GetColor is the drawing tint.
    int GetPieceColor() const { return m_colour; }
    int GetRotation() const { return m_rotation; }
    int GetSpecialKind() const { return m_specialKind; }
    bool IsSpecial() const { return m_specialKind != NotSpecial; }
    const ShapeGrid& GetGrid() const { return m_grid; }
    GamePieceContainer* GetHolder() const { return m_holder; }
    void SetHolder(GamePieceContainer* holder) { m_holder = holder; }
    Brantle::Graphics::Image* GetCurrentImage() const { return m_currentImage; }
    Brantle::Graphics::Image* GetOwnImage() const { return m_ownImage; }
    Brantle::Graphics::Image* GetWildImage() const { return m_wildImage; }
    bool IsShowingWild() const { return m_wildImage && m_currentImage == m_wildImage; }

    bool CanBePickedUp() const { return m_canBePickedUp; }
    void SetCanBePickedUp(bool can) { m_canBePickedUp = can; }
    bool AcceptsSpecials() const { return m_acceptsSpecials; }
    void SetAcceptsSpecials(bool accepts) { m_acceptsSpecials = accepts; }
    bool CanBeWrapped() const { return m_canBeWrapped; }
    void SetCanBeWrapped(bool can) { m_canBeWrapped = can; }

    // Colour row plus shape row (ordinary pieces); 0 for a special.
    float GetApproval() const;

    // Reads "CommodityValues/color" and "CommodityValues/shape" below node
    // into the two tables; rows not named keep their values, rows read before
    // an error keep their new ones. Throws the reader's FileReadException.
    static void LoadCommodityValues(XmlReader& reader, const xmlpp::Node* node);
    static const CommodityValue& GetColorValue(int colour);
    static const CommodityValue& GetShapeValue(int shape);
    // Every row back to zero (tests; a program starts with zeros).
    static void ResetCommodityValues();

    // The unturned grid of a shape (colour 0), and its cell size (width, height).
    static const ShapeGrid& GetShapeGrid(int shape);
    static std::pair<int, int> GetShapeCellExtent(int shape);

protected:
    // A piece that changes its cells (the helper squeezing) hands in the new
    // unturned grid; SetRotation turns it to the piece's rotation.
    void ReplaceGrid(const ShapeGrid& grid) { m_grid = grid; }

private:
    Brantle::Graphics::Image* m_currentImage = nullptr;
    Brantle::Graphics::Image* m_wildImage = nullptr;
    Brantle::Graphics::Image* m_ownImage = nullptr;
    int m_shape = 0;
    int m_colour = 0;
    int m_specialKind = NotSpecial;
    int m_rotation = 0;
    ShapeGrid m_grid;
    bool m_canBePickedUp = true;
    bool m_acceptsSpecials = true;
    bool m_canBeWrapped = true;
    GamePieceContainer* m_holder = nullptr;
};
} // namespace Quillbeck
