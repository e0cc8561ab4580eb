#include "Floor/CustomerTray.h"

#include "Floor/Customer.h"
#include "Floor/CustomerStation.h"
#include "Floor/GamePiece.h"
#include "Foundation/GameDefinitions.h"

namespace Quillbeck
{
CustomerTray::CustomerTray(CustomerStation* station, int columns, int rows)
    : MyMovingObject(Depth), m_station(station), m_grid(columns, rows)
{
    SetWidth(static_cast<float>(columns * CellSize));
    SetHeight(static_cast<float>(rows * CellSize));
}

Brantle::InternedName CustomerTray::GetTypeName() const
{
    static const Brantle::InternedName name("CustomerTray");
    return name;
}

bool CustomerTray::ShapeFitsFreeCells(int shape) const
{
    return shape >= 0 && shape < ShapeType::Count && GamePiece::GetShapeGrid(shape).FitsSomewhereIn(m_grid);
}

bool CustomerTray::CellOf(const GamePiece& piece, int& column, int& row) const
{
    const Brantle::Vector2<float> local =
        piece.GetLocation() + Brantle::Vector2<float>(CellSize / 2.0f, CellSize / 2.0f) - GetLocation();
    // Truncation toward zero: a corner up to a cell and a half outside still counts.
    column = static_cast<int>(local.x / CellSize);
    row = static_cast<int>(local.y / CellSize);
    return m_grid.IsInside(column, row);
}

Brantle::Vector2<float> CustomerTray::CellLocation(int column, int row) const
{
    return GetLocation() +
           Brantle::Vector2<float>(static_cast<float>(column * CellSize), static_cast<float>(row * CellSize));
}

void CustomerTray::TrackHeldPiece(GamePiece* piece, const Brantle::Vector2<float>& /*cursor*/)
{
    int column = 0;
    int row = 0;
    if (m_locked || !piece || piece->IsSpecial() || !CellOf(*piece, column, row))
        return;
    if (CanAccept(piece))
        piece->SetLocation(CellLocation(column, row));
}

bool CustomerTray::CanAccept(GamePiece* piece)
{
    int column = 0;
    int row = 0;
    if (m_locked || !piece || piece->IsSpecial() || !CellOf(*piece, column, row))
        return false;
    return piece->GetGrid().CanPlaceAt(m_grid, column, row);
}

void CustomerTray::AddPiece(GamePiece* piece, bool byPlayer)
{
    int column = 0;
    int row = 0;
    CellOf(*piece, column, row);
    GamePieceContainer::AddPiece(piece, byPlayer);
    piece->GetGrid().StampInto(m_grid, column, row);
    piece->SetLocation(CellLocation(column, row));
    piece->SetCanBePickedUp(false);
    piece->SetCanBeWrapped(false);
    Customer* customer = m_station ? m_station->GetCustomer() : nullptr;
    if (byPlayer && customer)
    {
        if (customer->RequestMatches(*piece))
            customer->FulfilRequest();
        else if (!customer->RequestStillFits())
            customer->EndRequest();
    }
    if (byPlayer && m_station)
    {
        if (IsFull())
            m_station->OnCartFull();
        else
            m_station->OnPieceAddedToOpenCart();
    }
    AttachChild(piece);
}

void CustomerTray::RemovePiece(GamePiece* piece, bool byPlayer)
{
    if (!piece->IsSpecial())
    {
        int column = 0;
        int row = 0;
        if (CellOf(*piece, column, row))
            piece->GetGrid().EraseFrom(m_grid, column, row);
        DetachChild(piece);
    }
    GamePieceContainer::RemovePiece(piece, byPlayer);
}

void CustomerTray::DetachAll()
{
    Clear();
    MyMovingObject::DetachAll();
}
} // namespace Quillbeck
