// The grid inside a customer's cart into which the player drops goods. It
// snaps a dragged good to its cells, takes goods that fit on empty cells,
// records them in its shape grid and, for a player's drop, lets the customer
// check her request. So far it has what the customers need; its drawing,
// ready look, approval, cart wrapping and the station's ready rules come with
// the stations.
#pragma once

#include "Floor/GamePieceContainer.h"
#include "Foundation/MyMovingObject.h"
#include "Level/ShapeGrid.h"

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
    using Brantle::BoundsComponent::Contains;
    using GamePieceContainer::Contains;

    // While the player drags piece over the tray: snaps it to its cell when it fits.
    void TrackHeldPiece(GamePiece* piece, const Brantle::Vector2<float>& cursor);

    bool CanAccept(GamePiece* piece) override;
    void AddPiece(GamePiece* piece, bool byPlayer) override;
    void RemovePiece(GamePiece* piece, bool byPlayer) override;
    void DetachAll() override;

    void Lock() { m_locked = true; }
    bool IsLocked() const { return m_locked; }
    bool IsFull() const { return !HasEmptyCell(); }
    bool HasEmptyCell() const { return m_grid.CountEmpty() > 0; }
    // Whether the shape fits the free cells somewhere, in some turn.
    bool ShapeFitsFreeCells(int shape) const;
    const ShapeGrid& GetGrid() const { return m_grid; }

    // The cell under the piece's first cell, false when there is none.
    bool CellOf(const GamePiece& piece, int& column, int& row) const;
    Brantle::Vector2<float> CellLocation(int column, int row) const;

private:
    CustomerStation* m_station;
    ShapeGrid m_grid;
    bool m_locked = false;
};
} // namespace Quillbeck
