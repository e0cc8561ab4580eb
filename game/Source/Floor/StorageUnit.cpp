#include "Floor/StorageUnit.h"

#include "Audio/BASSSoundManager.h"
#include "Floor/GamePiece.h"
#include "Floor/RondoGamePiece.h"

#include <vector>

namespace Quillbeck
{
StorageUnit::StorageUnit(const StorageStationState& state)
    : MyMovingObject(Depth), m_grid(state.columns, state.rows)
{
    SetWidth(static_cast<float>(state.columns * CellSize));
    SetHeight(static_cast<float>(state.rows * CellSize));
}

Brantle::InternedName StorageUnit::GetTypeName() const
{
    static const Brantle::InternedName name("StorageUnit");
    return name;
}

void StorageUnit::DetachAll()
{
    Clear();
    m_cells.clear();
    MyMovingObject::DetachAll();
}

bool StorageUnit::CellOf(const GamePiece& piece, int& column, int& row) const
{
    const Brantle::Vector2<float> local =
        piece.GetLocation() + Brantle::Vector2<float>(CellSize / 2.0f, CellSize / 2.0f) - GetLocation();
    column = -1;
    row = -1;
    if (local.x < 0.0f || local.y < 0.0f)
        return false;
    const int x = static_cast<int>(local.x / CellSize);
    const int y = static_cast<int>(local.y / CellSize);
    if (!m_grid.IsInside(x, y))
        return false;
    column = x;
    row = y;
    return true;
}

Brantle::Vector2<float> StorageUnit::CellLocation(int column, int row) const
{
    return GetLocation() +
           Brantle::Vector2<float>(static_cast<float>(column * CellSize), static_cast<float>(row * CellSize));
}

bool StorageUnit::CanAccept(GamePiece* piece)
{
    int column = 0;
    int row = 0;
    if (!piece || !CellOf(*piece, column, row))
        return false;
    return piece->GetGrid().CanPlaceAt(m_grid, column, row);
}

void StorageUnit::TrackHeldPiece(GamePiece* piece)
{
    // The helper curls up to one cell over a shelf, around the point he is
    // held by: tall, his top cell could lie above the grid and he would
    // never curl up over its top row.
    if (auto* helper = dynamic_cast<RondoGamePiece*>(piece))
    {
        const Brantle::Rect<float>& bounds = helper->GetBounds();
        const Brantle::Vector2<float> centre(bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f);
        helper->ShrinkToOneCell();
        helper->SetLocation(centre -
                            Brantle::Vector2<float>(helper->GetWidth() / 2.0f, helper->GetHeight() / 2.0f));
    }
    int column = 0;
    int row = 0;
    if (!piece || !CellOf(*piece, column, row))
        return;
    if (CanAccept(piece))
        piece->SetLocation(CellLocation(column, row));
}

void StorageUnit::AddPiece(GamePiece* piece, bool byPlayer)
{
    int column = 0;
    int row = 0;
    if (!piece || !CellOf(*piece, column, row))
    {
        // Nowhere to stamp it: recorded without cells, like any container.
        GamePieceContainer::AddPiece(piece, byPlayer);
        return;
    }
    GamePieceContainer::AddPiece(piece, byPlayer);
    piece->GetGrid().StampInto(m_grid, column, row);
    m_cells[piece] = {column, row};
    piece->SetLocation(CellLocation(column, row));
    AttachChild(piece);
    if (byPlayer)
        Brantle::BASSSoundManager::PlaySound("SFX_DropItemInStorage", 1, 1.0f);
}

void StorageUnit::RemovePiece(GamePiece* piece, bool byPlayer)
{
    const auto cell = m_cells.find(piece);
    if (cell != m_cells.end())
    {
        piece->GetGrid().EraseFrom(m_grid, cell->second.first, cell->second.second);
        m_cells.erase(cell);
    }
    GamePieceContainer::RemovePiece(piece, byPlayer);
    if (piece)
        DetachChild(piece);
    if (byPlayer)
        Brantle::BASSSoundManager::PlaySound("SFX_PickUpItemFromStorage", 1, 1.0f);
}

void StorageUnit::SetSize(const StorageStationState& state)
{
    ShapeGrid grid(state.columns, state.rows);
    if (state.columns >= m_grid.GetWidth() && state.rows >= m_grid.GetHeight())
    {
        m_grid.StampInto(grid, 0, 0);
    }
    else
    {
        // Removing a piece erases it from the set and from the grid it was
        // stamped into, so walk a copy while the old grid is still in place.
        const std::vector<GamePiece*> stored(GetPieces().begin(), GetPieces().end());
        for (GamePiece* piece : stored)
            piece->RemoveFromPlay();
    }
    m_grid = grid;
    SetWidth(static_cast<float>(state.columns * CellSize));
    SetHeight(static_cast<float>(state.rows * CellSize));
}
} // namespace Quillbeck
