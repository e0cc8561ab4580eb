// StorageUnit: the grid of 20-pixel cells on a storage shelf where the player
// parks goods. It draws nothing (the shelf is the station's picture; the
// goods draw themselves); stored goods are its attached children, so they
// move with it.
//
// Rules callers rely on:
// - A piece's cell is the centre of its top-left cell made local to the unit,
//   in whole cells; a negative or outside position is no cell.
// - A piece is accepted only where its turned grid lies wholly inside the
//   grid on empty cells.
// - RemovePiece erases the cells recorded when the piece came in, so a piece
//   moved since then cannot leave stale cells behind; a piece that is not
//   stored changes nothing.
// - SetSize to a grid at least as large both ways keeps every piece in its
//   cell; a smaller one removes the stored goods from play first.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/GamePieceContainer.h"
#include "Floor/StorageStationState.h"
#include "Foundation/MyMovingObject.h"
#include "Level/ShapeGrid.h"

#include <map>
#include <utility>

namespace Quillbeck
{
class StorageUnit : public MyMovingObject, public GamePieceContainer
{
public:
    static constexpr float Depth = 2.0f;
    static constexpr int CellSize = 20;

    explicit StorageUnit(const StorageStationState& state);

    using Brantle::BoundsComponent::Contains;
    using GamePieceContainer::Contains;

    Brantle::InternedName GetTypeName() const override;
    // Clears the set so no piece points at a unit leaving play.
    void DetachAll() override;

    bool CanAccept(GamePiece* piece) override;
    void AddPiece(GamePiece* piece, bool byPlayer) override;
    void RemovePiece(GamePiece* piece, bool byPlayer) override;

    // The level calls this every update while the held piece is over the
    // unit: a helper piece shrinks to one cell, and a piece that fits snaps
    // to its cell.
    void TrackHeldPiece(GamePiece* piece);
    void SetSize(const StorageStationState& state);

    // The cell of the piece; false when it lies outside the grid.
    bool CellOf(const GamePiece& piece, int& column, int& row) const;
    const ShapeGrid& GetGrid() const { return m_grid; }

private:
    Brantle::Vector2<float> CellLocation(int column, int row) const;

    ShapeGrid m_grid;
    // Where each stored piece was stamped.
    std::map<GamePiece*, std::pair<int, int>> m_cells;
};
} // namespace Quillbeck
