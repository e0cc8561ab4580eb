// The grid inside a customer's cart into which the player drops goods. It
// draws its empty squares (ready squares once the cart may be rung up), snaps
// a dragged good to its cells, takes goods that fit on empty cells, records
// them in its shape grid and, on the player's drop, drives what a filled cell
// triggers: the customer's request, the cart's jiggle, the good's approval,
// the drop sound, the tutorial, the station's ready and full rules. A cart
// wrapper dropped on a tray with goods turns every good in it Wild.
//
// Rules callers rely on:
// - Cells are 20 px; the tray is columns x 20 by rows x 20. A position's cell
//   is its offset from the tray's location divided by 20, truncated toward
//   zero, so a good's top-left corner up to (not including) 30 px left of or
//   above the tray still gives column or row 0 (a good's cell is the cell of
//   its top-left corner + (10, 10)).
// - Every good in the tray is an attached child of it and can no longer be
//   picked up or wrapped. Removing the tray releases its goods first.
// - Locked (ring-up, the customer leaving): nothing snaps, nothing goes in,
//   its goods refuse the specials, and the tray no longer reports to its
//   station, which has let that customer go.
// - The station may be null (a tray on its own): the station's part is skipped.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/GamePieceContainer.h"
#include "Foundation/MyMovingObject.h"
#include "Level/ShapeGrid.h"

namespace Brantle::Graphics
{
class Image;
}

namespace Quillbeck
{
class CustomerStation;

class CustomerTray : public MyMovingObject, public GamePieceContainer
{
public:
    static constexpr float Depth = 2.0f;
    static constexpr int CellSize = 20;

    CustomerTray(CustomerStation* station, int columns, int rows);

    Brantle::InternedName GetTypeName() const override;
    void Draw() override;
    using Brantle::BoundsComponent::Contains;
    using GamePieceContainer::Contains;

    // While the player drags piece over the tray: snaps it to its cell when it
    // fits (the helper piece: squeezes to what fits under the cursor).
    void TrackHeldPiece(GamePiece* piece, const Brantle::Vector2<float>& cursor);

    bool CanAccept(GamePiece* piece) override;
    // byPlayer: the player's drop, with all its effects; else a replacement.
    void AddPiece(GamePiece* piece, bool byPlayer) override;
    void RemovePiece(GamePiece* piece, bool byPlayer) override;
    // A good turned into another (wrapping): the full-cart reaction when the
    // swap completes a full single-coloured cart (once per wrapper).
    void ReplacePiece(GamePiece* old, GamePiece* replacement) override;
    void DetachAll() override;

    void SetReady(bool ready) { m_ready = ready; }
    bool IsReady() const { return m_ready; }
    void Lock();
    bool IsLocked() const { return m_locked; }

    bool IsFull() const { return !HasEmptyCell(); }
    bool HasEmptyCell() const { return m_grid.CountEmpty() > 0; }
    // The filled cells share one colour (Wild matches any; an empty tray
    // counts too); colour gets it, Wild when none or all are Wild.
    bool IsSingleColour(int* colour = nullptr) const;
    bool IsFullSingleColour() const { return IsFull() && IsSingleColour(); }
    // Whether the shape fits the free cells somewhere, in some turn.
    bool ShapeFitsFreeCells(int shape) const;
    const ShapeGrid& GetGrid() const { return m_grid; }
    CustomerStation* GetStation() const { return m_station; }

    // The cell of a screen position / of the piece's first cell; false when none.
    bool CellAt(const Brantle::Vector2<float>& position, int& column, int& row) const;
    bool CellOf(const GamePiece& piece, int& column, int& row) const;
    // Screen position of a cell's top-left corner.
    Brantle::Vector2<float> CellLocation(int column, int row) const;

private:
    // The helper piece's tracking: true when piece is the helper (handled).
    bool TrackHelperPiece(GamePiece* piece, const Brantle::Vector2<float>& cursor);
    void WrapCart();
    void UpdateCartState();
    // The station while this tray's customer is still served.
    CustomerStation* ServingStation() const { return m_locked ? nullptr : m_station; }

    CustomerStation* m_station;
    ShapeGrid m_grid;
    Brantle::Graphics::Image* m_square = nullptr;
    Brantle::Graphics::Image* m_readySquare = nullptr;
    bool m_ready = false;
    bool m_wrapping = false;
    bool m_locked = false;
};
} // namespace Quillbeck
